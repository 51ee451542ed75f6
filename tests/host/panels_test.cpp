// Palette panels as the host runs them: showing and hiding attach and detach
// the panel's observer, the user acts in a shown panel only, resizing goes
// through the panel view's size rule, both panel managers find the panels,
// and the panel's selection observer follows the front document's selection.
#include <gtest/gtest.h>

#include <fstream>

#include "ActiveSelectionObserver.h"
#include "DocHarness.h"
#include "FileUtils.h"
#include "ObjectModel.h"
#include "PanelHarness.h"
#include "Panels.h"
#include "TempFolder.h"
#include "TestHost.h"

namespace {

// Builds a small panel plug-in from two JSON files in a temporary folder, starts an in-process
// host on it and drives the panel by script. The JSON ties the two toy classes to the panel by
// their implementation ids, so the tests reach them through the host's lookup and not by calling
// them directly. The observer writes what it hears to one shared log, and tests compare that whole
// log in order, so an extra or missing notification fails them. The host must be up before a panel
// manager can be queried.
constexpr uint32 kPlugin = 0x790000;
// The JSON written in Options repeats these ids as strings, so a change here has to be made there
// too.
constexpr WidgetID kPanel{0x790500}, kButton{0x790501}, kList{0x790502}, kEdit{0x790503};

// Global because the host creates the observer and the tests hold no pointer to it.
std::vector<std::string> gLog;

// The calendar panel's size rule.
class ToyPanelView : public PalettePanelView {
public:
    using PalettePanelView::PalettePanelView;
    // Clamps each axis on its own, with a slack of 0.00000001 at each limit. A width of
    // 349.999999995 is above 349.99999999 and stays as it is, while 349.9 becomes 350.
    PMPoint ConstrainDimensions(const PMPoint& p) const override {
        PMReal w = p.X(), h = p.Y();
        if (w < 349.99999999) w = 350;
        if (h < 299.99999999) h = 300;
        if (w > 1024.00000001) w = 1024;
        if (h > 800.00000001) h = 800;
        return PMPoint(w, h);
    }
};
// The id must equal the "impl" value beside "0x601" in classes.json.
CREATE_PMINTERFACE(ToyPanelView, ImplementationID(0x790010));

class ToyPanelObserver : public ActiveSelectionObserver {
public:
    explicit ToyPanelObserver(IPMUnknown* boss) : ActiveSelectionObserver(boss, IID_IOBSERVER) {}
    // The base class runs first, so anything it reported while attaching would stand before
    // "attach" in the log.
    void AutoAttach() override {
        ActiveSelectionObserver::AutoAttach();
        gLog.push_back("attach");
        Attach(true);
    }
    // "detach" is logged last, so a notification arriving while the widgets are being released
    // would show up before it.
    void AutoDetach() override {
        ActiveSelectionObserver::AutoDetach();
        Attach(false);
        gLog.push_back("detach");
    }
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override {
        ActiveSelectionObserver::Update(change, subject, protocol, changedBy);
        InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
        // A subject without a control view adds no "update" line.
        if (!view) return;
        char line[64];
        // Hexadecimal widget id, change and protocol, as in "update 790501 768 62B" for the
        // button. With eight digits each the line takes 33 characters, which fit the buffer.
        std::snprintf(line, sizeof line, "update %X %X %X", view->GetWidgetID().Get(), change.Get(), protocol.Get());
        gLog.push_back(line);
    }
    // A null message is logged as a change of the active selection itself. Otherwise both the
    // message type and its selection manager must match; "odd message" is in no expected log, so a
    // mismatch fails the test.
    void HandleSelectionChanged(const ISelectionMessage* message) override {
        if (!message) return gLog.push_back("active selection changed");
        InterfacePtr<ISelectionManager> now(QueryActiveSelection());
        gLog.push_back(message->GetMessageType() == kSelectionChangedMessage && message->GetSelectionManager() == now
                           ? "selection changed"
                           : "odd message");
    }

private:
    // One table serves both directions, so each widget is detached with the same protocol it was
    // attached with.
    void Attach(bool on) {
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        const std::pair<WidgetID, PMIID> widgets[] = {
            {kButton, IID_ITRISTATECONTROLDATA}, {kList, IID_ISTRINGLISTCONTROLDATA}, {kEdit, IID_ITEXTCONTROLDATA}};
        for (const auto& w : widgets) {
            // Each id in the table must exist in the panel's view. The dropdown sits inside a
            // group, so the lookup has to go below the panel's direct children.
            InterfacePtr<ISubject> subject(panel->FindWidget(w.first), IID_ISUBJECT);
            if (on)
                subject->AttachObserver(this, w.second, IID_IOBSERVER);
            else
                subject->DetachObserver(this, w.second, IID_IOBSERVER);
        }
    }
};
CREATE_PMINTERFACE(ToyPanelObserver, ImplementationID(0x790011));

// "pnl" is also the name of the folder that Options fills with this plug-in's JSON.
PlugIn gPanelPlugIn(PluginID(kPlugin), "Panels", "pnl");

class PanelsTest : public ::testing::Test {
protected:
    // Static because it runs in the constructor's initializer list, before fHost exists.
    static HostOptions Options(const TempFolder& resources) {
        // An ofstream does not create folders, so this has to come before the writes.
        FileUtils::CreateFolderIfNeeded(resources.File("pnl"));
        // The stream is a temporary: the file is closed at the end of the statement, before the
        // host is started on the folder.
        std::ofstream(resources.Path() + "pnl/classes.json") << R"({"classes": [
            {"id": "0x790100", "name": "kToyPanelBoss", "parent": "kPalettePanelBoss", "interfaces": [
              {"iid": "0x601", "impl": "0x790010"}, {"iid": "0x11A", "impl": "0x790011"}]}]})";
        std::ofstream(resources.Path() + "pnl/views.json") << R"({"views": [{"id": 1, "widget": {
            "kind": "palette", "class": "kToyPanelBoss", "id": "0x790500", "frame": [0, 0, 400, 500], "children": [
              {"kind": "button", "id": "0x790501", "text": "Make"},
              {"kind": "group", "children": [{"kind": "dropdown", "id": "0x790502", "entries": ["2026", "2027"]}]},
              {"kind": "editbox", "id": "0x790503"}]}}]})";
        return TestHost::InProcess(&gPanelPlugIn, resources.Path());
    }
    // The log is cleared after the host has started, so each test begins with an empty one.
    PanelsTest() : fHost(Options(fResources)) { gLog.clear(); }
    static InterfacePtr<IPanelMgr> PanelMgr() {
        InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
        return InterfacePtr<IPanelMgr>(app, IID_IPANELMGR);
    }
    // Must stay above fHost: members are built in this order and destroyed in reverse, so the
    // folder is there before the host starts and until it has gone.
    TempFolder fResources;
    TestHost fHost;
};

