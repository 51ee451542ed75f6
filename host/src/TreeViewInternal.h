// Host-internal: what panels need of the tree views they hold, and what the
// tree script reads of a tree view and asks it to do.
#pragma once

#include <vector>

#include "IPMUnknown.h"
#include "TreeViews.h"

class IControlView;

namespace TreeViewControl {
// Makes the rows in view of every shown tree view below top.
void ShowTreesIn(const IPMUnknown* top);

// The tree view's state, for a widget that is a tree view (else nothing).
bool IsTree(const IControlView* tree);
int32 RowCount(const IControlView* tree);
NodeID NodeAt(const IControlView* tree, int32 row);  // kInvalidNodeID past the rows
IControlView* RowAt(const IControlView* tree, int32 row);  // nil when not made
struct TreeCounts {
    NodeIDList made;  // the nodes whose rows were made, in order
    int32 changeRoots = 0;
    int32 clears = 0;
    std::vector<NodeIDList> selectedBeforeChange;  // the selection at each change
    NodeIDList selected;
};
TreeCounts Counts(const IControlView* tree);
void Expand(const IControlView* tree, const NodeID& node, bool open);
void ScrollTo(const IControlView* tree, int32 row);
}  // namespace TreeViewControl
