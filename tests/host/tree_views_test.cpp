// Tree views as the host runs them: rows are made lazily (only those in view
// or read), a refresh makes them again from the adapter, the selection
// reaches the tree's observer on 0x66A, and a row's handler forwards to the
// host's standard row handling bound as its shadow handler.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "DialogScript.h"
#include "EventHandler.h"
#include "FileUtils.h"
#include "PanelHarness.h"
#include "RunDialogUtils.h"
#include "TempFolder.h"
#include "TestHost.h"
#include "TreeScript.h"
#include "TreeViews.h"

namespace {

constexpr uint32 kPlugin = 0x780000;
constexpr WidgetID kPanel{0x780500}, kList{0x780600}, kListText{0x780601}, kTree{0x780610}, kTreeText{0x780611};
constexpr PMIID kShadowIID{0x780507};

int32 gCount = 0;
std::vector<std::string> gLog;

class ToyListAdapter : public ListTreeViewAdapter {
public:
    using ListTreeViewAdapter::ListTreeViewAdapter;
    int32 GetNumListItems() const override { return gCount; }
};
CREATE_PMINTERFACE(ToyListAdapter, ImplementationID(0x780010));

class ToyListWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit ToyListWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 0) {}
    void RegisterStyles() override { RegisterStyleWidget(kDefaultStyle, 11, PluginID(kPlugin)); }
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32) const override {
        TreeNodePtr<IntNodeID> item(node);
        InterfacePtr<ITextControlData> text(row->FindWidget(kListText), IID_ITEXTCONTROLDATA);
        PMString s("item ");
        s.AppendNumber(item->Get());
        text->SetString(s, kTrue, kTrue);
        return kTrue;
    }
};
CREATE_PMINTERFACE(ToyListWidgetMgr, ImplementationID(0x780011));

class ToyListObserver : public CObserver {
public:
    using CObserver::CObserver;
    void AutoAttach() override {
        InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
        subject->AttachObserver(this, IID_ITREEVIEWCONTROLLER, IID_IOBSERVER);
    }
    void AutoDetach() override {
        InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
        subject->DetachObserver(this, IID_ITREEVIEWCONTROLLER, IID_IOBSERVER);
    }
    void Update(const ClassID& change, ISubject*, const PMIID& protocol, void*) override {
        if (change != kListSelectionChangedMessage || protocol != IID_ITREEVIEWCONTROLLER) return;
        InterfacePtr<ITreeViewController> controller(this, IID_ITREEVIEWCONTROLLER);
        NodeIDList selected;
        controller->GetSelectedItems(selected);
        std::string line = "selected";
        for (const NodeID& n : selected)
            line += " " + std::to_string(TreeNodePtr<IntNodeID>(n)->Get());
        gLog.push_back(line);
    }
};
CREATE_PMINTERFACE(ToyListObserver, ImplementationID(0x780012));

// A tree of named nodes: "" is the root, "a" has "a/1" and "a/2", "b" none.
class ToyNodeID : public NodeIDClass {
public:
    static constexpr NodeType kNodeType = 0x780505;
    explicit ToyNodeID(std::string path) : fPath(std::move(path)) {}
    NodeType GetNodeType() const override { return kNodeType; }
    int32 Compare(const NodeIDClass* o) const override {
        const std::string& other = static_cast<const ToyNodeID*>(o)->fPath;
        return fPath < other ? -1 : fPath > other ? 1 : 0;
    }
    NodeIDClass* Clone() const override { return new ToyNodeID(fPath); }
    void Read(IPMStream*) override {}
    void Write(IPMStream*) override {}
    std::string fPath;
};

std::map<std::string, std::vector<std::string>>& Children() {
    static std::map<std::string, std::vector<std::string>> c = {{"", {"a", "b"}}, {"a", {"a/1", "a/2"}}};
    return c;
}
std::string PathOf(const NodeID& node) {
    TreeNodePtr<ToyNodeID> n(node);
    return n ? n->fPath : "?";
}

class ToyTreeAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    using CPMUnknown<ITreeViewHierarchyAdapter>::CPMUnknown;
    NodeID_rv GetRootNode() const override { return NodeID(new ToyNodeID("")); }
    NodeID_rv GetParentNode(const NodeID& node) const override {
        std::string p = PathOf(node);
        if (p.empty() || p == "?") return kInvalidNodeID;
        size_t slash = p.rfind('/');
        return NodeID(new ToyNodeID(slash == std::string::npos ? "" : p.substr(0, slash)));
    }
    int32 GetNumChildren(const NodeID& node) const override {
        auto it = Children().find(PathOf(node));
        return it == Children().end() ? 0 : int32(it->second.size());
    }
    NodeID_rv GetNthChild(const NodeID& node, const int32& nth) const override {
        auto it = Children().find(PathOf(node));
        if (it == Children().end() || nth < 0 || nth >= int32(it->second.size())) return kInvalidNodeID;
        return NodeID(new ToyNodeID(it->second[size_t(nth)]));
    }
    int32 GetChildIndex(const NodeID&, const NodeID&) const override { return -1; }
    NodeID_rv GetGenericNodeID() const override { return NodeID(new ToyNodeID("")); }
};
CREATE_PMINTERFACE(ToyTreeAdapter, ImplementationID(0x780013));

// Makes its rows itself from the row resource, as the catalogue tree does.
class ToyTreeWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit ToyTreeWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 0) {}
    IControlView* CreateWidgetForNode(const NodeID&) const override {
        return static_cast<IControlView*>(CreateObject(
            nil, RsrcSpec(WLocaleSetting::GetLocale(), PluginID(kPlugin), kViewRsrcType, 12), IID_ICONTROLVIEW));
    }
    PMReal GetIndentForNode(const NodeID&) const override { return 20.0; }
    bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message) const override {
        CTreeViewWidgetMgr::ApplyNodeIDToWidget(node, widget, message);
        InterfacePtr<IPanelControlData> row(widget, IID_IPANELCONTROLDATA);
        InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, IID_ITREEVIEWHIERARCHYADAPTER);
        IControlView* expander = row->FindWidget(kTreeNodeExpanderWidgetID);
        expander->Show(adapter->GetNumChildren(node) > 0);
        InterfacePtr<ITextControlData> text(row->FindWidget(kTreeText), IID_ITEXTCONTROLDATA);
        PMString s(PathOf(node).c_str());
        s.Append(" @");
        s.AppendNumber(GetIndent(node), 1);
        text->SetString(s, kTrue, kTrue);
        return kTrue;
    }
};
CREATE_PMINTERFACE(ToyTreeWidgetMgr, ImplementationID(0x780014));

// The plug-in's row handler: logs and hands the event to the shadow handler.
class ToyRowHandler : public CEventHandler {
public:
    using CEventHandler::CEventHandler;
    bool16 LButtonDn(IEvent* e) override {
        InterfacePtr<IEventHandler> shadow(this, kShadowIID);
        return shadow ? shadow->LButtonDn(e) : bool16(kFalse);
    }
    bool16 ButtonDblClk(IEvent* e) override {
        InterfacePtr<ITreeNodeIDData> data(this, IID_ITREENODEIDDATA);
        gLog.push_back("double-click " + PathOf(data->Get()));
        InterfacePtr<IEventHandler> shadow(this, kShadowIID);
        return shadow ? shadow->ButtonDblClk(e) : bool16(kFalse);
    }
};
CREATE_PMINTERFACE(ToyRowHandler, ImplementationID(0x780015));

PlugIn gTreePlugIn(PluginID(kPlugin), "Trees", "tree");

