// Which page shows which month, paper sizes, month titles, weekday names,
// the day texts of the layer tables, and the order of frames on a page.
#include <gtest/gtest.h>

#include "CalendarPageUtils.h"
#include "CalendarTexts.h"
#include "CalendarWizardDataInfo.h"
#include "TestTexts.h"

namespace {

CalendarWizardDataInfo Range(int32 startYear, int32 startMonth, int32 endYear, int32 endMonth, int32 order,
                             int16 shift) {
    CalendarWizardDataInfo info;
    info.startYear = startYear;
    info.startMonth = startMonth;
    info.endYear = endYear;
    info.endMonth = endMonth;
    info.pageOrderIndex = order;
    info.pageShift = shift;
    return info;
}

struct PageMonth {
    int32 year, month;
    int16 noMonth;  // 9 = left as preset
};

PageMonth MonthOfPage(const CalendarWizardDataInfo& info, int32 page) {
    PageMonth r{-1, -1, 9};
    GetPageMonth(info, page, &r.year, &r.month, &r.noMonth);
    return r;
}

}  // namespace

TEST(PageUtils, PagesAndTheMonthOfEachPageByOrderAndShift) {
    struct Case {
        int32 order;
        int16 shift;
        int32 pages;
        int32 page;
        PageMonth expected;
    } cases[] = {
        // every page in turn
        {0, 0, 12, 1, {2026, 1, 9}},
        {0, 0, 12, 12, {2026, 12, 9}},
        {0, 0, 12, 15, {2027, 1, 9}},  // past the end: the month after the end month
        {0, 1, 13, 1, {0, 0, 1}},
        {0, 1, 13, 2, {2026, 1, 9}},
        {0, 1, 13, 13, {2026, 12, 9}},
        {0, 0, 12, 0, {2026, 1, 9}},  // a page text without digits: the start month
        // odd pages
        {1, 0, 23, 1, {2026, 1, 9}},
        {1, 0, 23, 2, {0, 0, 0}},
        {1, 0, 23, 3, {2026, 2, 9}},
        {1, 0, 23, 23, {2026, 12, 9}},
        {1, 1, 25, 1, {0, 0, 1}},
        {1, 1, 25, 3, {2026, 1, 9}},
        {1, 1, 25, 25, {2026, 12, 9}},
        // even pages
        {2, 0, 24, 1, {0, 0, 0}},
        {2, 0, 24, 2, {2026, 1, 9}},
        {2, 0, 24, 24, {2026, 12, 9}},
        {2, 1, 24, 1, {0, 0, 1}},
        {2, 1, 24, 4, {2026, 2, 9}},
        // an unknown order: one page with the start month
        {7, 0, 1, 5, {2026, 1, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << " shift " << c.shift << " page " << c.page);
        CalendarWizardDataInfo info = Range(2026, 1, 2026, 12, c.order, c.shift);
        int32 pages = -1;
        CountMonthPages(info, &pages);
        EXPECT_EQ(pages, c.pages);
        PageMonth got = MonthOfPage(info, c.page);
        EXPECT_EQ(got.year, c.expected.year);
        EXPECT_EQ(got.month, c.expected.month);
        EXPECT_EQ(got.noMonth, c.expected.noMonth);
    }
}

TEST(PageUtils, RangesAcrossTheYearEnd) {
    CalendarWizardDataInfo info = Range(2016, 11, 2017, 2, 0, 0);
    EXPECT_EQ(CountDescriptionMonths(info), 4);
    int32 pages = 0;
    CountMonthPages(info, &pages);
    EXPECT_EQ(pages, 4);
    PageMonth third = MonthOfPage(info, 3);
    EXPECT_EQ(third.year, 2017);
    EXPECT_EQ(third.month, 1);
    PageMonth after = MonthOfPage(info, 9);
    EXPECT_EQ(after.year, 2017);
    EXPECT_EQ(after.month, 3);
    // An end before the start counts no month.
    EXPECT_EQ(CountDescriptionMonths(Range(2017, 2, 2016, 11, 0, 0)), 0);
}

TEST(PageUtils, PaperSizeByIndexAndOrientation) {
    CalendarWizardDataInfo info;
    const char* sizes[][3] = {{"A3", "297", "420"}, {"A4", "210", "297"}, {"Odd", "12.5x", "abc"}};
    for (int32 i = 0; i < 3; ++i) {
        auto* size = new CalendarCustomPaperSize;
        size->SetName(sizes[i][0]);
        size->SetWidth(sizes[i][1]);
        size->SetHeight(sizes[i][2]);
        info.paperSizes[i] = size;
    }
    struct Case {
        int32 index, orientation;
        double width, height;
    } cases[] = {
        {1, 1, 210, 297}, {1, 0, 297, 210}, {1, 2, 297, 210},
        {0, 1, 297, 420}, {3, 1, 100, 100},  // the custom-size item: the defaults
        {3, 2, 100, 100}, {9, 1, 100, 100}, {-1, 1, 100, 100},
        {2, 1, 12.5, 0},  // texts that are no clean number read as GetAsDouble reads them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " orientation " << c.orientation);
        info.paperSizeIndex = c.index;
        info.orientationIndex = c.orientation;
        double w = 100.0, h = 100.0;
        GetPaperSize(info, &w, &h);
        EXPECT_DOUBLE_EQ(w, c.width);
        EXPECT_DOUBLE_EQ(h, c.height);
    }
}

TEST(PageUtils, MonthTitlesInEveryStyle) {
    const char* expected[38] = {"",
                                "1",
                                "Jan",
                                "January",
                                "JAN",
                                "JANUARY",
                                "2016",
                                "2016 Jan",
                                "2016 January",
                                "2016 JAN",
                                "2016 JANUARY",
                                "2016 1",
                                "2016 1 Jan",
                                "2016 1 January",
                                "2016 1 JAN",
                                "2016 1 JANUARY",
                                "Jan 2016",
                                "January 2016",
                                "JAN 2016",
                                "JANUARY 2016",
                                "1 2016",
                                "1 Jan 2016",
                                "1 January 2016",
                                "1 JAN 2016",
                                "1 JANUARY 2016",
                                "2016/Jan",
                                "2016/January",
                                "2016/JAN",
                                "2016/JANUARY",
                                "Jan/2016",
                                "January/2016",
                                "JAN/2016",
                                "JANUARY/2016",
                                "2016. 1",
                                "2016. 1 Jan",
                                "2016. 1 January",
                                "2016. 1 JAN",
                                "2016. 1 JANUARY"};
    for (int32 style = 0; style <= 37; ++style)
        EXPECT_EQ(U8(FormatMonthTitle(2016, 1, style)), expected[style]) << "style " << style;
    EXPECT_EQ(U8(FormatMonthTitle(2027, 12, 33)), "2027. 12");
    EXPECT_EQ(U8(FormatMonthTitle(2025, 9, 22)), "9 September 2025");
    // Month 0 is the blank slot of the name tables.
    EXPECT_EQ(U8(FormatMonthTitle(2016, 0, 7)), "2016  ");
    // An unknown style gives the empty text; a month outside 0..12 (a month
    // read from a document label) gives a blank, never a read past the tables.
    for (int32 style : {-1, 38, 1000})
        EXPECT_EQ(U8(FormatMonthTitle(2016, 1, style)), "") << style;
    for (int32 month : {-1, 13, 99999})
        for (int32 style : {1, 6, 24, 37})
            EXPECT_EQ(U8(FormatMonthTitle(2016, month, style)), " ") << month << " " << style;
    EXPECT_EQ(U8(FormatMonthTitle(2016, 13, 0)), "");
}

TEST(PageUtils, WeekdayNamesByStyle) {
    struct Case {
        int32 style;
        const char* sunday;
        const char* wednesday;
        const char* saturday;
    } cases[] = {
        {1, "S", "W", "S"},
        {2, "SUN", "WED", "SAT"},
        {3, "Sun", "Wed", "Sat"},
        {4, "SUNDAY", "WEDNESDAY", "SATURDAY"},
        {5, "Sunday", "Wednesday", "Saturday"},
        {6, "일", "수", "토"},
        {7, "일요일", "수요일", "토요일"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(U8(GetWeekdayName(0, c.style)), c.sunday);
        EXPECT_EQ(U8(GetWeekdayName(3, c.style)), c.wednesday);
        EXPECT_EQ(U8(GetWeekdayName(6, c.style)), c.saturday);
    }
    // Unknown styles and weekdays outside 0..6 (a 31-column line template
    // asks for column numbers) give a single space.
    for (int32 style : {0, 8, -1})
        EXPECT_EQ(U8(GetWeekdayName(0, style)), " ");
    for (int32 weekday : {-1, 7, 30})
        EXPECT_EQ(U8(GetWeekdayName(weekday, 2)), " ");
}

TEST(CalendarTexts, SmallMonthTitles) {
    struct Case {
        int32 type;
        bool written;
        const char* title;
    } cases[] = {
        {0, false, ""},
        {1, true, "3"},
        {2, true, "3 Mar"},
        {3, true, "3 MAR"},
        {4, true, "2025 3"},
        {5, true, "2025 3 Mar"},
        {6, true, "2025 3 March"},
        {7, true, "2025 3 MAR"},
        {8, true, "2025 3 MARCH"},
        {9, true, "3 2025"},
        {10, true, "3 Mar 2025"},
        {11, true, "3 March 2025"},
        {12, true, "3 MAR 2025"},
        {13, true, "3 MARCH 2025"},
        {14, false, ""},
        {-1, false, ""},
    };
    for (const Case& c : cases) {
        PMString title("stale");
        EXPECT_EQ(CalendarTexts::FormatSmallMonthTitle(c.type, 2025, 3, title), c.written) << c.type;
        EXPECT_EQ(U8(title), c.title) << c.type;
    }
}

TEST(CalendarTexts, MonthEndFolding) {
    using CalendarTexts::FoldMonthEnd;
    // August 2025 starts on a Friday (31 days): 24 and 31 share the Sunday.
    EXPECT_EQ(U8(FoldMonthEnd(PMString("24"), 5, 31, 0)), "24/31");
    EXPECT_EQ(U8(FoldMonthEnd(PMString("25"), 5, 31, 1)), "25");
    EXPECT_EQ(U8(FoldMonthEnd(PMString("23"), 5, 30, 0)), "23");
    // November 2025 starts on a Saturday (30 days); a 31-day month starting
    // on a Saturday folds both Sunday and Monday.
    EXPECT_EQ(U8(FoldMonthEnd(PMString("23"), 6, 30, 0)), "23/30");
    EXPECT_EQ(U8(FoldMonthEnd(PMString("24"), 6, 30, 1)), "24");
    EXPECT_EQ(U8(FoldMonthEnd(PMString("24"), 6, 31, 1)), "24/31");
    EXPECT_EQ(U8(FoldMonthEnd(PMString("22"), 6, 29, 0)), "22");
    EXPECT_EQ(U8(FoldMonthEnd(PMString("22"), 4, 31, 0)), "22");
}

TEST(CalendarTexts, LunarIntervalsAndDisplays) {
    CalendarObject day;
    day.lunarMonth = 4;
    // By lunar day, every 5 days: lunar days 1, 5, 10 ... 30 only.
    std::vector<int32> shown;
    for (int32 d = 1; d <= 30; ++d) {
        day.lunarDay = d;
        if (CalendarTexts::LunarDayGetsText(day, 0, 1, 0)) shown.push_back(d);
    }
    EXPECT_EQ(shown, (std::vector<int32>{1, 5, 10, 15, 20, 25, 30}));
    // By the day's place in the month, every 10 days: counters 9, 19, 29.
    day.lunarDay = 7;
    shown.clear();
    for (int32 counter = 0; counter < 31; ++counter)
        if (CalendarTexts::LunarDayGetsText(day, counter, 0, 1)) shown.push_back(counter);
    EXPECT_EQ(shown, (std::vector<int32>{9, 19, 29}));
    EXPECT_TRUE(CalendarTexts::LunarDayGetsText(day, 3, 0, 3));   // every day
    EXPECT_FALSE(CalendarTexts::LunarDayGetsText(day, 4, 0, 7));  // unknown interval: first days only
    day.lunarDay = 1;
    EXPECT_TRUE(CalendarTexts::LunarDayGetsText(day, 4, 0, 7));
    EXPECT_TRUE(CalendarTexts::LunarDayGetsText(day, 5, 1, 2));

    // The lunar text holds the day's sexagenary name.
    day.lunarDay = 15;
    day.leapFlag = 1;
    day.lunarText = PMString("갑자");
    EXPECT_EQ(U8(CalendarTexts::LunarLayerText(day, 0)), "윤4.15");
    EXPECT_EQ(U8(CalendarTexts::LunarLayerText(day, 1)), "윤4.15갑자");
    EXPECT_EQ(U8(CalendarTexts::LunarLayerText(day, 2)), "윤4.15(갑자)");
    EXPECT_EQ(U8(CalendarTexts::LunarLayerText(day, 3)), "윤갑자");
    EXPECT_EQ(U8(CalendarTexts::LunarLayerText(day, 4)), "윤");
    day.leapFlag = 0;
    EXPECT_EQ(U8(CalendarTexts::LunarLayerText(day, 2)), "4.15(갑자)");
    EXPECT_EQ(U8(CalendarTexts::TemplateLunarText(day)), "4.15 갑자");

    CalendarObject term;
    term.solarTermName = PMString("입춘");
    term.secondSolarTermName = PMString("立春");
    const char* forms[] = {"입춘", "입춘立春", "입춘(立春)", "立春", ""};
    for (int32 i = 0; i < 5; ++i)
        EXPECT_EQ(U8(CalendarTexts::SolarTermLayerText(term, i)), forms[i]) << i;
}

TEST(PageUtils, FramesSortStablyByTruncatedOffsets) {
    // Positions of four frames (left, top) in millimetres.
    std::map<UID, std::pair<PMReal, PMReal>> positions = {
        {10, {50.0, 10.7}}, {11, {20.0, 10.2}}, {12, {35.9, 80.0}}, {13, {35.1, 80.0}}};
    auto position = [&](const UIDRef& frame, PMReal& left, PMReal& top) {
        left = positions[frame.GetUID()].first;
        top = positions[frame.GetUID()].second;
    };
    IDataBase* db = reinterpret_cast<IDataBase*>(0x1000);
    std::map<int32, UIDRef> frames = {
        {0, UIDRef(db, 10)}, {1, UIDRef::gNull}, {2, UIDRef(db, 12)}, {3, UIDRef(db, 11)}, {4, UIDRef(db, 13)}};
    SortFramesByPosition(1, frames, position);
    SortFramesByPosition(2, frames, position);
    // Tops 10.7 and 10.2 both truncate to 10, so the left order holds; lefts
    // 35.9 and 35.1 both truncate to 35, so the earlier entry stays first.
    std::vector<UID> order;
    for (const auto& e : frames)
        order.push_back(e.second.GetUID());
    EXPECT_EQ(order, (std::vector<UID>{11, 10, 12, 13}));
    EXPECT_EQ(frames.begin()->first, 0);
    EXPECT_EQ(frames.rbegin()->first, 3);
}
