// Line calendars (a month in a row or a column) and the tables of templates:
// refilling a template for another year, its colours, its weekday-header row
// and the texts added to its days.
#include "TableFixture.h"

using namespace tabletest;

namespace {

CalendarWizardDataInfo Line(int32 position, bool header, int32 headerType = 2) {
    CalendarWizardDataInfo info = Month(2026, 2);
    info.kind = 2;
    info.linePosition = position;
    info.hideWeekHeader = header ? 0 : 1;
    info.weekHeaderTypeIndex = headerType;
    return info;
}

struct LineCase {
    const char* name;
    int32 position;
    bool header;
    int32 rows, cols;
    std::vector<std::pair<std::pair<int32, int32>, const char*>> cells;
};

}  // namespace

TEST_F(TableTest, LineCalendarsByPosition) {
    // February 2026: the 1st is a Sunday, the 28th a Saturday.
    const LineCase cases[] = {
        {"top/bottom",
         0,
         true,
         2,
         31,
         {{{0, 0}, "SUN"}, {{0, 6}, "SAT"}, {{1, 0}, "1"}, {{1, 27}, "28"}, {{1, 28}, ""}}},
        {"top/bottom without header", 2, false, 1, 31, {{{0, 0}, "1"}, {{0, 27}, "28"}}},
        {"middle", 1, true, 2, 31, {{{0, 1}, "MON"}, {{1, 1}, "2"}, {{0, 28}, ""}}},
        {"middle without header", 1, false, 1, 31, {{{0, 0}, "1"}, {{0, 27}, "28"}, {{0, 28}, ""}}},
        {"left", 3, true, 31, 3, {{{0, 0}, "SUN"}, {{0, 1}, "1"}, {{27, 1}, "28"}, {{0, 2}, ""}}},
        {"left without header", 3, false, 31, 2, {{{0, 0}, "1"}, {{27, 0}, "28"}, {{0, 1}, ""}}},
        {"centre", 4, true, 31, 4, {{{0, 1}, "SUN"}, {{0, 2}, "1"}, {{0, 0}, ""}, {{0, 3}, ""}}},
        {"centre without header", 4, false, 31, 4, {{{0, 1}, "SUN"}, {{0, 2}, "1"}}},
        {"right", 5, true, 31, 3, {{{0, 1}, "SUN"}, {{0, 2}, "1"}, {{27, 2}, "28"}, {{0, 0}, ""}}},
        {"right without header", 5, false, 31, 2, {{{0, 1}, "1"}, {{27, 1}, "28"}, {{0, 0}, ""}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarWizardDataInfo info = Line(c.position, c.header);
        CalendarVeliModel generator;
        generator.SetupGrid(info);
        ASSERT_EQ(generator.GetRowCount(), c.rows);
        ASSERT_EQ(generator.GetColumnCount(), c.cols);
        UIDRef table = MakeTable(generator, PMRect(0, 0, 620, 620));
        switch (c.position) {
            case 0:
            case 2:
                generator.FillLineTableTopBottom(table.GetDataBase(), table.GetUID(), info, 2026, 2, 0);
                break;
            case 1:
                generator.FillLineTableMiddle(table.GetDataBase(), table.GetUID(), info, 2026, 2, 0);
                break;
            case 3:
                generator.FillLineTableLeft(table.GetDataBase(), table.GetUID(), info, 2026, 2, 0);
                break;
            default:
                generator.FillLineTableCentreRight(table.GetDataBase(), table.GetUID(), info, 2026, 2, 0);
                break;
        }
        for (const auto& cell : c.cells)
            EXPECT_EQ(Text(table, cell.first.first, cell.first.second), cell.second)
                << cell.first.first << "," << cell.first.second;
    }
}

TEST_F(TableTest, LineCalendarInAnUprightFrame) {
    CalendarWizardDataInfo info = Line(0, true);
    CalendarVeliModel generator;
    generator.SetupGrid(info);
    generator.SetRowCount(31);
    generator.SetColumnCount(1);
    generator.SetHeaderRow(-1);
    generator.SetLineWeekHeaderType(-1);
    UIDRef table = MakeTable(generator, PMRect(0, 0, 100, 620));
    generator.FillLineTableInFrame(table.GetDataBase(), table.GetUID(), info, 2026, 2, 0);
    EXPECT_EQ(Text(table, 0, 0), "1");
    EXPECT_EQ(Text(table, 27, 0), "28");
    EXPECT_EQ(Text(table, 28, 0), "");
    EXPECT_TRUE(ZeroInsets(table, 30, 0));
    EXPECT_EQ(Colour(table, 0, 0), SwatchName(1));
    EXPECT_EQ(Colour(table, 6, 0), SwatchName(2));
    // Line calendars use the line font set; with the header, its names take
    // the colour of their day.
    CalendarVeliModel across;
    across.SetupGrid(info);
    UIDRef strip = MakeTable(across, PMRect(0, 0, 620, 60));
    across.FillLineTableInFrame(strip.GetDataBase(), strip.GetUID(), info, 2026, 2, 0);
    EXPECT_EQ(Text(strip, 0, 6), "SAT");
    EXPECT_EQ(Colour(strip, 0, 6), SwatchName(2));
    EXPECT_EQ(Text(strip, 1, 6), "7");
}

namespace {

// A month template of one year: title row, "SUN".."SAT" header, five weeks
// of day numbers of August 2020 (it starts on a Saturday) under them.
std::vector<std::vector<std::string>> August2020() {
    std::vector<std::vector<std::string>> rows = {{"2020. 8", "", "", "", "", "", ""},
                                                  {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"}};
    int32 day = 1 - 6;
    for (int32 week = 0; week < 5; ++week) {
        std::vector<std::string> row;
        for (int32 col = 0; col < 7; ++col, ++day)
            row.push_back(day < 1 ? "" : (day == 23 ? "23/30" : (day == 24 ? "24/31" : std::to_string(day))));
        rows.push_back(row);
    }
    rows[2][3] = "9";  // a stale one-digit text in a leading cell
    return rows;
}

}  // namespace

TEST_F(TableTest, TemplateMonthRefill) {
    UIDRef table = MakeTableWith(7, 7, August2020());
    int32 header = -1;
    CalendarVeliModel::FindWeekHeaderRow(table.GetDataBase(), table.GetUID(), header);
    EXPECT_EQ(header, 1);

    // The template's colours, as the one-month button finds them: a
    // description of kind 3 whose title and header are hidden (types 0).
    CalendarWizardDataInfo info = Month(2026, 2, 5, false, false);
    info.kind = 3;
    info.weekdayColorUID = FindOrCreateCMYKSwatch(PMString("W"), 0, 0, 0, 1, fDoc);
    info.holidayColorUID = FindOrCreateCMYKSwatch(PMString("H"), 0, 1, 1, 0, fDoc);
    info.saturdayColorUID = FindOrCreateCMYKSwatch(PMString("S"), 1, 1, 0, 0, fDoc);
    CalendarVeliModel generator;
    generator.SetupGrid(info);
    generator.SetHeaderRow(header);
    generator.SetTitleRow(header >= 1 ? 0 : -1);
    generator.FillTemplateMonthTable(table.GetDataBase(), table.GetUID(), info, 2026, 2, 1);

    // Title and header rows of type 0 keep the template's texts; February
    // 2026 starts on a Sunday and has no sixth week: nothing of 2020 stays.
    EXPECT_EQ(Text(table, 0, 0), "2020. 8");
    EXPECT_EQ(Text(table, 1, 6), "SAT");
    std::vector<std::vector<std::string>> expected = {{"1", "2", "3", "4", "5", "6", "7"},
                                                      {"8", "9", "10", "11", "12", "13", "14"},
                                                      {"15", "16", "17", "18", "19", "20", "21"},
                                                      {"22", "23", "24", "25", "26", "27", "28"},
                                                      {"", "", "", "", "", "", ""}};
    auto texts = Texts(table);
    for (int32 r = 0; r < 5; ++r)
        EXPECT_EQ(texts[size_t(r + 2)], expected[size_t(r)]) << "week " << r;
    EXPECT_EQ(Attrs(table, 2, 0).fill, info.holidayColorUID);
    EXPECT_EQ(Attrs(table, 2, 3).fill, info.weekdayColorUID);
    EXPECT_EQ(Attrs(table, 2, 6).fill, info.saturdayColorUID);

    // August 2025 (Friday start) into the same table: leading cells cleared
    // even of one-digit texts, 24/31 folded, and with title and header types
    // set those rows are rewritten.
    info.hideMonthTitle = 0;
    info.hideWeekHeader = 0;
    info.weekHeaderTypeIndex = 3;
    info.startYear = info.endYear = 2025;
    info.startMonth = info.endMonth = 8;
    CalendarVeliModel august;
    august.SetupGrid(info);
    august.SetHeaderRow(1);
    august.SetTitleRow(0);
    august.FillTemplateMonthTable(table.GetDataBase(), table.GetUID(), info, 2025, 8, 1);
    EXPECT_EQ(Text(table, 0, 0), "2025. 8");
    EXPECT_EQ(Text(table, 1, 0), "Sun");
    for (int32 col = 0; col < 5; ++col)
        EXPECT_EQ(Text(table, 2, col), "") << col;
    EXPECT_EQ(Text(table, 2, 5), "1");
    EXPECT_EQ(Text(table, 6, 0), "24/31");
    EXPECT_EQ(Text(table, 6, 6), "30");
}

TEST_F(TableTest, TemplateHeaderRowSearch) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> texts;
        int32 rows;
        int32 found;
    } cases[] = {
        {"merged title, then SUN..SAT", August2020(), 7, 1},
        {"names in the first row", {{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}, {"1", "2"}}, 6, 0},
        {"one-letter names", {{"March"}, {"S", "M", "T", "W", "T", "F", "S"}}, 7, 1},
        {"one-character Korean names", {{"일", "월", "화", "수", "목", "금", "토"}, {"1", "2"}}, 6, 0},
        {"blank cells are no names", {{" ", " ", " ", " ", " ", " ", " "}}, 6, -1},
        {"numbers only", {{"10", "11", "12", "13", "14", "15", "16"}}, 6, -1},
        {"a five-row table is never searched", {{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"}}, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIDRef table = MakeTableWith(c.rows, 7, c.texts);
        if (std::string(c.name).rfind("merged", 0) == 0) hostdoc::MergeCells(*fModel, table.GetUID(), 0, 0, 1, 7);
        int32 row = -1;
        CalendarVeliModel::FindWeekHeaderRow(table.GetDataBase(), table.GetUID(), row);
        EXPECT_EQ(row, c.found);
    }
}

TEST_F(TableTest, TemplateColoursAreReadAfreshForEachTable) {
    const UID red = FindOrCreateCMYKSwatch(PMString("R"), 0, 1, 1, 0, fDoc);
    const UID blue = FindOrCreateCMYKSwatch(PMString("B"), 1, 1, 0, 0, fDoc);
    // A template without title and header rows: its fourth row is the
    // fourth week (a cell of one character has no colour to read).
    UIDRef coloured = MakeTableWith(5, 7, {{}, {}, {}, {"22", "23", "24", "25", "26", "27", "28"}, {"29", "30", "31"}});
    auto colour = [&](int32 row, int32 col, UID uid) {
        const hostdoc::Table& t = Table(coloured);
        const hostdoc::TextThread* thread = hostdoc::CellThread(*fModel, t, row, col);
        hostdoc::ApplyAttrs(*fModel, t.story, thread->start, thread->span,
                            [uid](hostdoc::CharAttrs& a) { a.fill = uid; });
    };
    colour(3, 0, red);
    colour(3, 6, blue);
    colour(4, 0, blue);  // only the fourth row's Sunday gives the holiday colour
    CalendarWizardDataInfo info;
    CalendarVeliModel generator;
    generator.ReadTemplateColours(coloured.GetDataBase(), coloured.GetUID(), info);
    EXPECT_EQ(info.holidayColorUID, red);
    EXPECT_EQ(info.saturdayColorUID, blue);

    // A table without colours of its own leaves none of the last table's.
    UIDRef plain = MakeTableWith(7, 7, August2020());
    generator.ReadTemplateColours(plain.GetDataBase(), plain.GetUID(), info);
    EXPECT_EQ(info.holidayColorUID, kInvalidUID);
    EXPECT_EQ(info.weekdayColorUID, kInvalidUID);
    EXPECT_EQ(info.saturdayColorUID, kInvalidUID);

    // By day: the first Sunday, Saturday and weekday of a month are one-digit
    // numbers, which a template cell never holds as a filled text.
    info.holidayColorUID = red;
    info.saturdayColorUID = blue;
    generator.BuildOneMonthDays(2020, 8);
    UIDRef numbers = MakeTableWith(7, 7, August2020());
    generator.ReadTemplateColoursByDay(numbers.GetDataBase(), numbers.GetUID(), 2020, 8, info);
    EXPECT_EQ(info.holidayColorUID, kInvalidUID);
    EXPECT_EQ(info.weekdayColorUID, kInvalidUID);
    EXPECT_EQ(info.saturdayColorUID, kInvalidUID);
}

TEST_F(TableTest, TemplateLunarTextsAndAddedTextsAreNotFolded) {
    // August 2025 in a five-week text-data table: the 24th shares its cell
    // with the 31st in a day-number table, but a lunar or added text gets no
    // "/31".
    CalendarWizardDataInfo info = Month(2025, 8, 5, false, false);
    info.kind = 3;
    for (int32 d = 1; d <= 31; ++d) {
        auto* l = new CalendarObject;
        l->year = 2025;
        l->month = 8;
        l->day = d;
        l->lunarMonth = 6;
        l->lunarDay = d;
        l->lunarText = PMString("갑자");
        info.lunarDates[d - 1] = l;
    }
    CalendarVeliModel generator;
    generator.SetupGrid(info);
    UIDRef table = MakeTableWith(5, 7, {{"x", "", "", "", "", "old", "old"}});
    generator.FillTemplateLunarTable(table.GetDataBase(), table.GetUID(), info, 2025, 8, 1);
    EXPECT_EQ(Text(table, 0, 0), "");  // a leading cell, cleared
    EXPECT_EQ(Text(table, 0, 5), "6.1 갑자");
    EXPECT_EQ(Text(table, 4, 0), "6.24 갑자");
    EXPECT_EQ(Text(table, 4, 6), "6.30 갑자");

    UIDRef days = MakeTableWith(5, 7, {{"", "", "", "", "", "1", "2"}, {}, {}, {}, {"24", "25"}});
    generator.AddDayText(days.GetDataBase(), days.GetUID(), 2025, 8, 24, PMString(" meeting"), 0);
    EXPECT_EQ(Text(days, 4, 0), "24 meeting");
    EXPECT_EQ(Text(days, 4, 1), "25");
}

TEST_F(TableTest, TemplateLineTakesEachColumnsWeekdayFromItsDay) {
    // A 2 x 31 line template of another month, refilled with February 2026.
    std::vector<std::vector<std::string>> texts(2);
    for (int32 c = 0; c < 31; ++c) {
        texts[0].push_back("XXX");
        texts[1].push_back(std::to_string(c + 1));
    }
    UIDRef table = MakeTableWith(2, 31, texts);
    CalendarWizardDataInfo info = Line(0, true, 2);
    CalendarVeliModel generator;
    generator.SetupGrid(info);
    generator.FillTemplateLineTable(table.GetDataBase(), table.GetUID(), info, 2026, 2, 1);
    EXPECT_EQ(Text(table, 0, 0), "SUN");
    EXPECT_EQ(Text(table, 0, 1), "MON");
    EXPECT_EQ(Text(table, 0, 27), "SAT");
    EXPECT_EQ(Text(table, 0, 30), " ");  // no day: no weekday, never a read past the names
    EXPECT_EQ(Text(table, 1, 27), "28");
    EXPECT_EQ(Text(table, 1, 28), "");  // the template's 29 to 31 go
    EXPECT_EQ(Text(table, 1, 30), "");
}
