// The scripted user in a tree view or list view: reads rows (making them
// when they are not made yet) and acts on them as a user would. Acting on a
// tree that is not shown, or disabled, is refused and recorded as a failure.
#pragma once

#include <vector>

#include "TreeViews.h"

class TreeScript {
public:
    explicit TreeScript(IControlView* tree);

    // Rows in display order; counting makes none.
    int32 RowCount() const;
    NodeID NodeAt(int32 row) const;
    // The row (no reference), made when needed; a missing one is a failure.
    IControlView* Row(int32 row) const;
    // A widget of the row (the row itself when id is the row's).
    IControlView* Widget(int32 row, const WidgetID& id) const;
    PMString Text(int32 row, const WidgetID& id) const;

    // What the host did: rows made since the tree was made, ChangeRoot and
    // ClearTree calls, the lists handed before a change of the rows.
    int32 RowsMade() const;
    NodeIDList MadeNodes() const;  // the node of every row made, in order
    int32 ChangeRootCount() const;
    int32 ClearTreeCount() const;
    std::vector<NodeIDList> SelectedBeforeChange() const;
    NodeIDList Selected() const;

    // Sets the controller's selection (broadcasts 0x76B on 0x66A).
    void SelectRows(const std::vector<int32>& rows);
    // Through the row's event handler; extend holds the modifier key down.
    void Click(int32 row, bool extend = false);
    void DoubleClick(int32 row);
    // The row's expander: opens (or closes) its node.
    void Expand(int32 row, bool open = true);
    // Brings the row to the top of the view; makes the rows in view.
    void ScrollTo(int32 row);

private:
    bool Reachable(const char* action) const;
    void ClickRow(int32 row, int32 clicks, bool modifier);
    IControlView* fTree;
};
