// Tree views: the list adapter, the widget manager base, the tree widget's
// manager and controller (one state per tree), rows and their node data, the
// standard row handler, and the scripted user in a tree.
#include "TreeViews.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "HostEvent.h"
#include "HostImplIDs.h"
#include "HostQuery.h"
#include "HostRecorder.h"
#include "ISubject.h"
#include "PanelImplIDs.h"
#include "Registry.h"
#include "Resources.h"
#include "TreeViewInternal.h"
#include "CControlView.h"
#include "EventHandler.h"
#include "ViewBuilder.h"
#include "WidgetTree.h"

namespace {

// Rows in view when the tree has no frame, and the row height when the row
// has none.
constexpr int32 kDefaultRowsInView = 20;
constexpr PMReal kDefaultRowHeight = 20;

// The state of one tree widget: the rows made, the open nodes, the
// selection and what scrolled into view. The manager owns it; the
// controller reaches it through the manager.
class TreeViewMgrImpl : public CPMUnknown<ITreeViewMgr> {
public:
    explicit TreeViewMgrImpl(IPMUnknown* boss) : CPMUnknown<ITreeViewMgr>(boss) {}
    ~TreeViewMgrImpl() override { DropRows(); }

    // Drops rows, selection and scroll position but keeps the open nodes, so the tree comes back
    // opened as before. Without refresh the rows wait until the tree is next shown, scrolled or
    // read.
    void ChangeRoot(bool16 refresh) override {
        ++fChangeRoots;
        Reset();
        if (refresh) MakeRowsInView();
    }
    // Only notes the node as open; its children get rows when they are next scrolled to or read.
    // Invalid nodes stay out because a non-empty set switches off the flat-list shortcuts in
    // RowCount and NodeAt.
    void ExpandNode(const NodeID& node) override {
        if (node.IsValid()) fExpanded.insert(node);
    }
    // Open nodes below this one stay in the set, so opening it again shows them open too. Rows
    // already made for them are kept as well.
    void CollapseNode(const NodeID& node) override { fExpanded.erase(node); }
    bool16 IsNodeExpanded(const NodeID& node) const override { return fExpanded.count(node) != 0; }
    // Updates a row that exists. A node without one needs nothing, because RowFor applies the
    // current data when it makes the row.
    void NodeChanged(const NodeID& node, int32 message) override {
        auto it = fRows.find(node);
        auto mgr = WidgetMgr();
        if (it != fRows.end() && mgr) mgr->ApplyNodeIDToWidget(node, it->second, message);
    }
    void SelectedRowsBeforeChange(const NodeIDList& selected) override { fBeforeChange.push_back(selected); }
    // Makes no row and adds no reference; the pointer holds until the rows are dropped by
    // ChangeRoot, ClearTree or the destructor.
    IControlView* FindWidgetForNode(const NodeID& node) const override {
        auto it = fRows.find(node);
        return it == fRows.end() ? nil : it->second;
    }
    void TreeOp10() override {}
    void TreeOp11() override {}
    void TreeOp12() override {}
    void TreeOp13() override {}
    void TreeOp14() override {}
    void TreeOp15() override {}
    void TreeOp16() override {}
    void TreeOp17() override {}
    void TreeOp18() override {}
    void TreeOp19() override {}
    void TreeOp20() override {}
    // Unlike a refresh, clearing also closes every node.
    void ClearTree(bool16) override {
        // The flag is not read: no rows are made here, whatever the caller passes.
        ++fClears;
        Reset();
        fExpanded.clear();
    }

    // --- the host's side ---------------------------------------------------------
    InterfacePtr<ITreeViewHierarchyAdapter> Adapter() const { return HostQuery<ITreeViewHierarchyAdapter>(this); }
    InterfacePtr<ITreeViewWidgetMgr> WidgetMgr() const { return HostQuery<ITreeViewWidgetMgr>(this); }

