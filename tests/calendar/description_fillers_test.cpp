// The wizard description fillers: option lists, paper-size choices, font
// sets and the description's own copies of the data folder's tables.
#include <gtest/gtest.h>

#include "CalendarDescriptionFillers.h"
#include "CalendarWizardDataInfo.h"
#include "CodePage.h"
#include "FileSwitches.h"
#include "GlobalCalendar.h"
#include "HostRecorder.h"
#include "TempFolder.h"
#include "TestTexts.h"
#include "WindowsShim.h"

namespace {

// Turns a host string list into UTF-8 strings in the same order, so that a whole list is compared
// in one expectation and a failure prints readable text.
std::vector<std::string> Texts(const K2Vector<PMString>& list) {
    std::vector<std::string> texts;
    for (const PMString& s : list)
        texts.push_back(U8(s));
    return texts;
}

// The data files are in the system code page.
std::string Ansi(const std::string& utf8) { return CodePage::FromUnicode(WideString(utf8.c_str()).Utf16()); }

// The global calendar data pointed at a temporary data folder for one test.
class DescriptionFillersTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture. The file switches are reset first, because a read
    // failure set up by one test would otherwise carry over into the next one's loads.
    void SetUp() override {
        ResetFileSwitches();
        // The clock is fixed because solar terms take their year from it: with March 2026 as the
        // present, the loaded term is expected in 2027.
        HostClock::Set(2026, 3, 1);
        gGlobalCalendar.SetDataFolder(PMString(fTemp.Path()));
    }
    // The calendar data is global and outlives the test, so its paper sizes and folder are taken
    // back here. This runs while fTemp still exists, so the global object is not left pointing at
    // a deleted folder.
    void TearDown() override {
        gGlobalCalendar.ClearCustomPaperSizes();
        gGlobalCalendar.SetDataFolder(PMString());
        HostClock::Reset();
    }
    // Takes the text as UTF-8 and converts it to the system code page before writing. Files have
    // to be written before Init() is called, since that is what picks them up.
    void Write(const std::string& name, const std::string& utf8) { WriteBytes(fTemp.File(name), Ansi(utf8)); }
    // Builds the file paths (and loads the paper sizes) from the folder.
    void Init() { gGlobalCalendar.InitDataFiles(); }

    // Being a member, the folder is created before SetUp() and destroyed after TearDown(). Each
    // test therefore starts with an empty folder and sees just the files it wrote itself.
    TempFolder fTemp;
};

}  // namespace

