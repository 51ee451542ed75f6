// The holiday, solar-term and custom paper size editors and their record
// lists, driven as a user would: what the lists show, what the fields take
// from a selected row, which inputs are refused with which alert, and what
// lands in the data files on OK and Cancel.
#include <functional>

#include "CalendarRecordEditors.h"
#include "DialogFixture.h"
#include "FileSwitches.h"
#include "FileUtils.h"
#include "TestTexts.h"
#include "TreeScript.h"

namespace {

// Row two carries a real year and row three a colour that is neither 0 nor 1, so one file covers a
// year shown as given, a year filled in, and a colour that matches no entry of the kind list.
constexpr char kHolidays[] =
    "YEAR,MONTH,DAY,COLOR,DESCRIPTION\r\n"
    "0,1,1,1,New Year\r\n"
    "2013,5,5,1,Children\r\n"
    "0,12,25,2,Christmas\r\n";
// The same rows as written back: the year column is always 0.
constexpr char kHolidaysRewritten[] =
    "YEAR,MONTH,DAY,COLOR,DESCRIPTION\r\n"
    "0,1,1,1,New Year\r\n"
    "0,5,5,1,Children\r\n"
    "0,12,25,2,Christmas\r\n";
// Two first names differ only in case and the middle row has no second name, so a change that
// looked its term up by name could land on the wrong row, and empty cells get shown too.
constexpr char kSolarTerms[] =
    "SOLAR_TERM_NAME1,SOLAR_TERM_NAME2,SOLAR_TERM,SOLAR_MONTH,SOLAR_DAY\r\n"
    "Ipchun,Start of spring,Spring,2,4\r\n"
    "ipchun,,Copy,2,5\r\n"
    "Usu,Rain water,Spring,2,19\r\n";
constexpr char kPaperSizes[] = "NAME,WIDTH,HEIGHT\r\nA3,297,420\r\nA4,210,297\r\nB5,182,257\r\n";
// The alerts are compared by message key, not by translated text. This one key answers bad dates,
// bad numbers and unwritable text alike.
constexpr char kInvalid[] = "0x1bf500kCalendarSetDialogDataInvalidKey";

// Writes a data file, queues a script, runs an editor on it and reads the file back. The members
// are public because the last test calls them through a RecordEditorTest reference from inside a
// derived test class, where protected access would not compile.
class RecordEditorTest : public CalendarDialogTest {
public:
    // The switches live outside the fixture, so a test that stops early would otherwise leave file
    // failures turned on for the next one.
    ~RecordEditorTest() override { ResetFileSwitches(); }

    void Write(const char* name, const std::string& bytes) { WriteBytes(fTemp.File(name), bytes); }
    std::string Read(const char* name) const { return ReadBytes(fTemp.File(name)); }

    // Each row as its texts joined by '|'.
    static std::vector<std::string> Rows(const TreeScript& list, std::vector<WidgetID> widgets) {
        std::vector<std::string> rows;
        for (int32 r = 0; r < list.RowCount(); ++r) {
            std::string row;
            // The bar is added only once the row has text. An empty cell after the first keeps its
            // place, as in "ipchun||Copy|2015-2-5", while an empty first cell leaves no leading
            // bar.
            for (const WidgetID& w : widgets)
                row += (row.empty() ? "" : "|") + U8(list.Text(r, w));
            rows.push_back(row);
        }
        return rows;
    }
    // Reading also empties the recorder, so each call returns only the alerts raised since the
    // last clearing. Anything else wanted from an alert, such as its button or icon, has to be
    // read before this call.
    static std::vector<std::string> AlertKeys() {
        std::vector<std::string> keys;
        for (const AlertRecord& a : HostRecorder::Alerts())
            keys.push_back(U8(a.message));
        HostRecorder::Alerts().clear();
        return keys;
    }
    // Takes strings rather than numbers so that tests can type empty and out-of-range values. The
    // holiday and solar-term dialogs share these three widget IDs.
    static void TypeDate(DialogScript& d, const char* year, const char* month, const char* day) {
        d.Type(kRecordYearWidgetID, PMString(year));
        d.Type(kRecordMonthWidgetID, PMString(month));
        d.Type(kRecordDayWidgetID, PMString(day));
    }

