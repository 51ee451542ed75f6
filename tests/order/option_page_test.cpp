// The order plug-in's page of the selectable dialog, opened through the host,
// and the creator's bleed toggle.
#include "DovaroOrderActionComponent.h"
#include "EventHandler.h"
#include "HostSwitches.h"
#include "IDovaroOrderSettingsUtils.h"
#include "OrderPanelSession.h"
#include "PanelCreator.h"
#include "PictureChecks.h"
#include "Widgets.h"

namespace {

// Runs the option page against saved order settings: a test saves a list of five texts, opens the
// page with a script that plays the user, then reads the settings back to see what OK or Cancel
// wrote. The settings are the state the steps share, so a list has to be saved before the page
// that shows it opens. The bleed toggle test uses the fixture only for its started session and
// drives an event handler directly, without a page.
class OptionPageTest : public OrderPanelSession {
protected:
    // The position in the list is the meaning: 0 is the logo file, 1 is "Skip" or "NoSkip" for the
    // maker list, 2 the maker code and 3 the server, as the checks below rely on. A failed write
    // ends only this helper, not the calling test.
    void Save(const std::vector<const char*>& values) {
        K2Vector<WideString> v;
        for (const char* s : values)
            v.push_back(WideString(s));
        ASSERT_EQ(Utils<IDovaroOrderSettingsUtils>()->SetValues(v), kSuccess);
    }
    // Reads indexes 0 to 4, so a test can compare the whole list and notice a change to an entry
    // it did not mean to touch.
    std::vector<std::string> Saved() {
        std::vector<std::string> v;
        for (int32 i = 0; i < 5; ++i)
            v.push_back(Utils<IDovaroOrderSettingsUtils>()->GetValue(i).GetUTF8String());
        return v;
    }
    // The script has to be queued before the page opens, because it runs while the page is up; the
    // callers check the settings as soon as this returns.
    void OpenPage(ScriptedUser::DialogAction script) {
        Queue(kDovaroOrderOptionPanelRsrcID, std::move(script));
        EXPECT_EQ(SelectableDialog::OpenPage(kDovaroOrderPluginID, kDovaroOrderOptionPanelCreatorBoss), kSuccess);
    }
};

TEST_F(OptionPageTest, ShowsTheSavedMakerAndATickedBoxOnlyUnskipsTheMakerList) {
    Start();
    Save({"/logos/M07.png", "Skip", "C07", "https://m07.example", "M07"});
    OpenPage([](DialogScript& d) {
        EXPECT_EQ(d.Text(kOrderOptionMakerCodeWidgetID).GetUTF8String(), "C07");
        EXPECT_EQ(d.Text(kOrderOptionMakerServerWidgetID).GetUTF8String(), "https://m07.example");
        EXPECT_FALSE(d.IsChecked(kOrderOptionShowMakersWidgetID));
        d.OK();
    });
    // OK with the box unticked leaves "Skip" as it was.
    EXPECT_EQ(Saved()[1], "Skip");

    OpenPage([](DialogScript& d) {
        d.Check(kOrderOptionShowMakersWidgetID, true);
        d.OK();
    });
    // Comparing all five entries shows that the tick turned "Skip" into "NoSkip" and left the
    // other four alone.
    EXPECT_EQ(Saved(), (std::vector<std::string>{"/logos/M07.png", "NoSkip", "C07", "https://m07.example", "M07"}));

    // The box starts unticked every time; cancelling writes nothing.
    Save({"a", "Skip", "c", "d", "e"});
    OpenPage([](DialogScript& d) {
        EXPECT_FALSE(d.IsChecked(kOrderOptionShowMakersWidgetID));
        d.Check(kOrderOptionShowMakersWidgetID, true);
        d.Cancel();
    });
    // The list was saved again with "Skip" before this page opened, so "NoSkip" here could only
    // come from the cancelled tick.
    EXPECT_EQ(Saved()[1], "Skip");
}

// The page shows the logo file of the saved maker in its logo view.
TEST_F(OptionPageTest, PictureShowsTheSavedMakersLogo) {
    Start();
    const std::string logoFile = FixtureFolder() + "/logos/M02.png";
    Save({logoFile.c_str(), "Skip", "C02", "https://m02.example", "M02"});
    OpenPage([](DialogScript& d) {
        ViewPicture::Picture picture;
        std::vector<PortOp> ops;
        ASSERT_TRUE(ViewPicture::Draw(d.Panel(), picture, 1, &ops));
        const PMRect view = d.Widget(kOrderOptionMakerLogoWidgetID)->GetBBox();
        const std::vector<PMRect> logos = PictureChecks::BitmapBoxes(ops, "M02.png");
        // Exactly one bitmap must be drawn from the logo file; the check also guards the index
        // below.
        ASSERT_EQ(1u, logos.size());
        EXPECT_TRUE(logos[0].Left() >= view.Left() && logos[0].Right() <= view.Right() + 1);
        // The recorded operation shows only where the logo was placed, so this also counts
        // coloured pixels in the drawn picture.
        EXPECT_GT(PictureChecks::PixelsNear(picture, view, 40, 90, 200), 1000);
        d.Cancel();
    });
}

// The menu action leaves the page open without waiting; the user then acts
// in it. Without the dialog's switcher the action opens nothing.
TEST_F(OptionPageTest, MenuActionOpensThePageWithoutWaiting) {
    Start();
    Save({"/logos/M07.png", "Skip", "C07", "https://m07.example", "M07"});
    // No script is queued here: the call returns with the page still open, and the script is
    // handed over afterwards.
    OpenOrderOptionPage();
    bool acted = false;
    EXPECT_TRUE(
        ScriptedUser::ActInOpenDialog(kDovaroOrderPluginID, kDovaroOrderOptionPanelRsrcID, [&](DialogScript& d) {
            acted = true;
            EXPECT_EQ(d.Text(kOrderOptionMakerCodeWidgetID).GetUTF8String(), "C07");
            d.Check(kOrderOptionShowMakersWidgetID, true);
            d.OK();
        }));
    EXPECT_TRUE(acted);
    EXPECT_EQ(Saved()[1], "NoSkip");
    // OK closed the page, so there is no dialog left to act in.
    EXPECT_FALSE(ScriptedUser::ActInOpenDialog(kDovaroOrderPluginID, kDovaroOrderOptionPanelRsrcID, nullptr));

    HostSwitches::HideInterface(kInvalidClass, IID_ISELECTABLEDIALOGSWITCHER);
    // The page opened earlier may already be counted, so the test compares the count before and
    // after instead of expecting zero.
    const size_t dialogs = HostRecorder::Dialogs().size();
    OpenOrderOptionPage();
    EXPECT_EQ(dialogs, HostRecorder::Dialogs().size());
    EXPECT_FALSE(ScriptedUser::ActInOpenDialog(kDovaroOrderPluginID, kDovaroOrderOptionPanelRsrcID, nullptr));
}

TEST_F(OptionPageTest, WithoutSavedMakerThePageShowsNothingAndWritesNothing) {
    Start();
    OpenPage([](DialogScript& d) {
        EXPECT_TRUE(d.Text(kOrderOptionMakerCodeWidgetID).empty());
        d.Check(kOrderOptionShowMakersWidgetID, true);
        d.OK();
    });
    // Even a ticked box confirmed with OK must not create settings when no maker was saved.
    EXPECT_FALSE(Utils<IDovaroOrderSettingsUtils>()->HasValues(0));
}

TEST_F(OptionPageTest, BleedToggleFlipsOnlyItsOwnWidget) {
    Start();
    InterfacePtr<IEventHandler> handler(
        static_cast<IEventHandler*>(CreateObject(kBleedPictureWidgetBoss, IID_IEVENTHANDLER)));
    ASSERT_TRUE(handler);
    // These three come from the handler's own object, so the test sets and reads the same state
    // that a click changes.
    InterfacePtr<IControlView> view(handler.get(), IID_ICONTROLVIEW);
    InterfacePtr<IBooleanControlData> state(handler.get(), IID_IBOOLEANCONTROLDATA);
    InterfacePtr<IPictureControlData> pictures(handler.get(), IID_IPICTURECONTROLDATA);
    ASSERT_TRUE(view && state && pictures);
    pictures->SetUnselectedPicture(5901);
    pictures->SetSelectedPicture(5902);
    view->SetWidgetID(kBleedPictureWidgetID);
    state->Select(kTrue, kFalse);

    // The state starts selected, so the first click clears it and shows picture 5901; the second
    // selects it again and shows 5902.
    EXPECT_TRUE(handler->LButtonDn(nullptr));
    EXPECT_FALSE(state->IsSelected());
    EXPECT_EQ(view->GetRsrcID(), 5901);
    EXPECT_TRUE(handler->LButtonDn(nullptr));
    EXPECT_TRUE(state->IsSelected());
    EXPECT_EQ(view->GetRsrcID(), 5902);

    // Another widget with this handler gets the host's default handling.
    view->SetWidgetID(WidgetID(0xEC474));
    // Only the widget ID has changed since the last click, so the ID alone decides that the click
    // is not handled and the state stays selected.
    EXPECT_FALSE(handler->LButtonDn(nullptr));
    EXPECT_TRUE(state->IsSelected());
}

}  // namespace
