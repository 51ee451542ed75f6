// The layout dialogs the panel runs after the wizard, driven as a user would.
#include "CalendarBigMiniLayoutDialog.h"
#include "CalendarLineLayoutDialog.h"
#include "DialogFixture.h"

namespace {

// No dialog is queued or run here, so a failure points at loading the session and not at the
// dialog behaviour scripted in the later tests.
TEST_F(CalendarDialogTest, LoadsWithoutErrors) { EXPECT_TRUE(fHost.Session().LoadErrors().empty()); }

class BigMiniLayoutDialogTest : public CalendarDialogTest {
protected:
    // Hides the two-argument Queue of the base fixture and binds this dialog's resource ID, so the
    // tests below pass only the script. The base version has to be called by its qualified name,
    // because the unqualified name would find this one again.
    void Queue(ScriptedUser::DialogAction a) {
        CalendarDialogTest::Queue(kCalendarBigMiniLayoutDialogRsrcID, std::move(a));
    }
};

// Three runs share one utility, and no SetInfo comes between them. Each run therefore builds on
// the record the last one left, and the order of the blocks matters.
TEST_F(BigMiniLayoutDialogTest, OpensOnTheRecordAndReturnsTheTypedTexts) {
    auto utils = Utils<ICalendarBigMiniLayoutUtil>();
    ASSERT_TRUE(utils);
    // A default-constructed set resets the record, so the 4, 3, 5 and 5 expected below don't
    // depend on what ran before.
    utils->SetInfo(CalendarBigMiniLayoutSet());
    // The script has to be queued before RunDialog, which plays it while the dialog is open.
    Queue([](DialogScript& d) {
        EXPECT_EQ(d.Text(kBigMiniColumnsWidgetID), PMString("4"));
        EXPECT_EQ(d.Text(kBigMiniRowsWidgetID), PMString("3"));
        EXPECT_EQ(d.Text(kBigMiniRowGapWidgetID), PMString("5"));
        EXPECT_EQ(d.Text(kBigMiniColumnGapWidgetID), PMString("5"));
        d.OK();
    });
    utils->RunDialog();
    ASSERT_FALSE(utils->IsCancelled());
    // A copy, not a view of the record: it has to be fetched again after the next run to see the
    // new texts.
    CalendarBigMiniLayoutSet got = utils->GetInfo();
    EXPECT_EQ(got.columnsText, PMString("4"));
    EXPECT_EQ(got.rowsText, PMString("3"));
    EXPECT_EQ(got.rowGapText, PMString("5"));
    EXPECT_EQ(got.columnGapText, PMString("5"));

    Queue([](DialogScript& d) {
        d.Type(kBigMiniColumnsWidgetID, PMString("2"));
        d.Type(kBigMiniRowsWidgetID, PMString("6"));
        // Gaps follow looser rules than counts: "0" and "2.5" are accepted here, while the next
        // test has both refused as a column count.
        d.Type(kBigMiniRowGapWidgetID, PMString("0"));
        d.Type(kBigMiniColumnGapWidgetID, PMString("2.5"));
        d.OK();
    });
    utils->RunDialog();
    got = utils->GetInfo();
    EXPECT_EQ(got.columnsText, PMString("2"));
    EXPECT_EQ(got.rowsText, PMString("6"));
    EXPECT_EQ(got.rowGapText, PMString("0"));
    EXPECT_EQ(got.columnGapText, PMString("2.5"));
    // Typed text is data, so it must not be marked for lookup in the string translation tables.
    EXPECT_FALSE(got.columnsText.IsTranslatable());

    // The typed "9" has to be dropped on Cancel, leaving the "2" confirmed by the second run.
    Queue([](DialogScript& d) {
        d.Type(kBigMiniColumnsWidgetID, PMString("9"));
        d.Cancel();
    });
    utils->RunDialog();
    EXPECT_TRUE(utils->IsCancelled());
    EXPECT_EQ(utils->GetInfo().columnsText, PMString("2"));
}

// The frame is divided by the counts: a count below 1 or a broken number
// would leave no calendars, so the dialog stays on the field, without a
// message, until it holds a layout.
TEST_F(BigMiniLayoutDialogTest, StaysOpenOnTheFirstFieldThatIsNoLayout) {
    struct Case {
        const char* columns;
        const char* rows;
        const char* rowGap;
        const char* columnGap;
        WidgetID expected;
    };
    // Grouped by the field expected to refuse. The fields are checked in the order columns, rows,
    // row gap, column gap: with both counts empty, the columns field is reported. Counts must be
    // whole numbers of at least 1, gaps must not be negative, and a trailing unit as in "5mm"
    // makes the text no number.
    const Case cases[] = {
        {"", "3", "5", "5", kBigMiniColumnsWidgetID},       {"", "", "5", "5", kBigMiniColumnsWidgetID},
        {"0", "3", "5", "5", kBigMiniColumnsWidgetID},      {"-2", "3", "5", "5", kBigMiniColumnsWidgetID},
        {"2.5", "3", "5", "5", kBigMiniColumnsWidgetID},    {"x4", "3", "5", "5", kBigMiniColumnsWidgetID},
        {"4", "", "5", "5", kBigMiniRowsWidgetID},          {"4", "0", "5", "5", kBigMiniRowsWidgetID},
        {"4", "3", "", "5", kBigMiniRowGapWidgetID},        {"4", "3", "-1", "5", kBigMiniRowGapWidgetID},
        {"4", "3", "5mm", "5", kBigMiniRowGapWidgetID},     {"4", "3", "5", "", kBigMiniColumnGapWidgetID},
        {"4", "3", "5", "-0.5", kBigMiniColumnGapWidgetID},
    };
    auto utils = Utils<ICalendarBigMiniLayoutUtil>();
    // One script plays all the cases in a single open dialog. It holds the array by reference,
    // which works because RunDialog is called before the array goes out of scope.
    Queue([&cases](DialogScript& d) {
        for (const Case& c : cases) {
            // All four fields are retyped for each case, so a bad text from the previous case
            // can't be the one that is reported.
            d.Type(kBigMiniColumnsWidgetID, PMString(c.columns));
            d.Type(kBigMiniRowsWidgetID, PMString(c.rows));
            d.Type(kBigMiniRowGapWidgetID, PMString(c.rowGap));
            d.Type(kBigMiniColumnGapWidgetID, PMString(c.columnGap));
            d.OK();
            EXPECT_TRUE(d.IsOpen()) << c.columns << "/" << c.rows << "/" << c.rowGap << "/" << c.columnGap;
            EXPECT_EQ(d.LastValidationFailure(), c.expected)
                << c.columns << "/" << c.rows << "/" << c.rowGap << "/" << c.columnGap;
        }
        // The smallest accepted layout, one calendar with no gaps, tests the lower limits from the
        // valid side and also closes the dialog.
        d.Type(kBigMiniColumnsWidgetID, PMString("1"));
        d.Type(kBigMiniRowsWidgetID, PMString("1"));
        d.Type(kBigMiniRowGapWidgetID, PMString("0"));
        d.Type(kBigMiniColumnGapWidgetID, PMString("0"));
        d.OK();
        EXPECT_FALSE(d.IsOpen());
    });
    utils->RunDialog();
    EXPECT_EQ(utils->GetInfo().columnsText, PMString("1"));
    EXPECT_TRUE(HostRecorder::Alerts().empty());
}

class LineLayoutDialogTest : public CalendarDialogTest {
protected:
    void Queue(ScriptedUser::DialogAction a) {
        CalendarDialogTest::Queue(kCalendarLineLayoutDialogRsrcID, std::move(a));
    }
    // Sets only the position. Both sizes keep their defaults, which the tests below see as "10".
    static CalendarLineLayoutSet At(int32 position) {
        CalendarLineLayoutSet set;
        set.position = position;
        return set;
    }
    // The stored value is a quoted string, and including its closing quote makes the match exact:
    // position 5 gives :"5", which would not be found in :"50".
    std::string PrefLine(int32 position) const {
        return "\"kSelectedCalendarLineLayoutPositionIndex\":\"" + std::to_string(position) + "\"";
    }
};

TEST_F(LineLayoutDialogTest, OpensOnTheRememberedPositionAndRemembersTheChoice) {
    auto utils = Utils<ICalendarLineLayoutUtil>();
    ASSERT_TRUE(utils);
    utils->SetInfo(At(5));
    Queue([](DialogScript& d) {
        // The order is part of the contract, because the index of the entry is what gets stored: 0
        // is Bottom and 5 is Right.
        EXPECT_EQ(d.Entries(kLineLayoutPositionWidgetID),
                  (std::vector<PMString>{"Bottom", "Middle", "Top", "Left", "Center", "Right"}));
        EXPECT_EQ(d.Selected(kLineLayoutPositionWidgetID), 5);
        EXPECT_EQ(d.Text(kLineLayoutFirstSizeWidgetID), PMString("10"));
        EXPECT_EQ(d.Text(kLineLayoutSecondSizeWidgetID), PMString("10"));
        d.OK();
    });
    utils->RunDialog();
    EXPECT_EQ(utils->GetInfo().position, 5);
    // A confirmed position must reach three places: the utility's record, the preference object in
    // memory and the saved preference text.
    EXPECT_EQ(gGlobalCalendar.GetPref().GetLineLayoutPositionIndex(), 5);
    EXPECT_NE(Pref().find(PrefLine(5)), std::string::npos) << Pref();

    Queue([](DialogScript& d) {
        d.Pick(kLineLayoutPositionWidgetID, 3);
        d.Type(kLineLayoutFirstSizeWidgetID, PMString("12.5"));
        d.Type(kLineLayoutSecondSizeWidgetID, PMString("8"));
        d.OK();
    });
    utils->RunDialog();
    const CalendarLineLayoutSet got = utils->GetInfo();
    EXPECT_EQ(got.position, 3);
    EXPECT_EQ(got.firstSizeText, PMString("12.5"));
    EXPECT_EQ(got.secondSizeText, PMString("8"));
    EXPECT_NE(Pref().find(PrefLine(3)), std::string::npos) << Pref();
}

// A position the dialog does not offer (from an old or damaged
// "calendar.pref") opens on the bottom, and confirming stores the bottom.
TEST_F(LineLayoutDialogTest, UnknownRememberedPositionOpensOnTheFirst) {
    auto utils = Utils<ICalendarLineLayoutUtil>();
    // The valid indexes are 0 to 5, so -1 and 6 lie just outside each end and 1000 is far out.
    for (int32 position : {-1, 6, 1000}) {
        utils->SetInfo(At(position));
        Queue([position](DialogScript& d) {
            EXPECT_EQ(d.Selected(kLineLayoutPositionWidgetID), 0) << position;
            d.OK();
        });
        utils->RunDialog();
        EXPECT_EQ(utils->GetInfo().position, 0) << position;
        EXPECT_NE(Pref().find(PrefLine(0)), std::string::npos) << Pref();
    }
}

TEST_F(LineLayoutDialogTest, EmptyLengthKeepsItOpenAndCancelRemembersNothing) {
    auto utils = Utils<ICalendarLineLayoutUtil>();
    utils->SetInfo(At(2));
    Queue([](DialogScript& d) {
        d.Type(kLineLayoutSecondSizeWidgetID, PMString(""));
        d.OK();
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.LastValidationFailure(), kLineLayoutSecondSizeWidgetID);
        // Both sizes are now empty, and the first is reported although the second failed before
        // it: the check starts again from the top on each OK.
        d.Type(kLineLayoutFirstSizeWidgetID, PMString(""));
        d.OK();
        EXPECT_EQ(d.LastValidationFailure(), kLineLayoutFirstSizeWidgetID);
        d.Pick(kLineLayoutPositionWidgetID, 4);
        d.Cancel();
    });
    // Taken before RunDialog, since the queued script has not played yet.
    const std::string before = Pref();
    utils->RunDialog();
    EXPECT_TRUE(utils->IsCancelled());
    EXPECT_EQ(utils->GetInfo().position, 2);
    EXPECT_EQ(utils->GetInfo().secondSizeText, PMString("10"));
    EXPECT_EQ(Pref(), before);
    // SetInfo put 2 in the record, yet the preference still reads 0: handing over a position does
    // not store it, and neither does a cancelled dialog.
    EXPECT_EQ(gGlobalCalendar.GetPref().GetLineLayoutPositionIndex(), 0);
    EXPECT_TRUE(HostRecorder::Alerts().empty());
}

