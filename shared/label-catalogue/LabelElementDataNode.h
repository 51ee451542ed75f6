// One element of a label catalogue tree: its five catalogue texts, the query
// that selects its 'tags' array in the catalogue text, its children and its
// parent. Children are held by value: a parent's list keeps copies made when
// each child was added, while the model keeps the nodes themselves (and the
// children they gain later) by label.
#pragma once

#include "K2Vector.h"
#include "PMString.h"

class LabelElementDataNode {
public:
    LabelElementDataNode() = default;
    LabelElementDataNode(const LabelElementDataNode&) = default;
    LabelElementDataNode& operator=(const LabelElementDataNode&) = default;
    virtual ~LabelElementDataNode() = default;

    // Same parent, same five texts and equal children element by element;
    // the tags path is not compared.
    bool operator==(const LabelElementDataNode& other) const;
    bool operator!=(const LabelElementDataNode& other) const { return !(*this == other); }

    // Appends a copy of child.
    void AddChild(const LabelElementDataNode& child);
    // Child number n; the caller keeps n below the count.
    LabelElementDataNode* GetChild(int32 n) { return &children[size_t(n)]; }
    const LabelElementDataNode* GetChild(int32 n) const { return &children[size_t(n)]; }
    int32 GetChildCount() const { return children.Length(); }

    K2Vector<LabelElementDataNode> children;
    PMString label;
    PMString tag;
    PMString db;
    PMString type;
    PMString reserved1;
    // The query of the element's 'tags' array; empty when it has none to read.
    PMString tagsPath;
    // The node that was expanded to make this one; nil for the root. Not owned.
    LabelElementDataNode* parent = nil;
};