    // The script is queued before the dialog is run because it plays while the dialog is open. By
    // the time this returns the dialog is finished, so callers can read the data file at once and
    // scripts may capture locals by reference.
    void RunHolidays(ScriptedUser::DialogAction script) {
        Queue(kCalendarHolidaySetDialogRsrcID, std::move(script));
        Utils<ICalendarHolidaySetUtils>()->RunDialog();
    }
    void RunSolarTerms(ScriptedUser::DialogAction script) {
        Queue(kCalendarSolarTermSetDialogRsrcID, std::move(script));
        Utils<ICalendarSolarTermSetUtils>()->RunDialog();
    }
    // Opens the paper-size editor as the wizard does.
    bool16 RunPaperSizes(ScriptedUser::DialogAction script) {
        // The start record has a size of 100 by 100 and no name, so a script that types only a
        // name already has a complete record to add. Tests that look at the table load it from the
        // file with LoadCustomPaperSizes before calling this. The result is true when the dialog
        // was cancelled.
        auto utils = Utils<ICustomPaperSizeUtils>();
        CalendarCustomPaperSize start;
        start.SetWidth(PMString("100"));
        start.SetHeight(PMString("100"));
        utils->SetInfo(start);
        Queue(kCustomPaperSizeDialogRsrcID, std::move(script));
        utils->RunDialog();
        return utils->IsCancelled();
    }
    // Gives one line per entry in the table's own order, such as "A4 210x297", so a comparison
    // checks order as well as content.
    static std::vector<std::string> PaperTable(const CalendarPaperSizeTable& table) {
        std::vector<std::string> sizes;
        for (const auto& e : table)
            sizes.push_back(U8(e.second->GetName()) + " " + U8(e.second->GetWidth()) + "x" + U8(e.second->GetHeight()));
        return sizes;
    }
};

// The order of the IDs in these lists is the order of the texts in the strings that Rows builds,
// so reordering one changes every expectation that uses it.
const std::vector<WidgetID> kHolidayRow = {kHolidayRowDateWidgetID, kHolidayRowDescriptionWidgetID};
const std::vector<WidgetID> kSolarRow = {kSolarTermRowFirstNameWidgetID, kSolarTermRowSecondNameWidgetID,
                                         kSolarTermRowTermWidgetID, kSolarTermRowDateWidgetID};
const std::vector<WidgetID> kPaperRow = {kPaperSizeRowNameWidgetID, kPaperSizeRowSizeWidgetID};

TEST(RecordListTexts, RowsAndFieldsShowTheRecordsNumbersWithoutLeadingZeros) {
    CalendarHolidaySet holiday;
    holiday.SetYear(2014), holiday.SetMonth(5), holiday.SetDay(5), holiday.SetDescription(PMString("Children"));
    CalendarCustomPaperSize paper;
    paper.SetName(PMString("A4")), paper.SetWidth(PMString("210")), paper.SetHeight(PMString("297"));
    CalendarLunarSet lunar;
    lunar.SetSolarYear(2014), lunar.SetSolarMonth(1), lunar.SetSolarDay(31);
    lunar.SetLunarYear(2014), lunar.SetLunarMonth(1), lunar.SetLunarDay(1), lunar.SetLeapMonth(1);
    CalendarSolarTermSet term;
    // The second name is left unset on purpose: the row must then show an empty cell, and the
    // description field must keep its separators around the gap, giving "A,  : B".
    term.SetFirstName(PMString("A")), term.SetTerm(PMString("B"));
    term.SetYear(2015), term.SetMonth(2), term.SetDay(4);

    auto texts = [](const std::vector<WidgetText>& shown) {
        std::vector<std::string> t;
        for (const WidgetText& w : shown) {
            // Names and dates come from the user's records, so they must be shown as they are and
            // never looked up as translation keys.
            EXPECT_FALSE(w.text.IsTranslatable());
            t.push_back(U8(w.text));
        }
        return t;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(texts(HolidayRowTexts(holiday)), (V{"2014-5-5", "Children"}));
    EXPECT_EQ(texts(PaperSizeRowTexts(paper)), (V{"A4", "210 X 297"}));
    // A leap month value of 1 shows as an empty last text, here and in the field texts below.
    EXPECT_EQ(texts(LunarRowTexts(lunar)), (V{"Solar: 2014-1-31", "Lunar: 2014-1-1", ""}));
    EXPECT_EQ(texts(SolarTermRowTexts(term)), (V{"A", "", "B", "2015-2-4"}));
    EXPECT_EQ(texts(LunarFieldTexts(lunar)), (V{"2014", "1", "31", "2014", "1", "1", ""}));
    EXPECT_EQ(texts(SolarTermFieldTexts(term)), (V{"2015", "2", "4", "A,  : B"}));
    // Colour 1 is the first entry of the kind list and colour 0 the second. Any other colour, such
    // as 2, gives -1 for no entry, which is what lets the dialog leave the current choice alone.
    EXPECT_EQ(HolidayKindEntry(1), 0);
    EXPECT_EQ(HolidayKindEntry(0), 1);
    EXPECT_EQ(HolidayKindEntry(2), -1);
}

TEST(RecordEditorTexts, CsvCellsRefuseSeparatorsAndWhatTheCodePageLacks) {
    // The plain question mark must pass, so it cannot be treated as the sign of a character that
    // failed to convert. Empty text passes as well: the editors deal with a missing description or
    // name on their own, without an alert.
    for (const char* ok : {"New Year", "신정", "What?", ""})
        EXPECT_TRUE(IsWritableCsvText(PMString(ok))) << ok;
    // A comma or line break would split the cell when the file is read back. The Thai letter and
    // the emoji stand for text the code page cannot hold, while the Korean word above can be
    // written.
    for (const char* bad : {"a,b", "a\rb", "a\nb", "a\u0E01b", "a\U0001F600b"})
        EXPECT_FALSE(IsWritableCsvText(PMString(bad))) << bad;
    for (const char* ok : {"210", "297.5", " 100"})
        EXPECT_TRUE(IsPositiveNumber(PMString(ok))) << ok;
    // The whole text must be a number, so "100mm" fails although it starts with one, and zero
    // fails in either spelling. A leading space is accepted above.
    for (const char* bad : {"abc", "0", "-5", "", "100mm", "0.0"})
        EXPECT_FALSE(IsPositiveNumber(PMString(bad))) << bad;
}

// Holidays are shown in file order dated next year when the file gives no
// year; OK rewrites them as they came, with the year column 0.
TEST_F(RecordEditorTest, HolidaysOpenAndOKRewritesTheSameRows) {
    // The expected rows spell out 2015 for the records with year 0, so they hold only while the
    // calendar's next year is 2015. The 2013 row keeps its own year on screen.
    Write("Holiday.csv", kHolidays);
    RunHolidays([](DialogScript& d) {
        std::vector<std::string> kinds;
        for (const PMString& k : d.Entries(kHolidayKindWidgetID))
            kinds.push_back(U8(k));
        EXPECT_EQ(kinds, (std::vector<std::string>{"Holiday", "Not a holiday"}));
        EXPECT_EQ(d.Selected(kHolidayKindWidgetID), 0);
        TreeScript list(d.Widget(kHolidayListWidgetID));
        EXPECT_EQ(Rows(list, kHolidayRow),
                  (std::vector<std::string>{"2015-1-1|New Year", "2013-5-5|Children", "2015-12-25|Christmas"}));
        // The kind shows colour 1 as entry 0, colour 0 as entry 1, and stays
        // as it is for any other colour.
        list.SelectRows({1});
        EXPECT_EQ(d.Text(kRecordYearWidgetID), PMString("2013"));
        EXPECT_EQ(d.Text(kRecordDescriptionWidgetID), PMString("Children"));
        EXPECT_EQ(d.Selected(kHolidayKindWidgetID), 0);
        // Moves the kind off its default before row 2, with colour 2, is selected. Had it stayed
        // at entry 0, a choice left alone could not be told from one reset to the default.
        d.Pick(kHolidayKindWidgetID, 1);
        list.SelectRows({2});
        EXPECT_EQ(d.Selected(kHolidayKindWidgetID), 1);
        EXPECT_EQ(d.Text(kRecordMonthWidgetID), PMString("12"));
        // Several rows: the last one selected fills the fields.
        list.SelectRows({2, 0});
        // Row 0 was named last, so its description is shown although it stands first in the list.
        // Its colour 1 also brings the kind back from entry 1 to entry 0.
        EXPECT_EQ(d.Text(kRecordDescriptionWidgetID), PMString("New Year"));
        EXPECT_EQ(d.Selected(kHolidayKindWidgetID), 0);
        d.OK();
    });
    // Selecting rows and picking a kind only touched the fields. Without a press of Add or Delete
    // the records keep their colours, including the 2, and only the 2013 turns into 0.
    EXPECT_EQ(Read("Holiday.csv"), kHolidaysRewritten);
    EXPECT_TRUE(gGlobalCalendar.GetHolidayTable().empty());
    EXPECT_TRUE(AlertKeys().empty());
}

TEST_F(RecordEditorTest, HolidayAddRefusesBadDatesTakenAndUnwritableDescriptions) {
    Write("Holiday.csv", kHolidays);
    struct Case {
        const char *year, *month, *day, *description;
        const char* alert;  // nullptr: none
        bool added;
    };
    // Every refused case spoils a single field, so its alert can be tied to that field. Year 0 is
    // refused when typed although the file uses it, an empty description is dropped silently, and
    // "new year" collides with "New Year" because case is ignored.
    const Case cases[] = {
        {"2015", "13", "1", "A", kInvalid, false},
        {"2015", "0", "1", "A", kInvalid, false},
        {"2015", "2", "0", "A", kInvalid, false},
        {"2015", "2", "32", "A", kInvalid, false},
        {"0", "2", "1", "A", kInvalid, false},
        {"", "2", "1", "A", kInvalid, false},
        {"2015", "2", "1", "", nullptr, false},
        {"2015", "2", "1", "new year", "0x1bf500kCalendarSetDialogDataExistSameNameMsgKey", false},
        {"2015", "2", "1", "Lunar, new year", kInvalid, false},
        {"2015", "2", "1", "Two\nlines", kInvalid, false},
        {"2015", "2", "1", "Thai \u0E01", kInvalid, false},
        {"2015", "2", "31", "Odd day", nullptr, true},  // the day is not held against the month
    };
    RunHolidays([&](DialogScript& d) {
        TreeScript list(d.Widget(kHolidayListWidgetID));
        // Starts at the file's three rows and carries on from case to case, since an accepted
        // record stays in the list. The refused cases keep it at 3 and "Odd day" makes it 4.
        int32 rows = 3;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.year) + "-" + c.month + "-" + c.day + " " + c.description);
            TypeDate(d, c.year, c.month, c.day);
            d.Type(kRecordDescriptionWidgetID, PMString(c.description));
            d.Press(kHolidayAddWidgetID);
            // The null check is needed because building a std::string from a null pointer is
            // undefined. A null alert means the recorder must be empty, not that alerts go
            // unchecked.
            EXPECT_EQ(AlertKeys(), c.alert ? std::vector<std::string>{c.alert} : std::vector<std::string>{});
            rows += c.added ? 1 : 0;
            EXPECT_EQ(list.RowCount(), rows);
            EXPECT_EQ(d.Text(kRecordDescriptionWidgetID), PMString(c.description));  // the fields keep their texts
        }
        EXPECT_EQ(U8(list.Text(3, kHolidayRowDateWidgetID)), "2015-2-31");
        d.OK();
    });
    // The typed year 2015 is not stored: the new row gets year 0 like the others. Its colour is 1
    // because the kind was never moved from entry 0.
    EXPECT_EQ(Read("Holiday.csv"), std::string(kHolidaysRewritten) + "0,2,31,1,Odd day\r\n");
}

