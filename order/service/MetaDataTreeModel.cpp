/*
 * Turns a flat map of records into a tree that grows on demand. BuildTree takes the map, indexes
 * the records by the parent they hang under, then makes the root node and its first level. Later
 * questions about children go through Expanded, which calls ExpandNode for a node that still has
 * no children. Nodes live in fNodes under their key, while fRoot, the Parent pointers and the
 * index are plain pointers into storage the model owns, so they are valid only until Clear or the
 * next BuildTree.
 */
#include "MetaDataTreeModel.h"

#include "IPMStream.h"
#include "TreeModelCore.h"

namespace {

const char* const kRootKey = "0xeC400kDovaroOrderTreeRootKey";
const char* const kShortURLMarker = "_kShortURL_";
const char* const kPostPressMarker = "_kPostPress_";

int32 CompareTexts(const PMString& a, const PMString& b) { return a < b ? -1 : a > b ? 1 : 0; }

size_t ChildCount(const MetaDataTreeNode& node) { return node.Children.size(); }
// The index is not checked here, and the pointer is into a vector, so it holds only until that
// vector grows.
const MetaDataTreeNode* Child(const MetaDataTreeNode& node, int32 index) { return &node.Children[size_t(index)]; }

// Removes everything up to and including the first marker.
void CutThrough(PMString& text, const PMString& marker) {
    // With "12_kShortURL_ab" the marker is found at 2 and has 11 characters, so 13 are removed and
    // "ab" is left.
    const int32 at = text.IndexOf(marker);
    if (at >= 0) text.Remove(0, at + marker.CharCount());
}

}  // namespace

bool MetaDataTreeInfo::Insert(std::unique_ptr<MetaDataObject> record) {
    if (!record) return false;
    // The key is copied first because the record itself is moved away in the next statement.
    const PMString key = record->Key;
    return Records.emplace(key, std::move(record)).second;
}

const MetaDataObject* MetaDataTreeInfo::Find(const PMString& key) const {
    auto it = Records.find(key);
    return it == Records.end() ? nil : it->second.get();
}

int32 MetaDataTreeNodeID::Compare(const NodeIDClass* other) const {
    // The cast is unchecked: the caller must pass an ID of this same class. Values are compared
    // only when the names are equal.
    const auto* o = static_cast<const MetaDataTreeNodeID*>(other);
    const int32 byName = CompareTexts(fName, o->fName);
    return byName != 0 ? byName : CompareTexts(fValue, o->fValue);
}

// Read and Write share this routine, so both directions handle the name first and the value
// second.
void MetaDataTreeNodeID::ReadWrite(IPMStream* stream) {
    fName.ReadWrite(stream);
    fValue.ReadWrite(stream);
}

PMString MetaDataTreeModelCore::GetRootName() const { return fRoot ? fRoot->Name : PMString(); }

PMString MetaDataTreeModelCore::GetRootValue() const { return fRoot ? fRoot->Value : PMString(); }

size_t MetaDataTreeModelCore::CaselessHash::operator()(const PMString& s) const {
    // Only ASCII letters change under the caseless comparison in ways that
    // stay ASCII (the long s folds to 's'), so the hash takes the length and
    // the ASCII characters, folded, with 's' and everything else left out.
    size_t h = std::hash<int32>()(s.CharCount());
    // "Ab" and "aB" both start from length 2 and then add 97 and 98, so their hashes match. Texts
    // that differ only in skipped characters may share a hash, and CaselessEqual then separates
    // them.
    for (char16_t c : s.Utf16()) {
        if (c >= 0x80 || c == 's' || c == 'S') continue;
        if (c >= 'A' && c <= 'Z') c = char16_t(c + 0x20);
        h = h * 131 + c;
    }
    return h;
}

MetaDataTreeNode* MetaDataTreeModelCore::GetNode(const PMString& key) const {
    return TreeModelCore::FindNode(fNodes, key.Utf16());
}

PMString MetaDataTreeModelCore::GetParentName(const PMString& key) const {
    const MetaDataTreeNode* node = GetNode(key);
    if (!node || node == fRoot || !node->Parent) return PMString();
    return node->Parent->Name;
}

PMString MetaDataTreeModelCore::GetParentValue(const PMString& key) const {
    const MetaDataTreeNode* node = GetNode(key);
    if (!node || node == fRoot || !node->Parent) return PMString();
    return node->Parent->Value;
}

MetaDataTreeNode* MetaDataTreeModelCore::Expanded(const PMString& key) {
    // A leaf stays without children, so each question about it calls ExpandNode again, which
    // returns as soon as the index has no entry for it.
    return TreeModelCore::ExpandedNode([&] { return GetNode(key); }, ChildCount, [&] { ExpandNode(key); });
}

