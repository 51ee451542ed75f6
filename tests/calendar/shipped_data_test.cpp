// The default data folder that ships with the plug-in reads back through the
// plug-in's own readers, and its font style sets name fonts the host knows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "CalendarWizardDataInfo.h"
#include "FontCatalogue.h"
#include "GlobalCalendar.h"
#include "TempFolder.h"

namespace {

// GoogleTest builds a new fixture object for each test, so each one has its own copy of the data
// and its own GlobalCalendar, and what one test selects or writes does not reach the next.
class ShippedData : public ::testing::Test {
protected:
    void SetUp() override {
        // Setting up writes "calendar.pref", so work on a copy.
        std::filesystem::copy(DOVARO_SOURCE_DIR "/data/calendar", fData.Path(),
                              std::filesystem::copy_options::recursive);
        // The order matters: the calendar is told its folder before it sets up its files and loads
        // the three tables from there. The tests afterwards only look at the tables through its
        // getters.
        fCalendar.SetDataFolder(PMString(fData.Path()));
        fCalendar.InitDataFiles();
        fCalendar.LoadHolidays();
        fCalendar.LoadSolarTerms();
        fCalendar.LoadLunarTable();
    }

    // Declared before the calendar so that it is destroyed after it; the folder object outlives
    // the calendar that works in it.
    TempFolder fData;
    GlobalCalendar fCalendar;
};

// Position of a two-syllable day name in the 60-day cycle (0 for 갑자), or -1.
int CycleIndex(const std::u16string& name) {
    // A character's place in these strings is its number, 0 to 9 for stems and 0 to 11 for
    // branches. Each of these syllables is a single UTF-16 unit, so a size of 2 means two
    // syllables.
    const std::u16string stems = u"갑을병정무기경신임계";
    const std::u16string branches = u"자축인묘진사오미신유술해";
    if (name.size() != 2) return -1;
    const size_t stem = stems.find(name[0]);
    const size_t branch = branches.find(name[1]);
    // Stem and branch both move on by one each day, and 10 and 12 are even, so both are even or
    // both odd in a real day name. Without this check the loop below would not end for a mixed
    // pair, because adding 10 keeps the index even or odd.
    if (stem == std::u16string::npos || branch == std::u16string::npos || stem % 2 != branch % 2) return -1;
    size_t index = stem;
    // Adding 10 keeps the stem, so the loop only looks for the branch. For 무술, stem 4 and branch
    // 10, the index goes 4, 14, 24, 34 and stops, as 34 % 12 is 10. At most five steps are needed,
    // so the result stays below 60.
    while (index % 12 != branch)
        index += 10;
    return int(index);
}

TEST_F(ShippedData, EveryTableAndFontStyleSetReads) {
    EXPECT_GE(fCalendar.GetFontStyleSetTable().size(), 1u);
    EXPECT_GE(fCalendar.GetPaperSizeTable().size(), 1u);
    EXPECT_EQ(fCalendar.GetSolarTermTable().size(), 24u);
    const CalendarLunarTable& lunar = fCalendar.GetLunarTable();
    // Reading the first and last row of an empty map would be undefined, so the test stops here if
    // nothing was loaded. The count expected below is 151 years of 365 days, 55115, plus 37 leap
    // days from 1904 to 2048, as 1900 is not a leap year: 55152.
    ASSERT_FALSE(lunar.empty());
    // Every day once, in order: 1900-01-01 to 2050-12-31.
    EXPECT_EQ(lunar.size(), 55152u);
    EXPECT_EQ(lunar.begin()->second->GetSolarYear(), 1900);
    EXPECT_EQ(lunar.rbegin()->second->GetSolarYear(), 2050);

    // Family and face must match within one catalogue entry; a known family with a face that only
    // another family has does not count.
    auto known = [](const WideString& family, const WideString& face) {
        for (const FontCatalogue::Face& f : FontCatalogue::Faces())
            if (WideString(f.family.c_str()) == family && WideString(f.style.c_str()) == face) return true;
        return false;
    };
    for (int32 i = 0; i < int32(fCalendar.GetFontStyleSetTable().size()); ++i) {
        // The selection decides which file GetSelectedFontStyleFile names, so it has to come
        // before the read. The fonts object is new in each round, so no name is left over from the
        // set before.
        fCalendar.SelectFontStyleSet(i);
        CalendarFontObject fonts;
        ASSERT_EQ(fCalendar.ReadFontStyleFile(fCalendar.GetSelectedFontStyleFile(), fonts), kSuccess);
        for (const CalendarFontElement* e : {&fonts.monthTitle, &fonts.weekHeader, &fonts.dayDate, &fonts.dayText,
                                             &fonts.dayHoliday, &fonts.dayLunar, &fonts.daySolarTerm})
            EXPECT_TRUE(known(e->fontName, e->fontFace))
                << e->fontName.GetUTF8String() << " " << e->fontFace.GetUTF8String();
    }
}

// The lunar text of every day is its sexagenary day name, one step on from the day before.
TEST_F(ShippedData, LunarTextIsTheDayNameOfTheSixtyDayCycle) {
    const CalendarLunarTable& lunar = fCalendar.GetLunarTable();
    ASSERT_FALSE(lunar.empty());
    int previous = -1;
    int breaks = 0;
    for (const auto& row : lunar) {
        const int index = CycleIndex(row.second->GetDescription().Utf16());
        // A break is either an unreadable name or one that is not the next in the cycle, where 0
        // follows 59. After an unreadable name previous is -1, so the next row starts afresh and
        // is not counted as a second break.
        if (index < 0 || (previous >= 0 && index != (previous + 1) % 60)) {
            // Only the first five breaks are printed, as one error could otherwise repeat over
            // thousands of rows; the total is still checked after the loop.
            if (++breaks <= 5)
                ADD_FAILURE() << row.second->GetSolarYear() << "-" << row.second->GetSolarMonth() << "-"
                              << row.second->GetSolarDay() << ": " << row.second->GetDescription().GetUTF8String();
        }
        previous = index;
    }
    EXPECT_EQ(breaks, 0);

    // solar date, lunar month and day, day name (lunar new years of 1900, 2025 and 2027)
    const std::vector<std::tuple<int32, int32, int32, int32, int32, const char*>> cases = {
        {1900, 1, 1, 12, 1, "갑술"},
        {1900, 1, 31, 1, 1, "갑진"},
        {2025, 1, 29, 1, 1, "무술"},
        {2027, 2, 7, 1, 1, "정사"},
        {2050, 12, 31, 11, 18, "을유"}};
    // The walk above would also accept a table shifted as a whole, so these dates pin it to the
    // calendar. They fit together: 1900-1-1 is 갑술, index 10, and 2050-12-31 comes 55151 days
    // later, which leaves 11 after division by 60; index 21 is 을유.
    for (const auto& [year, month, day, lunarMonth, lunarDay, name] : cases) {
        bool found = false;
        // The table is keyed by a running number and not by date, so the row has to be searched
        // for. Without found, a missing date would pass in silence.
        for (const auto& row : lunar) {
            const CalendarLunarSet& r = *row.second;
            if (r.GetSolarYear() != year || r.GetSolarMonth() != month || r.GetSolarDay() != day) continue;
            EXPECT_EQ(r.GetLunarMonth(), lunarMonth) << year << "-" << month << "-" << day;
            EXPECT_EQ(r.GetLunarDay(), lunarDay) << year << "-" << month << "-" << day;
            EXPECT_EQ(r.GetDescription().GetUTF8String(), name) << year << "-" << month << "-" << day;
            found = true;
        }
        EXPECT_TRUE(found) << year << "-" << month << "-" << day;
    }
}

// The holidays are the 24 public holidays of 2027, lunar and substitute ones included, red,
// and the holiday editor can tell every one apart by its description.
TEST_F(ShippedData, HolidaysAreThoseOf2027WithDistinctDescriptions) {
    const auto& holidays = fCalendar.GetHolidayTable();
    ASSERT_EQ(holidays.size(), 24u);
    std::vector<PMString> descriptions;
    for (const auto& h : holidays) {
        EXPECT_EQ(h.second->GetColor(), 1) << h.second->GetDescription().GetUTF8String();
        // Each description is compared with all those before it, which covers every pair once.
        for (const PMString& d : descriptions)
            EXPECT_NE(d.Compare(kFalse, h.second->GetDescription()), 0) << d.GetUTF8String();
        descriptions.push_back(h.second->GetDescription());
    }
    const std::vector<std::tuple<int32, int32, const char*>> expected = {{2, 6, "설날 전날"},
                                                                         {2, 7, "설날"},
                                                                         {2, 8, "설날 다음 날"},
                                                                         {2, 9, "대체공휴일(설날)"},
                                                                         {5, 13, "부처님 오신 날"},
                                                                         {9, 14, "추석 전날"},
                                                                         {9, 15, "추석"},
                                                                         {9, 16, "추석 다음 날"},
                                                                         {12, 27, "대체공휴일(기독탄신일)"}};
    // Only nine of the 24 are named here, lunar holidays and substitutes, whose dates change from
    // year to year. For example, 25 December 2027 is a Saturday, so its substitute falls on Monday
    // the 27th. Dates are matched by month and day only.
    for (const auto& [month, day, name] : expected) {
        bool found = false;
        for (const auto& h : holidays)
            if (h.second->GetMonth() == month && h.second->GetDay() == day) {
                EXPECT_EQ(h.second->GetDescription().GetUTF8String(), name) << month << "-" << day;
                found = true;
            }
        EXPECT_TRUE(found) << month << "-" << day;
    }
}

}  // namespace
