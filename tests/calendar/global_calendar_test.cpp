// The global calendar data: paths and "calendar.pref", the table loaders,
// font style set selection and today's year.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CodePage.h"
#include "FileSwitches.h"
#include "FileUtils.h"
#include "GlobalCalendar.h"
#include "HostRecorder.h"
#include "JsonQueryReader.h"
#include "TempFolder.h"
#include "TestTexts.h"
#include "WindowsShim.h"

namespace {

// The whole file as bytes: tab indents, numbers in quotes, CRLF line ends and one blank line at
// the end. Tests compare it byte for byte, so a change in the writer's layout shows here.
const char kZeroPref[] =
    "{\r\n"
    "\t\"kSelectedCalendarMainFontStyleIndex\":\"0\",\r\n"
    "\t\"kSelectedCalendarMiniFontStyleIndex\":\"0\",\r\n"
    "\t\"kSelectedCalendarBigMiniFontStyleIndex\":\"0\",\r\n"
    "\t\"kSelectedCalendarLineFontStyleIndex\":\"0\",\r\n"
    "\t\"kSelectedCalendarLineLayoutPositionIndex\":\"0\",\r\n"
    "\t\"kSelectedPaperSizeIndex\":\"0\",\r\n"
    "\t\"kSelectedFormTypeIndex\":\"0\"\r\n"
    "}\r\n"
    "\r\n";

// Seven indexes in the order of the members in the file: main, mini, big mini and line set, line
// layout position, paper size, form type. Values, SetValues and the expected lists rely on that
// order.
struct PrefValues {
    int32 v[7];
};

PrefValues Values(CalendarPref& p) {
    return {{p.GetMainSetIndex(), p.GetMiniSetIndex(), p.GetBigMiniSetIndex(), p.GetLineSetIndex(),
             p.GetLineLayoutPositionIndex(), p.GetPaperSizeIndex(), p.GetFormTypeIndex()}};
}

void SetValues(CalendarPref& p, const PrefValues& values) {
    p.SetMainSetIndex(values.v[0]);
    p.SetMiniSetIndex(values.v[1]);
    p.SetBigMiniSetIndex(values.v[2]);
    p.SetLineSetIndex(values.v[3]);
    p.SetLineLayoutPositionIndex(values.v[4]);
    p.SetPaperSizeIndex(values.v[5]);
    p.SetFormTypeIndex(values.v[6]);
}

// A vector can be compared and printed by EXPECT_EQ; the plain struct has no comparison.
std::vector<int32> AsVector(const PrefValues& values) { return std::vector<int32>(values.v, values.v + 7); }

class GlobalCalendarTest : public ::testing::Test {
protected:
    // The clock stands in 2014, so records without a year of their own are dated 2015. The data
    // files are not set up here: tests call InitDataFiles themselves, one of them after writing a
    // file that it has to find.
    void SetUp() override {
        ResetFileSwitches();
        HostRecorder::Reset();
        HostClock::Set(2014, 6, 15);
        fCalendar.SetDataFolder(PMString(fTemp.Path()));
    }
    // The switches and the clock are shared between tests, so a changed one would reach the next
    // test.
    void TearDown() override {
        ResetFileSwitches();
        HostClock::Reset();
    }
    // Binary mode keeps the line ends as given. The name is added straight to the path, which ends
    // in a separator.
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream out(fTemp.Path() + name, std::ios::binary);
        out << bytes;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(fTemp.Path() + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names in the data folder: no temporary file of a rewrite stays.
    std::vector<std::string> Entries() {
        K2Vector<PMString> names;
        FileUtils::GetFolderEntries(IDFile(fTemp.Path()), names);
        std::vector<std::string> out;
        for (const PMString& n : names)
            if (n != PMString(".") && n != PMString("..")) out.push_back(n.GetUTF8String());
        return out;
    }

    TempFolder fTemp;
    GlobalCalendar fCalendar;
};

TEST_F(GlobalCalendarTest, FirstAttachWritesDefaultPrefsAndBuildsThePaths) {
    // Seven different values other than 0, so that the zeros below show that a missing file resets
    // the preferences in memory too.
    SetValues(fCalendar.GetPref(), {{1, 2, 3, 4, 5, 6, 7}});
    fCalendar.InitDataFiles();
    EXPECT_EQ(AsVector(Values(fCalendar.GetPref())), std::vector<int32>(7, 0));
    EXPECT_EQ(Read("calendar.pref"), kZeroPref);
    EXPECT_TRUE(FileUtils::IsDirectory(fTemp.File("FontStyles")));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"FontStyles", "calendar.pref"}));

    const std::string dir = fTemp.Path();
    EXPECT_EQ(fCalendar.GetDataFolder().GetUTF8String(), dir);
    // The folder text ends in a backslash, while the path of a file in it is given with a forward
    // slash.
    EXPECT_EQ(fCalendar.GetFontStyleFolder().GetUTF8String(), dir + "FontStyles\\");
    EXPECT_EQ(fCalendar.GetHolidayFile().GetPath(), dir + "Holiday.csv");
    EXPECT_EQ(fCalendar.GetLunarFile().GetPath(), dir + "Lunar.csv");
    EXPECT_EQ(fCalendar.GetSolarTermFile().GetPath(), dir + "SolarTerm.csv");
    EXPECT_EQ(fCalendar.GetCustomPaperSizeFile().GetPath(), dir + "CustomPaperSize.csv");
    EXPECT_EQ(fCalendar.GetFontStyleIndexFile().GetPath(), dir + "FontStyles/fontstyles.csv");
    // Tables that are not loaded at attach stay empty.
    EXPECT_TRUE(fCalendar.GetHolidayTable().empty());
    EXPECT_TRUE(fCalendar.GetLunarTable().empty());
    EXPECT_TRUE(HostRecorder::ProgressBars().empty());
}