TEST_F(PanelsTest, ShowAttachesTheObserverAndTheUserActsOnlyInAShownPanel) {
    ASSERT_TRUE(fHost.Session().LoadErrors().empty()) << TestHost::Join(fHost.Session().LoadErrors());
    InterfacePtr<IPanelMgr> mgr = PanelMgr();
    ASSERT_TRUE(mgr);
    EXPECT_FALSE(mgr->IsPanelWithWidgetIDShown(kPanel));  // panels start hidden
    PanelScript user(kPanel);
    user.Press(kButton);  // refused: the panel is hidden
    ASSERT_EQ(HostRecorder::Failures().size(), 1u);
    EXPECT_NE(HostRecorder::Failures()[0].find("hidden panel"), std::string::npos);
    // The refusal was expected, so it is taken off the list before the test goes on.
    HostRecorder::Failures().clear();

    mgr->ShowPanelByWidgetID(kPanel);
    mgr->ShowPanelByWidgetID(kPanel);  // already shown: no second attach
    EXPECT_TRUE(mgr->IsPanelWithWidgetIDShown(kPanel));
    user.Press(kButton);
    user.Pick(kList, 1);
    user.Type(kEdit, PMString("x"));
    EXPECT_EQ(user.Entries(kList).size(), 2u);
    PanelHarness::Hide(kPanel);
    user.Press(kButton);  // refused again, and no observer hears it
    HostRecorder::Failures().clear();
    PanelHarness::Show(kPanel);  // each show attaches again

    // Neither refused press has an "update" line, and the second show call adds no "attach".
    const std::vector<std::string> expected = {
        "attach", "update 790501 768 62B", "update 790502 F11 637", "update 790503 F10 603", "detach", "attach"};
    EXPECT_EQ(gLog, expected);
    // Three show calls give two entries, because the call on the already shown panel is not
    // recorded.
    EXPECT_EQ(PanelHarness::ShownLog(), (std::vector<WidgetID>{kPanel, kPanel}));
}