TEST(DescriptionFillers, OptionListsOfTheWizard) {
    CalendarWizardDataInfo info;
    FillCalendarOptionLists(info);
    // Both ends of the range count: 2015 to 2045 gives 2045 - 2015 + 1 = 31 entries.
    ASSERT_EQ(info.startYearOptions.size(), 31u);
    EXPECT_EQ(U8(info.startYearOptions.front()), "2015년");
    EXPECT_EQ(U8(info.startYearOptions.back()), "2045년");
    EXPECT_EQ(Texts(info.endYearOptions), Texts(info.startYearOptions));
    ASSERT_EQ(info.startMonthOptions.size(), 12u);
    EXPECT_EQ(U8(info.startMonthOptions[0]), "1월");
    EXPECT_EQ(U8(info.startMonthOptions[11]), "12월");
    EXPECT_EQ(Texts(info.endMonthOptions), Texts(info.startMonthOptions));
    EXPECT_EQ(Texts(info.targetOptions), (std::vector<std::string>{"새 문서", "열려진 문서", "선택된 프레임"}));
    EXPECT_EQ(Texts(info.orientationOptions), (std::vector<std::string>{"자동", "세로", "가로"}));
    EXPECT_EQ(Texts(info.pageOrderOptions), (std::vector<std::string>{"차례대로", "홀수 페이지", "짝수 페이지"}));
    EXPECT_EQ(info.weekHeaderTypeOptions.size(), 8u);
    EXPECT_EQ(Texts(info.weekStartOptions), (std::vector<std::string>{"일요일", "월요일", "토요일"}));
    EXPECT_EQ(Texts(info.lunarIntervalOptions),
              (std::vector<std::string>{"5일 간격", "10일 간격", "15일 간격", "매일"}));
    EXPECT_EQ(Texts(info.lunarDisplayOptions),
              (std::vector<std::string>{"음력만 표시", "음력,간지 표시", "음력(간지) 표시", "간지만 표시"}));
    EXPECT_EQ(Texts(info.solarTermNameOptions),
              (std::vector<std::string>{"한글만 표시", "한글,한자 표시", "한글(한자) 표시", "한자만 표시"}));
    EXPECT_EQ(info.monthTitleOptions.size(), 38u);
    EXPECT_EQ(Texts(info.weekRowsOptions), (std::vector<std::string>{"5 행", "6 행"}));
    EXPECT_EQ(Texts(info.miniPlacementOptions), (std::vector<std::string>{"년월 양쪽으로", "날짜 셀안으로"}));
    ASSERT_EQ(info.miniMonthTitleOptions.size(), 14u);
    EXPECT_EQ(U8(info.miniMonthTitleOptions[13]), "월년(01 JANUARY 2016)");
    EXPECT_EQ(Texts(info.miniWeekdayOptions), (std::vector<std::string>{"표시 안함", "짧게: S"}));
    EXPECT_EQ(Texts(info.miniWeekRowsOptions), (std::vector<std::string>{"5 행", "6 행"}));
    // The fixed Korean texts are shown as they stand; the keyed ones are
    // translated when the list is filled.
    EXPECT_FALSE(info.weekStartOptions[0].IsTranslatable());
    // The expected text comes from translating the same key here, so the check holds whatever the
    // string table says, as long as the filler has translated its entry too.
    PMString key("0x1bf500kCalendarMonthTitleOption33StaticTextKey");
    key.Translate();
    EXPECT_EQ(info.monthTitleOptions[33], key);
    EXPECT_TRUE(info.paperSizeOptions.empty());
    EXPECT_EQ(info.startMonth, 1);  // selections keep the record's defaults

    // The target list depends on the kind of calendar, so each kind starts from a fresh record
    // with the kind set before the fill.
    for (int32 kind : {1, 2, 3}) {
        CalendarWizardDataInfo other;
        other.kind = kind;
        FillCalendarOptionLists(other);
        // Kind 3 matches neither condition below and keeps this empty list, which is the
        // expectation that it offers no targets at all.
        std::vector<std::string> expected;
        if (kind == 1) expected = {"선택된 프레임"};
        if (kind == 2) expected = {"새 문서", "열려진 문서", "선택된 프레임"};
        EXPECT_EQ(Texts(other.targetOptions), expected) << "kind " << kind;
    }
}