TEST_F(GlobalCalendarTest, PrefFileIsStandardJsonAndReadsBackAsWritten) {
    fCalendar.InitDataFiles();
    // Different numbers, one with three digits and one negative, would show two swapped members, a
    // cut text or a lost sign.
    const PrefValues written = {{1, 2, 3, 4, 15, 160, -7}};
    SetValues(fCalendar.GetPref(), written);
    ASSERT_EQ(fCalendar.WritePrefFile(), kSuccess);
    const std::string bytes = Read("calendar.pref");
    EXPECT_EQ(bytes,
              "{\r\n"
              "\t\"kSelectedCalendarMainFontStyleIndex\":\"1\",\r\n"
              "\t\"kSelectedCalendarMiniFontStyleIndex\":\"2\",\r\n"
              "\t\"kSelectedCalendarBigMiniFontStyleIndex\":\"3\",\r\n"
              "\t\"kSelectedCalendarLineFontStyleIndex\":\"4\",\r\n"
              "\t\"kSelectedCalendarLineLayoutPositionIndex\":\"15\",\r\n"
              "\t\"kSelectedPaperSizeIndex\":\"160\",\r\n"
              "\t\"kSelectedFormTypeIndex\":\"-7\"\r\n"
              "}\r\n"
              "\r\n");
    nlohmann::json json = nlohmann::json::parse(bytes);
    EXPECT_EQ(json.size(), 7u);
    EXPECT_EQ(json["kSelectedPaperSizeIndex"], "160");
    char answer[100];
    // The return value is the length of the answer, 3 for "160".
    EXPECT_EQ(JsonQueryRead(bytes.c_str(), "{'kSelectedPaperSizeIndex'", answer, 100, nil), 3);
    EXPECT_STREQ(answer, "160");

    GlobalCalendar again;  // a second attach reads the file
    again.SetDataFolder(PMString(fTemp.Path()));
    again.InitDataFiles();
    EXPECT_EQ(AsVector(Values(again.GetPref())), AsVector(written));
    // An attach that finds a file reads it and has to leave it byte for byte the same.
    EXPECT_EQ(Read("calendar.pref"), bytes);
}

TEST_F(GlobalCalendarTest, DamagedPrefReadsZeroForWhatItCannotGive) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int32> values;
    };
    // What can be read counts even if the text breaks off later: "3" for the paper size stays and
    // the other six become 0. A number without quotes is taken, a text that is no number gives 0,
    // and an empty file changes nothing.
    const Case cases[] = {
        {"broken after a member", "{\"kSelectedPaperSizeIndex\":\"3\", oops", {0, 0, 0, 0, 0, 3, 0}},
        {"numbers and non-numbers",
         "{\"kSelectedFormTypeIndex\": 4, \"kSelectedCalendarMainFontStyleIndex\":\"x\"}",
         {0, 0, 0, 0, 0, 0, 4}},
        {"not JSON", "garbage", {0, 0, 0, 0, 0, 0, 0}},
        {"empty file: unchanged", "", {9, 9, 9, 9, 9, 9, 9}},
    };
    fCalendar.InitDataFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The 9s tell a member set to 0 from one that was left alone.
        SetValues(fCalendar.GetPref(), {{9, 9, 9, 9, 9, 9, 9}});
        Write("calendar.pref", c.text);
        fCalendar.ReadPrefFile();
        EXPECT_EQ(AsVector(Values(fCalendar.GetPref())), c.values);
    }
    FileSwitches().failReadLazyCreate = true;  // unreadable: unchanged
    fCalendar.ReadPrefFile();
    EXPECT_EQ(AsVector(Values(fCalendar.GetPref())), std::vector<int32>(7, 9));
}