class TreeViewsTest : public ::testing::Test {
protected:
    static HostOptions Options(const TempFolder& resources) {
        FileUtils::CreateFolderIfNeeded(resources.File("tree"));
        std::ofstream(resources.Path() + "tree/classes.json") << R"({"classes": [
            {"id": "0x780100", "name": "kToyListBoss", "parent": "kTreeViewWidgetBoss", "interfaces": [
              {"iid": "0x673", "impl": "0x780010"}, {"iid": "0xF70", "impl": "0x780011"},
              {"iid": "0x11A", "impl": "0x780012"}]},
            {"id": "0x780101", "name": "kToyTreeBoss", "parent": "kTreeViewWidgetBoss", "interfaces": [
              {"iid": "0x673", "impl": "0x780013"}, {"iid": "0xF70", "impl": "0x780014"}]},
            {"id": "0x780102", "name": "kToyRowBoss", "parent": "kTreeNodeWidgetBoss", "interfaces": [
              {"iid": "0xF62", "impl": "0x780015"}, {"iid": "0x780507", "impl": "0x100615"}]}]})";
        std::ofstream(resources.Path() + "tree/views.json") << R"({"views": [
            {"id": 1, "widget": {"kind": "palette", "id": "0x780500", "children": [
              {"kind": "treeview", "class": "kToyListBoss", "id": "0x780600", "frame": [0, 0, 200, 200]},
              {"kind": "treeview", "class": "kToyTreeBoss", "id": "0x780610", "frame": [0, 210, 200, 400]}]}},
            {"id": 11, "widget": {"kind": "treenode", "frame": [0, 0, 200, 20], "children": [
              {"kind": "statictext", "id": "0x780601"}]}},
            {"id": 12, "widget": {"kind": "treenode", "class": "kToyRowBoss", "frame": [0, 0, 200, 20], "children": [
              {"kind": "button", "id": "0x61E"}, {"kind": "statictext", "id": "0x780611"}]}},
            {"id": 20, "widget": {"kind": "dialog", "children": [
              {"kind": "treeview", "class": "kToyListBoss", "id": "0x780600", "frame": [0, 0, 200, 100]},
              {"kind": "button", "id": "0x602", "text": "OK"}]}}]})";
        return TestHost::InProcess(&gTreePlugIn, resources.Path());
    }
    TreeViewsTest() : fHost(Options(fResources)) {
        gLog.clear();
        gCount = 3;
    }
    static IControlView* Widget(const WidgetID& id) {
        InterfacePtr<IPanelControlData> panel(PanelHarness::Panel(kPanel), IID_IPANELCONTROLDATA);
        return panel->FindWidget(id);
    }
    TempFolder fResources;
    TestHost fHost;
};

// A list over as many rows as the lunar table opens with the rows in view
// only (a 200-point view of 20-point rows), and makes the others when read
// or scrolled to.
TEST_F(TreeViewsTest, LargeListMakesOnlyTheRowsInViewOrRead) {
    ASSERT_TRUE(fHost.Session().LoadErrors().empty()) << TestHost::Join(fHost.Session().LoadErrors());
    gCount = 55000;
    PanelHarness::Show(kPanel);
    TreeScript list(Widget(kList));
    EXPECT_EQ(list.RowsMade(), 10);
    EXPECT_EQ(list.RowCount(), 55000);
    EXPECT_EQ(list.Text(54999, kListText), PMString("item 54999"));
    EXPECT_EQ(list.RowsMade(), 11);
    list.ScrollTo(30000);
    EXPECT_EQ(list.Text(30009, kListText), PMString("item 30009"));
    EXPECT_EQ(list.RowsMade(), 21);
    EXPECT_EQ(list.MadeNodes()[11], IntNodeID::Create(30000));

    // A refresh asks the adapter again and makes the rows in view anew.
    InterfacePtr<ITreeViewMgr> mgr(Widget(kList), IID_ITREEVIEWMGR);
    gCount = 2;
    mgr->ClearTree(kFalse);
    mgr->ChangeRoot(kTrue);
    EXPECT_EQ(list.RowsMade(), 23);
    EXPECT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.ChangeRootCount(), 1);
    EXPECT_EQ(list.ClearTreeCount(), 1);
    EXPECT_FALSE(list.NodeAt(2).IsValid());
    gCount = 0;
    mgr->ChangeRoot(kTrue);
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(list.RowsMade(), 23);
}

TEST_F(TreeViewsTest, SelectionReachesTheObserverAndARefreshDropsIt) {
    TreeScript list(Widget(kList));
    list.SelectRows({1});  // refused: the panel is hidden
    ASSERT_EQ(HostRecorder::Failures().size(), 1u);
    HostRecorder::Failures().clear();
    PanelHarness::Show(kPanel);
    list.SelectRows({2, 0});
    list.Click(1);        // the host's row handling: one row
    list.Click(2, true);  // extend
    list.Click(1, true);  // and take one out again
    InterfacePtr<ITreeViewController> controller(Widget(kList), IID_ITREEVIEWCONTROLLER);
    controller->Select(IntNodeID::Create(0), kTrue, kFalse);  // code without notify: nobody hears
    const std::vector<std::string> expected = {"selected 2 0", "selected 1", "selected 1 2", "selected 2"};
    EXPECT_EQ(gLog, expected);
    EXPECT_EQ(list.Selected().size(), 2u);

    InterfacePtr<ITreeViewMgr> mgr(Widget(kList), IID_ITREEVIEWMGR);
    mgr->SelectedRowsBeforeChange(list.Selected());
    mgr->ChangeRoot(kTrue);
    EXPECT_TRUE(list.Selected().empty());
    ASSERT_EQ(list.SelectedBeforeChange().size(), 1u);
    EXPECT_EQ(list.SelectedBeforeChange()[0].size(), 2u);
}