    // Rows in display order: the root's children, each followed by its
    // children while it is open. Nothing is made to count them.
    int32 RowCount() const {
        auto adapter = Adapter();
        if (!adapter) return 0;
        NodeID root = adapter->GetRootNode();
        // With nothing open, one call to the adapter is enough; a long flat list is counted
        // without asking for a single child.
        if (fExpanded.empty()) return std::max<int32>(0, adapter->GetNumChildren(root));
        std::vector<NodeID> path(1, root);
        return Below(*adapter, path);
    }
    // Finds the row by skipping whole subtrees. Say A is open with children A1 and A2, and B
    // follows, so the rows are A, A1, A2, B. For row 3, A takes up 3 rows, which leaves 0, and
    // that is B. For row 2, A's size of 3 is too large to skip, so the search goes down into A
    // with row 1; A1 takes one, and A2 is the answer.
    NodeID NodeAt(int32 row) const {
        auto adapter = Adapter();
        if (!adapter || row < 0) return kInvalidNodeID;
        NodeID node = adapter->GetRootNode();
        if (fExpanded.empty()) return row < adapter->GetNumChildren(node) ? adapter->GetNthChild(node, row) : NodeID();
        std::vector<NodeID> path(1, node);
        for (;;) {
            int32 n = adapter->GetNumChildren(node);
            bool found = false;
            for (int32 i = 0; i < n; ++i) {
                NodeID child = adapter->GetNthChild(node, i);
                // The child's own row, plus the rows shown below it when it is open.
                int32 size = 1;
                if (Opens(child, path)) {
                    path.push_back(child);
                    size += Below(*adapter, path);
                    path.pop_back();
                }
                if (row >= size) {
                    row -= size;
                    continue;
                }
                if (row == 0) return child;
                // Takes off the child's own row, so that row now counts from the child's first
                // child.
                --row;
                node = child;
                // The path has to grow with the descent, or Opens could not see that a node
                // repeats one above it.
                path.push_back(child);
                found = true;
                break;
            }
            // Reached when the row is past the end. After a descent row is below the size just
            // counted, so a child takes it as long as the adapter gives the same answers again.
            if (!found) return kInvalidNodeID;
        }
    }
    // The row of the node, made when it is not made yet; nil when the
    // widget manager makes none.
    IControlView* RowFor(const NodeID& node) {
        if (!node.IsValid()) return nil;
        auto it = fRows.find(node);
        // An existing row is returned as it is, without new data; NodeChanged is the way to
        // refresh it.
        if (it != fRows.end()) return it->second;
        auto mgr = WidgetMgr();
        if (!mgr) return nil;
        // Styles are registered once per tree and before the first row is created, because
        // CTreeViewWidgetMgr's CreateWidgetForNode gives nil while it has none.
        if (!fStylesRegistered) {
            fStylesRegistered = true;
            mgr->RegisterStyles();
        }
        IControlView* row = mgr->CreateWidgetForNode(node);
        if (!row) return nil;
        // The parent is set and the row stored before any data is applied, so ApplyNodeIDToWidget
        // can already get from the row to its tree and find the row by its node.
        if (auto parent = HostQuery<IWidgetParent>(row)) parent->SetParent(fBoss);
        // Keeps the reference that CreateWidgetForNode returned; DropRows releases it.
        fRows[node] = row;
        fMade.push_back(node);
        mgr->ApplyNodeIDToWidget(node, row, 0);
        return row;
    }
    // Makes the rows from the first one in view down as far as the tree's
    // frame reaches.
    void MakeRowsInView() {
        int32 count = RowCount();
        // Brings the scroll position back into the rows there are: position 10 with 3 rows becomes
        // 2. With no rows the inner result is -1, and the outer max makes it 0.
        fFirst = std::max<int32>(0, std::min(fFirst, count - 1));
        if (count == 0) return;
        // The first row is made before the others because its frame gives the height that tells
        // how many fit.
        IControlView* first = RowFor(NodeAt(fFirst));
        PMReal rowHeight = first && first->GetFrame().Height() > 0 ? first->GetFrame().Height() : kDefaultRowHeight;
        auto view = HostQuery<IControlView>(this);
        PMReal height = view ? view->GetFrame().Height() : 0;
        // Rounded up so that a row cut off at the bottom is made too: a frame 90 high with rows of
        // 20 gives 5 rows, fFirst to fFirst + 4.
        int32 inView = height > 0 ? int32(std::ceil(height / rowHeight)) : kDefaultRowsInView;
        for (int32 r = fFirst + 1; r < count && r < fFirst + inView; ++r)
            RowFor(NodeAt(r));
    }
    // A row past the end is accepted here and pulled back to the last one by MakeRowsInView. Rows
    // that scroll out of view are not dropped.
    void ScrollTo(int32 row) {
        fFirst = std::max<int32>(0, row);
        MakeRowsInView();
    }

