// Dialogs as the host runs them: the opening order, which notifications reach
// the dialog's observer, OK and Cancel through the base observer, and the
// scripted user's failures.
#include <gtest/gtest.h>

#include <fstream>

#include "DialogScript.h"
#include "FileUtils.h"
#include "HostSwitches.h"
#include "RunDialogUtils.h"
#include "TempFolder.h"
#include "TestHost.h"

namespace {

constexpr uint32 kPlugin = 0x7B0000;
// The view descriptions in Options repeat these numbers as hex strings, so a changed number has to
// be changed in both places.
constexpr WidgetID kEdit{0x7B0201}, kCheck{0x7B0202}, kList{0x7B0203}, kButton{0x7B0204};
constexpr WidgetID kDisabledButton{0x7B0205}, kHiddenEdit{0x7B0206}, kLoggingCheck{0x7B0207}, kHiddenGroup{0x7B0208};

// One log for the controller, the dialog observer and the widget observer, so that the order of
// calls across the three can be compared.
std::vector<std::string> gLog;

class DialogLogController : public CDialogController {
public:
    using CDialogController::CDialogController;
    void InitializeDialogFields(IActiveContext*) override {
        gLog.push_back("init");
        SetTextControlData(kEdit, PMString("start"), nil, kTrue, kTrue);  // notifies, but nobody listens yet
    }
    WidgetID ValidateDialogFields(IActiveContext*) override {
        gLog.push_back("validate");
        // Returning a widget's ID refuses the fields and names the culprit; kDefaultWidgetId
        // accepts them. Only the exact text "bad" is refused.
        return GetTextControlData(kEdit) == PMString("bad") ? kEdit : kDefaultWidgetId;
    }
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override { gLog.push_back("apply"); }
    void UserCancelled() override { gLog.push_back("cancelled"); }
};
CREATE_PMINTERFACE(DialogLogController, ImplementationID(0x7B0010));

class DialogLogObserver : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;
    // Each widget is attached under the interface that carries its data, since that is the
    // protocol its changes are reported on. The base call is needed too: OK is not among the four
    // widgets attached here, yet its update is expected in the log.
    void AutoAttach() override {
        CDialogObserver::AutoAttach();
        gLog.push_back("attach");
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        AttachToWidget(kEdit, IID_ITEXTCONTROLDATA, panel);
        AttachToWidget(kCheck, IID_ITRISTATECONTROLDATA, panel);
        AttachToWidget(kList, IID_ISTRINGLISTCONTROLDATA, panel);
        AttachToWidget(kButton, IID_IBOOLEANCONTROLDATA, panel);
    }
    // Mirrors AutoAttach in reverse: the same four widget and protocol pairs are released before
    // the base lets go of its own.
    void AutoDetach() override {
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        DetachFromWidget(kEdit, IID_ITEXTCONTROLDATA, panel);
        DetachFromWidget(kCheck, IID_ITRISTATECONTROLDATA, panel);
        DetachFromWidget(kList, IID_ISTRINGLISTCONTROLDATA, panel);
        DetachFromWidget(kButton, IID_IBOOLEANCONTROLDATA, panel);
        gLog.push_back("detach");
        CDialogObserver::AutoDetach();
    }
    // The base goes first, so its handling of OK, with validation and applying, is logged before
    // the line for the OK press itself.
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
        char line[96];
        // Three 32-bit values take at most 8 hex digits each, so the line needs no more than 34
        // bytes with its NUL.
        std::snprintf(line, sizeof line, "update %X %X %X", view->GetWidgetID().Get(), change.Get(), protocol.Get());
        gLog.push_back(line);
        if (view->GetWidgetID() == kOKButtonWidgetID) {  // the widgets are still there after the base handled OK
            InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
            InterfacePtr<ITextControlData> text(panel->FindWidget(kEdit), IID_ITEXTCONTROLDATA);
            gLog.push_back("after OK the edit box reads " + text->GetString().GetUTF8String());
        }
    }
};
CREATE_PMINTERFACE(DialogLogObserver, ImplementationID(0x7B0011));

