#include "MetaDataTreeModel.h"

#include "IPMStream.h"

namespace {

const char* const kRootKey = "0xeC400kDovaroOrderTreeRootKey";
const char* const kShortURLMarker = "_kShortURL_";
const char* const kPostPressMarker = "_kPostPress_";

int32 CompareTexts(const PMString& a, const PMString& b) { return a < b ? -1 : a > b ? 1 : 0; }

// Removes everything up to and including the first marker.
void CutThrough(PMString& text, const PMString& marker) {
    const int32 at = text.IndexOf(marker);
    if (at >= 0) text.Remove(0, at + marker.CharCount());
}

}  // namespace

bool MetaDataTreeInfo::Insert(std::unique_ptr<MetaDataObject> record) {
    if (!record) return false;
    const PMString key = record->Key;
    return Records.emplace(key, std::move(record)).second;
}

const MetaDataObject* MetaDataTreeInfo::Find(const PMString& key) const {
    auto it = Records.find(key);
    return it == Records.end() ? nil : it->second.get();
}

int32 MetaDataTreeNodeID::Compare(const NodeIDClass* other) const {
    const auto* o = static_cast<const MetaDataTreeNodeID*>(other);
    const int32 byName = CompareTexts(fName, o->fName);
    return byName != 0 ? byName : CompareTexts(fValue, o->fValue);
}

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
    for (char16_t c : s.Utf16()) {
        if (c >= 0x80 || c == 's' || c == 'S') continue;
        if (c >= 'A' && c <= 'Z') c = char16_t(c + 0x20);
        h = h * 131 + c;
    }
    return h;
}

MetaDataTreeNode* MetaDataTreeModelCore::GetNode(const PMString& key) const {
    auto it = fNodes.find(key.Utf16());
    return it == fNodes.end() ? nil : it->second.get();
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
    MetaDataTreeNode* node = GetNode(key);
    if (node && node->Children.empty()) {
        ExpandNode(key);
        node = GetNode(key);
    }
    return node;
}

int32 MetaDataTreeModelCore::GetChildCount(const PMString& key) {
    const MetaDataTreeNode* node = Expanded(key);
    return node ? int32(node->Children.size()) : 0;
}

PMString MetaDataTreeModelCore::GetChildName(const PMString& key, int32 index) {
    const MetaDataTreeNode* node = Expanded(key);
    if (!node || index < 0 || index >= int32(node->Children.size())) return PMString();
    return node->Children[size_t(index)].Name;
}

PMString MetaDataTreeModelCore::GetChildValue(const PMString& key, int32 index) {
    const MetaDataTreeNode* node = Expanded(key);
    if (!node || index < 0 || index >= int32(node->Children.size())) return PMString();
    return node->Children[size_t(index)].Value;
}

int32 MetaDataTreeModelCore::FindChildIndex(const PMString& key, const PMString& name) {
    const MetaDataTreeNode* node = Expanded(key);
    if (!node) return -1;
    for (size_t i = 0; i < node->Children.size(); ++i)
        if (node->Children[i].Name == name) return int32(i);
    return -1;
}

void MetaDataTreeModelCore::Clear() {
    fNodes.clear();
    fRoot = nil;
    fChildren.clear();
    fInfo.reset();
}

void MetaDataTreeModelCore::BuildTree(MetaDataTreeInfo* info) {
    Clear();
    fInfo.reset(info);
    if (!fInfo) return;
    for (const auto& entry : fInfo->Records)
        if (entry.second) fChildren[entry.second->ParentKey].push_back(entry.second.get());
    const MetaDataObject* root = fInfo->Find(PMString(kRootKey, PMString::kTranslateDuringCall));
    if (!root) return;
    auto node = std::make_unique<MetaDataTreeNode>(root->Key, root->Value, nil);
    fRoot = node.get();
    fNodes.emplace(root->Key.Utf16(), std::move(node));
    ExpandNode(root->Key);
}

void MetaDataTreeModelCore::ExpandNode(const PMString& key) {
    MetaDataTreeNode* parent = GetNode(key);
    if (!parent) return;
    auto children = fChildren.find(key);
    if (children == fChildren.end()) return;
    for (const MetaDataObject* record : children->second) {
        auto node = std::make_unique<MetaDataTreeNode>(record->Key, record->Value, parent);
        parent->Children.push_back(*node);
        fNodes.emplace(record->Key.Utf16(), std::move(node));
    }
}

PMString MetaDataDisplayName(const PMString& name) {
    PMString shown(name);
    CutThrough(shown, PMString(kShortURLMarker));
    CutThrough(shown, PMString(kPostPressMarker));
    return shown;
}
