// The label element tree model as the label trees of the plug-ins read it
// (the calendar panel's catalogue tree, the label panel's element tree), one
// interface per plug-in under its own IID. Nodes are found by their label (the
// key); children are read the first time they are asked for. Text results are
// new strings.
#pragma once

#include "IPMUnknown.h"
#include "LabelElementDataNode.h"
#include "PMString.h"

template <uint32 kIID>
class ILabelElementDataModelT : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{kIID};

    // The root's texts; empty while no tree is loaded.
    virtual PMString GetRootLabel() const = 0;
    virtual PMString GetRootTag() const = 0;
    virtual PMString GetRootDb() const = 0;
    virtual PMString GetRootType() const = 0;
    virtual PMString GetRootReserved1() const = 0;
    // The node of the key, or nil.
    virtual LabelElementDataNode* GetNode(const PMString& key) const = 0;
    // The texts of the node's parent; empty for an unknown key or the root.
    virtual PMString GetParentLabel(const PMString& key) const = 0;
    virtual PMString GetParentTag(const PMString& key) const = 0;
    virtual PMString GetParentDb(const PMString& key) const = 0;
    virtual PMString GetParentType(const PMString& key) const = 0;
    virtual PMString GetParentReserved1(const PMString& key) const = 0;
    // The number of children (read first when the node has none); 0 for an
    // unknown key.
    virtual int32 GetChildCount(const PMString& key) = 0;
    // The texts of child number index; empty for an unknown key.
    virtual PMString GetChildLabel(const PMString& key, int32 index) = 0;
    virtual PMString GetChildTag(const PMString& key, int32 index) = 0;
    virtual PMString GetChildDb(const PMString& key, int32 index) = 0;
    virtual PMString GetChildType(const PMString& key, int32 index) = 0;
    virtual PMString GetChildReserved1(const PMString& key, int32 index) = 0;
    // The index of the first child with that label; -1 when there is none.
    virtual int32 FindChildIndex(const PMString& key, const PMString& label) = 0;
    // Replaces the tree by the catalogue file at path (a UTF-8 JSON file).
    virtual void LoadLabelCatalogue(const PMString& path) = 0;
};
