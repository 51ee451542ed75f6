// The label catalogue as a tree that is read lazily: a JSON text whose root
// object and every element of its 'tags' arrays carry 'label', 'tag', 'db',
// 'type' and 'reserved1'. Loading reads the root and its children; any other
// element's children are read from the kept text the first time they are
// asked for. Nodes are found by label, and the first node made under a label
// answers for it.
//
// The plug-ins' tree models hold one of these and add their own sources of
// nodes by overriding ExpandLabelElement.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "LabelElementDataNode.h"
#include "PMString.h"

class LabelElementDataModelCore {
public:
    // Each catalogue text is cut to whole characters of at most this many
    // bytes of the platform code page.
    static constexpr int32 kMaxValueBytes = 99;

    LabelElementDataModelCore();
    virtual ~LabelElementDataModelCore();
    LabelElementDataModelCore(const LabelElementDataModelCore&) = delete;
    LabelElementDataModelCore& operator=(const LabelElementDataModelCore&) = delete;

    // The root's texts; empty without a root.
    PMString GetRootLabel() const;
    PMString GetRootTag() const;
    PMString GetRootDb() const;
    PMString GetRootType() const;
    PMString GetRootReserved1() const;

    // The node made under the label, or nil. No expansion.
    LabelElementDataNode* GetNode(const PMString& key) const;

    // The texts of the parent of the node made under key; empty when there is
    // no such node or it is the root.
    PMString GetParentLabel(const PMString& key) const;
    PMString GetParentTag(const PMString& key) const;
    PMString GetParentDb(const PMString& key) const;
    PMString GetParentType(const PMString& key) const;
    PMString GetParentReserved1(const PMString& key) const;

    // The number of children, reading them first when the node has none; 0
    // without a node.
    int32 GetChildCount(const PMString& key);
    // The texts of child number index, reading the children first when the
    // node has none; empty without a node or for an index outside the children.
    PMString GetChildLabel(const PMString& key, int32 index);
    PMString GetChildTag(const PMString& key, int32 index);
    PMString GetChildDb(const PMString& key, int32 index);
    PMString GetChildType(const PMString& key, int32 index);
    PMString GetChildReserved1(const PMString& key, int32 index);
    // The index of the first child labelled label, reading the children
    // first when the node has none; -1 when there is none or no node.
    int32 FindChildIndex(const PMString& key, const PMString& label);

    // Replaces the tree by the catalogue in the UTF-8 file at path. An empty
    // path, a file that cannot be read or an empty text leave it empty.
    void LoadLabelCatalogue(const PMString& path);
    // Replaces the tree by the catalogue text, given in the platform code page.
    void LoadCatalogueText(const std::string& platformText);
    // Drops every node and the catalogue text.
    void Clear();

protected:
    // Reads the children of the node made under key from the catalogue text
    // and appends them. Nothing happens without such a node, without a text,
    // or when its tags path selects no array.
    virtual void ExpandLabelElement(const PMString& key);

    // Registers a node of the model's own making under its label unless the
    // label is taken; the model owns it from then on either way. Returns the
    // node that answers for the label.
    LabelElementDataNode* RegisterNode(std::unique_ptr<LabelElementDataNode> node);
    void SetRoot(LabelElementDataNode* root) { fRoot = root; }
    LabelElementDataNode* GetRoot() const { return fRoot; }

private:
    typedef PMString LabelElementDataNode::*Field;
    PMString RootField(Field field) const;
    PMString ParentField(const PMString& key, Field field) const;
    PMString ChildField(const PMString& key, int32 index, Field field);
    // The node of key after reading its children when it has none.
    LabelElementDataNode* ExpandedNode(const PMString& key);
    // The text that the query prefix followed by field's query selects.
    PMString ReadValue(const std::string& prefix, const PMString& query) const;

    std::map<PMString, LabelElementDataNode*> fNodes;  // owns the nodes
    LabelElementDataNode* fRoot = nil;
    const PMString fLabelQuery;
    const PMString fTagQuery;
    const PMString fDbQuery;
    const PMString fTypeQuery;
    const PMString fReserved1Query;
    const PMString fTagsQuery;
    int32 fJsonLength = 0;
    std::unique_ptr<char[]> fJson;  // NUL-terminated, in the platform code page
};

// The longest run of whole characters at the start of text whose platform
// code page form has at most maxBytes bytes.
PMString CutToPlatformBytes(const PMString& text, int32 maxBytes);