TEST_F(GlobalCalendarTest, FailedPrefWriteKeepsTheOldFileAndReportsIt) {
    struct Case {
        const char* what;
        void (*arrange)();
    };
    // Each lambda captures nothing, so it fits the plain function pointer; it arms one failure at
    // a different stage of the write: opening, writing after 40 bytes, replacing the old file.
    const Case cases[] = {
        {"stream cannot be made", [] { FileSwitches().failWriteCreate = true; }},
        {"write fails mid-way", [] { FileSwitches().failAfterBytes = 40; }},
        {"rename fails", [] { FileSwitches().failReplace = true; }},
    };
    fCalendar.InitDataFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Memory now differs from the file, so the zeros read back below prove that the old file
        // survived.
        SetValues(fCalendar.GetPref(), {{1, 1, 1, 1, 1, 1, 1}});
        EXPECT_EQ(fCalendar.WritePrefFile(), kFailure);
        // The switches are cleared before the file is read back, so that an armed failure touches
        // the write alone.
        ResetFileSwitches();
        EXPECT_EQ(Read("calendar.pref"), kZeroPref);
        EXPECT_EQ(Entries(), (std::vector<std::string>{"FontStyles", "calendar.pref"}));
    }

    // The default file: nothing is made and the preferences stay.
    GlobalCalendar fresh;
    TempFolder empty;
    fresh.SetDataFolder(PMString(empty.Path()));
    // Unlike a successful first attach, which sets the preferences to 0, a failed one has to keep
    // the 5s.
    SetValues(fresh.GetPref(), {{5, 5, 5, 5, 5, 5, 5}});
    FileSwitches().failWriteCreate = true;
    fresh.InitDataFiles();
    EXPECT_EQ(fresh.WriteDefaultPrefFile(), kFailure);
    EXPECT_EQ(AsVector(Values(fresh.GetPref())), std::vector<int32>(7, 5));
    EXPECT_FALSE(FileUtils::DoesFileExist(empty.File("calendar.pref")));
}

TEST_F(GlobalCalendarTest, FontStyleSetsAreInNameOrderAndStayInsideTheirFolder) {
    fCalendar.InitDataFiles();
    // The first of two rows with the same key wins, so Alpha keeps alpha.csv. File names that hold
    // a separator or are just ".." are dropped, as they would lead out of the folder or into a
    // subfolder.
    Write("FontStyles/fontstyles.csv",
          "KEY,FILENAME\r\n"
          "Zeta,zeta.csv\r\n"
          "Alpha,alpha.csv\r\n"
          "Alpha,second.csv\r\n"
          "Escape,..\\x.csv\r\n"
          "Slash,sub/y.csv\r\n"
          "Parent,..\r\n"
          "Dots,v1..csv\r\n");  // dots inside a name leave nothing
    fCalendar.LoadFontStyleSets();
    const CalendarFontStyleSetTable expected = {{PMString("Alpha"), PMString("alpha.csv")},
                                                {PMString("Dots"), PMString("v1..csv")},
                                                {PMString("Zeta"), PMString("zeta.csv")}};
    EXPECT_EQ(fCalendar.GetFontStyleSetTable(), expected);

    const std::string folder = fTemp.Path() + "FontStyles/";
    // An index is the place in key order, not in the file: 0 is Alpha, 1 Dots and 2 Zeta, although
    // Zeta comes first in the file.
    fCalendar.SelectFontStyleSet(0);
    EXPECT_EQ(fCalendar.GetSelectedFontStyleFile().GetPath(), folder + "alpha.csv");
    EXPECT_EQ(fCalendar.GetPref().GetMainSetIndex(), 0);
    fCalendar.SelectFontStyleSet(2);
    EXPECT_EQ(fCalendar.GetSelectedFontStyleFile().GetPath(), folder + "zeta.csv");
    EXPECT_EQ(fCalendar.GetPref().GetMainSetIndex(), 2);
    // With three sets, 3 is one past the end; an index out of range changes neither the chosen
    // file nor the preference.
    for (int32 outside : {3, -1}) {
        fCalendar.SelectFontStyleSet(outside);
        EXPECT_EQ(fCalendar.GetSelectedFontStyleFile().GetPath(), folder + "zeta.csv");
        EXPECT_EQ(fCalendar.GetPref().GetMainSetIndex(), 2);
    }
    EXPECT_EQ(Read("calendar.pref"), kZeroPref);  // selecting writes nothing

    // A missing index file keeps the table.
    FileUtils::DeleteFile(fTemp.File("FontStyles/fontstyles.csv"));
    fCalendar.LoadFontStyleSets();
    EXPECT_EQ(fCalendar.GetFontStyleSetTable(), expected);
}