// Deletes act on the selected rows by their place: a row whose description
// another row shares is the one removed, and every selected row goes.
TEST_F(RecordEditorTest, HolidayDeleteRemovesTheSelectedRowsThenAddAppends) {
    // The two "Twin" rows differ only in date, so the dates left in the list show which one was
    // removed.
    Write("Holiday.csv",
          "YEAR,MONTH,DAY,COLOR,DESCRIPTION\r\n0,1,1,1,Twin\r\n0,2,2,1,Middle\r\n0,3,3,1,Twin\r\n0,4,4,0,Last\r\n");
    RunHolidays([](DialogScript& d) {
        TreeScript list(d.Widget(kHolidayListWidgetID));
        // The answer has to be queued before the press, because the question is asked while the
        // press is being handled.
        ScriptedUser::QueueAlert(1);  // Yes, with nothing selected
        d.Press(kHolidayDeleteWidgetID);
        // Ends the script here if no alert was recorded, rather than indexing an empty list on the
        // next line. The button and icon are read before AlertKeys clears the record.
        ASSERT_EQ(HostRecorder::Alerts().size(), 1u);
        EXPECT_EQ(HostRecorder::Alerts()[0].button1, PMString("Yes"));
        EXPECT_EQ(HostRecorder::Alerts()[0].icon, 2);
        EXPECT_EQ(AlertKeys(), (std::vector<std::string>{"0x1bf500kCalendarSetDialogDataDeleteMsgKey"}));
        EXPECT_EQ(list.RowCount(), 4);

        list.SelectRows({2});
        ScriptedUser::QueueAlert(2);  // No
        d.Press(kHolidayDeleteWidgetID);
        EXPECT_EQ(list.RowCount(), 4);
        // Nothing is selected again after the No, so this press also checks that a declined delete
        // keeps the selection.
        ScriptedUser::QueueAlert(1);
        d.Press(kHolidayDeleteWidgetID);
        EXPECT_EQ(Rows(list, kHolidayRow),
                  (std::vector<std::string>{"2015-1-1|Twin", "2015-2-2|Middle", "2015-4-4|Last"}));

        // Both places refer to the list as it stands before the delete. If row 0 were taken out
        // first, "Last" would move from 2 to 1 and a stored index of 2 would miss it.
        list.SelectRows({0, 2});
        ScriptedUser::QueueAlert(1);
        d.Press(kHolidayDeleteWidgetID);
        EXPECT_EQ(Rows(list, kHolidayRow), (std::vector<std::string>{"2015-2-2|Middle"}));

        TypeDate(d, "2015", "6", "6");
        d.Type(kRecordDescriptionWidgetID, PMString("New"));
        // Entry 1 must reach the file as colour 0, the fourth value of the "New" row checked at
        // the end.
        d.Pick(kHolidayKindWidgetID, 1);
        d.Press(kHolidayAddWidgetID);
        EXPECT_EQ(Rows(list, kHolidayRow), (std::vector<std::string>{"2015-2-2|Middle", "2015-6-6|New"}));
        d.OK();
    });
    EXPECT_EQ(Read("Holiday.csv"), "YEAR,MONTH,DAY,COLOR,DESCRIPTION\r\n0,2,2,1,Middle\r\n0,6,6,0,New\r\n");
}

