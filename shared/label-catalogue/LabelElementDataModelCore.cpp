/*
 * Keeps a label catalogue as JSON text and builds a tree of nodes from it piece by piece. Loading
 * reads the root and its children; deeper levels are read when a child query reaches their parent.
 * Each node stores the query that leads to its own child array, so the text must stay in memory as
 * long as the tree is in use. All nodes are found through one map keyed by label, which also owns
 * them.
 */
#include "LabelElementDataModelCore.h"

#include <cstdio>
#include <cstring>

#include "FileUtils.h"
#include "JsonQueryReader.h"
#include "TextFileHelpers.h"
#include "TreeModelCore.h"

namespace {

// The reader's buffer is a few bytes longer than the texts are kept, so the
// character that crosses the limit arrives whole and is dropped whole rather
// than leaving half a double-byte character at the end of the text.
constexpr int32 kLongestCharacterBytes = 4;
// The reader reserves one byte for the NUL, so up to kMaxValueBytes + 4 text bytes arrive, and
// ReadValue trims them to the limit.
constexpr int32 kValueBufferSize = LabelElementDataModelCore::kMaxValueBytes + 1 + kLongestCharacterBytes;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

PMString Untranslatable(const PMString& text) {
    PMString result(text);
    result.SetTranslatable(kFalse);
    return result;
}

// The query of element index of an array query.
std::string ElementQuery(const std::string& arrayQuery, int32 index) {
    // Large enough for the bracket, ten digits and the NUL. Index 2 on "{'tags'" gives
    // "{'tags'[2".
    char step[16];
    std::snprintf(step, sizeof step, "[%d", int(index));
    return arrayQuery + step;
}

}  // namespace

// Measures each character by converting it alone to the platform encoding, and keeps the longest
// run from the start that fits. With maxBytes 5 and three characters of two bytes each, the sums
// are 2, 4 and 6, so two characters stay.
PMString CutToPlatformBytes(const PMString& text, int32 maxBytes) {
    if (int32(text.GetPlatformString().size()) <= maxBytes) return text;
    const std::u16string& units = text.Utf16();
    size_t end = 0;
    int32 bytes = 0;
    while (end < units.size()) {
        size_t next = end + 1;
        // A surrogate pair is one character and must be converted and kept as a unit; an unpaired
        // surrogate is measured by itself.
        if (IsHighSurrogate(units[end]) && next < units.size() && IsLowSurrogate(units[next])) ++next;
        const int32 size = int32(PMString(units.substr(end, next - end)).GetPlatformString().size());
        if (bytes + size > maxBytes) break;
        bytes += size;
        end = next;
    }
    PMString cut(units.substr(0, end));
    // cut is a new string, so the flag has to be carried over from text.
    cut.SetTranslatable(text.GetTranslatable());
    return cut;
}

// These steps are appended to a prefix that names an object. "{'tags'[0" followed by "{'label'"
// asks for the label of the first child; an empty prefix asks the root object.
LabelElementDataModelCore::LabelElementDataModelCore()
    : fLabelQuery("{'label'"),
      fTagQuery("{'tag'"),
      fDbQuery("{'db'"),
      fTypeQuery("{'type'"),
      fReserved1Query("{'reserved1'"),
      fTagsQuery("{'tags'") {}

LabelElementDataModelCore::~LabelElementDataModelCore() { Clear(); }

// The map owns the nodes and fRoot merely points to one of them, so it is reset along with the
// map. Every node pointer handed out earlier is invalid after this.
void LabelElementDataModelCore::Clear() {
    for (auto& entry : fNodes)
        delete entry.second;
    fNodes.clear();
    fRoot = nil;
    fJson.reset();
    fJsonLength = 0;
}

// Takes a pointer to member, so that one nil check serves all the root getters.
PMString LabelElementDataModelCore::RootField(Field field) const { return fRoot ? fRoot->*field : PMString(); }
PMString LabelElementDataModelCore::GetRootLabel() const { return RootField(&LabelElementDataNode::label); }
PMString LabelElementDataModelCore::GetRootTag() const { return RootField(&LabelElementDataNode::tag); }
PMString LabelElementDataModelCore::GetRootDb() const { return RootField(&LabelElementDataNode::db); }
PMString LabelElementDataModelCore::GetRootType() const { return RootField(&LabelElementDataNode::type); }
PMString LabelElementDataModelCore::GetRootReserved1() const { return RootField(&LabelElementDataNode::reserved1); }