    // Selection (the controller's).
    NodeIDList fSelection;
    NodeIDList fMade;  // every row made, in order
    int32 fChangeRoots = 0;
    int32 fClears = 0;
    std::vector<NodeIDList> fBeforeChange;

private:
    // An open node shows its children, unless it is one of the nodes above
    // it (path: the root down to its parent): a model that gives a node as
    // its own descendant gets that row as a leaf rather than rows without
    // end.
    bool Opens(const NodeID& node, const std::vector<NodeID>& path) const {
        // If A is open and lists itself as a child, the inner A is tested with the path root, A.
        // It is found there and stays a leaf, so the tree has 2 rows.
        return fExpanded.count(node) && std::find(path.begin(), path.end(), node) == path.end();
    }
    // The rows below the last node of path (the root down to it).
    int32 Below(const ITreeViewHierarchyAdapter& adapter, std::vector<NodeID>& path) const {
        // A copy, not a reference: the push_back below can move the vector's storage while node is
        // still in use.
        const NodeID node = path.back();
        int32 n = adapter.GetNumChildren(node), total = 0;
        for (int32 i = 0; i < n; ++i) {
            NodeID child = adapter.GetNthChild(node, i);
            // The child's own row counts whether or not it is open.
            ++total;
            if (!Opens(child, path)) continue;
            path.push_back(child);
            total += Below(adapter, path);
            // Each push is undone, so the caller gets its path back unchanged.
            path.pop_back();
        }
        return total;
    }
    // Leaves the open nodes, the registered styles and the script's counters alone; ClearTree
    // closes the nodes itself.
    void Reset() {
        DropRows();
        fSelection.clear();
        fFirst = 0;
    }
    void DropRows() {
        std::map<NodeID, IControlView*> rows;
        // The map is emptied before any row is let go, so code that runs during a release and asks
        // for a node's widget finds none instead of one that is going away.
        rows.swap(fRows);
        for (auto& r : rows) {
            // Someone else may still hold the row after the release; without a parent it no longer
            // leads back to this tree.
            if (auto parent = HostQuery<IWidgetParent>(r.second)) parent->SetParent(nil);
            r.second->Release();
        }
    }