TEST_F(GlobalCalendarTest, HolidaysAreDatedNextYearWhenTheFileGivesNoYear) {
    fCalendar.InitDataFiles();
    // The year 0 and the negative year both become 2015, the year after the set clock. The
    // unquoted comma splits the second description, so its first part is kept. The last row ends
    // after the day: its colour becomes 0 and its description "####".
    Write("Holiday.csv",
          "YEAR,MONTH,DAY,COLOR,DESCRIPTION\r\n"
          "0,1,1,1," +
              Ansi("신정") +
              "\r\n"
              "2013,3,1,1,Independence, Movement Day\r\n"
              "-3,5,5\r\n");
    // Loading twice has to replace the records, not add to them: three rows still give three
    // entries.
    for (int load = 0; load < 2; ++load)
        fCalendar.LoadHolidays();
    // Stays bound through the later loads, so these have to refill the same table object.
    CalendarHolidayTable& table = fCalendar.GetHolidayTable();
    ASSERT_EQ(table.size(), 3u);
    struct Row {
        int32 year, month, day, color;
        const char* description;
    };
    const Row rows[] = {{2015, 1, 1, 1, "신정"}, {2013, 3, 1, 1, "Independence"}, {2015, 5, 5, 0, "####"}};
    for (int32 key = 0; key < 3; ++key) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(table.count(key));
        const CalendarHolidaySet* h = table[key];
        EXPECT_EQ(h->GetYear(), rows[key].year);
        EXPECT_EQ(h->GetMonth(), rows[key].month);
        EXPECT_EQ(h->GetDay(), rows[key].day);
        EXPECT_EQ(h->GetColor(), rows[key].color);
        EXPECT_EQ(h->GetDescription().GetUTF8String(), rows[key].description);
    }

    // A missing or unreadable file keeps the table.
    FileSwitches().readNeverAtEnd = true;
    fCalendar.LoadHolidays();
    EXPECT_EQ(table.size(), 3u);
    ResetFileSwitches();
    FileUtils::DeleteFile(fTemp.File("Holiday.csv"));
    fCalendar.LoadHolidays();
    EXPECT_EQ(table.size(), 3u);

    // Columns the file lacks keep the record's defaults.
    Write("Holiday.csv", "YEAR,MONTH,DAY\r\n2016,2,3\r\n");
    // Here the header itself has no description column, so the text stays empty; "####" above came
    // from a row shorter than its header.
    fCalendar.LoadHolidays();
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0]->GetYear(), 2016);
    EXPECT_EQ(table[0]->GetDescription().GetUTF8String(), "");

    fCalendar.ClearHolidays();
    EXPECT_TRUE(table.empty());
    fCalendar.ClearHolidays();
    EXPECT_TRUE(table.empty());
}