TEST(DescriptionFillers, FontSetsCopyEverySettingIntoTheirOwnObject) {
    CalendarFontObject font;
    // The order of this list must match that of the copied list further down, since the two are
    // compared index by index.
    CalendarFontElement* elements[] = {&font.monthTitle, &font.weekHeader, &font.dayDate,     &font.dayText,
                                       &font.dayHoliday, &font.dayLunar,   &font.daySolarTerm};
    // Each element gets its own values, so a setter that mixes up elements or fields is noticed.
    // Element 3, for example, has size 13, scales 83 and 93, and indents 3 and 6. No horizontal
    // scale reaches 100, which the count of changed objects below relies on.
    for (int32 i = 0; i < 7; ++i) {
        CalendarFontElement& e = *elements[i];
        e.fontName = WideString(("Font" + std::to_string(i)).c_str());
        e.fontFace = WideString(("Face" + std::to_string(i)).c_str());
        e.colorUID = UID(100 + i);
        e.fontSize = 10 + i;
        e.xScale = 80 + i;
        e.yScale = 90 + i;
        e.leftIndent = i;
        e.topIndent = 2 * i;
    }
    using Setter = void (*)(CalendarWizardDataInfo&, const CalendarFontObject&);
    // Pairs a setter with the record member it has to fill, so the same checks run for the four
    // font objects.
    struct Case {
        Setter set;
        CalendarFontObject CalendarWizardDataInfo::*member;
    } cases[] = {{SetMainFontObject, &CalendarWizardDataInfo::mainFont},
                 {SetMiniFontObject, &CalendarWizardDataInfo::miniFont},
                 {SetBigMiniFontObject, &CalendarWizardDataInfo::bigMiniFont},
                 {SetLineFontObject, &CalendarWizardDataInfo::lineFont}};
    for (const Case& c : cases) {
        CalendarWizardDataInfo info;
        const CalendarFontObject* target = &(info.*c.member);
        c.set(info, font);
        ASSERT_EQ(&(info.*c.member), target);
        const CalendarFontObject& got = info.*c.member;
        const CalendarFontElement* copied[] = {&got.monthTitle, &got.weekHeader, &got.dayDate,     &got.dayText,
                                               &got.dayHoliday, &got.dayLunar,   &got.daySolarTerm};
        for (int32 i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(copied[i]->fontName, elements[i]->fontName);
            EXPECT_EQ(copied[i]->fontFace, elements[i]->fontFace);
            EXPECT_EQ(copied[i]->colorUID, elements[i]->colorUID);
            EXPECT_EQ(copied[i]->fontSize, elements[i]->fontSize);
            EXPECT_EQ(copied[i]->xScale, elements[i]->xScale);
            EXPECT_EQ(copied[i]->yScale, elements[i]->yScale);
            EXPECT_EQ(copied[i]->leftIndent, elements[i]->leftIndent);
            EXPECT_EQ(copied[i]->topIndent, elements[i]->topIndent);
        }
        // The other font objects keep their defaults.
        int32 changed = 0;
        // The default horizontal scale is 100, while the source's dayDate is element 2 and has 82.
        // The object just set adds one and an untouched one adds nothing, so a sum of 1 means no
        // other font object was written.
        for (const CalendarFontObject* f : {&info.mainFont, &info.miniFont, &info.bigMiniFont, &info.lineFont})
            changed += f->dayDate.xScale == 100 ? 0 : 1;
        EXPECT_EQ(changed, 1);
    }
}

TEST_F(DescriptionFillersTest, LunarRowsOfTheCalendarYearsOnly) {
    Write("Lunar.csv",
          "SOLAR_YEAR,SOLAR_MONTH,SOLAR_DAY,LUNAR_YEAR,LUNAR_MONTH,LUNAR_DAY,LEAP_MONTH,DAY_GAPJA\r\n"
          "2016,12,31,2016,12,3,0,정미\r\n"
          "2017,1,1,2016,12,4,0,무신\r\n"
          "2017,6,24,2017,5,1,1,경신\r\n"
          "2018,1,1,2017,11,15,0,기유\r\n");
    Init();
    CalendarWizardDataInfo info;
    // Rows are chosen by their solar year, both bounds included. The row of 1 January 2017 stays
    // although its lunar year is 2016, and that of 1 January 2018 goes although its lunar year is
    // 2017.
    info.startYear = 2017;
    info.endYear = 2017;
    LoadWizardLunarDates(info);
    ASSERT_EQ(info.lunarDates.size(), 2u);
    // Keys number the kept rows from 0, not the rows of the file: the file's second data row is
    // entry 0 here because the 2016 row before it was skipped.
    const CalendarObject& first = *info.lunarDates.at(0);
    EXPECT_EQ(first.year, 2017);
    EXPECT_EQ(first.month, 1);
    EXPECT_EQ(first.day, 1);
    EXPECT_EQ(first.lunarYear, 2016);
    EXPECT_EQ(first.lunarMonth, 12);
    EXPECT_EQ(first.lunarDay, 4);
    EXPECT_EQ(first.leapFlag, 0);
    EXPECT_EQ(U8(first.lunarText), "무신");
    const CalendarObject& leap = *info.lunarDates.at(1);
    EXPECT_EQ(leap.leapFlag, 1);
    EXPECT_EQ(leap.lunarMonth, 5);
    EXPECT_EQ(U8(leap.lunarText), "경신");

    // A template description of 2017 ± 1 gets all four rows.
    CalendarWizardDataInfo wide;
    wide.startYear = 2016;
    wide.endYear = 2018;
    LoadWizardLunarDates(wide);
    EXPECT_EQ(wide.lunarDates.size(), 4u);
}