// A widget's own observer: logs when the host attaches and detaches it.
class WidgetLogObserver : public CObserver {
public:
    using CObserver::CObserver;
    void AutoAttach() override { gLog.push_back("widget attach"); }
    void AutoDetach() override { gLog.push_back("widget detach"); }
};
// This number appears in classes.json as the observer of kLogCheckBoxBoss, the class of the check
// box in the hidden group of view 6.
CREATE_PMINTERFACE(WidgetLogObserver, ImplementationID(0x7B0012));

PlugIn gDialogPlugIn(PluginID(kPlugin), "Dialogs", "dlg");

class DialogsTest : public ::testing::Test {
protected:
    // Static because it runs in the constructor's initialiser list, before fHost exists. It writes
    // the resource files first, as the host is started from them.
    static HostOptions Options(const TempFolder& resources) {
        FileUtils::CreateFolderIfNeeded(resources.File("dlg"));
        // kLogDialogBoss keeps what kDialogBoss has and puts the logging controller and observer
        // in place of two interfaces; kLogCheckBoxBoss does the same with a check box's observer.
        std::ofstream(resources.Path() + "dlg/classes.json") << R"({"classes": [
            {"id": "0x7B0100", "name": "kLogDialogBoss", "parent": "kDialogBoss", "interfaces": [
              {"iid": "0x62A", "impl": "0x7B0010"}, {"iid": "0x11A", "impl": "0x7B0011"}]},
            {"id": "0x7B0101", "name": "kLogCheckBoxBoss", "parent": "kCheckBoxWidgetBoss", "interfaces": [
              {"iid": "0x11A", "impl": "0x7B0012"}]}]})";
        // View 5 uses the logging dialog class. View 6 names no class, so its controller and
        // dialog observer log nothing, and entries in gLog can come only from the logging check
        // box.
        std::ofstream(resources.Path() + "dlg/views.json") << R"({"views": [{"id": 5, "widget": {
            "kind": "dialog", "class": "kLogDialogBoss", "title": "Log", "children": [
              {"kind": "editbox", "id": "0x7B0201"},
              {"kind": "checkbox", "id": "0x7B0202", "text": "Check", "checked": true},
              {"kind": "group", "children": [{"kind": "dropdown", "id": "0x7B0203", "entries": ["a", "b"], "selected": 0}]},
              {"kind": "button", "id": "0x7B0204", "text": "Other"},
              {"kind": "button", "id": "0x602", "text": "OK"}, {"kind": "button", "id": "0x603", "text": "Cancel"}]}},
            {"id": 6, "widget": {"kind": "dialog", "children": [
              {"kind": "button", "id": "0x7B0205", "enabled": false},
              {"kind": "group", "id": "0x7B0208", "visible": false, "children": [
                {"kind": "editbox", "id": "0x7B0206"},
                {"kind": "checkbox", "id": "0x7B0207", "class": "kLogCheckBoxBoss"}]},
              {"kind": "button", "id": "0x602", "text": "OK"}]}}]})";
        return TestHost::InProcess(&gDialogPlugIn, resources.Path());
    }
    // The log is emptied after the host has started, so each test begins with its own entries
    // only.
    DialogsTest() : fHost(Options(fResources)) { gLog.clear(); }
    // A script has to be queued before this is called, or the dialog counts as unscripted. A
    // failed ASSERT_TRUE leaves only this function, and the calling test goes on.
    void Run(RsrcID view = 5) {
        IDialog* dialog = CreateRunDialog(PluginID(kPlugin), view);
        ASSERT_TRUE(dialog);
        dialog->Open();
        dialog->WaitForDialog();
        EXPECT_FALSE(dialog->IsOpen());
    }
    // Declared before fHost because members are built in this order and fHost needs the files.
    // Destruction runs the other way, so the folder outlives the host.
    TempFolder fResources;
    TestHost fHost;
};