TEST_F(GlobalCalendarTest, SolarTermsAndPaperSizes) {
    // Both files are written before InitDataFiles because attaching loads the paper sizes; the
    // solar terms wait for their own load call.
    Write("SolarTerm.csv", "SOLAR_TERM_NAME1,SOLAR_TERM_NAME2,SOLAR_TERM,SOLAR_MONTH,SOLAR_DAY\r\n" + Ansi("입춘") +
                               ",Ipchun,T1,2,4\r\n"
                               "Usu,Rain,T2,x,19\r\n");
    Write("CustomPaperSize.csv", "NAME,WIDTH,HEIGHT\r\nA4,210,297\r\nPoster,500.5,700mm\r\n");
    fCalendar.InitDataFiles();  // loads the paper sizes

    CalendarPaperSizeTable& sizes = fCalendar.GetPaperSizeTable();
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[1]->GetName().GetUTF8String(), "Poster");
    // Width and height are kept as texts, so "500.5" and "700mm" come back unchanged.
    EXPECT_EQ(sizes[1]->GetWidth().GetUTF8String(), "500.5");
    EXPECT_EQ(sizes[1]->GetHeight().GetUTF8String(), "700mm");
    EXPECT_EQ(sizes[0]->GetFlag(), 1);
    fCalendar.ClearCustomPaperSizes();
    EXPECT_TRUE(sizes.empty());
    // The edit list is a table of its own beside the loaded sizes and has its own clear.
    fCalendar.GetPaperSizeEditList()[0] = new CalendarCustomPaperSize;
    fCalendar.ClearPaperSizeEditList();
    EXPECT_TRUE(fCalendar.GetPaperSizeEditList().empty());

    fCalendar.LoadSolarTerms();
    CalendarSolarTermTable& terms = fCalendar.GetSolarTermTable();
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_EQ(terms[0]->GetFirstName().GetUTF8String(), "입춘");
    EXPECT_EQ(terms[0]->GetSecondName().GetUTF8String(), "Ipchun");
    EXPECT_EQ(terms[0]->GetTerm().GetUTF8String(), "T1");
    EXPECT_EQ(terms[0]->GetMonth(), 2);
    EXPECT_EQ(terms[0]->GetDay(), 4);
    EXPECT_EQ(terms[1]->GetMonth(), 0);  // not a number
    // The file has no year column, so the terms are dated with the year after the set clock.
    for (auto& entry : terms)
        EXPECT_EQ(entry.second->GetYear(), 2015);
    fCalendar.ClearSolarTerms();
    EXPECT_TRUE(terms.empty());
}

TEST_F(GlobalCalendarTest, LunarTableIsReadUnderAProgressBar) {
    fCalendar.InitDataFiles();
    fCalendar.LoadLunarTable();  // no file: no bar, no records
    EXPECT_TRUE(HostRecorder::ProgressBars().empty());
    EXPECT_TRUE(fCalendar.GetLunarTable().empty());

    // The second row ends in a comma and has an empty description; the third stops before that
    // column and gets "####".
    Write("Lunar.csv",
          "SY,SM,SD,LY,LM,LD,LEAP,DESC\r\n"
          "2014,1,31,2014,1,1,0," +
              Ansi("설날") +
              "\r\n"
              "2014,2,1,2014,1,2,0,\r\n"
              "2014,2,2,2014,1,3,1\r\n");
    fCalendar.LoadLunarTable();
    CalendarLunarTable& table = fCalendar.GetLunarTable();
    ASSERT_EQ(table.size(), 3u);
    const CalendarLunarSet* first = table[0];
    EXPECT_EQ(first->GetSolarYear(), 2014);
    EXPECT_EQ(first->GetSolarMonth(), 1);
    EXPECT_EQ(first->GetSolarDay(), 31);
    EXPECT_EQ(first->GetLunarYear(), 2014);
    EXPECT_EQ(first->GetLunarMonth(), 1);
    EXPECT_EQ(first->GetLunarDay(), 1);
    EXPECT_EQ(first->GetLeapMonth(), 0);
    EXPECT_EQ(first->GetDescription().GetUTF8String(), "설날");
    EXPECT_TRUE(first->GetName().IsEmpty());
    EXPECT_EQ(table[1]->GetDescription().GetUTF8String(), "");
    EXPECT_EQ(table[2]->GetLeapMonth(), 1);
    EXPECT_EQ(table[2]->GetDescription().GetUTF8String(), "####");

    ASSERT_EQ(HostRecorder::ProgressBars().size(), 1u);
    const ProgressRecord& bar = HostRecorder::ProgressBars()[0];
    EXPECT_EQ(bar.title.GetUTF8String(), "0x1bf500kLoadCalendarLunarProgressBarTitleKey");
    EXPECT_EQ(bar.minimum, 0);
    // One step per record: the maximum is the record count and the positions go from 0 to 2, so
    // the bar is closed without being set to 3.
    EXPECT_EQ(bar.maximum, 3);
    ASSERT_EQ(bar.taskTexts.size(), 1u);
    EXPECT_EQ(bar.taskTexts[0].GetUTF8String(), "0x1bf500kLoadCalendarLunarProgressBarTaskKey");
    EXPECT_EQ(bar.positions, (std::vector<int32>{0, 1, 2}));
    EXPECT_TRUE(bar.closed);

    fCalendar.ClearLunarTable();
    EXPECT_TRUE(table.empty());
}