LabelElementDataNode* LabelElementDataModelCore::GetNode(const PMString& key) const {
    return TreeModelCore::FindNode(fNodes, key);
}

// Gives an empty text for an unknown key, for the root and for a node without a parent.
PMString LabelElementDataModelCore::ParentField(const PMString& key, Field field) const {
    const LabelElementDataNode* node = GetNode(key);
    if (!node || (fRoot && *node == *fRoot) || !node->parent) return PMString();
    return node->parent->*field;
}
PMString LabelElementDataModelCore::GetParentLabel(const PMString& key) const {
    return ParentField(key, &LabelElementDataNode::label);
}
PMString LabelElementDataModelCore::GetParentTag(const PMString& key) const {
    return ParentField(key, &LabelElementDataNode::tag);
}
PMString LabelElementDataModelCore::GetParentDb(const PMString& key) const {
    return ParentField(key, &LabelElementDataNode::db);
}
PMString LabelElementDataModelCore::GetParentType(const PMString& key) const {
    return ParentField(key, &LabelElementDataNode::type);
}
PMString LabelElementDataModelCore::GetParentReserved1(const PMString& key) const {
    return ParentField(key, &LabelElementDataNode::reserved1);
}

namespace {

int32 ChildCount(const LabelElementDataNode& node) { return node.GetChildCount(); }
const LabelElementDataNode* Child(const LabelElementDataNode& node, int32 index) { return node.GetChild(index); }

}  // namespace

// Hands the lookup, the child count and the reading step to TreeModelCore, which the child queries
// below share. Because of this, even a plain child query can add nodes to the map.
LabelElementDataNode* LabelElementDataModelCore::ExpandedNode(const PMString& key) {
    return TreeModelCore::ExpandedNode([&] { return GetNode(key); }, ChildCount, [&] { ExpandLabelElement(key); });
}

int32 LabelElementDataModelCore::GetChildCount(const PMString& key) {
    return TreeModelCore::ChildCountOf(ExpandedNode(key), ChildCount);
}

// No child gives an empty text, which a caller cannot tell from a child whose field is empty.
PMString LabelElementDataModelCore::ChildField(const PMString& key, int32 index, Field field) {
    const LabelElementDataNode* child = TreeModelCore::ChildOf(ExpandedNode(key), index, ChildCount, Child);
    return child ? child->*field : PMString();
}
PMString LabelElementDataModelCore::GetChildLabel(const PMString& key, int32 index) {
    return ChildField(key, index, &LabelElementDataNode::label);
}
PMString LabelElementDataModelCore::GetChildTag(const PMString& key, int32 index) {
    return ChildField(key, index, &LabelElementDataNode::tag);
}
PMString LabelElementDataModelCore::GetChildDb(const PMString& key, int32 index) {
    return ChildField(key, index, &LabelElementDataNode::db);
}
PMString LabelElementDataModelCore::GetChildType(const PMString& key, int32 index) {
    return ChildField(key, index, &LabelElementDataNode::type);
}
PMString LabelElementDataModelCore::GetChildReserved1(const PMString& key, int32 index) {
    return ChildField(key, index, &LabelElementDataNode::reserved1);
}

int32 LabelElementDataModelCore::FindChildIndex(const PMString& key, const PMString& label) {
    return TreeModelCore::FindChildIndexOf(ExpandedNode(key), ChildCount, Child,
                                           [&](const LabelElementDataNode& child) { return child.label == label; });
}

// emplace leaves an existing entry untouched. The map takes over the node only when its label is
// new; otherwise the unique_ptr destroys it on return.
LabelElementDataNode* LabelElementDataModelCore::RegisterNode(std::unique_ptr<LabelElementDataNode> node) {
    const auto inserted = fNodes.emplace(node->label, node.get());
    if (inserted.second) return node.release();
    return inserted.first->second;  // the label's first node answers; the new one goes
}

