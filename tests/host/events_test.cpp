// Events as the scripted user sends them: clicks, presses, double clicks,
// keys and the wheel reach the widget's event handler; what it leaves
// unhandled gets the host's own handling.
#include <gtest/gtest.h>

#include <fstream>

#include "DialogScript.h"
#include "EventHandler.h"
#include "FileUtils.h"
#include "RunDialogUtils.h"
#include "TempFolder.h"
#include "TestHost.h"

namespace {

constexpr uint32 kPlugin = 0x7F0000;
constexpr WidgetID kToggle{0x7F0201}, kPlain{0x7F0202}, kEdit{0x7F0203}, kCheck{0x7F0204}, kButton{0x7F0205};
constexpr WidgetID kGroup{0x7F0206};

std::vector<std::string> gLog;

// A picture switch: it flips its state and shows the picture of the new
// state on a click, and logs what the other events carry.
class SwitchEventHandler : public CEventHandler {
public:
    using CEventHandler::CEventHandler;
    bool16 LButtonDn(IEvent* e) override {
        InterfacePtr<IBooleanControlData> state(this, IID_IBOOLEANCONTROLDATA);
        InterfacePtr<IPictureControlData> pictures(this, IID_IPICTURECONTROLDATA);
        InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
        gLog.push_back("down " + std::to_string(int(e->GlobalWhere().X())));
        if (!state || !pictures || view.get() != fView) return CEventHandler::LButtonDn(e);
        if (state->IsSelected())
            state->Deselect(kTrue, kTrue);
        else
            state->Select(kTrue, kTrue);
        view->SetRsrcID(state->IsSelected() ? pictures->GetSelectedPicture() : pictures->GetUnselectedPicture());
        return kTrue;
    }
    bool16 LButtonUp(IEvent* e) override {
        gLog.push_back("up " + std::to_string(e->GetClickCount()));
        return kTrue;
    }
    bool16 ButtonDblClk(IEvent*) override {
        gLog.push_back("double");
        return kTrue;
    }
    bool16 MouseWheel(IEvent* e) override {
        gLog.push_back("wheel " + std::to_string(int(e->GetWheelDelta().Y())) + (e->ModifierKeyDown() ? " mod" : ""));
        return kTrue;
    }
    bool16 KeyDown(IEvent* e) override {
        gLog.push_back("key " + std::to_string(int(e->GetChar())));
        return CEventHandler::KeyDown(e);
    }
};
CREATE_PMINTERFACE(SwitchEventHandler, ImplementationID(0x7F0010));

class LogObserver : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;
    void AutoAttach() override {
        CDialogObserver::AutoAttach();
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        AttachToWidget(kToggle, IID_IBOOLEANCONTROLDATA, panel);
        AttachToWidget(kPlain, IID_IBOOLEANCONTROLDATA, panel);
        AttachToWidget(kEdit, IID_ITEXTCONTROLDATA, panel);
        AttachToWidget(kCheck, IID_ITRISTATECONTROLDATA, panel);
        AttachToWidget(kButton, IID_IBOOLEANCONTROLDATA, panel);
    }
    void AutoDetach() override {
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        DetachFromWidget(kToggle, IID_IBOOLEANCONTROLDATA, panel);
        DetachFromWidget(kPlain, IID_IBOOLEANCONTROLDATA, panel);
        DetachFromWidget(kEdit, IID_ITEXTCONTROLDATA, panel);
        DetachFromWidget(kCheck, IID_ITRISTATECONTROLDATA, panel);
        DetachFromWidget(kButton, IID_IBOOLEANCONTROLDATA, panel);
        CDialogObserver::AutoDetach();
    }
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
        char line[64];
        std::snprintf(line, sizeof line, "update %X %X %X", view->GetWidgetID().Get(), change.Get(), protocol.Get());
        gLog.push_back(line);
    }
};
CREATE_PMINTERFACE(LogObserver, ImplementationID(0x7F0011));

PlugIn gEventsPlugIn(PluginID(kPlugin), "Events", "evt");