// Cancel writes nothing, whatever was changed, and leaves the table empty;
// a missing file is an empty table.
TEST_F(RecordEditorTest, HolidayCancelKeepsTheFileAsItWasAndOKMakesAMissingOne) {
    Write("Holiday.csv", kHolidays);
    RunHolidays([](DialogScript& d) {
        TreeScript list(d.Widget(kHolidayListWidgetID));
        list.SelectRows({0, 1, 2});
        ScriptedUser::QueueAlert(1);
        d.Press(kHolidayDeleteWidgetID);
        EXPECT_EQ(list.RowCount(), 0);
        d.Cancel();
    });
    // Compared with the original bytes, not the rewritten ones: a save that changed no record
    // would still turn 2013 into 0 and be noticed here.
    EXPECT_EQ(Read("Holiday.csv"), kHolidays);
    EXPECT_TRUE(gGlobalCalendar.GetHolidayTable().empty());

    // Without a file: additions are dropped and no file is made.
    FileUtils::DeleteFile(fTemp.File("Holiday.csv"));
    RunHolidays([](DialogScript& d) {
        TypeDate(d, "2015", "3", "1");
        d.Type(kRecordDescriptionWidgetID, PMString("Spring"));
        d.Press(kHolidayAddWidgetID);
        EXPECT_EQ(TreeScript(d.Widget(kHolidayListWidgetID)).RowCount(), 1);
        d.Cancel();
    });
    EXPECT_FALSE(FileUtils::DoesFileExist(fTemp.File("Holiday.csv")));
    EXPECT_TRUE(gGlobalCalendar.GetHolidayTable().empty());

    // A missing file is no error: OK makes it.
    HostRecorder::Alerts().clear();
    // Repeats the steps of the cancelled run but ends with OK, so the closing button alone decides
    // whether the file comes into being.
    RunHolidays([](DialogScript& d) {
        TypeDate(d, "2015", "3", "1");
        d.Type(kRecordDescriptionWidgetID, PMString("Spring"));
        d.Press(kHolidayAddWidgetID);
        d.OK();
    });
    EXPECT_EQ(Read("Holiday.csv"), "YEAR,MONTH,DAY,COLOR,DESCRIPTION\r\n0,3,1,1,Spring\r\n");
    EXPECT_TRUE(AlertKeys().empty());
}

