// The calendar panel's picture switch, clicked by the user in a small view
// of the tests' own: it flips, shows the new state's picture and tells the
// base plug-in, only while a document is open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DialogScript.h"
#include "FacadeFixture.h"
#include "RunDialogUtils.h"
#include "TempFolder.h"

namespace {

constexpr WidgetID kSwitch{0x1BF510}, kSwitchNoOnPicture{0x1BF5FE};
constexpr RsrcID kSwitchView = 1699;

class PictureToggleTest : public ::testing::Test {
protected:
    // The calendar's resources with one more view: the switch, and one with
    // the switch's handler under another widget ID.
    static HostOptions Options(const TempFolder& resources) {
        std::filesystem::copy(DOVARO_SOURCE_DIR "/resources", resources.Path(),
                              std::filesystem::copy_options::recursive);
        const std::string views = resources.Path() + "calendar/views.json";
        std::ifstream in(views);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        text.insert(text.find("\"views\": [") + 10, R"(
    {"id": 1699, "widget": {"kind": "dialog", "frame": [0, 0, 200, 100], "children": [
      {"kind": "picturetoggle", "class": "kCalendarPictureWidgetBoss", "id": "0x1BF510", "frame": [10, 10, 30, 30],
       "pictureOff": 1602, "pictureOn": 1603, "checked": true},
      {"kind": "picturetoggle", "class": "kCalendarPictureWidgetBoss", "id": "0x1BF5FE", "frame": [40, 10, 60, 30],
       "pictureOff": 1602},
      {"kind": "button", "id": "0x602", "text": "OK"}]}},)");
        std::ofstream(views) << text;
        HostOptions o = facadetest::Options();
        o.resourceFolder = resources.Path();
        return o;
    }
    PictureToggleTest() : fHost(Options(fResources)) {
        EXPECT_TRUE(fHost.Session().LoadErrors().empty()) << TestHost::Join(fHost.Session().LoadErrors());
    }
    // The switch's on/off state (the scripted user's IsChecked reads check
    // boxes).
    static bool IsOn(DialogScript& d, const WidgetID& id) {
        InterfacePtr<IBooleanControlData> state(d.Widget(id), IID_IBOOLEANCONTROLDATA);
        return state && state->IsSelected();
    }
    static void Run(ScriptedUser::DialogAction script) {
        ScriptedUser::QueueDialog(kDovaroCalendarPluginID, kSwitchView, std::move(script));
        IDialog* dialog = CreateRunDialog(kDovaroCalendarPluginID, kSwitchView);
        ASSERT_TRUE(dialog);
        dialog->Open();
        dialog->WaitForDialog();
    }
    static std::vector<std::string> Notifications() {
        std::vector<std::string> lines;
        for (const std::string& line : HostRecorder::Transcript())
            if (line.find("PictureWidgetClicked") != std::string::npos) lines.push_back(line);
        return lines;
    }
    TempFolder fResources;
    TestHost fHost;
};

TEST_F(PictureToggleTest, WithoutADocumentAClickChangesNothing) {
    Run([](DialogScript& d) {
        d.Click(kSwitch);
        EXPECT_TRUE(IsOn(d, kSwitch));
        EXPECT_EQ(d.Picture(kSwitch), 1603);
        d.OK();
    });
    EXPECT_TRUE(Notifications().empty());
}

// Starting on, two clicks go off then on, each showing its picture and
// telling the state before the click; without the new state's picture the
// shown one stays, and a switch under another widget ID is the host's.
TEST_F(PictureToggleTest, ClicksFlipAndTellTheBasePlugIn) {
    DocHarness::MakeDocument();
    Run([](DialogScript& d) {
        d.Click(kSwitch);
        EXPECT_FALSE(IsOn(d, kSwitch));
        EXPECT_EQ(d.Picture(kSwitch), 1602);
        d.Click(kSwitch);
        EXPECT_TRUE(IsOn(d, kSwitch));
        EXPECT_EQ(d.Picture(kSwitch), 1603);
        InterfacePtr<IPictureControlData>(d.Widget(kSwitch), IID_IPICTURECONTROLDATA)->SetUnselectedPicture(0);
        d.Click(kSwitch);  // no "off" picture: the picture stays
        EXPECT_FALSE(IsOn(d, kSwitch));
        EXPECT_EQ(d.Picture(kSwitch), 1603);
        d.Click(kSwitchNoOnPicture);
        EXPECT_FALSE(IsOn(d, kSwitchNoOnPicture));
        d.OK();
    });
    EXPECT_EQ(Notifications(),
              (std::vector<std::string>{"base: PictureWidgetClicked 1 1", "base: PictureWidgetClicked 1 0",
                                        "base: PictureWidgetClicked 1 1"}));
}

}  // namespace
