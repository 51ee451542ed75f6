// Date stepping, day lists, grid setup and the holiday, lunar and solar-term
// marks of the calendar table generator.
#include <gtest/gtest.h>

#include "CalendarVeliModel.h"
#include "CalendarWizardDataInfo.h"

namespace {

// Tests CalendarVeliModel, which lists the days of a month range and marks them from a
// CalendarWizardDataInfo. Small helpers read a date into parts, make table entries and find a day
// by its date. The later tests fill a description, pass it to SetupGrid, which takes over the
// range and tables and lists the run days, and then ask for one month through a Collect or Attach
// call. Run days, month days and mini days are separate lists, and a month handed out this way is
// keyed from 0, so key 24 is the 25th.
struct Ymd {
    int32 year, month, day;
};

// The time parts start at -1, not 0, so a GetTime that writes nothing cannot pass for midnight.
// Callers that need only the date leave the three pointers out.
Ymd Read(const IDTime& date, int32* hour = nil, int32* minute = nil, int32* second = nil) {
    Ymd r{0, 0, 0};
    int32 h = -1, mi = -1, s = -1;
    date.GetTime(&r.year, &r.month, &r.day, &h, &mi, &s);
    if (hour) *hour = h;
    if (minute) *minute = mi;
    if (second) *second = s;
    return r;
}

// Makes a table entry on the heap with only its date set; the caller fills in the rest and puts it
// in a slot of the description. A year of 0 stands for a date that recurs every year, as the
// holiday and solar-term tests use it.
CalendarObject* Entry(int32 year, int32 month, int32 day) {
    CalendarObject* r = new CalendarObject;
    r->year = year;
    r->month = month;
    r->day = day;
    return r;
}

// Searches by date because the run days are keyed by a running number, not by date. On a miss it
// records a failure and returns a shared blank record, so the caller's reference stays valid and
// the test goes on.
const CalendarObject& DayOf(const CalendarObjectMap& days, int32 year, int32 month, int32 day) {
    for (const auto& e : days)
        if (e.second->year == year && e.second->month == month && e.second->day == day) return *e.second;
    ADD_FAILURE() << "no day " << year << "-" << month << "-" << day;
    static CalendarObject none;
    return none;
}

}  // namespace

TEST(CalendarDays, NextDayStepsOneCalendarDayAtOneSecondPastMidnight) {
    // The February rows cover the century rule: 2000 is divisible by 400 and has a 29th, while
    // 1900 is divisible only by 100, so its 28th is followed by 1 March.
    struct Case {
        Ymd from, to;
    } cases[] = {
        {{2023, 12, 31}, {2024, 1, 1}}, {{2024, 2, 28}, {2024, 2, 29}}, {{2023, 2, 28}, {2023, 3, 1}},
        {{2024, 2, 29}, {2024, 3, 1}},  {{2000, 2, 28}, {2000, 2, 29}}, {{1900, 2, 28}, {1900, 3, 1}},
        {{2024, 4, 30}, {2024, 5, 1}},  {{2024, 7, 15}, {2024, 7, 16}}, {{1601, 1, 1}, {1601, 1, 2}},
    };
    for (const Case& c : cases) {
        IDTime from;
        from.SetTime(c.from.year, c.from.month, c.from.day, 23, 59, 59);  // the time of day is dropped
        int32 h, mi, s;
        Ymd to = Read(CalendarVeliModel::NextDay(from), &h, &mi, &s);
        EXPECT_EQ(to.year, c.to.year) << c.from.year << "-" << c.from.month << "-" << c.from.day;
        EXPECT_EQ(to.month, c.to.month) << c.from.year << "-" << c.from.month << "-" << c.from.day;
        EXPECT_EQ(to.day, c.to.day) << c.from.year << "-" << c.from.month << "-" << c.from.day;
        // One second past midnight gives 0 * 3600 + 0 * 60 + 1 = 1. Parts left at -1 would give
        // -3661.
        EXPECT_EQ(h * 3600 + mi * 60 + s, 1);
    }
    // Past the host's last date, and from an unset date, there is no next day.
    EXPECT_FALSE(CalendarVeliModel::NextDay(CalendarVeliModel::MakeDate(9999, 12, 31)).IsSet());
    EXPECT_FALSE(CalendarVeliModel::NextDay(IDTime()).IsSet());
}