int32 MetaDataTreeModelCore::GetChildCount(const PMString& key) {
    return TreeModelCore::ChildCountOf(Expanded(key), ChildCount);
}

PMString MetaDataTreeModelCore::GetChildName(const PMString& key, int32 index) {
    const MetaDataTreeNode* child = TreeModelCore::ChildOf(Expanded(key), index, ChildCount, Child);
    return child ? child->Name : PMString();
}

PMString MetaDataTreeModelCore::GetChildValue(const PMString& key, int32 index) {
    const MetaDataTreeNode* child = TreeModelCore::ChildOf(Expanded(key), index, ChildCount, Child);
    return child ? child->Value : PMString();
}

int32 MetaDataTreeModelCore::FindChildIndex(const PMString& key, const PMString& name) {
    // Names must match exactly here, unlike parent keys, which fall back to a caseless match.
    return TreeModelCore::FindChildIndexOf(Expanded(key), ChildCount, Child,
                                           [&](const MetaDataTreeNode& child) { return child.Name == name; });
}

// The index points into the records of fInfo, so it is emptied before they are destroyed.
void MetaDataTreeModelCore::Clear() {
    fNodes.clear();
    fRoot = nil;
    fChildren.clear();
    fInfo.reset();
}

const PMString* MetaDataTreeModelCore::ParentOf(
    const MetaDataObject& record,
    const std::unordered_map<PMString, const PMString*, CaselessHash, CaselessEqual>& firstCaseless) const {
    // Without this test a record with an empty key would become the parent of every record that
    // names none.
    if (record.ParentKey.IsEmpty()) return nil;
    const auto exact = fInfo->Records.find(record.ParentKey);
    if (exact != fInfo->Records.end() && exact->second) return &exact->first;
    const auto caseless = firstCaseless.find(record.ParentKey);
    return caseless == firstCaseless.end() ? nil : caseless->second;
}

void MetaDataTreeModelCore::BuildTree(MetaDataTreeInfo* info) {
    // This deletes the map owned so far, so info must not be that same map. A nil info leaves the
    // model empty.
    Clear();
    fInfo.reset(info);
    if (!fInfo) return;
    // The first key in key order of each caseless spelling.
    std::unordered_map<PMString, const PMString*, CaselessHash, CaselessEqual> firstCaseless;
    for (const auto& entry : fInfo->Records)
        if (entry.second) firstCaseless.emplace(entry.first, &entry.first);
    // This needs a second pass because a child can sort before its parent, and ParentOf needs
    // firstCaseless complete. Walking the map in key order also leaves each child list sorted.
    for (const auto& entry : fInfo->Records) {
        if (!entry.second) continue;
        const PMString* parent = ParentOf(*entry.second, firstCaseless);
        // A record that would hang under itself hangs nowhere.
        if (parent && *parent != entry.first) fChildren[parent->Utf16()].push_back(entry.second.get());
    }
    const MetaDataObject* root = fInfo->Find(PMString(kRootKey, PMString::kTranslateDuringCall));
    if (!root) return;
    auto node = std::make_unique<MetaDataTreeNode>(root->Key, root->Value, nil);
    fRoot = node.get();
    // Moving the unique_ptr does not move the node, so fRoot stays valid.
    fNodes.emplace(root->Key.Utf16(), std::move(node));
    ExpandNode(root->Key);
}

// Calling this again for the same node adds nothing, since its children are in fNodes by then. If
// root R names X as its parent and X hangs under R, expanding X finds R already present and skips
// it.
void MetaDataTreeModelCore::ExpandNode(const PMString& key) {
    MetaDataTreeNode* parent = GetNode(key);
    if (!parent) return;
    auto children = fChildren.find(parent->Name.Utf16());
    if (children == fChildren.end()) return;
    for (const MetaDataObject* record : children->second) {
        // A record that has a node already (the root, or one of the node's
        // ancestors) would close a cycle: it stays where it is.
        if (fNodes.count(record->Key.Utf16())) continue;
        auto node = std::make_unique<MetaDataTreeNode>(record->Key, record->Value, parent);
        // The copy must be taken before the move below empties the pointer. It has no children of
        // its own, so deeper levels are reached through fNodes by key.
        parent->Children.push_back(*node);
        fNodes.emplace(record->Key.Utf16(), std::move(node));
    }
}

PMString MetaDataDisplayName(const PMString& name) {
    PMString shown(name);
    // The number is cut before the markers. In "ab", U+001F, "12" the separator is at 2 of 5
    // characters, so 3 are removed and "ab" is left.
    const size_t separator = shown.Utf16().rfind(u'\x1F');
    if (separator != std::u16string::npos) shown.Remove(int32(separator), shown.CharCount() - int32(separator));
    CutThrough(shown, PMString(kShortURLMarker));
    CutThrough(shown, PMString(kPostPressMarker));
    return shown;
}
