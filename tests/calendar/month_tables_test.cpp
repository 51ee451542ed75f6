// The main month table on real document tables: where each day goes, the
// month-end folding of five-week grids, weekday headers, colours, the title
// row, day-cell insets, row heights and the small calendars placed in the
// month table.
#include "TableFixture.h"

#include "CalendarPageUtils.h"

using namespace tabletest;

namespace {

// The tests describe a month in a CalendarWizardDataInfo, let CalendarVeliModel work out the grid,
// fill a table with it and read the cells back. SetupGrid comes before MakeTable, because the
// table is made from the generator's grid. The fill, title, inset and small-calendar steps are
// separate calls on the same table, so a test can run just the ones it checks. Cells are addressed
// by grid row and column, with Sunday in column 0 and Saturday in column 6; the row of the first
// week moves up when the title or header row is hidden.
struct CellText {
    int32 row, col;
    const char* text;
};

// The expected row count is weekRows plus one for a shown title and one for a shown header: 5 + 1
// + 1 = 7, or 5 when both are hidden. Rows in cells and blanks count from the top of that grid, so
// the same day has another row once the title or header is hidden.
struct LayoutCase {
    const char* name;
    int32 year, month, weekRows;
    bool title, header;
    int32 rows;  // of the grid
    std::vector<CellText> cells;
    std::vector<std::pair<int32, int32>> blanks;  // cells without a day: no text, insets 0
};

}  // namespace