TEST(CalendarDays, WeekdaysGiveColourKindsAndIndices) {
    CalendarVeliModel model;
    model.BuildOneMonthDays(2024, 9);  // 1 September 2024 is a Sunday
    const CalendarObjectMap& days = model.GetMonthDays();
    ASSERT_EQ(days.size(), 30u);
    // Colour kinds from Sunday to Saturday: 1 for Sunday, 2 for Saturday, 0 for the days between.
    const int32 kinds[7] = {1, 0, 0, 0, 0, 0, 2};
    // Two weeks are checked so that the weekday has to wrap: key 7 is day 8, again a Sunday with
    // weekday 1 and index 0.
    for (int32 i = 0; i < 14; ++i) {
        const CalendarObject& d = *days.at(i);
        EXPECT_EQ(d.day, i + 1);
        EXPECT_EQ(d.weekday, i % 7 + 1);
        EXPECT_EQ(d.weekdayIndex, i % 7);
        EXPECT_EQ(d.colorKind, kinds[i % 7]) << "day " << d.day;
        EXPECT_TRUE(d.dayText.IsEmpty());
    }
}

TEST(CalendarDays, NovemberToFebruaryListsEveryDayWithRunningKeys) {
    CalendarVeliModel model;
    model.SetMonthRange(2023, 11, 2024, 2);
    model.BuildMonthDays();
    const CalendarObjectMap& days = model.GetRunDays();
    ASSERT_EQ(days.size(), size_t(30 + 31 + 31 + 29));
    int32 key = 0;
    // The expected date is stepped with the model's own NextDay, which is checked against fixed
    // dates in the first test. It crosses three month ends, one of them also a year end.
    IDTime expected = CalendarVeliModel::MakeDate(2023, 11, 1);
    for (const auto& e : days) {
        // The map iterates in key order, so comparing with a counter shows that the keys run from
        // 0 without a gap.
        ASSERT_EQ(e.first, key++);
        Ymd want = Read(expected);
        ASSERT_EQ(e.second->year, want.year);
        ASSERT_EQ(e.second->month, want.month);
        ASSERT_EQ(e.second->day, want.day);
        expected = CalendarVeliModel::NextDay(expected);
    }
    EXPECT_EQ(days.rbegin()->second->month, 2);
    EXPECT_EQ(days.rbegin()->second->day, 29);

    // A second build keeps the records already listed.
    const CalendarObject* first = days.at(0);
    model.BuildMonthDays();
    EXPECT_EQ(days.size(), 121u);
    // Compares pointers: the same record must still be there, not an equal new one.
    EXPECT_EQ(days.at(0), first);

    CalendarObjectMap january;
    model.CollectMonthDays(2024, 1, january);
    ASSERT_EQ(january.size(), 31u);
    EXPECT_EQ(january.begin()->first, 0);
    // January starts after 30 + 31 = 61 days of November and December, so its first day has run
    // key 61. The collected map has its own keys but points to the same records.
    EXPECT_EQ(january.at(0), days.at(61));
}