    std::map<NodeID, IControlView*> fRows;  // one reference each
    // May keep nodes that the adapter no longer lists. The walks do not meet them, but they keep
    // the set non-empty and so the flat-list shortcuts off.
    std::set<NodeID> fExpanded;
    bool fStylesRegistered = false;
    // Can be past the end after the model shrinks, until MakeRowsInView corrects it.
    int32 fFirst = 0;
};
HOST_IMPLEMENTATION(TreeViewMgrImpl, kTreeViewMgrImpl);

// Gives nil for a widget without a tree view manager, and also for one whose manager is another
// class, since the cast checks for this implementation. Callers use the pointer without releasing
// it.
TreeViewMgrImpl* StateOf(const IPMUnknown* tree) {
    HostObject* obj = HostObjectOf(tree);
    return obj ? dynamic_cast<TreeViewMgrImpl*>(obj->Find(IID_ITREEVIEWMGR)) : nil;
}

// Holds no selection of its own: every call reaches the list in the manager's state. That is why a
// root change or a clear empties the selection too, without a message from here.
class TreeViewControllerImpl : public CPMUnknown<ITreeViewController> {
public:
    explicit TreeViewControllerImpl(IPMUnknown* boss) : CPMUnknown<ITreeViewController>(boss) {}
    void GetSelectedItems(NodeIDList& selected) const override {
        selected.clear();
        if (TreeViewMgrImpl* s = StateOf(this)) selected = s->fSelection;
    }
    // A node already selected is not added twice, but the view is still invalidated and observers
    // still told as the flags ask.
    void Select(const NodeID& node, bool16 invalidate, bool16 notify) override {
        TreeViewMgrImpl* s = StateOf(this);
        if (!s || !node.IsValid()) return;
        if (std::find(s->fSelection.begin(), s->fSelection.end(), node) == s->fSelection.end())
            s->fSelection.push_back(node);
        Changed(invalidate, notify);
    }
    // Notifies as asked even when the node was not selected.
    void Deselect(const NodeID& node, bool16 invalidate, bool16 notify) override {
        TreeViewMgrImpl* s = StateOf(this);
        if (!s) return;
        s->fSelection.erase(std::remove(s->fSelection.begin(), s->fSelection.end(), node), s->fSelection.end());
        Changed(invalidate, notify);
    }
    void DeselectAll(bool16 invalidate, bool16 notify) override { SetSelection(NodeIDList(), invalidate, notify); }
    // Replaces the selection, leaving out invalid and repeated nodes but keeping the order: 2,
    // invalid, 2, 5 becomes 2, 5. Observers get one message for the whole change. The argument
    // must not be fSelection itself, which is cleared before the copy.
    void SetSelection(const NodeIDList& nodes, bool16 invalidate, bool16 notify) override {
        TreeViewMgrImpl* s = StateOf(this);
        if (!s) return;
        s->fSelection.clear();
        for (const NodeID& n : nodes)
            if (n.IsValid() && std::find(s->fSelection.begin(), s->fSelection.end(), n) == s->fSelection.end())
                s->fSelection.push_back(n);
        Changed(invalidate, notify);
    }
    bool16 IsSelected(const NodeID& node) const override {
        TreeViewMgrImpl* s = StateOf(this);
        return s && std::find(s->fSelection.begin(), s->fSelection.end(), node) != s->fSelection.end();
    }

private:
    // Called after the list is updated, because observers may read the selection while they handle
    // the message.
    void Changed(bool16 invalidate, bool16 notify) {
        if (invalidate)
            if (auto view = HostQuery<IControlView>(this)) view->Invalidate();
        if (notify)
            if (auto subject = HostQuery<ISubject>(this))
                subject->Change(kListSelectionChangedMessage, IID_ITREEVIEWCONTROLLER, this);
    }
};
HOST_IMPLEMENTATION(TreeViewControllerImpl, kTreeViewControllerImpl);

// The tree widget's view: shown into a live tree, it makes its rows in view.
class TreeViewControlView : public CControlView {
public:
    using CControlView::CControlView;
    void Show(bool16 doShow) override {
        // Read before the base class changes it, so that showing a visible tree again makes no
        // rows. If a parent is still hidden, the rows wait for ShowTreesIn.
        bool wasVisible = IsVisible();
        CControlView::Show(doShow);
        if (doShow && !wasVisible && WidgetTree::IsShown(this))
            if (TreeViewMgrImpl* s = StateOf(this)) s->MakeRowsInView();
    }
};
HOST_IMPLEMENTATION(TreeViewControlView, kTreeViewControlViewImpl);

// Adds no behaviour; it gives row widgets a view implementation with an ID of its own.
class RowControlView : public CControlView {
public:
    using CControlView::CControlView;
};
HOST_IMPLEMENTATION(RowControlView, kTreeRowControlViewImpl);

// Ties a row to its node: ApplyNodeIDToWidget stores the node, and the row handler reads it back
// to know what was clicked.
class TreeNodeIDDataImpl : public CPMUnknown<ITreeNodeIDData> {
public:
    explicit TreeNodeIDDataImpl(IPMUnknown* boss) : CPMUnknown<ITreeNodeIDData>(boss) {}
    void Set(const NodeID& node) override { fNode = node; }
    NodeID_rv Get() const override { return fNode; }

private:
    NodeID fNode;
};
HOST_IMPLEMENTATION(TreeNodeIDDataImpl, kTreeNodeIDDataImpl);

// The tree a row belongs to (no reference), or nil.
IPMUnknown* TreeOfRow(const IPMUnknown* row) {
    auto parent = HostQuery<IWidgetParent>(row);
    return parent ? parent->GetParent() : nil;
}

// The host's own row handling (see TreeViews.h).
class TreeNodeStandardHandler : public CEventHandler {
public:
    explicit TreeNodeStandardHandler(IPMUnknown* boss) : CEventHandler(boss) {}
    // A plain click makes this row the whole selection; with the modifier it toggles this row and
    // leaves the others. No event counts as a plain click. Returns kFalse when the row has no node
    // data or its parent has no controller.
    bool16 LButtonDn(IEvent* e) override {
        IPMUnknown* tree = TreeOfRow(this);
        auto data = HostQuery<ITreeNodeIDData>(this);
        auto controller = HostQuery<ITreeViewController>(tree);
        if (!data || !controller) return kFalse;
        NodeID node = data->Get();
        if (!e || !e->ModifierKeyDown()) {
            NodeIDList one;
            one.push_back(node);
            controller->SetSelection(one, kTrue, kTrue);
        } else if (controller->IsSelected(node)) {
            controller->Deselect(node, kTrue, kTrue);
        } else {
            controller->Select(node, kTrue, kTrue);
        }
        return kTrue;
    }
    // Toggles a node that has children and leaves the selection to the click before it. A leaf
    // returns kFalse, so the event counts as not handled.
    bool16 ButtonDblClk(IEvent*) override {
        IPMUnknown* tree = TreeOfRow(this);
        auto data = HostQuery<ITreeNodeIDData>(this);
        TreeViewMgrImpl* state = StateOf(tree);
        if (!data || !state) return kFalse;
        NodeID node = data->Get();
        auto adapter = state->Adapter();
        if (!adapter || adapter->GetNumChildren(node) <= 0) return kFalse;
        if (state->IsNodeExpanded(node))
            state->CollapseNode(node);
        else
            state->ExpandNode(node);
        return kTrue;
    }
};
HOST_IMPLEMENTATION(TreeNodeStandardHandler, kTreeNodeEventHandlerImpl);
// Plug-ins bind it under their own IID too, as the shadow handler their row
// handlers forward to.
struct MarkShadow {
    // Has to stay below the handler's HOST_IMPLEMENTATION line: objects in one source file are
    // constructed from top to bottom, and the node must exist before it is marked.
    MarkShadow() { gHostFactoryNode_TreeNodeStandardHandler.entry.shadow = true; }
} gMarkShadow;

// Neither a hierarchy adapter nor a widget manager is listed. The tree's final class has to supply
// both: without the first the tree has no rows, without the second no row widgets.
HostClassNode gTreeViewClass(kTreeViewWidgetBoss, "kTreeViewWidgetBoss", kInvalidClass,
                             {{IID_ICONTROLVIEW, kTreeViewControlViewImpl},
                              {IID_ISUBJECT, kSubjectImpl},
                              {IID_IWIDGETPARENT, kWidgetParentImpl},
                              {IID_ITREEVIEWMGR, kTreeViewMgrImpl},
                              {IID_ITREEVIEWCONTROLLER, kTreeViewControllerImpl}});
// The standard handler works only with these together: the parent leads to the tree's controller,
// and the node data says which node the row shows.
HostClassNode gTreeNodeClass(kTreeNodeWidgetBoss, "kTreeNodeWidgetBoss", kInvalidClass,
                             {{IID_ICONTROLVIEW, kTreeRowControlViewImpl},
                              {IID_ISUBJECT, kSubjectImpl},
                              {IID_IWIDGETPARENT, kWidgetParentImpl},
                              {IID_IPANELCONTROLDATA, kPanelControlDataImpl},
                              {IID_ITREENODEIDDATA, kTreeNodeIDDataImpl},
                              {IID_IEVENTHANDLER, kTreeNodeEventHandlerImpl}});

// Stops at each tree view instead of searching its rows. A tree that is still hidden is passed
// over and makes its rows in its own Show.
void ShowTrees(const IPMUnknown* widget) {
    if (TreeViewMgrImpl* s = StateOf(widget)) {
        if (WidgetTree::IsShown(widget)) s->MakeRowsInView();
        return;
    }
    if (auto panel = HostQuery<IPanelControlData>(widget))
        for (int32 i = 0; i < panel->Length(); ++i)
            if (IControlView* child = panel->GetWidget(i)) ShowTrees(child);
}

}  // namespace