TEST_F(DescriptionFillersTest, LunarRowsCutShortOrOddAndAReadThatBreaksOff) {
    // One row has three cells, one has odd numbers and a ninth cell, and one lies outside the
    // years. The second is kept: "02017" still reads as 2017 and the extra cell does no harm.
    Write("Lunar.csv",
          "SOLAR_YEAR,SOLAR_MONTH,SOLAR_DAY,LUNAR_YEAR,LUNAR_MONTH,LUNAR_DAY,LEAP_MONTH,DAY_GAPJA\r\n"
          "2017,1,2\r\n"
          "02017,+3,x,2016,12,5,0,임술,extra\r\n"
          "1999,1,1,1998,11,14,0,계해\r\n");
    Init();
    CalendarWizardDataInfo info;
    info.startYear = 2017;
    info.endYear = 2017;
    LoadWizardLunarDates(info);
    // The row short of cells is no date: it is left out, and the file is
    // named to the user as not read whole. Odd numbers read as they read.
    ASSERT_EQ(info.lunarDates.size(), 1u);
    // The expected numbers come from the string class's own parsing, so the test does not fix what
    // "+3" or "x" amount to, just that the loader reads them the same way.
    EXPECT_EQ(info.lunarDates.at(0)->month, PMString("+3").GetAsNumber());
    EXPECT_EQ(info.lunarDates.at(0)->day, PMString("x").GetAsNumber());
    EXPECT_EQ(U8(info.lunarDates.at(0)->lunarText), "임술");
    ASSERT_EQ(HostRecorder::Alerts().size(), 1u);
    // The alert text is the message key with the file's name put directly after it.
    EXPECT_EQ(HostRecorder::Alerts()[0].shown.GetUTF8String(), "0x1bf500kCalendarDataFileReadFailedKeyLunar.csv");

    // A file that breaks off part-way keeps what was read whole before the
    // break (here nothing) and is named again.
    CalendarWizardDataInfo cut;
    cut.startYear = 2017;
    cut.endYear = 2017;
    // The header takes 88 bytes and the short row 10, so byte 110 falls 12 bytes into the row
    // starting with "02017". The one row that would have been kept is thus cut in the middle.
    FileSwitches().failAfterBytes = 110;
    LoadWizardLunarDates(cut);
    EXPECT_TRUE(cut.lunarDates.empty());
    // The count includes the alert of the first load, so this second load added exactly one, even
    // though it met both a short row and a break.
    EXPECT_EQ(HostRecorder::Alerts().size(), 2u);
}