TEST(CalendarDays, SetupGridByKindAndFlags) {
    struct Case {
        // The first line holds the inputs, the other two the expected results; a row of -1 means
        // the grid has no such row. For kind 0, six week rows plus title and weekday header give 8
        // rows. With the title hidden, 5 + 1 = 6 and the header moves up to row 0. Kind 2 has 31
        // columns at positions 0 to 2 and 31 rows at positions 3 to 5.
        int32 kind, weekRows, hideTitle, hideHeader, linePosition;
        int32 rows, columns, titleRow, headerRow;
        int32 monthTitle, weekHeader, bigMiniTitle, bigMiniHeader, lineHeader, miniPlacement;
    } cases[] = {
        // kind 0: main calendar
        {0, 6, 0, 0, 0, 8, 7, 0, 1, 7, 3, 0, 0, 0, 1},
        {0, 5, 1, 0, 0, 6, 7, -1, 0, 0, 3, 0, 0, 0, 1},
        {0, 5, 1, 1, 0, 5, 7, -1, -1, 0, 0, 0, 0, 0, 1},
        {0, 5, 0, 1, 0, 6, 7, 0, 0, 7, 3, 0, 0, 0, 1},  // header row is the title row
        // kind 1: big/mini
        {1, 6, 0, 0, 0, 8, 7, 0, 1, 0, 0, 7, 3, 0, 1},
        {1, 5, 1, 1, 0, 5, 7, -1, -1, 0, 0, 0, 0, 0, 1},
        // kind 2: line calendar by position
        {2, 5, 1, 0, 0, 2, 31, -1, 0, 0, 0, 0, 0, 3, 0},
        {2, 5, 1, 0, 1, 2, 31, -1, 0, 0, 0, 0, 0, 3, 0},
        {2, 5, 1, 1, 2, 1, 31, -1, -1, 0, 0, 0, 0, 3, 0},
        {2, 5, 0, 0, 3, 31, 3, -1, -1, 0, 0, 0, 0, 3, 0},
        {2, 5, 0, 1, 3, 31, 2, -1, -1, 0, 0, 0, 0, 3, 0},
        {2, 5, 0, 1, 4, 31, 4, -1, -1, 0, 0, 0, 0, 3, 0},
        {2, 5, 0, 0, 5, 31, 3, -1, -1, 0, 0, 0, 0, 3, 0},
        {2, 5, 0, 1, 5, 31, 2, -1, -1, 0, 0, 0, 0, 3, 0},
        // kind 3: single month / template
        {3, 6, 0, 0, 0, 8, 7, 0, 1, 7, 3, 0, 0, 0, 0},
        {3, 5, 1, 1, 0, 5, 7, -1, -1, 0, 0, 0, 0, 0, 0},
        // any other kind
        {7, 5, 0, 0, 0, 7, 7, -1, -1, 0, 0, 0, 0, 0, 0},
    };
    int32 row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row++);
        CalendarWizardDataInfo info;
        info.kind = c.kind;
        info.weekRows = c.weekRows;
        info.hideMonthTitle = int16(c.hideTitle);
        info.hideWeekHeader = int16(c.hideHeader);
        info.linePosition = c.linePosition;
        // Set in every case, even where the title or header is hidden, so an expected 0 shows that
        // SetupGrid did not pass the index on.
        info.monthTitleIndex = 7;
        info.weekHeaderTypeIndex = 3;
        info.miniPlacementIndex = 1;
        info.miniMonthTitleIndex = 4;
        info.miniWeekdayIndex = 1;
        CalendarVeliModel model;
        model.SetupGrid(info);
        EXPECT_EQ(model.GetRowCount(), c.rows);
        EXPECT_EQ(model.GetColumnCount(), c.columns);
        EXPECT_EQ(model.GetTitleRow(), c.titleRow);
        EXPECT_EQ(model.GetHeaderRow(), c.headerRow);
        EXPECT_EQ(model.GetMonthTitleType(), c.monthTitle);
        EXPECT_EQ(model.GetWeekHeaderType(), c.weekHeader);
        EXPECT_EQ(model.GetBigMiniMonthTitleType(), c.bigMiniTitle);
        EXPECT_EQ(model.GetBigMiniWeekHeaderType(), c.bigMiniHeader);
        EXPECT_EQ(model.GetLineWeekHeaderType(), c.lineHeader);
        EXPECT_EQ(model.GetMiniPlacement(), c.miniPlacement);
        // The mini title and weekday styles are taken only along with a placement. Kinds 2, 3 and
        // 7 expect 0 here although the description says 4 and 1.
        EXPECT_EQ(model.GetMiniMonthTitleType(), c.miniPlacement ? 4 : 0);
        EXPECT_EQ(model.GetMiniWeekHeaderStyle(), c.miniPlacement ? 1 : 0);
        // The range comes from the description: January 2017.
        EXPECT_EQ(model.GetStartYear(), 2017);
        EXPECT_EQ(model.GetEndMonth(), 1);
        // No build call is made here: SetupGrid lists the run days itself.
        EXPECT_EQ(model.GetRunDays().size(), 31u);
    }
}