TEST_F(PanelsTest, PanelManagersFindPanelsAndRecordTheHostPlaceholders) {
    InterfacePtr<IPanelUtils> utils(static_cast<IPanelUtils*>(UtilsBoss::QueryUtils(IID_IPANELUTILS)));
    ASSERT_TRUE(utils);
    InterfacePtr<IPanelControlData> panel(utils->QueryPanelByWidgetID(kPanel));
    ASSERT_TRUE(panel);
    IControlView* list = panel->FindWidget(kList, 9999);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetWidgetID(), kList);
    // No widget in the view has this id, so the query gives null.
    EXPECT_FALSE(utils->QueryPanelByWidgetID(WidgetID(0x790599)));

    InterfacePtr<IPanelMgr> mgr = PanelMgr();
    for (WidgetID host : {kHostPanel4801WidgetID, kHostPanel4001WidgetID}) {
        EXPECT_FALSE(mgr->IsPanelWithWidgetIDShown(host));
        mgr->ShowPanelByWidgetID(host);
        EXPECT_TRUE(mgr->IsPanelWithWidgetIDShown(host));
    }
    EXPECT_EQ(PanelHarness::ShownLog(), (std::vector<WidgetID>{kHostPanel4801WidgetID, kHostPanel4001WidgetID}));
    // The toy panel was looked up but not shown, and a lookup alone must not attach its observer.
    EXPECT_TRUE(gLog.empty());
}

TEST_F(PanelsTest, ResizeGoesThroughThePanelViewsSizeRule) {
    struct Case {
        PMReal w, h, expectW, expectH;
    } cases[] = {
        {349.999999995, 299.999999995, 349.999999995, 299.999999995},  // within the tolerance
        {349.9, 100, 350, 300},
        {2000, 900, 1024, 800},
        {500, 600, 500, 600},
    };
    for (const Case& c : cases) {
        // The size is checked twice, as returned and as kept in the panel's frame, so the two
        // cannot drift apart.
        PMPoint size = PanelHarness::Resize(kPanel, c.w, c.h);
        EXPECT_EQ(size.X(), c.expectW);
        EXPECT_EQ(size.Y(), c.expectH);
        PMRect frame = PanelHarness::Panel(kPanel)->GetFrame();
        EXPECT_EQ(frame.Width(), c.expectW);
        EXPECT_EQ(frame.Height(), c.expectH);
    }
    // The host's own panels take any size.
    EXPECT_EQ(PanelHarness::Resize(kHostPanel4001WidgetID, 10, 20).X(), 10);
}

// The observer follows the front document's selection: a panel shown before
// any document hears about the first one, selection changes come with their
// message, and a hidden panel hears nothing.
TEST_F(PanelsTest, SelectionObserverFollowsTheFrontDocumentsSelection) {
    // No document is open yet, so "attach" stands alone until the first one is made.
    PanelHarness::Show(kPanel);
    IDocument* first = DocHarness::MakeDocument();
    DocHarness::SetSelection(first, DocHarness::SelectionSpec());
    IDocument* second = DocHarness::MakeDocument();
    DocHarness::SetSelection(first, DocHarness::SelectionSpec());  // not the front one any more
    DocHarness::SetSelection(second, DocHarness::SelectionSpec());
    DocHarness::CloseDocument(second);  // the first comes to the front
    DocHarness::SetSelection(first, DocHarness::SelectionSpec());
    PanelHarness::Hide(kPanel);
    // Neither this change nor the closing below may add a line after "detach".
    DocHarness::SetSelection(first, DocHarness::SelectionSpec());
    DocHarness::CloseDocument(first);

    // Making each document and closing the second give the three "active selection changed" lines.
    // Of the five SetSelection calls, the three made on the front document while the panel is
    // shown give "selection changed".
    const std::vector<std::string> expected = {"attach",
                                               "active selection changed",
                                               "selection changed",
                                               "active selection changed",
                                               "selection changed",
                                               "active selection changed",
                                               "selection changed",
                                               "detach"};
    EXPECT_EQ(gLog, expected);
}

}  // namespace