// The change lands on the selected row, month and day alike; the row shows
// it and OK writes it, Cancel drops it.
TEST_F(RecordEditorTest, SolarTermChangeSetsTheSelectedTermsDate) {
    Write("SolarTerm.csv", kSolarTerms);
    RunSolarTerms([](DialogScript& d) {
        TreeScript list(d.Widget(kSolarTermListWidgetID));
        EXPECT_EQ(Rows(list, kSolarRow),
                  (std::vector<std::string>{"Ipchun|Start of spring|Spring|2015-2-4", "ipchun||Copy|2015-2-5",
                                            "Usu|Rain water|Spring|2015-2-19"}));
        // Row 1 is the one whose first name matches row 0 apart from case. The later check of all
        // three rows proves that the change went to the selected place and not to the first
        // matching name.
        list.SelectRows({1});
        EXPECT_EQ(d.Text(kRecordDescriptionWidgetID), PMString("ipchun,  : Copy"));
        EXPECT_EQ(d.Text(kRecordDayWidgetID), PMString("5"));
        // Only the day is out of range, yet the whole change must be refused: the row still reads
        // 2015-2-5 afterwards.
        TypeDate(d, "2015", "2", "32");
        d.Press(kSolarTermChangeWidgetID);
        EXPECT_EQ(AlertKeys(), (std::vector<std::string>{kInvalid}));
        EXPECT_EQ(U8(list.Text(1, kSolarTermRowDateWidgetID)), "2015-2-5");
        // Selecting again keeps this step independent of what the refused change did to the
        // selection.
        list.SelectRows({1});
        TypeDate(d, "2015", "3", "6");
        d.Press(kSolarTermChangeWidgetID);
        EXPECT_TRUE(AlertKeys().empty());
        EXPECT_EQ(Rows(list, kSolarRow),
                  (std::vector<std::string>{"Ipchun|Start of spring|Spring|2015-2-4", "ipchun||Copy|2015-3-6",
                                            "Usu|Rain water|Spring|2015-2-19"}));
        d.OK();
    });
    // Builds the expected file from the original by swapping the 8 characters "Copy,2,5" for
    // "Copy,3,6". Every other byte, including the empty second name, has to come back untouched.
    std::string changed = kSolarTerms;
    changed.replace(changed.find("Copy,2,5"), 8, "Copy,3,6");
    EXPECT_EQ(Read("SolarTerm.csv"), changed);
    EXPECT_TRUE(gGlobalCalendar.GetSolarTermTable().empty());

    RunSolarTerms([](DialogScript& d) {
        TreeScript list(d.Widget(kSolarTermListWidgetID));
        list.SelectRows({0});
        TypeDate(d, "2015", "2", "9");
        d.Press(kSolarTermChangeWidgetID);
        EXPECT_EQ(U8(list.Text(0, kSolarTermRowDateWidgetID)), "2015-2-9");
        d.Cancel();
    });
    // Still holds the 3,6 saved by the first run and nothing of the cancelled 2,9.
    EXPECT_EQ(Read("SolarTerm.csv"), changed);
    EXPECT_TRUE(gGlobalCalendar.GetSolarTermTable().empty());
}