// The script's actions run in the order written and each leaves one update line, which makes the
// whole log comparable.
TEST_F(DialogsTest, UserActionsReachTheObserverOnTheirProtocols) {
    ScriptedUser::QueueDialog(PluginID(kPlugin), 5, [](DialogScript& d) {
        EXPECT_EQ(d.Title(), PMString("Log"));
        EXPECT_EQ(d.Text(kEdit), PMString("start"));
        EXPECT_TRUE(d.IsChecked(kCheck));
        d.Type(kEdit, PMString("typed"));
        d.Check(kCheck, false);
        d.Pick(kList, 1);
        d.Press(kButton);
        d.OK();
    });
    Run();
    // Each update line gives the widget, the change and the protocol. No line stands between
    // "init" and "attach", although the controller sets the edit box with notification on: the
    // observer is not attached at that time.
    const std::vector<std::string> expected = {
        "init", "attach",
        "update 7B0201 F10 603",   // typing
        "update 7B0202 767 62B",   // check box off
        "update 7B0203 F11 637",   // drop-down pick
        "update 7B0204 768 602",   // a button press
        "validate", "apply",
        "update 602 768 602", "after OK the edit box reads typed",
        "detach"};
    EXPECT_EQ(gLog, expected);
}

// The controller refuses "bad" by returning kEdit, so OK leaves the dialog open and the script has
// to end it with Cancel.
TEST_F(DialogsTest, InvalidFieldKeepsTheDialogOpenAndCancelCallsTheController) {
    ScriptedUser::QueueDialog(PluginID(kPlugin), 5, [](DialogScript& d) {
        d.Type(kEdit, PMString("bad"));
        d.OK();
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.LastValidationFailure(), kEdit);
        d.Cancel();
    });
    Run();
    EXPECT_NE(std::find(gLog.begin(), gLog.end(), "cancelled"), gLog.end());
    // Validation comes before applying, so a refused field must leave no "apply" in the log at
    // all.
    EXPECT_EQ(std::find(gLog.begin(), gLog.end(), "apply"), gLog.end());
}

// Two ways for a script to fall short: none is queued for the first run, and the second types but
// presses neither OK nor Cancel. Both must end in UserCancelled, or WaitForDialog would have
// nothing to close the dialog.
TEST_F(DialogsTest, UnscriptedOrLeftOpenDialogIsCancelledAndReported) {
    Run();  // nothing queued
    ScriptedUser::QueueDialog(PluginID(kPlugin), 5, [](DialogScript& d) { d.Type(kEdit, PMString("x")); });
    Run();
    // An assertion that stops the test, because the next lines index both entries.
    ASSERT_EQ(HostRecorder::Failures().size(), 2u);
    EXPECT_NE(HostRecorder::Failures()[0].find("without a script"), std::string::npos);
    EXPECT_NE(HostRecorder::Failures()[1].find("left open"), std::string::npos);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "cancelled"), 2);
    // The failures were provoked, so they are taken out of the shared recorder once checked.
    HostRecorder::Failures().clear();
}

// The user cannot reach a disabled widget or one in a hidden panel: the
// action is refused, recorded, and tells no observer.
TEST_F(DialogsTest, UserCannotActOnDisabledOrHiddenWidgets) {
    // The three refused actions cover a widget disabled itself and two that are merely inside a
    // hidden group. The script carries on after each refusal and can still press OK.
    ScriptedUser::QueueDialog(PluginID(kPlugin), 6, [](DialogScript& d) {
        d.Press(kDisabledButton);
        d.Type(kHiddenEdit, PMString("x"));
        d.Check(kLoggingCheck, true);
        EXPECT_EQ(d.Text(kHiddenEdit), PMString(""));  // reading is fine
        d.OK();
    });
    Run(6);
    const std::vector<std::string> expected = {
        "pressing refused: widget 0x7B0205 is disabled",
        "typing refused: widget 0x7B0206 is in a hidden panel",
        "checking refused: widget 0x7B0207 is in a hidden panel",
    };
    EXPECT_EQ(HostRecorder::Failures(), expected);
    // The group stays hidden throughout, so the check box's observer is not even attached.
    EXPECT_TRUE(gLog.empty());
    HostRecorder::Failures().clear();
}