TEST_F(DescriptionFillersTest, HolidaysSolarTermsAndPaperSizes) {
    Write("Holiday.csv",
          "YEAR,MONTH,DAY,COLOR,DESCRIPTION\r\n"
          "0,1,1,1,신정\r\n"
          "2027,2,7,1,설날\r\n"
          "0,5,1,0,근로자의 날\r\n");
    Write("SolarTerm.csv",
          "SOLAR_TERM_NAME1,SOLAR_TERM_NAME2,SOLAR_TERM,SOLAR_MONTH,SOLAR_DAY\r\n"
          "입춘,立春,315,2,4\r\n"
          "short\r\n");
    Write("CustomPaperSize.csv", "NAME,WIDTH,HEIGHT\r\nA4,210,297\r\nB5,182,257\r\n탁상달력,220,150\r\n");
    Init();

    CalendarWizardDataInfo info;
    LoadWizardHolidays(info);
    // Holidays are not filtered by the record's years: the rows with year 0 and the one for 2027
    // are taken alike.
    ASSERT_EQ(info.holidays.size(), 3u);
    EXPECT_EQ(info.holidays.at(0)->year, 0);  // kept as written: holidays recur by month and day
    EXPECT_EQ(info.holidays.at(1)->year, 2027);
    EXPECT_EQ(info.holidays.at(1)->month, 2);
    EXPECT_EQ(info.holidays.at(1)->day, 7);
    EXPECT_EQ(info.holidays.at(1)->colorKind, 1);
    EXPECT_EQ(U8(info.holidays.at(1)->holidayName), "설날");
    EXPECT_EQ(info.holidays.at(2)->colorKind, 0);

    // Neither Init() nor the holiday load has raised an alert, so the single one counted below
    // must come from the solar terms.
    EXPECT_TRUE(HostRecorder::Alerts().empty());
    LoadWizardSolarTerms(info);
    ASSERT_EQ(info.solarTerms.size(), 1u);
    const CalendarObject& term = *info.solarTerms.at(0);
    EXPECT_EQ(term.year, 2027);  // next year, whatever the file says
    EXPECT_EQ(term.month, 2);
    EXPECT_EQ(term.day, 4);
    EXPECT_EQ(U8(term.solarTermName), "입춘");
    EXPECT_EQ(U8(term.secondSolarTermName), "立春");
    // A short row is no solar term: it is left out, and the user is told
    // which file could not be read whole.
    ASSERT_EQ(HostRecorder::Alerts().size(), 1u);
    EXPECT_EQ(HostRecorder::Alerts()[0].shown.GetUTF8String(), "0x1bf500kCalendarDataFileReadFailedKeySolarTerm.csv");

    LoadWizardCustomPaperSizes(info);
    ASSERT_EQ(info.paperSizes.size(), 3u);
    EXPECT_EQ(U8(info.paperSizes.at(2)->GetName()), "탁상달력");
    EXPECT_EQ(U8(info.paperSizes.at(2)->GetWidth()), "220");
    EXPECT_EQ(U8(info.paperSizes.at(2)->GetHeight()), "150");
    EXPECT_EQ(info.paperSizes.at(2)->GetFlag(), 1);
    EXPECT_FALSE(info.paperSizes.at(2)->GetName().IsTranslatable());

    AddCustomPaperSizeOptions(info);
    // Three sizes from the file, in file order, and the custom-size item after them make four.
    ASSERT_EQ(info.paperSizeOptions.size(), 4u);
    EXPECT_EQ(U8(info.paperSizeOptions[0]), "A4");
    EXPECT_EQ(U8(info.paperSizeOptions[2]), "탁상달력");
    PMString custom("0x1bf500kCalendarWizardCustomPaperSizeKey");
    custom.Translate();
    EXPECT_EQ(info.paperSizeOptions[3], custom);
}

TEST_F(DescriptionFillersTest, EmptyAndMissingFilesLeaveTheTablesAsTheyWere) {
    // A file with nothing but its header is valid input that yields no rows.
    Write("Holiday.csv", "YEAR,MONTH,DAY,COLOR,DESCRIPTION\r\n");
    Init();
    CalendarWizardDataInfo info;
    LoadWizardHolidays(info);
    EXPECT_TRUE(info.holidays.empty());

    // No lunar, solar-term or paper file: a table that already holds rows
    // keeps them.
    info.lunarDates[0] = new CalendarObject;
    LoadWizardLunarDates(info);
    LoadWizardSolarTerms(info);
    LoadWizardCustomPaperSizes(info);
    EXPECT_EQ(info.lunarDates.size(), 1u);
    EXPECT_TRUE(info.solarTerms.empty());
    EXPECT_TRUE(info.paperSizes.empty());
    AddCustomPaperSizeOptions(info);
    EXPECT_EQ(info.paperSizeOptions.size(), 1u);  // only the custom-size item
}