// --- public pieces -------------------------------------------------------------------

PMString IntNodeID::GetDescription() const {
    PMString s("row ");
    s.AppendNumber(fValue);
    // The text is for display as it stands, such as "row 7", and not a key to translate.
    s.SetTranslatable(kFalse);
    return s;
}

// The root is -1 so that it cannot be mistaken for an item; items are numbered from 0.
NodeID_rv ListTreeViewAdapter::GetRootNode() const { return IntNodeID::Create(-1); }
// Items are all direct children of the root. The root itself has an invalid parent, which ends a
// climb such as the one in GetIndent.
NodeID_rv ListTreeViewAdapter::GetParentNode(const NodeID& node) const {
    TreeNodePtr<IntNodeID> item(node);
    return item && item->Get() >= 0 ? GetRootNode() : kInvalidNodeID;
}
// Only the root has children, so a list item never opens. A negative item count is treated as an
// empty list.
int32 ListTreeViewAdapter::GetNumChildren(const NodeID& node) const {
    TreeNodePtr<IntNodeID> item(node);
    return item && item->Get() == -1 ? std::max<int32>(0, GetNumListItems()) : 0;
}
NodeID_rv ListTreeViewAdapter::GetNthChild(const NodeID& node, const int32& nth) const {
    return nth >= 0 && nth < GetNumChildren(node) ? IntNodeID::Create(nth) : kInvalidNodeID;
}
// An item's number is its index, so no search is needed. Any parent but the root has no children
// and gives -1, as does a number past the end.
int32 ListTreeViewAdapter::GetChildIndex(const NodeID& parent, const NodeID& child) const {
    TreeNodePtr<IntNodeID> item(child);
    return item && GetNumChildren(parent) > item->Get() && item->Get() >= 0 ? item->Get() : -1;
}
NodeID_rv ListTreeViewAdapter::GetGenericNodeID() const { return IntNodeID::Create(0); }

