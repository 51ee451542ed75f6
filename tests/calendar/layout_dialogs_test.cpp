// The layout dialogs the panel runs after the wizard, driven as a user would.
#include "CalendarBigMiniLayoutDialog.h"
#include "DialogFixture.h"

namespace {

TEST_F(CalendarDialogTest, LoadsWithoutErrors) { EXPECT_TRUE(fHost.Session().LoadErrors().empty()); }

class BigMiniLayoutDialogTest : public CalendarDialogTest {
protected:
    void Queue(ScriptedUser::DialogAction a) {
        CalendarDialogTest::Queue(kCalendarBigMiniLayoutDialogRsrcID, std::move(a));
    }
};

TEST_F(BigMiniLayoutDialogTest, OpensOnTheRecordAndReturnsTheTypedTexts) {
    auto utils = Utils<ICalendarBigMiniLayoutUtil>();
    ASSERT_TRUE(utils);
    utils->SetInfo(CalendarBigMiniLayoutSet());
    Queue([](DialogScript& d) {
        EXPECT_EQ(d.Text(kBigMiniColumnsWidgetID), PMString("4"));
        EXPECT_EQ(d.Text(kBigMiniRowsWidgetID), PMString("3"));
        EXPECT_EQ(d.Text(kBigMiniRowGapWidgetID), PMString("5"));
        EXPECT_EQ(d.Text(kBigMiniColumnGapWidgetID), PMString("5"));
        d.OK();
    });
    utils->RunDialog();
    ASSERT_FALSE(utils->IsCancelled());
    CalendarBigMiniLayoutSet got = utils->GetInfo();
    EXPECT_EQ(got.columnsText, PMString("4"));
    EXPECT_EQ(got.rowsText, PMString("3"));
    EXPECT_EQ(got.rowGapText, PMString("5"));
    EXPECT_EQ(got.columnGapText, PMString("5"));

    Queue([](DialogScript& d) {
        d.Type(kBigMiniColumnsWidgetID, PMString("2"));
        d.Type(kBigMiniRowsWidgetID, PMString("6"));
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
    EXPECT_FALSE(got.columnsText.IsTranslatable());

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
    Queue([&cases](DialogScript& d) {
        for (const Case& c : cases) {
            d.Type(kBigMiniColumnsWidgetID, PMString(c.columns));
            d.Type(kBigMiniRowsWidgetID, PMString(c.rows));
            d.Type(kBigMiniRowGapWidgetID, PMString(c.rowGap));
            d.Type(kBigMiniColumnGapWidgetID, PMString(c.columnGap));
            d.OK();
            EXPECT_TRUE(d.IsOpen()) << c.columns << "/" << c.rows << "/" << c.rowGap << "/" << c.columnGap;
            EXPECT_EQ(d.LastValidationFailure(), c.expected)
                << c.columns << "/" << c.rows << "/" << c.rowGap << "/" << c.columnGap;
        }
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

}  // namespace