TEST(CalendarDays, FreshGeneratorState) {
    CalendarVeliModel model;
    EXPECT_EQ(model.GetRowCount(), 0);
    EXPECT_EQ(model.GetColumnCount(), 0);
    EXPECT_EQ(model.GetTitleRow(), -1);
    EXPECT_EQ(model.GetHeaderRow(), -1);
    // The title and weekday types start at -1, which differs from the 0 that SetupGrid gives for a
    // hidden title or header.
    EXPECT_EQ(model.GetWeekHeaderType(), -1);
    EXPECT_EQ(model.GetMonthTitleType(), -1);
    EXPECT_EQ(model.GetMiniPlacement(), 0);
    EXPECT_EQ(model.GetLineWeekHeaderType(), 0);
    // Without a range nothing is listed.
    model.BuildMonthDays();
    EXPECT_TRUE(model.GetRunDays().empty());
}

// Holidays recur every year, the first loaded entry of a date wins, its
// colour kind replaces the weekday's, and empty slots are skipped.
TEST(CalendarDays, HolidaysMarkEveryYearAndFirstEntryWins) {
    CalendarWizardDataInfo info;
    info.startYear = 2023;
    info.startMonth = 1;
    info.endYear = 2024;
    info.endMonth = 12;
    // An empty slot before the used ones must neither end the loading nor take a key, so Christmas
    // from slot 1 ends up under key 0.
    info.holidays[0] = nil;
    info.holidays[1] = Entry(0, 12, 25);
    info.holidays[1]->colorKind = 1;
    info.holidays[1]->holidayName = "Christmas";
    info.holidays[2] = Entry(0, 1, 1);  // 1 January 2023 is a Sunday
    info.holidays[2]->colorKind = 0;
    info.holidays[2]->holidayName = "first";
    info.holidays[3] = Entry(0, 1, 1);
    info.holidays[3]->colorKind = 1;
    info.holidays[3]->holidayName = "second";

    CalendarVeliModel model;
    model.SetupGrid(info);
    // Both entries for 1 January stay in the list; which one wins is settled when the days are
    // marked.
    ASSERT_EQ(model.GetHolidays().size(), 3u);
    EXPECT_EQ(model.GetHolidays().at(0)->holidayName, PMString("Christmas"));

    const CalendarObjectMap& run = model.GetRunDays();
    EXPECT_EQ(DayOf(run, 2023, 12, 25).colorKind, 1);  // a Monday
    EXPECT_EQ(DayOf(run, 2024, 12, 25).colorKind, 1);  // a Wednesday
    EXPECT_EQ(DayOf(run, 2023, 1, 1).colorKind, 0);    // Sunday, but a holiday of kind 0
    EXPECT_EQ(DayOf(run, 2024, 12, 24).colorKind, 0);
    EXPECT_TRUE(DayOf(run, 2023, 12, 25).holidayName.IsEmpty());  // names come with AttachHolidays

    CalendarObjectMap december;
    // The map is passed in empty: the call fills in the month's 31 days as well as the holiday
    // names.
    model.AttachHolidays(2024, 12, december);
    ASSERT_EQ(december.size(), 31u);
    EXPECT_EQ(december.at(24)->holidayName, PMString("Christmas"));
    EXPECT_TRUE(december.at(23)->holidayName.IsEmpty());

    CalendarObjectMap january;
    model.AttachHolidays(2023, 1, january);
    EXPECT_EQ(january.at(0)->holidayName, PMString("first"));
    EXPECT_EQ(january.at(0)->colorKind, 0);

    // The small calendars take holiday colours when collected.
    model.BuildMiniMonthDays(2025, 12);
    CalendarObjectMap mini;
    model.CollectMiniMonthDays(2025, 12, mini);
    EXPECT_EQ(mini.at(24)->colorKind, 1);
}