CTreeViewWidgetMgr::CTreeViewWidgetMgr(IPMUnknown* boss, uint32 options)
    : CPMUnknown<ITreeViewWidgetMgr>(boss), fOptions(options) {}
CTreeViewWidgetMgr::~CTreeViewWidgetMgr() {}

// Registering a style number again replaces its entry in place, so each number appears once.
void CTreeViewWidgetMgr::RegisterStyleWidget(int32 style, RsrcID rowResource, PluginID plugin) {
    for (Style& s : fStyles)
        if (s.style == style) {
            s = Style{style, rowResource, plugin};
            return;
        }
    fStyles.push_back(Style{style, rowResource, plugin});
}

// Ignores the node and uses the lowest style number, whatever the order of registration: 2, 0, 1
// gives style 0. A manager with several kinds of row has to override this. The caller owns the
// returned reference.
IControlView* CTreeViewWidgetMgr::CreateWidgetForNode(const NodeID&) const {
    if (fStyles.empty()) return nil;
    const Style* use = &fStyles.front();
    for (const Style& s : fStyles)
        if (s.style < use->style) use = &s;
    RsrcSpec spec(WLocaleSetting::GetLocale(), use->plugin, kViewRsrcType, use->resource, kTrue);
    return static_cast<IControlView*>(CreateObject(nil, spec, IID_ICONTROLVIEW));
}

WidgetID CTreeViewWidgetMgr::GetWidgetTypeForNode(const NodeID&) const { return kInvalidWidgetID; }

