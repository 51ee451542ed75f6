// The layer tables over the month table (holidays, lunar dates, solar terms,
// day texts, pictures): which day cell gets which text, following the month
// table's rows.
#include "TableFixture.h"

using namespace tabletest;

namespace {

const char* const kCycle[] = {"갑자", "을축", "병인", "정묘", "무진", "기사", "경오", "신미", "임신", "계유"};

// Lunar dates of March 2026 (it starts on a Sunday): lunar month 4 (a leap
// month) days 1..29 for March 1..29, then month 5 days 1 and 2; each with the
// day's sexagenary name.
void AddLunarMarch(CalendarWizardDataInfo& info, int32 year = 2026) {
    for (int32 d = 1; d <= 31; ++d) {
        auto* l = new CalendarObject;
        l->year = year;
        l->month = 3;
        l->day = d;
        l->lunarYear = year;
        l->lunarMonth = d <= 29 ? 4 : 5;
        l->lunarDay = d <= 29 ? d : d - 29;
        l->leapFlag = d <= 29 ? 1 : 0;
        l->lunarText = PMString(kCycle[d % 10]);
        info.lunarDates[d - 1] = l;
    }
}

// The day number of each cell that got a text, by the month grid of March
// 2026 starting at firstDayRow.
std::vector<int32> DaysWithText(const std::vector<std::vector<std::string>>& texts, int32 firstDayRow) {
    std::vector<int32> days;
    for (size_t r = 0; r < texts.size(); ++r)
        for (size_t c = 0; c < texts[r].size(); ++c)
            if (!texts[r][c].empty()) days.push_back((int32(r) - firstDayRow) * 7 + int32(c) + 1);
    return days;
}

}  // namespace

TEST_F(TableTest, LunarLayerIntervalsAndDisplays) {
    struct Case {
        const char* name;
        int16 byLunarDay;
        int32 interval, display;
        bool title, header;
        std::vector<int32> days;
        int32 sampleDay;
        const char* sample;
    } cases[] = {
        {"by lunar day, every 5", 1, 0, 2, true, true, {1, 5, 10, 15, 20, 25, 30}, 15, "윤4.15(기사)"},
        {"by lunar day, every 5, defaults' rows", 1, 0, 2, false, false, {1, 5, 10, 15, 20, 25, 30}, 30, "5.1(갑자)"},
        {"by cell, every 10", 0, 1, 0, true, true, {1, 10, 20, 30}, 20, "윤4.20"},
        {"by lunar day, every 15, name only", 1, 2, 3, false, true, {1, 15, 30}, 15, "윤기사"},
        {"every day, date and name", 1, 3, 1, true, true, {}, 31, "5.2을축"},
        {"unknown interval: first days only", 1, 9, 0, true, true, {1, 30}, 1, "윤4.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarWizardDataInfo info = Month(2026, 3, 5, c.title, c.header);
        info.lunarIntervalByLunarDay = c.byLunarDay;
        info.lunarIntervalIndex = c.interval;
        info.lunarDisplayIndex = c.display;
        AddLunarMarch(info);
        CalendarVeliModel generator;
        generator.SetupGrid(info);
        UIDRef table = MakeTable(generator);
        generator.FillLunarLayerTable(table.GetDataBase(), table.GetUID(), info, 2026, 3);
        const int32 firstDayRow = generator.GetFirstDayRow();
        std::vector<int32> days = DaysWithText(Texts(table), firstDayRow);
        if (!c.days.empty()) {
            EXPECT_EQ(days, c.days);
        } else {
            EXPECT_EQ(days.size(), 31u);
        }
        const int32 index = c.sampleDay - 1;
        EXPECT_EQ(Text(table, firstDayRow + index / 7, index % 7), c.sample);
        // Layer texts are plain: the black swatch, text placement 0.
        EXPECT_EQ(Colour(table, firstDayRow, 0), SwatchName(0));
        EXPECT_EQ(Cell(table, firstDayRow, 0).textPlacement, 0);
    }
}

TEST_F(TableTest, LunarLayerWithoutTheYearStaysEmpty) {
    CalendarWizardDataInfo info = Month(2026, 3);
    AddLunarMarch(info, 2025);
    CalendarVeliModel generator;
    generator.SetupGrid(info);
    UIDRef table = MakeTable(generator);
    generator.FillLunarLayerTable(table.GetDataBase(), table.GetUID(), info, 2026, 3);
    EXPECT_TRUE(DaysWithText(Texts(table), generator.GetFirstDayRow()).empty());
}

TEST_F(TableTest, HolidaySolarTermAndTextLayersFollowTheMonthRows) {
    for (bool rows : {true, false}) {
        SCOPED_TRACE(rows ? "title and header rows" : "no title or header row");
        CalendarWizardDataInfo info = Month(2026, 3, 5, rows, rows);
        info.holidays[0] = Holiday(3, 1, 1, "삼일절");
        info.holidays[1] = Holiday(3, 18, 1, "수요일 공휴일");
        auto* term = new CalendarObject;
        term->month = 3;
        term->day = 5;
        term->solarTermName = PMString("경칩");
        term->secondSolarTermName = PMString("驚蟄");
        info.solarTerms[0] = term;
        info.solarTermNameIndex = 2;
        CalendarVeliModel generator;
        generator.SetupGrid(info);
        const int32 first = generator.GetFirstDayRow();
        EXPECT_EQ(first, rows ? 2 : 0);

        UIDRef holidays = MakeTable(generator);
        generator.FillHolidayLayerTable(holidays.GetDataBase(), holidays.GetUID(), info, 2026, 3);
        EXPECT_EQ(DaysWithText(Texts(holidays), first), (std::vector<int32>{1, 18}));
        EXPECT_EQ(Text(holidays, first, 0), "삼일절");
        EXPECT_EQ(Text(holidays, first + 2, 3), "수요일 공휴일");
        EXPECT_EQ(Colour(holidays, first + 2, 3), SwatchName(1));

        UIDRef terms = MakeTable(generator);
        generator.FillSolarTermLayerTable(terms.GetDataBase(), terms.GetUID(), info, 2026, 3);
        EXPECT_EQ(DaysWithText(Texts(terms), first), (std::vector<int32>{5}));
        EXPECT_EQ(Text(terms, first, 4), "경칩(驚蟄)");

        // Nothing fills the day texts, so the text layer stays empty.
        UIDRef texts = MakeTable(generator);
        generator.FillTextLayerTable(texts.GetDataBase(), texts.GetUID(), info, 2026, 3);
        EXPECT_TRUE(DaysWithText(Texts(texts), first).empty());

        // Title merging and row heights are the facade's, only where the
        // month table has those rows; the picture frames start at the first
        // day row.
        UIDRef pictures = MakeTable(generator);
        FillPictureCells(pictures.GetDataBase(), pictures.GetUID(), first);
        EXPECT_EQ(fModel->stories.at(Table(pictures).story).inlineFrames.size(), 7u * 5u);
    }
}