TEST(CalendarDays, LunarEntryMarksOnlyItsOwnYearAndSolarTermsRecur) {
    CalendarWizardDataInfo info;
    // The range takes in February of both years, so the same day can be checked with and without
    // its lunar entry.
    info.startYear = 2023;
    info.startMonth = 2;
    info.endYear = 2024;
    info.endMonth = 2;
    info.lunarDates[0] = Entry(2024, 2, 10);  // a Saturday
    info.lunarDates[0]->lunarYear = 2024;
    info.lunarDates[0]->lunarMonth = 1;
    info.lunarDates[0]->lunarDay = 1;
    info.lunarDates[0]->leapFlag = 1;
    info.lunarDates[0]->lunarText = "1.1";
    info.solarTerms[0] = Entry(0, 2, 4);
    info.solarTerms[0]->solarTermName = "Ipchun";
    info.solarTerms[0]->secondSolarTermName = "Lichun";

    CalendarVeliModel model;
    model.SetupGrid(info);
    // The year is part of the match, unlike for holidays and solar terms with year 0.
    EXPECT_EQ(model.FindLunarDate(2023, 2, 10), nullptr);
    ASSERT_NE(model.FindLunarDate(2024, 2, 10), nullptr);

    CalendarObjectMap feb2024;
    model.AttachLunarDates(2024, 2, feb2024);
    const CalendarObject& marked = *feb2024.at(9);
    EXPECT_EQ(marked.lunarText, PMString("1.1"));
    EXPECT_EQ(marked.lunarYear, 2024);
    EXPECT_EQ(marked.lunarMonth, 1);
    EXPECT_EQ(marked.lunarDay, 1);
    EXPECT_EQ(marked.leapFlag, 1);
    // The entry is given no colour kind, yet marking the day still replaces Saturday's 2 with 0.
    EXPECT_EQ(marked.colorKind, 0);
    EXPECT_EQ(feb2024.at(16)->colorKind, 2);  // an unmarked Saturday keeps its kind

    CalendarObjectMap feb2023;
    model.AttachLunarDates(2023, 2, feb2023);
    EXPECT_TRUE(feb2023.at(9)->lunarText.IsEmpty());
    EXPECT_EQ(feb2023.at(9)->lunarDay, 0);

    CalendarObjectMap terms;
    model.AttachSolarTerms(2023, 2, terms);
    // Key 3 is 4 February. The entry has year 0, so it marks 2023 too.
    EXPECT_EQ(terms.at(3)->solarTermName, PMString("Ipchun"));
    EXPECT_EQ(terms.at(3)->secondSolarTermName, PMString("Lichun"));
    EXPECT_EQ(terms.at(3)->colorKind, 0);  // 4 February 2023 is a Saturday

    // No day text was loaded for this date, so the call must leave the caller's string as it was.
    PMString text("kept");
    model.FindDayText(2024, 2, 10, text);
    EXPECT_EQ(text, PMString("kept"));
}

// Impossible months, years or reversed ranges list nothing instead of
// walking on without end.
TEST(CalendarDays, BadRangesListNothing) {
    struct Case {
        int32 startYear, startMonth, endYear, endMonth;
        size_t days;
    } cases[] = {
        {2024, 0, 2024, 1, 0},    {2024, 1, 2024, 13, 0}, {2024, 13, 2025, 1, 0}, {0, 1, 0, 1, 0},
        {10000, 1, 10000, 1, 0},  {2024, 1, 10000, 1, 0}, {2024, 5, 2024, 4, 0},  {2025, 1, 2024, 12, 0},
        {-5, 1, 2024, 1, 0},      {1600, 12, 1601, 1, 0},  // before the host's first date: the first day cannot be made
        {9999, 12, 9999, 12, 31},                          // the last month still lists, ending at the host's last date
        {2024, 2, 2024, 2, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.startYear << "-" << c.startMonth << " to " << c.endYear << "-" << c.endMonth);
        // Each case needs a new model, because BuildMonthDays keeps records listed earlier and
        // they would spoil the count.
        CalendarVeliModel model;
        model.BuildMiniRangeDays(c.startYear, c.startMonth, c.endYear, c.endMonth);
        EXPECT_EQ(model.GetMiniDays().size(), c.days);
        // The setter takes a bad range as it is; what counts is that the build after it lists
        // nothing.
        model.SetMonthRange(c.startYear, c.startMonth, c.endYear, c.endMonth);
        model.BuildMonthDays();
        EXPECT_EQ(model.GetRunDays().size(), c.days);
        // The single-month builder takes one month, so only cases that start and end in the same
        // month can go through it.
        if (c.startYear == c.endYear && c.startMonth == c.endMonth) {
            model.BuildOneMonthDays(c.startYear, c.startMonth);
            EXPECT_EQ(model.GetMonthDays().size(), c.days);
        }
    }

    // The mini days are cleared before each build.
    CalendarVeliModel model;
    model.BuildMiniMonthDays(2024, 2);
    // The first call lists 29 days. Month 13 is refused, but only after the clearing, so the old
    // February must be gone.
    model.BuildMiniMonthDays(2024, 13);
    EXPECT_TRUE(model.GetMiniDays().empty());
}
