#include "LabelElementDataNode.h"

bool LabelElementDataNode::operator==(const LabelElementDataNode& other) const {
    return parent == other.parent && label == other.label && tag == other.tag && db == other.db && type == other.type &&
           reserved1 == other.reserved1 && children == other.children;
}

void LabelElementDataNode::AddChild(const LabelElementDataNode& child) {
    // Room for eight at first, then half as much again each time it is full.
    if (children.capacity() < 4) {
        children.reserve(8);
    } else if (children.size() == children.capacity()) {
        children.reserve(children.capacity() + children.capacity() / 2);
    }
    children.push_back(child);
}