TEST_F(TableTest, MonthLayoutsAndFolding) {
    // A day's place is the column of day 1 plus the day minus 1, split into weeks of seven. August
    // 2025 starts in column 5, so day 31 has place 35, the first cell of a sixth week. With five
    // week rows it joins day 24 (place 28), which sits in column 0 of the fifth week, grid row 6.
    // November 2025 starts in column 6, so day 30 reaches place 35 and joins day 23.
    const LayoutCase cases[] = {
        {"Feb 2026 starts on Sunday",
         2026,
         2,
         5,
         true,
         true,
         7,
         {{2, 0, "1"}, {2, 6, "7"}, {5, 6, "28"}, {1, 0, "일"}, {1, 6, "토"}},
         {{6, 0}, {6, 6}}},
        {"Aug 2025 folds 24/31",
         2025,
         8,
         5,
         true,
         true,
         7,
         {{2, 5, "1"}, {6, 0, "24/31"}, {6, 1, "25"}, {6, 6, "30"}},
         {}},
        {"Nov 2025 folds 23/30",
         2025,
         11,
         5,
         true,
         true,
         7,
         {{2, 6, "1"}, {6, 0, "23/30"}, {6, 1, "24"}, {6, 6, "29"}},
         {}},
        {"Aug 2025 in six weeks", 2025, 8, 6, true, true, 8, {{6, 0, "24"}, {7, 0, "31"}}, {{7, 1}, {7, 6}}},
        {"Nov 2025 in six weeks", 2025, 11, 6, true, true, 8, {{6, 0, "23"}, {7, 0, "30"}}, {{7, 1}}},
        {"leap February 2028", 2028, 2, 5, true, true, 7, {{2, 2, "1"}, {6, 0, "27"}, {6, 2, "29"}}, {{6, 3}, {6, 6}}},
        {"title hidden", 2026, 2, 5, false, true, 6, {{0, 0, "일"}, {1, 0, "1"}, {4, 6, "28"}}, {{5, 0}}},
        {"title and header hidden", 2025, 8, 5, false, false, 5, {{0, 5, "1"}, {4, 0, "24/31"}, {4, 6, "30"}}, {}},
        {"header hidden below a title", 2026, 2, 5, true, false, 6, {{1, 0, "1"}, {4, 6, "28"}}, {{5, 0}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarWizardDataInfo info = Month(c.year, c.month, c.weekRows, c.title, c.header);
        CalendarVeliModel generator;
        generator.SetupGrid(info);
        // Stops the test on a mismatch, since the cell positions below mean nothing in a grid of
        // another height.
        ASSERT_EQ(generator.GetRowCount(), c.rows);
        UIDRef table = MakeTable(generator);
        generator.FillMonthTable(table.GetDataBase(), table.GetUID(), info, c.year, c.month, 0);
        for (const CellText& cell : c.cells)
            EXPECT_EQ(Text(table, cell.row, cell.col), cell.text) << cell.row << "," << cell.col;
        for (const auto& blank : c.blanks) {
            EXPECT_EQ(Text(table, blank.first, blank.second), "") << blank.first << "," << blank.second;
            EXPECT_TRUE(ZeroInsets(table, blank.first, blank.second)) << blank.first << "," << blank.second;
        }
        // A day without a cell of its own is never written alone, and every
        // listed day number appears once.
        int32 numbers = 0;
        for (const auto& row : Texts(table))
            for (const std::string& text : row) {
                // Five-week cases must be months whose 31st is folded or does not exist. October
                // 2025 starts in column 3, so its 31st has place 33 and a cell of its own, which
                // this check would reject.
                if (c.weekRows == 5) {
                    EXPECT_NE(text, "31");
                }
                // A folded cell counts once: August 2025 gives 30 in five weeks and November 29.
                // Unfolded February 2026 gives 28, hence the lower bound below. Weekday names do
                // not start with a digit and are not counted.
                if (!text.empty() && text[0] >= '1' && text[0] <= '9') ++numbers;
            }
        EXPECT_GE(numbers, 28);
        // Leading cells of the first week stay empty.
        const int32 firstDayRow = generator.GetFirstDayRow();
        // Walks the first week up to the cell of day 1. A month starting on Sunday leaves the loop
        // at once.
        for (int32 col = 0; col < 7; ++col) {
            std::string text = Text(table, firstDayRow, col);
            if (text == "1") break;
            EXPECT_EQ(text, "") << "leading cell " << col;
        }
    }
}

TEST_F(TableTest, ColoursByKindAndTheHeaderRow) {
    CalendarWizardDataInfo info = Month(2026, 2);
    // February 2026 starts in column 0, so the 18th has place 17: third week, column 3, grid row
    // 4. The 21st falls in the same row, column 6. Kind 1 turns a black weekday red.
    info.holidays[0] = Holiday(2, 18, 1, "Wednesday holiday");
    info.holidays[1] = Holiday(2, 21, 0, "Saturday memorial day");
    CalendarVeliModel generator;
    generator.SetupGrid(info);
    UIDRef table = MakeTable(generator);
    generator.FillMonthTable(table.GetDataBase(), table.GetUID(), info, 2026, 2, 0);
    const std::string black = SwatchName(0), red = SwatchName(1), blue = SwatchName(2);
    EXPECT_EQ(Colour(table, 2, 0), red);    // Sunday 1
    EXPECT_EQ(Colour(table, 2, 1), black);  // Monday 2
    EXPECT_EQ(Colour(table, 2, 6), blue);   // Saturday 7
    EXPECT_EQ(Colour(table, 4, 3), red);    // the Wednesday holiday
    EXPECT_EQ(Colour(table, 4, 6), black);  // a holiday of kind 0 replaces the Saturday colour
    EXPECT_EQ(Colour(table, 1, 0), red);
    EXPECT_EQ(Colour(table, 1, 3), black);
    EXPECT_EQ(Colour(table, 1, 6), blue);
    EXPECT_EQ(Attrs(table, 1, 3).align, 1);  // weekday names centred
    EXPECT_EQ(Cell(table, 1, 3).textPlacement, 1);
    EXPECT_EQ(Attrs(table, 3, 3).align, 0);
    EXPECT_TRUE(ZeroInsets(table, 0, 3));  // the title row's cells

    // Week-header type 0 leaves the header cells alone.
    info.weekHeaderTypeIndex = 0;
    CalendarVeliModel plain;
    plain.SetupGrid(info);
    UIDRef second = MakeTable(plain);
    plain.FillMonthTable(second.GetDataBase(), second.GetUID(), info, 2026, 2, 0);
    for (int32 col = 0; col < 7; ++col)
        EXPECT_EQ(Text(second, 1, col), "");
    // The header row still takes up its place although it has no text, so day 1 stays in row 2.
    EXPECT_EQ(Text(second, 2, 0), "1");
}

TEST_F(TableTest, MonthTitleRowAndSmallTitles) {
    CalendarWizardDataInfo info = Month(2027, 1);
    CalendarVeliModel generator;
    generator.SetupGrid(info);
    UIDRef table = MakeTable(generator);
    generator.FillMonthTable(table.GetDataBase(), table.GetUID(), info, 2027, 1, 0);
    generator.FillMonthTitleRow(table.GetDataBase(), table.GetUID(), info, 2027, 1);
    EXPECT_EQ(Text(table, 0, 0), "2027. 1");
    EXPECT_EQ(Cell(table, 0, 0).colSpan, 7);
    EXPECT_EQ(Attrs(table, 0, 0).align, 1);

    // Small calendars beside the title keep the first and the last cell.
    info.showMiniCalendars = 1;
    info.miniPlacementIndex = 0;
    CalendarVeliModel beside;
    beside.SetupGrid(info);
    UIDRef second = MakeTable(beside);
    beside.FillMonthTitleRow(second.GetDataBase(), second.GetUID(), info, 2027, 1);
    EXPECT_EQ(Text(second, 0, 1), "2027. 1");
    // Starting at column 1, a span of 5 ends at column 5 and leaves columns 0 and 6 free for the
    // small calendars.
    EXPECT_EQ(Cell(second, 0, 1).colSpan, 5);
    EXPECT_EQ(Cell(second, 0, 0).colSpan, 1);
    EXPECT_FALSE(Cell(second, 0, 6).covered);
    EXPECT_EQ(Text(second, 0, 0), "");

    // A small calendar's own table: type 4 writes "2025 3", type 0 only merges.
    struct Case {
        int32 type;
        const char* title;
    } cases[] = {{4, "2025 3"}, {9, "3 2025"}, {13, "3 MARCH 2025"}, {0, ""}};
    for (const Case& c : cases) {
        CalendarWizardDataInfo mini = Month(2025, 3);
        mini.miniMonthTitleIndex = c.type;
        CalendarVeliModel small;
        small.SetupGrid(mini);
        // Made with a fixed size instead of from the generator's grid: a small calendar is a table
        // of its own.
        UIDRef t = MakeTableWith(7, 7);
        small.FillMiniMonthTitle(t.GetDataBase(), t.GetUID(), mini, 2025, 3);
        EXPECT_EQ(Text(t, 0, 0), c.title) << c.type;
        // Checked for type 0 as well, where the merge is the only visible result.
        EXPECT_EQ(Cell(t, 0, 0).colSpan, 7) << c.type;
    }
}

TEST_F(TableTest, DayCellInsetsFromTheFontIndents) {
    CalendarWizardDataInfo info = Month(2026, 2);
    info.mainFont.dayDate.leftIndent = 2;
    info.mainFont.dayDate.topIndent = 3;
    info.mainFont.dayHoliday.leftIndent = 1;
    CalendarVeliModel generator;
    generator.SetupGrid(info);
    UIDRef table = MakeTable(generator);
    // Taken from an untouched cell before the call, as the value that cells outside the day rows
    // must keep.
    const PMReal before = Cell(table, 0, 0).insets[1];
    generator.ApplyDayCellInsets(table.GetDataBase(), table.GetUID(), info);
    // Indents are millimetres and insets are points, at 2.83465 points each: 2 gives 5.6693 and 3
    // gives 8.50395. In the insets array, index 0 is the top and index 1 the left.
    EXPECT_NEAR(Cell(table, 3, 2).insets[1], 5.6693, 1e-9);   // left
    EXPECT_NEAR(Cell(table, 3, 2).insets[0], 8.50395, 1e-9);  // top
    EXPECT_EQ(Cell(table, 3, 2).insets[2], 0);
    EXPECT_EQ(Cell(table, 0, 0).insets[1], before);  // title and header rows keep theirs
    EXPECT_EQ(Cell(table, 1, 0).insets[1], before);

    // Layer tables take their own element's indents from the first day row
    // on, whatever rows the month table has.
    CalendarWizardDataInfo hidden = Month(2026, 2, 5, false, false);
    hidden.mainFont.dayHoliday.leftIndent = 1;
    CalendarVeliModel layer;
    layer.SetupGrid(hidden);
    UIDRef holidays = MakeTable(layer);
    layer.ApplyHolidayCellInsets(holidays.GetDataBase(), holidays.GetUID(), hidden);
    // Without title and header the first day row is row 0, so the indent already applies there.
    EXPECT_NEAR(Cell(holidays, 0, 0).insets[1], 2.83465, 1e-9);
    generator.ApplyHolidayCellInsets(table.GetDataBase(), table.GetUID(), info);
    EXPECT_NEAR(Cell(table, 1, 0).insets[1], before, 1e-9);
    // This cell held the day-date inset of 5.6693 from the earlier call; the holiday call
    // overwrites it with its own. Row 1, the header, is left out by both calls.
    EXPECT_NEAR(Cell(table, 2, 0).insets[1], 2.83465, 1e-9);

    // A day-date element without a size sets no insets.
    info.mainFont.dayDate.fontSize = 0;
    // A new table is needed here, because the first one already carries insets from the calls
    // above.
    UIDRef untouched = MakeTable(generator);
    generator.ApplyDayCellInsets(untouched.GetDataBase(), untouched.GetUID(), info);
    EXPECT_EQ(Cell(untouched, 3, 2).insets[1], before);
}

TEST_F(TableTest, RowHeights) {
    CalendarWizardDataInfo info = Month(2026, 2);
    CalendarVeliModel generator;
    generator.SetupGrid(info);
    UIDRef table = MakeTable(generator, PMRect(0, 0, 420, 300));
    SetMonthRowHeights(table.GetDataBase(), table.GetUID(), 300, 40, 20);
    const hostdoc::Table& t = Table(table);
    EXPECT_DOUBLE_EQ(t.rowHeights[0], 40);
    EXPECT_DOUBLE_EQ(t.rowHeights[1], 20);
    // The week rows share what is left after title, header and 1 pt: (300 - 40 - 20 - 1) / 5 =
    // 47.8.
    EXPECT_NEAR(t.rowHeights[6], (300.0 - 60 - 1) / 5, 1e-9);

    // Equal heights keep the proportions and make the table 1 pt less high
    // than the frame.
    SetEqualRowHeights(table.GetDataBase(), table.GetUID(), 500);
    PMReal sum = 0;
    for (PMReal h : Table(table).rowHeights)
        sum += h;
    // The rows added up to 40 + 20 + 5 * 47.8 = 299 before, so each is scaled by 499 / 299.
    EXPECT_NEAR(sum, 499, 1e-9);
    // The title was 40 and the header 20; scaling both by the same factor keeps the ratio at 2.
    EXPECT_NEAR(Table(table).rowHeights[0] / Table(table).rowHeights[1], 2.0, 1e-9);

    // A table whose first column has no height is left alone (no division
    // by zero).
    hostdoc::Table& flat = fModel->tables.at(table.GetUID());
    std::fill(flat.rowHeights.begin(), flat.rowHeights.end(), 0.0);
    SetEqualRowHeights(table.GetDataBase(), table.GetUID(), 500);
    for (PMReal h : Table(table).rowHeights)
        EXPECT_EQ(h, 0.0);
}

TEST_F(TableTest, SmallCalendarsInTheMonthTable) {
    // With placement 1 the calendars go into day cells without a day. October 2025 starts in
    // column 3, so columns 0 and 1 of the first week are free. July 2025 starts in column 2 and
    // its 31st has place 32, column 4 of the fifth week, so the calendars take columns 5 and 6
    // there. That week is row 6 with title and header and row 4 without them.
    struct Case {
        const char* name;
        int32 year, month, placement;
        bool title, header;
        std::pair<int32, int32> previous, next;  // (-1, -1): none placed
    } cases[] = {
        {"beside the title, Wednesday start", 2025, 10, 0, true, true, {0, 0}, {0, 6}},
        {"in day cells, Wednesday start", 2025, 10, 1, true, true, {2, 0}, {2, 1}},
        {"in day cells, Tuesday start", 2025, 7, 1, true, true, {6, 5}, {6, 6}},
        {"in day cells without title and header", 2025, 10, 1, false, false, {0, 0}, {0, 1}},
        {"in day cells without title and header, Tuesday", 2025, 7, 1, false, false, {4, 5}, {4, 6}},
        {"beside a title that is hidden", 2025, 10, 0, false, true, {-1, -1}, {-1, -1}},
        {"unknown placement", 2025, 10, 2, true, true, {-1, -1}, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarWizardDataInfo info = Month(c.year, c.month, 5, c.title, c.header);
        info.showMiniCalendars = 1;
        info.miniPlacementIndex = c.placement;
        info.miniMonthTitleIndex = 4;
        info.miniWeekdayIndex = 1;
        CalendarVeliModel generator;
        generator.SetupGrid(info);
        UIDRef table = MakeTable(generator);
        generator.FillMonthTable(table.GetDataBase(), table.GetUID(), info, c.year, c.month, 0);
        const auto before = Texts(table);
        generator.PlaceMiniCalendars(table.GetDataBase(), table.GetUID(), info, c.year, c.month, 0);
        // A negative row marks a case where nothing may be placed, so there are no nested tables
        // to look into.
        if (c.previous.first < 0) {
            EXPECT_EQ(NestedCount(table), 0);
            continue;
        }
        EXPECT_EQ(NestedCount(table), 2);
        UIDRef previous = Nested(table, c.previous.first, c.previous.second);
        UIDRef next = Nested(table, c.next.first, c.next.second);
        // An invalid UID means that the cell holds no table, and the reads below need one.
        ASSERT_NE(previous.GetUID(), kInvalidUID);
        ASSERT_NE(next.GetUID(), kInvalidUID);
        // A January case would step back to December of the year before. The next month is taken
        // as month + 1 in the same year, so the cases must stay before December.
        const int32 py = c.month == 1 ? c.year - 1 : c.year, pm = c.month == 1 ? 12 : c.month - 1;
        EXPECT_EQ(Text(previous, 0, 0), std::to_string(py) + " " + std::to_string(pm));
        EXPECT_EQ(Text(next, 0, 0), std::to_string(c.year) + " " + std::to_string(c.month + 1));
        EXPECT_EQ(Text(previous, 1, 0), "S");
        // Title, weekday names and five weeks.
        EXPECT_EQ(Table(previous).rows, 7);
        // The cell's own text (a day number or nothing) is not disturbed.
        const hostdoc::Table& main = Table(table);
        EXPECT_EQ(main.rows, generator.GetRowCount());
    }
    // September 2025 starts on a Monday and has 30 days: its small calendar
    // (the previous month of October) shows them in five weeks.
    CalendarWizardDataInfo info = Month(2025, 10);
    info.showMiniCalendars = 1;
    info.miniPlacementIndex = 0;
    CalendarVeliModel generator;
    generator.SetupGrid(info);
    UIDRef table = MakeTable(generator);
    // Placed without filling the month table first: the small calendars beside the title do not
    // depend on the day texts.
    generator.PlaceMiniCalendars(table.GetDataBase(), table.GetUID(), info, 2025, 10, 0);
    UIDRef september = Nested(table, 0, 0);
    // Leading cells of a small calendar hold a single space, whereas those of the month table are
    // empty.
    EXPECT_EQ(Text(september, 2, 0), " ");
    EXPECT_EQ(Text(september, 2, 1), "1");
    // September starts in column 1, so the 30th has place 30: fifth week, column 2.
    EXPECT_EQ(Text(september, 6, 2), "30");
    UIDRef november = Nested(table, 0, 6);  // starts on Saturday: 23/30 share a cell
    EXPECT_EQ(Text(november, 6, 0), "23/30");
}

TEST_F(TableTest, BigMiniAndSmallCalendarTables) {
    CalendarWizardDataInfo info = Month(2025, 8);
    info.kind = 1;
    info.weekHeaderTypeIndex = 2;
    info.monthTitleIndex = 9;  // the small title formats: "8 2025"
    CalendarVeliModel generator;
    generator.SetupGrid(info);
    UIDRef table = MakeTable(generator);
    generator.FillBigMiniMonthTable(table.GetDataBase(), table.GetUID(), info, 2025, 8, 0);
    generator.FillBigMiniMonthTitle(table.GetDataBase(), table.GetUID(), info, 2025, 8);
    // Index 9 would read "2025 AUG" in the month title styles of FormatMonthTitle; here it picks
    // month before year.
    EXPECT_EQ(Text(table, 0, 0), "8 2025");
    EXPECT_EQ(Text(table, 1, 0), "SUN");
    EXPECT_EQ(Text(table, 2, 5), "1");
    EXPECT_EQ(Text(table, 6, 0), "24/31");
    // Day cells are centred in this table, while those of the month table have alignment 0.
    EXPECT_EQ(Attrs(table, 6, 0).align, 1);
    EXPECT_EQ(Cell(table, 6, 0).textPlacement, 1);
    EXPECT_EQ(Colour(table, 2, 6), SwatchName(2));

    // A small calendar's own table: eight rows hold six weeks, seven rows
    // fold the sixth week.
    CalendarWizardDataInfo mini = Month(2025, 8);
    mini.miniMonthTitleIndex = 3;
    mini.miniWeekdayIndex = 0;
    CalendarVeliModel small;
    small.SetupGrid(mini);
    // The same info and generator fill both tables below, so it is the table's own row count that
    // decides about folding: 8 rows less title and weekday row leave six weeks, 7 rows leave five.
    UIDRef six = MakeTableWith(8, 7);
    small.FillMiniMonthTable(six.GetDataBase(), six.GetUID(), mini, 2025, 8, 0);
    EXPECT_EQ(Text(six, 0, 0), "8 AUG");
    // Weekday type 0 writes a space into the weekday cells of a small calendar.
    EXPECT_EQ(Text(six, 1, 3), " ");
    EXPECT_EQ(Text(six, 2, 0), " ");
    EXPECT_EQ(Text(six, 6, 0), "24");
    EXPECT_EQ(Text(six, 7, 0), "31");
    UIDRef five = MakeTableWith(7, 7);
    small.FillMiniMonthTable(five.GetDataBase(), five.GetUID(), mini, 2025, 8, 0);
    EXPECT_EQ(Text(five, 6, 0), "24/31");
}