// Showing a widget of an open dialog attaches its observers (its own and its
// visible descendants'); hiding it detaches them. Before the dialog opens and
// after it closes, showing and hiding attach nothing.
TEST_F(DialogsTest, ShowAndHideAttachAndDetachObservers) {
    // The group starts hidden, so the check box inside it has no observer attached when the script
    // begins.
    ScriptedUser::QueueDialog(PluginID(kPlugin), 6, [](DialogScript& d) {
        EXPECT_TRUE(gLog.empty());  // hidden when the dialog opened
        IControlView* group = d.Widget(kHiddenGroup);
        group->Show();
        // Must not attach a second time; a repeated "widget attach" would break the comparison
        // below.
        group->Show();  // already shown
        d.Check(kLoggingCheck, true);
        group->Hide();
        group->Show();
        d.OK();
    });
    Run(6);
    // In order: the first Show, the Hide, the second Show, and the closing of the dialog with the
    // group still visible.
    const std::vector<std::string> expected = {"widget attach", "widget detach", "widget attach", "widget detach"};
    EXPECT_EQ(gLog, expected);
}

// The interface-hiding switch stands for what plug-in code sees; the host
// still runs the dialog's controller.
TEST_F(DialogsTest, HiddenInterfaceDoesNotChangeTheHostsOwnWiring) {
    // Set before Run creates the dialog, so the switch is in force for its whole life, from the
    // first field set-up to the applying.
    HostSwitches::HideInterface(ClassID(0x7B0100), IID_IDIALOGCONTROLLER);
    ScriptedUser::QueueDialog(PluginID(kPlugin), 5, [](DialogScript& d) {
        // A query from the script's side comes back null, while the counts after Run show that the
        // controller was used all the same.
        EXPECT_FALSE(InterfacePtr<IDialogController>(d.Panel(), IID_IDIALOGCONTROLLER));
        d.OK();
    });
    Run();
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "init"), 1);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "apply"), 1);
}

// A view script works on any tree of widgets, not only a dialog's.
TEST(ViewScriptTest, WorksOnAnyRootView) {
    TestHost host;
    // CreateObject is asked for IID_ICONTROLVIEW, which is what makes the cast to IControlView
    // valid; the two IDs have to agree.
    InterfacePtr<IControlView> panel(
        static_cast<IControlView*>(CreateObject(kGenericPanelWidgetBoss, IID_ICONTROLVIEW)));
    InterfacePtr<IControlView> edit(static_cast<IControlView*>(CreateObject(kEditBoxWidgetBoss, IID_ICONTROLVIEW)));
    InterfacePtr<IControlView> button(static_cast<IControlView*>(CreateObject(kButtonWidgetBoss, IID_ICONTROLVIEW)));
    edit->SetWidgetID(kEdit);
    button->SetWidgetID(kButton);
    button->Disable();
    InterfacePtr<IPanelControlData> children(panel, IID_IPANELCONTROLDATA);
    children->AddWidget(edit);
    children->AddWidget(button);
    // No dialog is opened here: the script finds widgets by ID from the panel it is given.
    ViewScript script(panel);
    script.Type(kEdit, PMString("typed"));
    EXPECT_EQ(script.Text(kEdit), PMString("typed"));
    script.Press(kButton);
    script.Press(WidgetID(0x7B02FF));
    // A disabled widget and an ID that is not in the tree give different messages, and neither
    // stops the script.
    const std::vector<std::string> expected = {"pressing refused: widget 0x7B0204 is disabled",
                                               "script names a missing widget 0x7B02FF"};
    EXPECT_EQ(HostRecorder::Failures(), expected);
    HostRecorder::Failures().clear();
}

}  // namespace