TEST_F(GlobalCalendarTest, LunarRowsKeepTheirOwnDescriptionsAndAFailedReadKeepsTheTable) {
    fCalendar.InitDataFiles();
    // Descriptions that share bytes or lengths, one longer than a short
    // cell, numbers that are not plain digits, a row cut short and one too long.
    Write("Lunar.csv",
          "SY,SM,SD,LY,LM,LD,LEAP,DESC\r\n"
          "2014,1,31,2014,1,1,0," + Ansi("갑자") + "\r\n"
          "2014,2,1,2014,1,2,0," + Ansi("갑") + "\r\n"
          "2014,2,2,2014,1,3,0," + Ansi("갑자") + "\r\n"
          "2014,2,3,2014,1,4,0," + Ansi("을축년 정월") + "\r\n"
          "2014,2,4,2014,1,5,0,ab\r\n"
          "2014,2,5,2014,1,6,0,ab\n\r\n"
          "+7,0012, 3,1234567890,-2,x,1,abc,extra\r\n"
          "2014,2,6\r\n");
    fCalendar.LoadLunarTable();
    CalendarLunarTable& table = fCalendar.GetLunarTable();
    ASSERT_EQ(table.size(), 8u);
    // Row 5 has a lone line feed before its CRLF and still reads "ab"; row 6 has a ninth cell,
    // which is ignored.
    const char* descriptions[] = {"갑자", "갑", "갑자", "을축년 정월", "ab", "ab", "abc", "####"};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(table[int32(i)]->GetDescription().GetUTF8String(), descriptions[i]) << "row " << i;
    const CalendarLunarSet* odd = table[6];
    // The odd numbers are compared with what PMString makes of the same text, so the loader has to
    // agree with it; "0012" gives 12.
    EXPECT_EQ(odd->GetSolarYear(), PMString("+7").GetAsNumber());
    EXPECT_EQ(odd->GetSolarMonth(), 12);
    EXPECT_EQ(odd->GetSolarDay(), PMString(" 3").GetAsNumber());
    EXPECT_EQ(odd->GetLunarYear(), PMString("1234567890").GetAsNumber());
    EXPECT_EQ(odd->GetLunarMonth(), PMString("-2").GetAsNumber());
    EXPECT_EQ(odd->GetLunarDay(), PMString("x").GetAsNumber());
    EXPECT_EQ(table[7]->GetSolarDay(), 6);
    // A missing number is read from the same "####" that fills a missing description.
    EXPECT_EQ(table[7]->GetLunarYear(), PMString("####").GetAsNumber());

    // A read that breaks off leaves the table as it was, without a bar.
    HostRecorder::Reset();
    // The header takes 29 bytes, so the read breaks off among the records, when some of them could
    // already have been parsed.
    FileSwitches().failAfterBytes = 60;
    fCalendar.LoadLunarTable();
    EXPECT_EQ(fCalendar.GetLunarTable().size(), 8u);
    EXPECT_EQ(fCalendar.GetLunarTable()[3]->GetDescription().GetUTF8String(), "을축년 정월");
    EXPECT_TRUE(HostRecorder::ProgressBars().empty());
    fCalendar.ClearLunarTable();
}

TEST(CalendarDates, TodayComesFromTheLocalClock) {
    HostClock::Set(2014, 6, 15, 10, 20, 30);
    EXPECT_EQ(GetCurrentYear(), 2014);
    EXPECT_EQ(GetNextYear(), 2015);
    int32 y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    GetLocalDateTime().GetTime(&y, &mo, &d, &h, &mi, &s);
    EXPECT_EQ(std::vector<int32>({y, mo, d, h, mi, s}), std::vector<int32>({2014, 6, 15, 10, 20, 30}));
    // The last day of a year: the next year is the current one plus one, whatever the day.
    HostClock::Set(1999, 12, 31);
    EXPECT_EQ(GetNextYear(), 2000);
    HostClock::Reset();
}

}  // namespace
