// The document metadata tree of the order panel: the records the builder
// makes (a record map ordered by key), the nodes the tree model makes from
// them on demand, the node ID the host's tree view carries, and the model.
//
// Nodes below the root are made the first time their children are asked
// for. Each record hangs under one node only: the record whose key is its
// parent key exactly, or else, letter case ignored, the first such record in
// key order. The children of a record are found through an index of the
// records by that parent, made once per tree, so expanding every node costs
// time in proportion to the number of records. A row is never its own child
// or ancestor, whatever the keys: a record that would be is left out there.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "PMString.h"
#include "TreeViews.h"

// One record of the tree: the key of the record it hangs under (empty for the
// root), its own key (also its name and its identity) and its value (empty
// for a group).
class MetaDataObject {
public:
    MetaDataObject() = default;
    MetaDataObject(const PMString& parentKey, const PMString& key, const PMString& value)
        : ParentKey(parentKey), Key(key), Value(value) {}
    virtual ~MetaDataObject() = default;

    PMString ParentKey;
    PMString Key;
    PMString Value;
};

// The record map. A key that is already present keeps its first record.
class MetaDataTreeInfo {
public:
    MetaDataTreeInfo() = default;
    virtual ~MetaDataTreeInfo() = default;
    MetaDataTreeInfo(const MetaDataTreeInfo&) = delete;
    MetaDataTreeInfo& operator=(const MetaDataTreeInfo&) = delete;

    // False (and the record dropped) when the key is taken.
    bool Insert(std::unique_ptr<MetaDataObject> record);
    bool Insert(const PMString& parentKey, const PMString& key, const PMString& value) {
        return Insert(std::make_unique<MetaDataObject>(parentKey, key, value));
    }
    // The record of exactly that key, or nil.
    const MetaDataObject* Find(const PMString& key) const;

    std::map<PMString, std::unique_ptr<MetaDataObject>> Records;
};

// A node of the tree, a value: copies copy every field. Children holds the
// copies of the node's children as they were when added (without children
// of their own); Parent points at the parent node in the model's node map.
class MetaDataTreeNode {
public:
    MetaDataTreeNode() = default;
    MetaDataTreeNode(const PMString& name, const PMString& value, MetaDataTreeNode* parent)
        : Name(name), Value(value), Parent(parent) {}
    MetaDataTreeNode(const MetaDataTreeNode&) = default;
    MetaDataTreeNode& operator=(const MetaDataTreeNode&) = default;
    virtual ~MetaDataTreeNode() = default;

    bool operator==(const MetaDataTreeNode& o) const {
        return Parent == o.Parent && Name == o.Name && Value == o.Value && Children == o.Children;
    }
    bool operator!=(const MetaDataTreeNode& o) const { return !(*this == o); }

    std::vector<MetaDataTreeNode> Children;
    PMString Name;
    PMString Value;
    MetaDataTreeNode* Parent = nil;
};

// The node type of the metadata tree's rows.
constexpr NodeType kMetaDataTreeNodeType = 0xEC403;

// What a row of the metadata tree carries: the node's name (its key) and value.
class MetaDataTreeNodeID : public NodeIDClass {
public:
    static constexpr NodeType kNodeType = kMetaDataTreeNodeType;
    static NodeID_rv Create(const PMString& name = PMString(), const PMString& value = PMString()) {
        return NodeID(new MetaDataTreeNodeID(name, value));
    }
    MetaDataTreeNodeID(const PMString& name, const PMString& value) : fName(name), fValue(value) {}

    NodeType GetNodeType() const override { return kNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new MetaDataTreeNodeID(fName, fValue); }
    void Read(IPMStream* stream) override { ReadWrite(stream); }
    void Write(IPMStream* stream) override { ReadWrite(stream); }

    const PMString& GetName() const { return fName; }
    const PMString& GetValue() const { return fValue; }

private:
    void ReadWrite(IPMStream* stream);
    PMString fName;
    PMString fValue;
};

// The tree model's logic. Text results are empty, counts 0 and indexes -1
// where the node asked about does not exist.
class MetaDataTreeModelCore {
public:
    MetaDataTreeModelCore() = default;
    virtual ~MetaDataTreeModelCore() = default;
    MetaDataTreeModelCore(const MetaDataTreeModelCore&) = delete;
    MetaDataTreeModelCore& operator=(const MetaDataTreeModelCore&) = delete;

    PMString GetRootName() const;
    PMString GetRootValue() const;
    // The node of that name, or nil; no expansion.
    MetaDataTreeNode* GetNode(const PMString& key) const;
    // Empty for the root and for an unknown key.
    PMString GetParentName(const PMString& key) const;
    PMString GetParentValue(const PMString& key) const;
    // Each of these expands a node that has no children yet.
    int32 GetChildCount(const PMString& key);
    PMString GetChildName(const PMString& key, int32 index);
    PMString GetChildValue(const PMString& key, int32 index);
    int32 FindChildIndex(const PMString& key, const PMString& name);
    // Replaces the tree by one built from info, which the model owns from
    // then on. Without a record under the translated root key the tree stays
    // empty.
    void BuildTree(MetaDataTreeInfo* info);
    void Clear();

    // Makes the children of the node of that name from the records that hang
    // under it, in ascending key order.
    void ExpandNode(const PMString& key);

private:
    // Parent keys are matched ignoring letter case: equal under that
    // comparison means equal hashes.
    struct CaselessHash {
        size_t operator()(const PMString& s) const;
    };
    struct CaselessEqual {
        bool operator()(const PMString& a, const PMString& b) const { return a.Compare(kFalse, b) == 0; }
    };
    MetaDataTreeNode* Expanded(const PMString& key);
    // The key of the record a record hangs under, or nil when none does.
    const PMString* ParentOf(const MetaDataObject& record,
                             const std::unordered_map<PMString, const PMString*, CaselessHash, CaselessEqual>&
                                 firstCaseless) const;

    // The node map, by name; its order is never walked.
    std::unordered_map<std::u16string, std::unique_ptr<MetaDataTreeNode>> fNodes;
    MetaDataTreeNode* fRoot = nil;
    std::unique_ptr<MetaDataTreeInfo> fInfo;
    // The records of fInfo by the key of the record they hang under, each
    // list in ascending key order.
    std::unordered_map<std::u16string, std::vector<const MetaDataObject*>> fChildren;
};

// What joins an entry's name to the number that keeps its key unique
// (U+001F, the unit separator, which no name shows).
constexpr const char* kMetaDataEntrySeparator = "\x1F";

// The text a row shows for a node's name: without the last separator and
// what follows it, then the part after the first "_kShortURL_", then the
// part after the first "_kPostPress_"; a name without any of them unchanged.
PMString MetaDataDisplayName(const PMString& name);
