// The scripted user in a tree view: reads its rows and acts on them as a
// user would, through the tree view's own interfaces and the host's tree
// control functions.
#include "TreeScript.h"

#include "EventHandler.h"
#include "HostEvent.h"
#include "HostQuery.h"
#include "HostRecorder.h"
#include "StringUtils.h"
#include "TreeViewInternal.h"
#include "TreeViews.h"
#include "Widgets.h"
#include "WidgetTree.h"

using StringUtils::Hex;

// A wrong widget is recorded as a failure here, once; the script object still exists, and its
// later calls then read zero rows or do nothing.
TreeScript::TreeScript(IControlView* tree) : fTree(tree) {
    if (!TreeViewControl::IsTree(tree))
        HostRecorder::AddFailure("script names a tree view that is none" +
                                 (tree ? " (widget " + Hex(tree->GetWidgetID().Get()) + ")" : std::string()));
}

int32 TreeScript::RowCount() const { return TreeViewControl::RowCount(fTree); }

NodeID TreeScript::NodeAt(int32 row) const { return TreeViewControl::NodeAt(fTree, row); }

// Reading a row makes it if the tree has not made it yet, which adds to MadeNodes. Check RowsMade
// before reading rows when the test is about what the tree made by itself.
IControlView* TreeScript::Row(int32 row) const {
    IControlView* made = TreeViewControl::RowAt(fTree, row);
    if (!made) HostRecorder::AddFailure("script reads a missing row " + std::to_string(row) + " of a tree view");
    return made;
}

// The row's own widget can be the one asked for, so it is compared before the search among its
// children.
IControlView* TreeScript::Widget(int32 row, const WidgetID& id) const {
    IControlView* r = Row(row);
    if (!r) return nil;
    if (r->GetWidgetID() == id) return r;
    auto panel = HostQuery<IPanelControlData>(r);
    IControlView* w = panel ? panel->FindWidget(id, 9999) : nil;
    if (!w) HostRecorder::AddFailure("script names a missing widget " + Hex(id.Get()) + " in a tree row");
    return w;
}

// A widget without text data gives an empty string, the same as a widget whose text is empty.
PMString TreeScript::Text(int32 row, const WidgetID& id) const {
    auto text = HostQuery<ITextControlData>(Widget(row, id));
    return text ? text->GetString() : PMString();
}

// Counts rows as they are made, not those that exist now: a node whose row is dropped by a root
// change and made again counts twice.
int32 TreeScript::RowsMade() const { return MadeNodes().Length(); }
NodeIDList TreeScript::MadeNodes() const { return TreeViewControl::Counts(fTree).made; }
int32 TreeScript::ChangeRootCount() const { return TreeViewControl::Counts(fTree).changeRoots; }
int32 TreeScript::ClearTreeCount() const { return TreeViewControl::Counts(fTree).clears; }
std::vector<NodeIDList> TreeScript::SelectedBeforeChange() const {
    return TreeViewControl::Counts(fTree).selectedBeforeChange;
}
NodeIDList TreeScript::Selected() const { return TreeViewControl::Counts(fTree).selected; }

// Refuses what a user could not do with a hidden or disabled tree. A widget that is no tree
// returns false without a new failure, since the constructor has recorded it.
bool TreeScript::Reachable(const char* action) const {
    if (!TreeViewControl::IsTree(fTree)) return false;
    if (!WidgetTree::IsShown(fTree) || !fTree->IsEnabled()) {
        HostRecorder::AddFailure(std::string(action) + " refused: tree view " + Hex(fTree->GetWidgetID().Get()) +
                                 " is not shown or disabled");
        return false;
    }
    return true;
}

// Every row is resolved before the selection is touched, so rows 0 and 9 in a tree of three rows
// record a failure and leave the old selection as it was.
void TreeScript::SelectRows(const std::vector<int32>& rows) {
    if (!Reachable("selecting rows")) return;
    NodeIDList nodes;
    for (int32 r : rows) {
        NodeID n = NodeAt(r);
        if (!n.IsValid()) {
            HostRecorder::AddFailure("selecting rows refused: no row " + std::to_string(r));
            return;
        }
        nodes.push_back(n);
    }
    if (auto controller = HostQuery<ITreeViewController>(fTree)) controller->SetSelection(nodes, kTrue, kTrue);
}

void TreeScript::Click(int32 row, bool extend) {
    if (!Reachable("clicking")) return;
    ClickRow(row, 1, extend);
}

void TreeScript::DoubleClick(int32 row) {
    if (!Reachable("double-clicking")) return;
    ClickRow(row, 2, false);
}

// The events of a click (or of a double-click: the click, then the second
// one) go to the row's handler, as they would under the mouse.
void TreeScript::ClickRow(int32 row, int32 clicks, bool modifier) {
    // A click needs the row's widget, so a row out of view is made first.
    IControlView* r = Row(row);
    auto handler = HostQuery<IEventHandler>(r);
    if (!handler) return;
    PMRect f = r->GetFrame();
    PMPoint where((f.Left() + f.Right()) / 2, (f.Top() + f.Bottom()) / 2);
    HostEvent down(IEvent::kLButtonDn, where, 1, 0, modifier);
    handler->LButtonDn(&down);
    HostEvent up(IEvent::kLButtonUp, where, 1, 0, modifier);
    handler->LButtonUp(&up);
    if (clicks < 2) return;
    // The first click has already selected the row by now; this event is what opens or closes it
    // in the standard handler.
    HostEvent twice(IEvent::kButtonDblClk, where, 2, 0, modifier);
    handler->ButtonDblClk(&twice);
    HostEvent upAgain(IEvent::kLButtonUp, where, 2, 0, modifier);
    handler->LButtonUp(&upAgain);
}

// A missing row gives an invalid node, which changes nothing and records no failure.
void TreeScript::Expand(int32 row, bool open) {
    if (!Reachable("opening")) return;
    TreeViewControl::Expand(fTree, NodeAt(row), open);
}

// Has no Reachable check, so it also makes rows in a tree that is not shown.
void TreeScript::ScrollTo(int32 row) {
    TreeViewControl::ScrollTo(fTree, row);
}
