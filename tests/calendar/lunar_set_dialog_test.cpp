// The lunar table viewer driven as a user would: the year list, the rows of
// the year picked, the row shown in the texts, and that closing leaves the
// file as it was and the tables empty.
#include "CalendarLunarSetDialog.h"
#include "DialogFixture.h"
#include "FileUtils.h"
#include "HostRecorder.h"
#include "TreeScript.h"
#include "WindowsShim.h"

namespace {

// Each test queues a scripted user, opens the dialog and lets the script check the widgets while
// it is up; what must hold after closing is checked once Run returns. The dialog gets its rows
// from the file that gGlobalCalendar names, so a test puts that file in place first or leaves it
// out. The file and the table in gGlobalCalendar outlast a single run, which lets one test open
// the dialog several times on the same data.
const std::string kLunarCsv =
    "SOLAR_YEAR,SOLAR_MONTH,SOLAR_DAY,LUNAR_YEAR,LUNAR_MONTH,LUNAR_DAY,LEAP_MONTH,DAY\r\n"
    "2014,1,31,2014,1,1,0,Seollal\r\n"
    "2014,2,1,2014,1,2,0,\r\n"
    "2015,2,19,2015,1,1,0,Seollal\r\n"
    "2015,9,27,2015,8,15,0,Chuseok\r\n"
    "2014,12,31,2014,11,10,0,Last\r\n";

class LunarSetDialogTest : public CalendarDialogTest {
protected:
    // The expected year list and its preselected entry are written for this date, so it is fixed
    // before a dialog opens.
    LunarSetDialogTest() { HostClock::Set(2014, 6, 15); }
    void Run(ScriptedUser::DialogAction action) {
        // The script has to be queued before RunDialog, which uses it while the dialog is open.
        // The pending count of 0 afterwards proves that it was used; without that check, a dialog
        // that never opened would skip the expectations inside the script and still pass.
        Queue(kCalendarLunarSetDialogRsrcID, std::move(action));
        auto utils = Utils<ICalendarLunarSetUtils>();
        utils->SetInfo(CalendarLunarSet());
        utils->RunDialog();
        EXPECT_EQ(ScriptedUser::PendingDialogs(), 0);
    }
    static std::vector<std::string> Rows(const TreeScript& list) {
        std::vector<std::string> rows;
        for (int32 r = 0; r < list.RowCount(); ++r)
            rows.push_back(list.Text(r, kCalendarLunarRowSolarWidgetID).GetPlatformString() + " | " +
                           list.Text(r, kCalendarLunarRowLunarWidgetID).GetPlatformString() + " | " +
                           list.Text(r, kCalendarLunarRowDescriptionWidgetID).GetPlatformString());
        return rows;
    }
};

TEST_F(LunarSetDialogTest, ShowsEveryRowThenThePickedYearsAndLeavesTheFileAsItWas) {
    WriteBytes(gGlobalCalendar.GetLunarFile(), kLunarCsv);
    Run([](DialogScript& d) {
        std::vector<PMString> years;
        for (int y = 2013; y <= 2022; ++y)
            years.push_back(PMString(std::to_string(y).c_str()));
        EXPECT_EQ(d.Entries(kCalendarLunarYearWidgetID), years);
        EXPECT_EQ(d.Selected(kCalendarLunarYearWidgetID), 1);

        TreeScript list(d.Widget(kCalendarLunarListWidgetID));
        // Entry 1 (2014) is already selected, yet the 2015 rows show too: the year filters the
        // list only once it is picked.
        EXPECT_EQ(Rows(list), (std::vector<std::string>{
                                  "Solar: 2014-1-31 | Lunar: 2014-1-1 | Seollal",
                                  "Solar: 2014-2-1 | Lunar: 2014-1-2 | ",
                                  "Solar: 2015-2-19 | Lunar: 2015-1-1 | Seollal",
                                  "Solar: 2015-9-27 | Lunar: 2015-8-15 | Chuseok",
                                  "Solar: 2014-12-31 | Lunar: 2014-11-10 | Last",
                              }));

        d.Pick(kCalendarLunarYearWidgetID, 2);
        EXPECT_EQ(Rows(list), (std::vector<std::string>{
                                  "Solar: 2015-2-19 | Lunar: 2015-1-1 | Seollal",
                                  "Solar: 2015-9-27 | Lunar: 2015-8-15 | Chuseok",
                              }));
        // Row numbers count within the filtered list: row 1 is now the Chuseok row of 2015, while
        // row 1 of the full list was 2014-2-1.
        list.Click(1);
        const std::pair<WidgetID, const char*> shown[] = {{kCalendarSetYearWidgetID, "2015"},
                                                          {kCalendarSetMonthWidgetID, "9"},
                                                          {kCalendarSetDayWidgetID, "27"},
                                                          {kCalendarSetLunarYearWidgetID, "2015"},
                                                          {kCalendarSetLunarMonthWidgetID, "8"},
                                                          {kCalendarSetLunarDayWidgetID, "15"},
                                                          {kCalendarSetDescriptionWidgetID, "Chuseok"}};
        for (const auto& field : shown)
            EXPECT_EQ(d.Text(field.first), PMString(field.second)) << field.second;

        // The December row stands after the 2015 rows in the file, so finding it as the third row
        // of 2014 shows that the filter does not stop at the first row of another year.
        d.Pick(kCalendarLunarYearWidgetID, 1);
        EXPECT_EQ(Rows(list).size(), 3u);
        EXPECT_EQ(list.Text(2, kCalendarLunarRowDescriptionWidgetID), PMString("Last"));
        d.Pick(kCalendarLunarYearWidgetID, 6);  // 2019: no rows
        EXPECT_EQ(list.RowCount(), 0);
        d.OK();
    });
    EXPECT_EQ(ReadBytes(gGlobalCalendar.GetLunarFile()), kLunarCsv);
    EXPECT_TRUE(gGlobalCalendar.GetLunarTable().empty());
    EXPECT_EQ(HostRecorder::ProgressBars().size(), 1u);

    // Cancel and the close box empty the table as well.
    for (bool closeBox : {false, true}) {
        Run([closeBox](DialogScript& d) {
            // Five rows again, not zero or ten: each opening reloads the file into the table that
            // the previous close emptied.
            EXPECT_EQ(gGlobalCalendar.GetLunarTable().size(), 5u);
            closeBox ? d.Close() : d.Cancel();
        });
        EXPECT_TRUE(gGlobalCalendar.GetLunarTable().empty()) << closeBox;
    }
}

TEST_F(LunarSetDialogTest, WithoutTheFileTheListStaysEmpty) {
    Run([](DialogScript& d) {
        TreeScript list(d.Widget(kCalendarLunarListWidgetID));
        EXPECT_EQ(list.RowCount(), 0);
        d.Pick(kCalendarLunarYearWidgetID, 2);
        EXPECT_EQ(list.RowCount(), 0);
        EXPECT_EQ(d.Text(kCalendarSetYearWidgetID), PMString(""));
        d.OK();
    });
    // Confirming with OK must not create the missing file.
    EXPECT_FALSE(FileUtils::DoesFileExist(gGlobalCalendar.GetLunarFile()));
}

// The shipped table opens with the rows in view made, not 55,000 of them.
TEST_F(LunarSetDialogTest, ShippedTableOpensWithOnlyTheRowsInViewMade) {
    FileUtils::CopyFileW(IDFile(std::string(DOVARO_SOURCE_DIR) + "/data/calendar/Lunar.csv"),
                         gGlobalCalendar.GetLunarFile());
    Run([](DialogScript& d) {
        TreeScript list(d.Widget(kCalendarLunarListWidgetID));
        EXPECT_GT(list.RowCount(), 50000);
        // Has to come before a row is read or a year picked, so that it counts just the rows that
        // opening made.
        EXPECT_LE(list.RowsMade(), 20);
        d.Pick(kCalendarLunarYearWidgetID, 1);
        // The table has one row for each solar day, so a picked year gives the length of a year.
        EXPECT_TRUE(list.RowCount() == 365 || list.RowCount() == 366) << list.RowCount();
        EXPECT_EQ(list.Text(0, kCalendarLunarRowSolarWidgetID), PMString("Solar: 2014-1-1"));
        d.OK();
    });
}

}  // namespace
