// What every tree model of the suite does alike, whatever its nodes: a node
// is found by its key in the model's node map, and a node without children
// has them made (the model's own expansion step) the first time they are
// asked for. The label catalogue tree and the order panel's metadata tree
// both answer through these.
#pragma once

#include "PMString.h"

namespace TreeModelCore {

// The node registered under key in a node map whose values are plain or
// owning pointers, or nil.
template <class Map, class Key>
auto FindNode(const Map& nodes, const Key& key) -> decltype(&*nodes.begin()->second) {
    const auto found = nodes.find(key);
    if (found == nodes.end() || !found->second) return nil;
    return &*found->second;
}

// The node of a key with its children made: a node that has children is
// given as it is; otherwise the model's expansion step runs for the key and
// the key is looked up again (the node may still have none, or be none).
// lookUp () gives the node or nil, childCount (node) its number of children,
// expand () makes them.
template <class LookUp, class ChildCount, class Expand>
auto ExpandedNode(LookUp lookUp, ChildCount childCount, Expand expand) -> decltype(lookUp()) {
    auto node = lookUp();
    if (node && childCount(*node) > 0) return node;
    expand();
    return lookUp();
}

// The number of children of a node made by ExpandedNode; 0 without a node.
template <class Node, class ChildCount>
int32 ChildCountOf(const Node* node, ChildCount childCount) {
    return node ? int32(childCount(*node)) : 0;
}

// Child number index of a node, or nil without a node or for an index
// outside its children. child (node, index) gives the child.
template <class Node, class ChildCount, class Child>
auto ChildOf(const Node* node, int32 index, ChildCount childCount, Child child) -> decltype(child(*node, index)) {
    if (!node || index < 0 || index >= int32(childCount(*node))) return nil;
    return child(*node, index);
}

// The index of the first child that matches, -1 when none does or there is
// no node.
template <class Node, class ChildCount, class Child, class Matches>
int32 FindChildIndexOf(const Node* node, ChildCount childCount, Child child, Matches matches) {
    if (!node) return -1;
    for (int32 i = 0, n = int32(childCount(*node)); i < n; ++i)
        if (matches(*child(*node, i))) return i;
    return -1;
}

}  // namespace TreeModelCore