// The paper-size editor opens on the wizard's start record and works on a
// copy of the table; OK makes the copy the table and the file.
TEST_F(RecordEditorTest, PaperSizesDeleteAddAndOKReplaceTableAndFile) {
    Write("CustomPaperSize.csv", kPaperSizes);
    // Has to follow the write above, since it fills the table from that file.
    gGlobalCalendar.LoadCustomPaperSizes();
    const bool16 cancelled = RunPaperSizes([this](DialogScript& d) {
        EXPECT_EQ(d.Text(kPaperSizeNameWidgetID), PMString(""));
        EXPECT_EQ(d.Text(kPaperSizeWidthWidgetID), PMString("100"));
        EXPECT_EQ(d.Text(kPaperSizeHeightWidgetID), PMString("100"));
        TreeScript list(d.Widget(kPaperSizeListWidgetID));
        EXPECT_EQ(Rows(list, kPaperRow), (std::vector<std::string>{"A3|297 X 420", "A4|210 X 297", "B5|182 X 257"}));
        // A click goes through the row's own handler to the host's, which
        // selects the row; the selection fills the fields.
        list.Click(1);
        EXPECT_EQ(SelectedRows(list.Selected()), (std::vector<int32>{1}));
        EXPECT_EQ(d.Text(kPaperSizeNameWidgetID), PMString("A4"));
        EXPECT_EQ(d.Text(kPaperSizeWidthWidgetID), PMString("210"));

        struct Case {
            const char *name, *width, *height, *alert;
        };
        const char* kUnusable = "0x1bf500kCalendarWizardCustomPaperSizeInvalidMsgKey";
        // Text and number checks come before the usability check. "1e9" already fails as a number
        // and gets the general alert, while 99999999 is a proper number and only then turns out
        // unusable, so it gets the other message. A missing name or width is ignored without an
        // alert.
        const Case refused[] = {
            {"", "100", "100", nullptr},
            {"X", "", "100", nullptr},
            {"a3", "100", "100", "0x1bf500kCalendarWizardCustomPaperSizeExistSameNameMsgKey"},
            {"X", "abc", "100", kInvalid},
            {"X", "100", "0", kInvalid},
            {"X", "-5", "100", kInvalid},
            {"X", "1e9", "297", kInvalid},
            {"X, wide", "100", "100", kInvalid},
            // sizes the calendar builder refuses: no room inside the page
            // margins, or larger than a document keeps
            {"X", "1", "1", kUnusable},
            {"X", "100", "25.4", kUnusable},
            {"X", "99999999", "297", kUnusable},
        };
        for (const Case& c : refused) {
            // The std::string in the middle is what makes the joining work, since two character
            // pointers cannot be added.
            SCOPED_TRACE(c.name + std::string(" ") + c.width + " " + c.height);
            d.Type(kPaperSizeNameWidgetID, PMString(c.name));
            d.Type(kPaperSizeWidthWidgetID, PMString(c.width));
            d.Type(kPaperSizeHeightWidgetID, PMString(c.height));
            d.Press(kPaperSizeAddWidgetID);
            EXPECT_EQ(AlertKeys(), c.alert ? std::vector<std::string>{c.alert} : std::vector<std::string>{});
            EXPECT_EQ(list.RowCount(), 3);
        }
        // Removes A3 and then adds a size, so the checks after OK can see both kinds of change
        // arrive together.
        list.SelectRows({0});
        ScriptedUser::QueueAlert(1);
        d.Press(kPaperSizeDeleteWidgetID);
        EXPECT_EQ(AlertKeys(), (std::vector<std::string>{"0x1bf500kCalendarWizardCustomPaperSizeDeleteMsgKey"}));
        d.Type(kPaperSizeNameWidgetID, PMString("Poster"));
        // A fractional size must keep its decimals in the list, the table and the file.
        d.Type(kPaperSizeWidthWidgetID, PMString("500.5"));
        d.Type(kPaperSizeHeightWidgetID, PMString("700"));
        d.Press(kPaperSizeAddWidgetID);
        EXPECT_EQ(Rows(list, kPaperRow),
                  (std::vector<std::string>{"A4|210 X 297", "B5|182 X 257", "Poster|500.5 X 700"}));
        // Nothing reaches the table or the file before OK.
        EXPECT_EQ(PaperTable(gGlobalCalendar.GetPaperSizeTable()).size(), 3u);
        EXPECT_EQ(Read("CustomPaperSize.csv"), kPaperSizes);
        d.OK();
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(Read("CustomPaperSize.csv"), "NAME,WIDTH,HEIGHT\r\nA4,210,297\r\nB5,182,257\r\nPoster,500.5,700\r\n");
    EXPECT_EQ(PaperTable(gGlobalCalendar.GetPaperSizeTable()),
              (std::vector<std::string>{"A4 210x297", "B5 182x257", "Poster 500.5x700"}));
    // The working copy is dropped once the dialog closes, so the next run starts from the table
    // and not from old edits.
    EXPECT_TRUE(gGlobalCalendar.GetPaperSizeEditList().empty());

    // Every size deleted: the file keeps its header only.
    RunPaperSizes([](DialogScript& d) {
        // The rows are selected out of order to show that the delete does not rely on the order of
        // selection.
        TreeScript(d.Widget(kPaperSizeListWidgetID)).SelectRows({2, 0, 1});
        ScriptedUser::QueueAlert(1);
        d.Press(kPaperSizeDeleteWidgetID);
        EXPECT_EQ(TreeScript(d.Widget(kPaperSizeListWidgetID)).RowCount(), 0);
        d.OK();
    });
    EXPECT_EQ(Read("CustomPaperSize.csv"), "NAME,WIDTH,HEIGHT\r\n");
    EXPECT_TRUE(gGlobalCalendar.GetPaperSizeTable().empty());
}

TEST_F(RecordEditorTest, PaperSizeCancelLeavesTableAndFile) {
    Write("CustomPaperSize.csv", kPaperSizes);
    gGlobalCalendar.LoadCustomPaperSizes();
    const bool16 cancelled = RunPaperSizes([](DialogScript& d) {
        // Only the name is typed: the width and height are the 100 by 100 of the start record,
        // which is enough for Add to accept the row.
        d.Type(kPaperSizeNameWidgetID, PMString("Poster"));
        d.Press(kPaperSizeAddWidgetID);
        EXPECT_EQ(TreeScript(d.Widget(kPaperSizeListWidgetID)).RowCount(), 4);
        d.Cancel();
    });
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(Read("CustomPaperSize.csv"), kPaperSizes);
    EXPECT_EQ(PaperTable(gGlobalCalendar.GetPaperSizeTable()).size(), 3u);
    EXPECT_TRUE(gGlobalCalendar.GetPaperSizeEditList().empty());
}

// For every editor: a file that is there but cannot be read is never
// replaced, and a file that cannot be replaced keeps its bytes. Either way
// the user is told and the dialog closes.
TEST_F(RecordEditorTest, UnreadableOrUnwritableFilesKeepTheirBytes) {
    // Describes one editor for the shared loop: the file it owns, the bytes to put there, how to
    // open it and an edit it would accept. The run function is handed the fixture because the
    // lambdas in the table capture nothing.
    struct Editor {
        const char* name;
        const char* file;
        const char* bytes;
        std::function<void(RecordEditorTest&, ScriptedUser::DialogAction)> run;
        std::function<void(DialogScript&)> change;
    };
    const std::vector<Editor> editors = {
        {"holidays", "Holiday.csv", kHolidays, [](RecordEditorTest& t, auto s) { t.RunHolidays(s); },
         [](DialogScript& d) {
             TypeDate(d, "2015", "3", "1");
             d.Type(kRecordDescriptionWidgetID, PMString("Spring"));
             d.Press(kHolidayAddWidgetID);
         }},
        {"solar terms", "SolarTerm.csv", kSolarTerms, [](RecordEditorTest& t, auto s) { t.RunSolarTerms(s); },
         [](DialogScript& d) {
             TreeScript list(d.Widget(kSolarTermListWidgetID));
             // An unreadable file gives an empty list with no row to select, so the script goes
             // straight on to OK.
             if (list.RowCount() == 0) return;  // the file could not be read
             list.SelectRows({0});
             // Only the day is typed; selecting the row has already filled the year and month.
             d.Type(kRecordDayWidgetID, PMString("7"));
             d.Press(kSolarTermChangeWidgetID);
         }},
        {"paper sizes", "CustomPaperSize.csv", kPaperSizes, [](RecordEditorTest& t, auto s) { t.RunPaperSizes(s); },
         [](DialogScript& d) {
             d.Type(kPaperSizeNameWidgetID, PMString("Poster"));
             d.Press(kPaperSizeAddWidgetID);
         }},
    };
    // Loaded before the loop because the paper size table is checked on every pass, also while the
    // holiday and solar-term editors run.
    Write("CustomPaperSize.csv", kPaperSizes);
    gGlobalCalendar.LoadCustomPaperSizes();
    for (const Editor& e : editors) {
        SCOPED_TRACE(e.name);
        Write(e.file, e.bytes);
        for (const bool unreadable : {true, false}) {
            SCOPED_TRACE(unreadable ? "unreadable" : "unwritable");
            // Exactly one of the two failures is on in each pass, so the alert that follows can be
            // traced to it.
            FileSwitches().failReadCreate = unreadable;
            FileSwitches().failReplace = !unreadable;
            bool closed = false;
            e.run(*this, [&](DialogScript& d) {
                e.change(d);
                d.OK();
                // Noted inside the script because the dialog can be asked only there. If the
                // script never ran, the flag would stay false and the test would fail.
                closed = !d.IsOpen();
            });
            // Turned off before the checks, so that they look at the file with both failures gone.
            ResetFileSwitches();
            EXPECT_TRUE(closed);
            EXPECT_EQ(Read(e.file), e.bytes);
            // Exactly one alert is allowed. After a failed read, OK must neither write nor
            // complain a second time. After a failed write, the added "Poster" must not be left in
            // the paper size table compared below.
            EXPECT_EQ(AlertKeys(), (std::vector<std::string>{unreadable ? "0x1bf500kCalendarFileReadFailedKey"
                                                                        : "0x1bf500kCalendarFileWriteFailedKey"}));
            // The wizard reads the paper sizes from the table: it holds what
            // the file holds.
            EXPECT_EQ(PaperTable(gGlobalCalendar.GetPaperSizeTable()),
                      (std::vector<std::string>{"A3 297x420", "A4 210x297", "B5 182x257"}));
        }
    }
    EXPECT_TRUE(gGlobalCalendar.GetHolidayTable().empty());
    EXPECT_TRUE(gGlobalCalendar.GetSolarTermTable().empty());
}

}  // namespace