TEST_F(LineLayoutDialogTest, StaysOpenOnTheFirstLengthThatIsNoPositiveNumber) {
    // Lengths must be greater than zero, unlike the gaps of the other dialog, where "0" is valid.
    // Fractions are allowed, as the closing "0.5" shows.
    const struct {
        const char* first;
        const char* second;
        WidgetID expected;
    } cases[] = {
        {"abc", "10", kLineLayoutFirstSizeWidgetID}, {"0", "10", kLineLayoutFirstSizeWidgetID},
        {"-5", "10", kLineLayoutFirstSizeWidgetID},  {"10mm", "10", kLineLayoutFirstSizeWidgetID},
        {"10", "x", kLineLayoutSecondSizeWidgetID},  {"10", "0", kLineLayoutSecondSizeWidgetID},
        {"10", "-0.5", kLineLayoutSecondSizeWidgetID},
    };
    auto utils = Utils<ICalendarLineLayoutUtil>();
    utils->SetInfo(At(0));
    Queue([&cases](DialogScript& d) {
        for (const auto& c : cases) {
            d.Type(kLineLayoutFirstSizeWidgetID, PMString(c.first));
            d.Type(kLineLayoutSecondSizeWidgetID, PMString(c.second));
            d.OK();
            EXPECT_TRUE(d.IsOpen()) << c.first << "/" << c.second;
            EXPECT_EQ(d.LastValidationFailure(), c.expected) << c.first << "/" << c.second;
        }
        // Valid lengths end the script by closing the dialog, so RunDialog returns as confirmed
        // and not cancelled.
        d.Type(kLineLayoutFirstSizeWidgetID, PMString("0.5"));
        d.Type(kLineLayoutSecondSizeWidgetID, PMString("12"));
        d.OK();
        EXPECT_FALSE(d.IsOpen());
    });
    utils->RunDialog();
    EXPECT_FALSE(utils->IsCancelled());
    EXPECT_EQ(utils->GetInfo().firstSizeText, PMString("0.5"));
    EXPECT_TRUE(HostRecorder::Alerts().empty());
}

}  // namespace