// The plug-in's row handler forwards the double-click to the host's standard
// handling, bound on the row under the plug-in's IID: a node with children
// opens and closes. Rows show the expander for such nodes and the indent of
// their depth.
TEST_F(TreeViewsTest, RowHandlerForwardsToTheShadowHandlerWhichOpensNodes) {
    PanelHarness::Show(kPanel);
    TreeScript tree(Widget(kTree));
    EXPECT_EQ(tree.RowCount(), 2);
    EXPECT_EQ(tree.RowsMade(), 2);
    EXPECT_TRUE(tree.Widget(0, kTreeNodeExpanderWidgetID)->IsVisible());
    EXPECT_FALSE(tree.Widget(1, kTreeNodeExpanderWidgetID)->IsVisible());
    tree.DoubleClick(0);
    ASSERT_EQ(tree.RowCount(), 4);
    const char* shown[] = {"a @0", "a/1 @20", "a/2 @20", "b @0"};
    for (int32 r = 0; r < 4; ++r)
        EXPECT_EQ(tree.Text(r, kTreeText), PMString(shown[r])) << r;
    tree.DoubleClick(3);  // no children: stays as it is
    tree.DoubleClick(0);
    EXPECT_EQ(tree.RowCount(), 2);
    EXPECT_EQ(gLog, (std::vector<std::string>{"double-click a", "double-click b", "double-click a"}));
    tree.Expand(0);  // the expander
    InterfacePtr<ITreeViewMgr> mgr(Widget(kTree), IID_ITREEVIEWMGR);
    mgr->ChangeRoot(kTrue);  // a refresh keeps the node open
    EXPECT_EQ(tree.RowCount(), 4);
    mgr->ClearTree(kTrue);  // clearing closes it
    EXPECT_EQ(tree.RowCount(), 2);
    EXPECT_FALSE(TreeNodePtr<IntNodeID>(tree.NodeAt(0)));  // typed access only for the node's own type
}

// A model that gives a node as its own child: the tree shows that row as a
// leaf instead of opening it without end.
TEST_F(TreeViewsTest, NodeGivenAsItsOwnChildIsALeaf) {
    struct Restore {
        ~Restore() { Children().erase("b"); }
    } restore;
    Children()["b"] = {"b", "b/x"};
    PanelHarness::Show(kPanel);
    TreeScript tree(Widget(kTree));
    tree.DoubleClick(1);
    ASSERT_EQ(tree.RowCount(), 4);
    const char* shown[] = {"a @0", "b @0", "b @0", "b/x @20"};
    for (int32 r = 0; r < 4; ++r)
        EXPECT_EQ(tree.Text(r, kTreeText), PMString(shown[r])) << r;
    EXPECT_EQ(PathOf(tree.NodeAt(3)), "b/x");
    EXPECT_FALSE(tree.NodeAt(4).IsValid());
}

// A list in a dialog: its observer attaches and the rows in view are made
// when the dialog opens; others are made when the script reads them.
TEST_F(TreeViewsTest, ListInADialogIsReadAndPickedWhileTheDialogIsOpen) {
    gCount = 1000;
    ScriptedUser::QueueDialog(PluginID(kPlugin), 20, [](DialogScript& d) {
        TreeScript list(d.Widget(kList));
        EXPECT_EQ(list.RowsMade(), 5);  // the rows in view when the dialog opened
        EXPECT_EQ(list.RowCount(), 1000);
        EXPECT_EQ(list.Text(999, kListText), PMString("item 999"));
        EXPECT_EQ(list.RowsMade(), 6);
        list.SelectRows({3});
        d.OK();
    });
    IDialog* dialog = CreateRunDialog(PluginID(kPlugin), 20);
    ASSERT_TRUE(dialog);
    dialog->Open();
    dialog->WaitForDialog();
    EXPECT_EQ(gLog, (std::vector<std::string>{"selected 3"}));
}

}  // namespace