// The node is stored before ApplyDataToWidget runs, so an override can read it from the row. The
// panel is nil for a row without panel data, and overrides must allow for that. The message is 0
// for a new row, otherwise the one given to NodeChanged.
bool16 CTreeViewWidgetMgr::ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message) const {
    if (!widget) return kFalse;
    InterfacePtr<ITreeNodeIDData> data(widget, IID_ITREENODEIDDATA);
    if (data) data->Set(node);
    InterfacePtr<IPanelControlData> panel(widget, IID_IPANELCONTROLDATA);
    return ApplyDataToWidget(node, panel, message);
}

PMReal CTreeViewWidgetMgr::GetIndentForNode(const NodeID&) const { return 16; }

bool16 CTreeViewWidgetMgr::ApplyDataToWidget(const NodeID&, IPanelControlData*, int32) const { return kTrue; }

// Counts the ancestors between the node and the root. A child of the root gets 0; a node two
// levels further down has depth 2 and, at 16 a level, an indent of 32.
PMReal CTreeViewWidgetMgr::GetIndent(const NodeID& node) const {
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, IID_ITREEVIEWHIERARCHYADAPTER);
    int32 depth = 0;
    if (adapter) {
        NodeID root = adapter->GetRootNode();
        NodeID up = adapter->GetParentNode(node);
        // The guard ends the climb if the adapter's parents form a loop and never reach the root.
        for (int32 guard = 0; up.IsValid() && up != root && guard < 10000; ++guard) {
            ++depth;
            up = adapter->GetParentNode(up);
        }
    }
    return depth * GetIndentForNode(node);
}

// Builds view resources and gives nil for other types. The database is not used, nor is the locale
// in the spec.
IPMUnknown* CreateObject(IDataBase*, const RsrcSpec& spec, PMIID iid) {
    if (spec.fType != kViewRsrcType) return nil;
    const ViewRecord* view = Resources::FindView(spec.fPlugin, spec.fID);
    if (!view) return nil;
    // This pointer holds the built view's first reference and drops it on return; the caller keeps
    // the one that QueryInterface adds.
    InterfacePtr<IControlView> made(ViewBuilder::Build(view->root, view->plugin, "view " + std::to_string(view->id)));
    return made ? made->QueryInterface(iid) : nil;
}

namespace TreeViewControl {
void ShowTreesIn(const IPMUnknown* top) { ShowTrees(top); }
bool IsTree(const IControlView* tree) { return StateOf(tree) != nil; }
int32 RowCount(const IControlView* tree) {
    TreeViewMgrImpl* s = StateOf(tree);
    return s ? s->RowCount() : 0;
}
NodeID NodeAt(const IControlView* tree, int32 row) {
    TreeViewMgrImpl* s = StateOf(tree);
    return s ? s->NodeAt(row) : kInvalidNodeID;
}
IControlView* RowAt(const IControlView* tree, int32 row) {
    TreeViewMgrImpl* s = StateOf(tree);
    // Makes the row if needed. A row number past the end becomes an invalid node, for which RowFor
    // gives nil.
    return s ? s->RowFor(s->NodeAt(row)) : nil;
}
// Returns copies, so a result the script has kept does not change with the tree.
TreeCounts Counts(const IControlView* tree) {
    TreeCounts c;
    if (TreeViewMgrImpl* s = StateOf(tree)) {
        c.made = s->fMade;
        c.changeRoots = s->fChangeRoots;
        c.clears = s->fClears;
        c.selectedBeforeChange = s->fBeforeChange;
        c.selected = s->fSelection;
    }
    return c;
}
// Changes the state directly, without events and without asking whether the node has children.
void Expand(const IControlView* tree, const NodeID& node, bool open) {
    TreeViewMgrImpl* s = StateOf(tree);
    if (!s) return;
    if (open)
        s->ExpandNode(node);
    else
        s->CollapseNode(node);
}
void ScrollTo(const IControlView* tree, int32 row) {
    if (TreeViewMgrImpl* s = StateOf(tree)) s->ScrollTo(row);
}
}  // namespace TreeViewControl
