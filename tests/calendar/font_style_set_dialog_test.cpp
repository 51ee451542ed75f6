// The font style set name dialog, driven as a user would: which names it
// refuses and with which alert, and which set the list names.
#include "CalendarFontStyleSetDialog.h"
#include "DialogFixture.h"

namespace {

class FontStyleSetDialogTest : public CalendarDialogTest {
protected:
    // The table is kept in key order, and a set's index is its place there: the unnamed set has 0,
    // Alpha 1 and Beta 2. The tests below rely on these numbers.
    FontStyleSetDialogTest() {
        auto& table = gGlobalCalendar.GetFontStyleSetTable();
        table[PMString("")] = PMString("Unnamed.csv");  // hand-edited "fontstyles.csv"
        table[PMString("Alpha")] = PMString("Alpha.csv");
        table[PMString("Beta")] = PMString("Beta.csv");
    }
    void Queue(ScriptedUser::DialogAction a) {
        CalendarDialogTest::Queue(kCalendarFontStyleSetDialogRsrcID, std::move(a));
    }
};

constexpr char kInvalidChar[] = "0x1bf500kDovaroCalendarInvalidFontStyleNameCharMsgKey";
constexpr char kSameName[] = "0x1bf500kDovaroCalendarExistSameFontStyleNameMsgKey";

TEST_F(FontStyleSetDialogTest, RefusesNamesThatCannotBeASetsFileOrAreTaken) {
    struct Case {
        std::string name;
        const char* alert;  // nullptr: none
    };
    // Names are compared without regard to case: "ALPHA" and "beta" count as taken. Where no alert
    // is named, the name must still be refused with the dialog left open.
    std::vector<Case> refused = {{"", nullptr}, {"ALPHA", kSameName}, {"beta", kSameName}};
    // One case for each character, set between two letters, so that what is refused is the
    // character itself and not its place at an end.
    for (char c : std::string("/:*?\"\\<>#%&{}'@!$|,\r\n"))
        refused.push_back({std::string("a") + c + "b", kInvalidChar});
    refused.push_back({"a\u0E01b", kInvalidChar});  // no such character in the code page
    refused.push_back({"a\U0001F600b", kInvalidChar});

    auto utils = Utils<ICalendarFontStyleSetUtils>();
    utils->SetInfo(CalendarFontStyleSet(PMString("Alpha copy"), 1));
    // The script runs inside RunDialog, further down, so refused is still alive when it is read by
    // reference.
    Queue([&refused](DialogScript& d) {
        EXPECT_EQ(d.Text(kFontStyleSetNameWidgetID), PMString("Alpha copy"));
        for (const Case& c : refused) {
            // Without this the alerts of earlier names would add up and the count of one below
            // would fail.
            HostRecorder::Alerts().clear();
            d.Type(kFontStyleSetNameWidgetID, PMString(c.name));
            d.OK();
            EXPECT_TRUE(d.IsOpen()) << c.name;
            EXPECT_EQ(d.LastValidationFailure(), kFontStyleSetNameWidgetID) << c.name;
            if (!c.alert) {
                EXPECT_TRUE(HostRecorder::Alerts().empty()) << c.name;
                continue;
            }
            ASSERT_EQ(HostRecorder::Alerts().size(), 1u) << c.name;
            EXPECT_EQ(HostRecorder::Alerts()[0].message, PMString(c.alert)) << c.name;
            EXPECT_EQ(HostRecorder::Alerts()[0].button1, PMString("OK"));
        }
        // Dots, spaces, hyphens and Hangul are allowed within a name.
        d.Type(kFontStyleSetNameWidgetID, PMString("Alpha 2.0 - 한글 copy"));
        d.OK();
        EXPECT_FALSE(d.IsOpen());
    });
    utils->RunDialog();
    ASSERT_FALSE(utils->IsCancelled());
    EXPECT_EQ(utils->GetInfo().GetName(), PMString("Alpha 2.0 - 한글 copy"));
    EXPECT_EQ(utils->GetInfo().index, 1);
}

// The set without a name is not listed; the record names sets by their
// place in the table all the same, on the way in and on the way out.
TEST_F(FontStyleSetDialogTest, ListShowsTheNamedSetsAndTheChoiceNamesTheSetShown) {
    auto utils = Utils<ICalendarFontStyleSetUtils>();
    utils->SetInfo(CalendarFontStyleSet(PMString("Beta copy"), 2));
    Queue([](DialogScript& d) {
        // The list leaves out place 0, so a list row is the table index less one: index 2 shows as
        // row 1, and picking row 0 stores index 1.
        EXPECT_EQ(d.Entries(kFontStyleSetListWidgetID), (std::vector<PMString>{"Alpha", "Beta"}));
        EXPECT_EQ(d.Selected(kFontStyleSetListWidgetID), 1);
        d.Pick(kFontStyleSetListWidgetID, 0);
        EXPECT_EQ(d.Query<ICalendarFontStyleSetData>()->GetInfo()->index, 1);
        EXPECT_EQ(d.Query<ICalendarFontStyleSetData>()->GetInfo()->name, PMString("Beta copy"));
        d.OK();
    });
    utils->RunDialog();
    EXPECT_EQ(utils->GetInfo().index, 1);
    EXPECT_EQ(utils->GetInfo().name, PMString("Beta copy"));

    // The script changes both the name and the set before it cancels; neither may reach the stored
    // record, which keeps what the first run left.
    Queue([](DialogScript& d) {
        d.Type(kFontStyleSetNameWidgetID, PMString("Gamma"));
        d.Pick(kFontStyleSetListWidgetID, 1);
        d.Cancel();
    });
    utils->RunDialog();
    EXPECT_TRUE(utils->IsCancelled());
    EXPECT_EQ(utils->GetInfo().name, PMString("Beta copy"));
    EXPECT_EQ(utils->GetInfo().index, 1);
    EXPECT_EQ(gGlobalCalendar.GetFontStyleSetTable().size(), 3u);
}

}  // namespace