class EventsTest : public ::testing::Test {
protected:
    static HostOptions Options(const TempFolder& resources) {
        FileUtils::CreateFolderIfNeeded(resources.File("evt"));
        std::ofstream(resources.Path() + "evt/classes.json") << R"({"classes": [
            {"id": "0x7F0100", "name": "kEventsDialogBoss", "parent": "kDialogBoss", "interfaces": [
              {"iid": "0x11A", "impl": "0x7F0011"}]},
            {"id": "0x7F0101", "name": "kSwitchBoss", "parent": "kPictureToggleWidgetBoss", "interfaces": [
              {"iid": "0xF62", "impl": "0x7F0010"}]}]})";
        std::ofstream(resources.Path() + "evt/views.json") << R"({"views": [{"id": 8, "widget": {
            "kind": "dialog", "class": "kEventsDialogBoss", "frame": [0, 0, 400, 300], "children": [
              {"kind": "picturetoggle", "class": "kSwitchBoss", "id": "0x7F0201", "frame": [10, 10, 30, 30],
               "pictureOff": 1602, "pictureOn": 1603},
              {"kind": "picturetoggle", "id": "0x7F0202", "frame": [40, 10, 60, 30], "pictureOff": 7},
              {"kind": "group", "id": "0x7F0206", "frame": [0, 100, 400, 200], "children": [
                {"kind": "editbox", "id": "0x7F0203", "frame": [10, 110, 200, 130], "text": "ab"},
                {"kind": "checkbox", "id": "0x7F0204", "frame": [210, 110, 300, 130]}]},
              {"kind": "button", "id": "0x7F0205", "frame": [10, 250, 90, 270]},
              {"kind": "button", "id": "0x602", "text": "OK"}]}}]})";
        return TestHost::InProcess(&gEventsPlugIn, resources.Path());
    }
    EventsTest() : fHost(Options(fResources)) { gLog.clear(); }
    void Run(ScriptedUser::DialogAction script) {
        ScriptedUser::QueueDialog(PluginID(kPlugin), 8, std::move(script));
        IDialog* dialog = CreateRunDialog(PluginID(kPlugin), 8);
        ASSERT_TRUE(dialog);
        dialog->Open();
        dialog->WaitForDialog();
    }
    TempFolder fResources;
    TestHost fHost;
};

// A press on a picture toggle goes through its handler's LButtonDn, which
// here flips the state; a toggle without a handler is pressed like a button
// and keeps its state and picture.
TEST_F(EventsTest, PressAndClickGoThroughTheHandlerOrTheHostsOwnHandling) {
    Run([](DialogScript& d) {
        EXPECT_EQ(d.Picture(kToggle), 1602);
        d.Press(kToggle);
        EXPECT_EQ(d.Picture(kToggle), 1603);
        d.Click(kToggle);
        EXPECT_EQ(d.Picture(kToggle), 1602);
        d.Press(kPlain);
        EXPECT_EQ(d.Picture(kPlain), 7);
        d.Click(kCheck);  // a check box flips
        EXPECT_TRUE(d.IsChecked(kCheck));
        d.OK();
    });
    const std::vector<std::string> expected = {"down 20",
                                               "update 7F0201 768 602",
                                               "up 1",  // on
                                               "down 20",
                                               "update 7F0201 767 602",
                                               "up 1",                   // off
                                               "update 7F0202 768 602",  // pressed as a button, no state change
                                               "update 7F0204 768 62B",  // the check box turns on
                                               "update 602 768 602"};
    EXPECT_EQ(gLog, expected);
}

TEST_F(EventsTest, DoubleClickWheelAndKeysReachTheHandler) {
    Run([](DialogScript& d) {
        d.DoubleClick(kToggle);
        d.Wheel(kToggle, -3, true);
        d.Wheel(kToggle, 2);
        d.Key(kToggle, u'x');  // the handler passes it on to the base: nothing happens
        d.OK();
    });
    const std::vector<std::string> expected = {
        "down 20", "update 7F0201 768 602", "up 1", "double", "up 2", "wheel -3 mod", "wheel 2",
        "key 120", "update 602 768 602"};
    EXPECT_EQ(gLog, expected);
}

// Keys go into an edit box; every key, Enter too, broadcasts a text change.
TEST_F(EventsTest, EditBoxTakesKeysAndBroadcastsEachOne) {
    Run([](DialogScript& d) {
        d.Key(kEdit, u'c');
        d.Key(kEdit, u'\uD55C');  // a Hangul syllable
        d.Key(kEdit, 8);          // backspace
        d.Key(kEdit, 13);         // Enter leaves the text
        EXPECT_EQ(d.Text(kEdit), PMString("abc"));
        d.Key(kButton, u'a');  // a button has no handler
        d.OK();
    });
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "update 7F0203 F10 603"), 4);
    ASSERT_EQ(HostRecorder::Failures().size(), 1u);
    EXPECT_EQ(HostRecorder::Failures()[0], "typing a key into widget 0x7F0205 takes no keys");
    HostRecorder::Failures().clear();
}

// A click at a point reaches the deepest shown widget whose frame holds it;
// nothing under the point, or a widget out of reach, is a failure.
TEST_F(EventsTest, ClickAtFindsTheWidgetUnderThePoint) {
    Run([](DialogScript& d) {
        d.ClickAt(PMPoint(250, 120));  // the check box inside the group
        EXPECT_TRUE(d.IsChecked(kCheck));
        d.ClickAt(PMPoint(15, 15));  // the switch
        EXPECT_EQ(d.Picture(kToggle), 1603);
        d.Widget(kGroup)->Disable();
        d.ClickAt(PMPoint(250, 120));
        EXPECT_TRUE(d.IsChecked(kCheck));
        d.ClickAt(PMPoint(500, 500));
        d.OK();
    });
    const std::vector<std::string> expected = {"clicking refused: widget 0x7F0204 is in a disabled panel",
                                               "clicking at 500.000000, 500.000000 finds no widget"};
    EXPECT_EQ(HostRecorder::Failures(), expected);
    HostRecorder::Failures().clear();
}

}  // namespace