// Clears before reading, so an empty path or an unreadable file leaves an empty tree and not the
// previous one. The text goes on in the platform encoding, because the reader works on bytes.
void LabelElementDataModelCore::LoadLabelCatalogue(const PMString& path) {
    Clear();
    if (path.IsEmpty()) return;
    PMString text;
    text.SetTranslatable(kFalse);
    if (!ReadUtf8TextFile(FileUtils::PMStringToSysFile(path), text)) return;
    LoadCatalogueText(text.GetPlatformString());
}

void LabelElementDataModelCore::LoadCatalogueText(const std::string& platformText) {
    Clear();
    if (platformText.empty()) return;
    fJsonLength = int32(platformText.size());
    // The extra byte holds the terminating NUL, which the reader relies on to find the end of the
    // text.
    fJson.reset(new char[platformText.size() + 1]);
    std::memcpy(fJson.get(), platformText.c_str(), platformText.size() + 1);

    std::unique_ptr<LabelElementDataNode> root(new LabelElementDataNode);
    root->label = ReadValue(std::string(), fLabelQuery);
    root->tag = ReadValue(std::string(), fTagQuery);
    root->db = ReadValue(std::string(), fDbQuery);
    root->type = ReadValue(std::string(), fTypeQuery);
    root->reserved1 = ReadValue(std::string(), fReserved1Query);
    root->tagsPath = fTagsQuery;
    // Copied first, because the move below empties root while the expansion still needs the key.
    const PMString rootLabel = root->label;
    // The map is empty at this point, so the root gets its label's entry and a descendant with the
    // same label cannot displace it.
    fRoot = RegisterNode(std::move(root));
    ExpandLabelElement(rootLabel);
}

// Runs the joined query over the text from its start. A member that cannot be read leaves the
// buffer empty and so yields an empty text. No parameter list is passed, as the queries built here
// contain no '*' step.
PMString LabelElementDataModelCore::ReadValue(const std::string& prefix, const PMString& query) const {
    const std::string fullQuery = prefix + query.GetPlatformString();
    char buffer[kValueBufferSize];
    std::memset(buffer, 0, sizeof buffer);
    JsonQueryRead(fJson.get(), fullQuery.c_str(), buffer, int32(sizeof buffer), nullptr);
    PMString value;
    value.SetCString(buffer, -1);
    return Untranslatable(CutToPlatformBytes(value, kMaxValueBytes));
}

// Reads one level only: each child gets its texts and the query for its own children, which are
// read when that child is expanded in turn.
void LabelElementDataModelCore::ExpandLabelElement(const PMString& key) {
    LabelElementDataNode* node = GetNode(key);
    if (!node || !fJson || node->tagsPath.IsEmpty()) return;
    const std::string arrayQuery = node->tagsPath.GetPlatformString();
    JsonElement array;
    JsonQueryElement(fJson.get(), arrayQuery.c_str(), array);
    // A missing or differently typed member ends here and leaves the node without children.
    if (array.kind != kJsonArray) return;

    const std::string tagsQuery = fTagsQuery.GetPlatformString();
    for (int32 i = 0; i < array.count; ++i) {
        const std::string prefix = ElementQuery(arrayQuery, i);
        std::unique_ptr<LabelElementDataNode> child(new LabelElementDataNode);
        child->label = ReadValue(prefix, fLabelQuery);
        // The label is the key, so an element without one cannot become a node. Prefixes follow
        // the array index, not the child index: if element 1 is skipped, element 2 becomes child 1
        // but is still read through "[2".
        if (child->label.IsEmpty()) continue;
        child->tag = ReadValue(prefix, fTagQuery);
        child->db = ReadValue(prefix, fDbQuery);
        child->type = ReadValue(prefix, fTypeQuery);
        child->reserved1 = ReadValue(prefix, fReserved1Query);

        const std::string childTags = prefix + tagsQuery;
        JsonElement tags;
        JsonQueryElement(fJson.get(), childTags.c_str(), tags);
        // An explicit null leaves the path empty, which stops a later expansion at once. Any other
        // kind keeps the path, and the array check above decides when the child is expanded.
        if (tags.kind != kJsonNull) child->tagsPath = Untranslatable(PMString(childTags));
        // Stays valid until Clear, since nodes are not removed from the map one by one.
        child->parent = node;
        node->AddChild(*child);
        RegisterNode(std::move(child));
    }
}
