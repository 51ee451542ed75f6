// The table fillers of the calendar generator: one month into a month table,
// a small or big/mini calendar, a line calendar, a layer table or a table
// that already stands in a template; and the readers of a template's colours
// and weekday-header row.
#include "CalendarVeliModel.h"

#include "CalendarCellReaders.h"
#include "CalendarDocUtils.h"
#include "CalendarOperation.h"
#include "CalendarPageUtils.h"
#include "CalendarTableWalk.h"
#include "CalendarTexts.h"

using namespace CalendarTableWalk;
using CalendarOperation::NextMonth;
using CalendarOperation::PreviousMonth;
using CalendarTexts::BlankText;
using CalendarTexts::DayNumber;
using CalendarTexts::FoldMonthEnd;

namespace {

// The month's days and the table to fill with them; nil when the month has
// no days or the table no model, and then the filler has nothing to do.
InterfacePtr<ITableModel> MonthDaysAndTable(const CalendarVeliModel& generator, IDataBase* database, UID table,
                                            int32 year, int32 month, CalendarObjectMap& days) {
    generator.CollectMonthDays(year, month, days);
    if (days.empty()) return InterfacePtr<ITableModel>();
    return QueryTable(database, table);
}

// The day under a collection key, or nil.
CalendarObject* DayAt(const CalendarObjectMap& days, int32 key) {
    auto it = days.find(key);
    return it == days.end() ? nil : it->second;
}

// The weekday index of the month's first day (0 = Sunday).
int32 FirstWeekday(const CalendarObjectMap& days) { return days.begin()->second->weekdayIndex; }

int32 DayCount(const CalendarObjectMap& days) { return int32(days.size()); }

void ClearIfFlagged(ITableModel* model, const GridAddress& cell, int16 clear) {
    if (clear == 1) ClearCellIfFilled(model, cell);
}

// Template refills leave nothing of the template's own year behind: a cell
// that holds any text (a one-digit day number too) is cleared.
void ClearIfAnyText(ITableModel* model, const GridAddress& cell) {
    if (!GetCellText(model, cell).empty()) ClearCellArea(model, CellArea(cell));
}

// The template colour of a day-number cell by its colour kind.
UID TemplateColour(const CalendarWizardDataInfo& info, int32 kind) {
    switch (kind) {
        case 0:
            return info.weekdayColorUID;
        case 1:
            return info.holidayColorUID;
        case 2:
            return info.saturdayColorUID;
        default:
            return kInvalidUID;
    }
}

// The weekday name of a line calendar's day by the line header type: the
// name for types 1..7, a blank for type 0 (plain colour) and types above 7
// (the day's colour); false for a negative type, which leaves the cell.
bool LineWeekdayName(int32 type, const CalendarObject& day, PMString& name, int32& kind) {
    if (type < 0) return false;
    kind = type == 0 ? 0 : day.colorKind;
    name = type >= 1 && type <= 7 ? CalendarTexts::WeekdayName(type, day.weekdayIndex) : BlankText();
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Month tables

void CalendarVeliModel::FillMonthTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                                       int32 month, int16 clear) {
    CalendarObjectMap days;
    InterfacePtr<ITableModel> model = MonthDaysAndTable(*this, database, table, year, month, days);
    if (!model) return;

    const CalendarFontObject& font = info.mainFont;
    const int32 first = FirstWeekday(days);
    const int32 firstDayRow = GetFirstDayRow();
    const int32 foldRow = RowCount(model) - 1 > fHeaderRow + 5 ? -1 : fHeaderRow + 5;
    int32 counter = 0;
    WalkCells(model.get(), [&](const GridAddress& cell) {
        ClearIfFlagged(model, cell, clear);
        if (fTitleRow >= 0 && cell.row == fTitleRow) {
            ZeroInsets(model, cell);  // the title is written by FillMonthTitleRow
            return true;
        }
        if (fHeaderRow >= 0 && cell.row == fHeaderRow) {
            if (fWeekHeaderType == 0) return true;
            const int32 kind = HeaderColourKind(cell.col);
            PutText(model, cell, GetWeekdayName(cell.col, fWeekHeaderType));
            ApplyElement(model, cell, font.weekHeader, kind);
            ApplyCellAlignment(model, cell, 1);
            SetCellTextPlacement(model, cell, 1);
            return true;
        }
        if (cell.row < firstDayRow) return true;
        if (cell.row == firstDayRow && cell.col < first) {
            ApplyElement(model, cell, font.weekHeader, 0);
            ApplyCellAlignment(model, cell, 0);
            SetCellTextPlacement(model, cell, 0);
            return true;
        }
        CalendarObject* day = DayAt(days, counter);
        if (day == nil) {
            ZeroInsets(model, cell);
            return true;
        }
        PMString text = DayNumber(day->day);
        if (cell.row == foldRow) text = FoldMonthEnd(text, first, DayCount(days), cell.col);
        PutText(model, cell, text);
        ApplyElementAlt(model, cell, font.dayDate, day->colorKind);
        ApplyCellAlignment(model, cell, 0);
        SetCellTextPlacement(model, cell, 0);
        ++counter;
        return true;
    });
}

void CalendarVeliModel::FillBigMiniMonthTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                              int32 year, int32 month, int16 clear) {
    BuildMiniMonthDays(year, month);
    CalendarObjectMap days;
    CollectMiniMonthDays(year, month, days);
    if (days.empty()) return;
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;

    const CalendarFontObject& font = info.bigMiniFont;
    const int32 first = FirstWeekday(days);
    const int32 firstDayRow = GetFirstDayRow();
    const int32 foldRow = RowCount(model) - 1 > fHeaderRow + 5 ? -1 : fHeaderRow + 5;
    int32 counter = 0;
    WalkCells(model.get(), [&](const GridAddress& cell) {
        ClearIfFlagged(model, cell, clear);
        // Every cell is centred; the alignment goes onto the text the cell
        // ends up with.
        SetCellTextPlacement(model, cell, 1);
        if (fTitleRow >= 0 && cell.row == fTitleRow) {
            ZeroInsets(model, cell);
        } else if (fHeaderRow >= 0 && cell.row == fHeaderRow) {
            if (fBigMiniWeekHeaderType != 0) {
                PutText(model, cell, GetWeekdayName(cell.col, fBigMiniWeekHeaderType));
                ApplyElement(model, cell, font.weekHeader, HeaderColourKind(cell.col));
            }
        } else if (cell.row < firstDayRow) {
        } else if (cell.row == firstDayRow && cell.col < first) {
            ApplyElement(model, cell, font.weekHeader, 0);
        } else if (CalendarObject* day = DayAt(days, counter)) {
            PMString text = DayNumber(day->day);
            if (cell.row == foldRow) text = FoldMonthEnd(text, first, DayCount(days), cell.col);
            PutText(model, cell, text);
            ApplyElementAlt(model, cell, font.dayDate, day->colorKind);
            ++counter;
        } else {
            ZeroInsets(model, cell);
        }
        ApplyCellAlignment(model, cell, 1);
        return true;
    });
}

// ---------------------------------------------------------------------------
// Small calendars

namespace {

// The walk of a small calendar's cells: row 0 goes to titleCell, row 1 takes
// the weekday header (style 0 blanks, style 1 the short names, any other
// leaves the row), the rows below the days; the leading cells of row 2 and
// the cells past the month's end are blanked.
template <class TitleCell>
void WalkMiniMonth(ITableModel* model, const CalendarObjectMap& days, const CalendarFontObject& font, int32 headerStyle,
                   int16 clear, int32 foldRow, TitleCell titleCell) {
    const int32 first = FirstWeekday(days);
    int32 counter = 0;
    WalkCells(model, [&](const GridAddress& cell) {
        if (cell.row == 0) {
            titleCell(cell);
            return true;
        }
        ClearIfFlagged(model, cell, clear);
        SetCellTextPlacement(model, cell, 1);
        if (cell.row == 1) {
            if (headerStyle == 0 || headerStyle == 1) {
                PutText(model, cell, headerStyle == 0 ? BlankText() : CalendarTexts::WeekdayName(1, cell.col));
                ApplyElement(model, cell, font.weekHeader, HeaderColourKind(cell.col));
                ApplyCellAlignment(model, cell, 1);
            }
            return true;
        }
        CalendarObject* day = cell.row == 2 && cell.col < first ? nil : DayAt(days, counter);
        if (day == nil) {
            ZeroInsets(model, cell);
            PutText(model, cell, BlankText());
            ApplyElementAlt(model, cell, font.dayDate, 0);
        } else {
            PMString text = DayNumber(day->day);
            if (cell.row == foldRow) text = FoldMonthEnd(text, first, DayCount(days), cell.col);
            PutText(model, cell, text);
            ApplyElementAlt(model, cell, font.dayDate, day->colorKind);
            ++counter;
        }
        ApplyCellAlignment(model, cell, 1);
        return true;
    });
}

}  // namespace

void CalendarVeliModel::FillMiniMonthTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                           int32 year, int32 month, int16 clear) {
    BuildMiniMonthDays(year, month);
    CalendarObjectMap days;
    CollectMiniMonthDays(year, month, days);
    if (days.empty()) return;
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    // Eight rows or more hold six weeks; five weeks fold into row 6.
    const int32 foldRow = RowCount(model) >= 8 ? -1 : 6;
    WalkMiniMonth(model.get(), days, info.miniFont, fMiniWeekHeaderStyle, clear, foldRow, [&](const GridAddress& cell) {
        ClearIfFlagged(model, cell, clear);
        SetCellTextPlacement(model, cell, 1);
        ZeroInsets(model, cell);
        FillMiniMonthTitle(database, table, info, year, month);
    });
}

void CalendarVeliModel::FillMiniMonthInCell(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                            int32 year, int32 month, int16 clear) {
    CalendarObjectMap days;
    CollectMiniMonthDays(year, month, days);
    if (days.empty()) return;
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    // Always five week rows: the sixth week folds into row 6. The title
    // follows once the days stand.
    WalkMiniMonth(model.get(), days, info.miniFont, fMiniWeekHeaderStyle, clear, 6, [](const GridAddress&) {});
}

void CalendarVeliModel::PlaceMiniCalendars(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                           int32 year, int32 month, int16 /*clear*/) {
    switch (fMiniPlacement) {
        case 0:
            PlaceMiniCalendarsBesideTitle(database, table, info, year, month);
            break;
        case 1:
            PlaceMiniCalendarsInDayCells(database, table, info, year, month);
            break;
        default:
            break;
    }
}

namespace {

// Where the previous and the next month's small calendars go.
struct MiniCells {
    GridAddress previous;
    GridAddress next;
};

// Puts a 7 x 7 small calendar of (y, m) into a cell of the month table.
void PlaceOneMiniCalendar(CalendarVeliModel& generator, ITableModel* model, const GridAddress& cell,
                          const CalendarWizardDataInfo& info, int32 year, int32 month, int32 y, int32 m) {
    InterfacePtr<ITableGeometry> geometry(model, IID_ITABLEGEOMETRY);
    if (!geometry) return;
    const PMRect bounds = geometry->GetCellBounds(cell);
    const UIDRef mini = InsertTableInCell(model, cell, 7, 7, bounds.Height() / 7, bounds.Width() / 7);
    if (mini.GetDataBase() == nil || mini.GetUID() == kInvalidUID) return;
    int32 py, pm, ny, nm;
    PreviousMonth(year, month, py, pm);
    NextMonth(year, month, ny, nm);
    generator.BuildMiniRangeDays(py, pm, ny, nm);
    generator.FillMiniMonthInCell(mini.GetDataBase(), mini.GetUID(), info, y, m, 0);
    generator.FillMiniMonthTitle(mini.GetDataBase(), mini.GetUID(), info, y, m);
}

void PlaceMiniCalendarsAt(CalendarVeliModel& generator, IDataBase* database, UID table,
                          const CalendarWizardDataInfo& info, int32 year, int32 month, const MiniCells& cells) {
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    int32 py, pm, ny, nm;
    PreviousMonth(year, month, py, pm);
    NextMonth(year, month, ny, nm);
    WalkCells(model.get(), [&](const GridAddress& cell) {
        if (cell == cells.previous) PlaceOneMiniCalendar(generator, model, cell, info, year, month, py, pm);
        if (cell == cells.next) PlaceOneMiniCalendar(generator, model, cell, info, year, month, ny, nm);
        return true;
    });
}

}  // namespace

void CalendarVeliModel::PlaceMiniCalendarsBesideTitle(IDataBase* database, UID table,
                                                      const CalendarWizardDataInfo& info, int32 year, int32 month) {
    CalendarObjectMap days;
    CollectMonthDays(year, month, days);
    if (days.empty() || days.begin()->second->day != 1) return;
    // Without a title row the cells beside the title would be day cells.
    if (fTitleRow < 0) return;
    PlaceMiniCalendarsAt(*this, database, table, info, year, month,
                         {GridAddress(fTitleRow, 0), GridAddress(fTitleRow, 6)});
}

void CalendarVeliModel::PlaceMiniCalendarsInDayCells(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                                     int32 year, int32 month) {
    CalendarObjectMap days;
    CollectMonthDays(year, month, days);
    if (days.empty() || days.begin()->second->day != 1) return;
    // The free cells before the first day, or after the last day of the
    // fifth week.
    const int32 first = FirstWeekday(days);
    const int32 firstDayRow = GetFirstDayRow();
    const MiniCells cells = first >= 3 ? MiniCells{GridAddress(firstDayRow, 0), GridAddress(firstDayRow, 1)}
                                       : MiniCells{GridAddress(firstDayRow + 4, 5), GridAddress(firstDayRow + 4, 6)};
    PlaceMiniCalendarsAt(*this, database, table, info, year, month, cells);
}

// ---------------------------------------------------------------------------
// Line calendars

void CalendarVeliModel::FillLineTableInFrame(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                             int32 year, int32 month, int16 clear) {
    CalendarObjectMap days;
    InterfacePtr<ITableModel> model = MonthDaysAndTable(*this, database, table, year, month, days);
    if (!model) return;
    const CalendarFontObject& font = info.lineFont;
    const int32 firstDayRow = GetFirstDayRow();
    int32 counter = 0;
    WalkCells(model.get(), [&](const GridAddress& cell) {
        if (cell.row < fHeaderRow) return true;  // rows above the header stay as they are
        ClearIfFlagged(model, cell, clear);
        if (cell.row == firstDayRow && cell.col == 0) counter = 0;
        CalendarObject* day = DayAt(days, counter++);
        if (day == nil) {
            ZeroInsets(model, cell);
            return true;
        }
        if (cell.row == fHeaderRow) {
            const int32 kind = fLineWeekHeaderType == 0 ? 0 : day->colorKind;
            PMString name;
            name.SetTranslatable(kFalse);
            if (fLineWeekHeaderType != 0) name = GetWeekdayName(day->weekdayIndex, fLineWeekHeaderType);
            PutText(model, cell, name);
            ApplyElement(model, cell, font.weekHeader, kind);
        } else {
            PutText(model, cell, DayNumber(day->day));
            ApplyElementAlt(model, cell, font.dayDate, day->colorKind);
        }
        ApplyCellAlignment(model, cell, 1);
        SetCellTextPlacement(model, cell, 1);
        return true;
    });
}

void CalendarVeliModel::FillLineTableTopBottom(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                               int32 year, int32 month, int16 clear) {
    FillLineTableInFrame(database, table, info, year, month, clear);
}

namespace {

// One day of a line calendar whose day index is the column (middle) or the
// row (left, centre/right): its name cell and its number cell. nameAt < 0:
// the weekday header is hidden and no cell gets a name.
struct LineDayCells {
    int32 nameAt;
    int32 numberAt;
};

void FillLineDayCell(ITableModel* model, const GridAddress& cell, bool isName, CalendarObject* day,
                     int32 lineHeaderType, const CalendarFontObject& font) {
    if (day == nil) {
        ZeroInsets(model, cell);
        return;
    }
    if (isName) {
        PMString name;
        int32 kind = 0;
        if (!LineWeekdayName(lineHeaderType, *day, name, kind)) return;
        PutText(model, cell, name);
        ApplyElement(model, cell, font.weekHeader, kind);
    } else {
        PutText(model, cell, DayNumber(day->day));
        ApplyElementAlt(model, cell, font.dayDate, day->colorKind);
    }
    ApplyCellAlignment(model, cell, 1);
    SetCellTextPlacement(model, cell, 1);
}

// The walk of a line strip: the cells of its name and number lines (rows of
// a strip across the page, columns of an upright one) get the day of their
// place along the strip.
void FillLineStrip(ITableModel* model, const CalendarObjectMap& days, int16 clear, int32 lineHeaderType,
                   const CalendarFontObject& font, const LineDayCells& lines, bool upright) {
    WalkCells(model, [&](const GridAddress& cell) {
        const int32 line = upright ? cell.col : cell.row;
        if (line != lines.nameAt && line != lines.numberAt) return true;
        ClearIfFlagged(model, cell, clear);
        FillLineDayCell(model, cell, line == lines.nameAt, DayAt(days, upright ? cell.row : cell.col), lineHeaderType,
                        font);
        return true;
    });
}

}  // namespace

void CalendarVeliModel::FillLineTableMiddle(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                            int32 year, int32 month, int16 clear) {
    CalendarObjectMap days;
    InterfacePtr<ITableModel> model = MonthDaysAndTable(*this, database, table, year, month, days);
    if (!model) return;
    // With the header hidden the strip is one row of day numbers.
    const LineDayCells rows = info.hideWeekHeader == 1 ? LineDayCells{-1, 0} : LineDayCells{0, 1};
    FillLineStrip(model.get(), days, clear, fLineWeekHeaderType, info.lineFont, rows, false);
}

void CalendarVeliModel::FillLineTableLeft(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                          int32 year, int32 month, int16 clear) {
    CalendarObjectMap days;
    InterfacePtr<ITableModel> model = MonthDaysAndTable(*this, database, table, year, month, days);
    if (!model) return;
    // Names in column 0 and numbers in column 1; with the header hidden the
    // numbers take the first column.
    const LineDayCells columns = info.hideWeekHeader == 1 ? LineDayCells{-1, 0} : LineDayCells{0, 1};
    FillLineStrip(model.get(), days, clear, fLineWeekHeaderType, info.lineFont, columns, true);
}

void CalendarVeliModel::FillLineTableCentreRight(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                                 int32 year, int32 month, int16 clear) {
    CalendarObjectMap days;
    InterfacePtr<ITableModel> model = MonthDaysAndTable(*this, database, table, year, month, days);
    if (!model) return;
    // Names in column 1 and numbers in column 2; the right strip without its
    // header keeps one column beside its spacer, and the numbers go there.
    const bool hidden = info.hideWeekHeader == 1 && info.linePosition != 4;
    const LineDayCells columns = hidden ? LineDayCells{-1, 1} : LineDayCells{1, 2};
    FillLineStrip(model.get(), days, clear, fLineWeekHeaderType, info.lineFont, columns, true);
}

// ---------------------------------------------------------------------------
// Layer tables

namespace {

// Walks the day cells of a layer table (from the first day row, the leading
// cells of that row skipped) and hands each day to write; the counter moves
// on for every day cell.
template <class Write>
void WalkLayerDays(ITableModel* model, int32 firstDayRow, const CalendarObjectMap& days, Write write) {
    const int32 first = FirstWeekday(days);
    int32 counter = 0;
    WalkCells(model, [&](const GridAddress& cell) {
        if (cell.row < firstDayRow || (cell.row == firstDayRow && cell.col < first)) return true;
        CalendarObject* day = DayAt(days, counter);
        if (day != nil) write(cell, *day, counter);
        ++counter;
        return true;
    });
}

void PutLayerText(ITableModel* model, const GridAddress& cell, const PMString& text, const CalendarFontElement& e,
                  int32 kind) {
    PutText(model, cell, text);
    ApplyElementAlt(model, cell, e, kind);
    SetCellTextPlacement(model, cell, 0);
}

}  // namespace

void CalendarVeliModel::FillTextLayerTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                           int32 year, int32 month) {
    CalendarObjectMap days;
    InterfacePtr<ITableModel> model = MonthDaysAndTable(*this, database, table, year, month, days);
    if (!model) return;
    WalkLayerDays(model.get(), GetFirstDayRow(), days, [&](const GridAddress& cell, CalendarObject& day, int32) {
        PMString text;
        FindDayText(day.year, day.month, day.day, text);
        if (!text.IsEmpty()) PutLayerText(model, cell, text, info.mainFont.dayText, day.colorKind);
    });
}

void CalendarVeliModel::FillHolidayLayerTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                              int32 year, int32 month) {
    CalendarObjectMap days;
    AttachHolidays(year, month, days);
    if (days.empty()) return;
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    WalkLayerDays(model.get(), GetFirstDayRow(), days, [&](const GridAddress& cell, CalendarObject& day, int32) {
        if (!day.holidayName.IsEmpty())
            PutLayerText(model, cell, day.holidayName, info.mainFont.dayHoliday, day.colorKind);
    });
}

void CalendarVeliModel::FillLunarLayerTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                            int32 year, int32 month) {
    CalendarObjectMap days;
    AttachLunarDates(year, month, days);
    if (days.empty()) return;
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    WalkLayerDays(
        model.get(), GetFirstDayRow(), days, [&](const GridAddress& cell, CalendarObject& day, int32 counter) {
            if (FindLunarDate(day.year, day.month, day.day) == nil) return;
            if (!CalendarTexts::LunarDayGetsText(day, counter, info.lunarIntervalByLunarDay, info.lunarIntervalIndex))
                return;
            PutLayerText(model, cell, CalendarTexts::LunarLayerText(day, info.lunarDisplayIndex),
                         info.mainFont.dayLunar, 0);
        });
}

void CalendarVeliModel::FillSolarTermLayerTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                                int32 year, int32 month) {
    CalendarObjectMap days;
    AttachSolarTerms(year, month, days);
    if (days.empty()) return;
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    WalkLayerDays(model.get(), GetFirstDayRow(), days, [&](const GridAddress& cell, CalendarObject& day, int32) {
        if (day.solarTermName.IsEmpty()) return;
        PutLayerText(model, cell, CalendarTexts::SolarTermLayerText(day, info.solarTermNameIndex),
                     info.mainFont.daySolarTerm, day.colorKind);
    });
}

void FillPictureCells(IDataBase* database, UID table, int32 firstDayRow) {
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    InterfacePtr<ITableGeometry> geometry(model, IID_ITABLEGEOMETRY);
    if (!geometry) return;
    WalkCells(model.get(), [&](const GridAddress& cell) {
        if (cell.row < firstDayRow) return true;
        SetCellAreaInsets(model, CellArea(cell), PMReal(0));
        const PMRect bounds = geometry->GetCellBounds(cell);
        InsertFrameInCell(model, cell, bounds.Height(), bounds.Width());
        return true;
    });
}

void ClearDayRows(IDataBase* database, UID table, int32 firstDayRow) {
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    WalkCells(model.get(), [&](const GridAddress& cell) {
        if (cell.row >= firstDayRow) ClearIfAnyText(model, cell);
        return true;
    });
}

// ---------------------------------------------------------------------------
// Template tables

namespace {

// Walks a template table: the title and header rows by their types (or not
// at all without writeTitles; the header by headerType), then the day cells
// in order. dayCell gets
// each day cell with its day (nil past the month's end or before its first
// day) and returns whether it wrote the cell; with clear 1 a cell of the day
// rows that holds any text and gets no new one is cleared.
template <class DayCell>
void WalkTemplateTable(ITableModel* model, const CalendarVeliModel& generator, int32 year, int32 month, int16 clear,
                       bool writeTitles, int32 headerType, bool leadingCells, const CalendarObjectMap& days,
                       const DayCell& dayCell) {
    const int32 titleRow = generator.GetTitleRow();
    const int32 headerRow = generator.GetHeaderRow();
    const int32 firstDayRow = generator.GetFirstDayRow();
    const int32 first = leadingCells ? FirstWeekday(days) : 0;
    int32 counter = 0;
    WalkCells(model, [&](const GridAddress& cell) {
        if (titleRow >= 0 && cell.row == titleRow) {
            if (writeTitles && generator.GetMonthTitleType() != 0)
                PutText(model, cell, FormatMonthTitle(year, month, generator.GetMonthTitleType()));
            return true;
        }
        if (headerRow >= 0 && cell.row == headerRow) {
            if (writeTitles && headerType != 0) PutText(model, cell, dayCell.HeaderName(cell, headerType));
            return true;
        }
        if (cell.row < firstDayRow) return true;
        CalendarObject* day = nil;
        if (!(cell.row == firstDayRow && cell.col < first)) day = DayAt(days, counter++);
        if (!dayCell(cell, day, first) && clear == 1) ClearIfAnyText(model, cell);
        return true;
    });
}

}  // namespace

namespace {

// Template fillers differ in what a day cell gets and how header cells are
// named.
struct TemplateMonthCells {
    ITableModel* model;
    const CalendarWizardDataInfo& info;
    int32 foldRow;
    int32 days;
    PMString HeaderName(const GridAddress& cell, int32 type) const { return GetWeekdayName(cell.col, type); }
    bool operator()(const GridAddress& cell, CalendarObject* day, int32 first) const {
        if (day == nil) return false;
        PMString text = DayNumber(day->day);
        if (cell.row == foldRow) text = FoldMonthEnd(text, first, days, cell.col);
        PutText(model, cell, text);
        ApplyCellTextColorUID(model, cell, TemplateColour(info, day->colorKind));
        return true;
    }
};

// A line template names each header cell after the day in its column.
struct TemplateLineCells {
    ITableModel* model;
    const CalendarWizardDataInfo& info;
    const CalendarObjectMap& days;
    PMString HeaderName(const GridAddress& cell, int32 type) const {
        CalendarObject* day = DayAt(days, cell.col);
        return day == nil ? BlankText() : GetWeekdayName(day->weekdayIndex, type);
    }
    bool operator()(const GridAddress& cell, CalendarObject* day, int32) const {
        if (day == nil) return false;
        PutText(model, cell, DayNumber(day->day));
        ApplyCellTextColorUID(model, cell, TemplateColour(info, day->colorKind));
        return true;
    }
};

// The text-data (lunar) cells of a template.
struct TemplateLunarCells {
    ITableModel* model;
    const CalendarVeliModel& generator;
    PMString HeaderName(const GridAddress&, int32) const { return PMString(); }
    bool operator()(const GridAddress& cell, CalendarObject* day, int32) const {
        if (day == nil || generator.FindLunarDate(day->year, day->month, day->day) == nil) return false;
        PutText(model, cell, CalendarTexts::TemplateLunarText(*day));
        return true;
    }
};

}  // namespace

void CalendarVeliModel::FillTemplateMonthTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                               int32 year, int32 month, int16 clear) {
    CalendarObjectMap days;
    InterfacePtr<ITableModel> model = MonthDaysAndTable(*this, database, table, year, month, days);
    if (!model) return;
    const int32 foldRow = RowCount(model) - 1 > fHeaderRow + 5 ? -1 : fHeaderRow + 5;
    WalkTemplateTable(model.get(), *this, year, month, clear, true, fWeekHeaderType, true, days,
                      TemplateMonthCells{model.get(), info, foldRow, DayCount(days)});
}

void CalendarVeliModel::FillTemplateLineTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                              int32 year, int32 month, int16 clear) {
    CalendarObjectMap days;
    InterfacePtr<ITableModel> model = MonthDaysAndTable(*this, database, table, year, month, days);
    if (!model) return;
    // A template line is filled with the line grid (week-header type 0,
    // line week-header type set) or with the month grid of a one-month frame.
    const int32 headerType = fWeekHeaderType != 0 ? fWeekHeaderType : fLineWeekHeaderType;
    WalkTemplateTable(model.get(), *this, year, month, clear, true, headerType, false, days,
                      TemplateLineCells{model.get(), info, days});
}

void CalendarVeliModel::FillTemplateLunarTable(IDataBase* database, UID table, const CalendarWizardDataInfo& /*info*/,
                                               int32 year, int32 month, int16 clear) {
    CalendarObjectMap days;
    AttachLunarDates(year, month, days);
    if (days.empty()) return;
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    // Rows above the day rows of a text-data table keep what they hold.
    WalkTemplateTable(model.get(), *this, year, month, clear, false, 0, true, days,
                      TemplateLunarCells{model.get(), *this});
}

void CalendarVeliModel::AddDayText(IDataBase* database, UID table, int32 year, int32 month, int32 day,
                                   const PMString& text, int16 clear) {
    CalendarObjectMap days;
    InterfacePtr<ITableModel> model = MonthDaysAndTable(*this, database, table, year, month, days);
    if (!model) return;
    const int32 first = FirstWeekday(days);
    const int32 firstDayRow = GetFirstDayRow();
    int32 counter = 0;
    WalkCells(model.get(), [&](const GridAddress& cell) {
        if (cell.row < firstDayRow || (cell.row == firstDayRow && cell.col < first)) return true;
        ClearIfFlagged(model, cell, clear);
        CalendarObject* d = DayAt(days, counter++);
        if (d != nil && d->day == day) {
            PMString present(GetCellText(model, cell));
            present.SetTranslatable(kFalse);
            present.Append(text);
            PutText(model, cell, present);
        }
        return true;
    });
}

// ---------------------------------------------------------------------------
// Template colours and the weekday-header row

void CalendarVeliModel::ReadTemplateColours(IDataBase* database, UID table, CalendarWizardDataInfo& info) {
    info.holidayColorUID = kInvalidUID;
    info.weekdayColorUID = kInvalidUID;
    info.saturdayColorUID = kInvalidUID;
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    WalkCells(model.get(), [&](const GridAddress& cell) {
        const bool wanted = (cell.row == 3 && cell.col == 0) || cell.col == 6 || cell.col == 1 || cell.col == 2;
        if (!wanted) return true;
        const UID colour = GetCellTextColorUID(model, cell);
        if (colour == kInvalidUID) return true;
        if (cell.row == 3 && cell.col == 0) {
            info.holidayColorUID = colour;
        } else if (cell.col == 6) {
            if (colour != info.holidayColorUID && colour != info.weekdayColorUID) info.saturdayColorUID = colour;
        } else if (colour != info.holidayColorUID) {
            info.weekdayColorUID = colour;
        }
        return true;
    });
}

void CalendarVeliModel::ReadTemplateColoursByDay(IDataBase* database, UID table, int32 year, int32 month,
                                                 CalendarWizardDataInfo& info) {
    info.holidayColorUID = kInvalidUID;
    info.weekdayColorUID = kInvalidUID;
    info.saturdayColorUID = kInvalidUID;
    CalendarObjectMap days;
    CollectOneMonthDays(year, month, days);
    // The day numbers of the month's first Sunday, Saturday and weekday.
    int32 sunday = -1, saturday = -1, weekday = -1;
    for (auto it = days.rbegin(); it != days.rend(); ++it) {
        const CalendarObject& d = *it->second;
        if (d.weekdayIndex == 0)
            sunday = d.day;
        else if (d.weekdayIndex == 6)
            saturday = d.day;
        else if (d.weekdayIndex >= 1 && d.weekdayIndex <= 5)
            weekday = d.day;
    }
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    WalkCells(model.get(), [&](const GridAddress& cell) {
        PMString text(GetCellText(model, cell));
        if (text.CharCount() < 2) return true;
        const int32 number = text.GetAsNumber();
        const UID colour = GetCellTextColorUID(model, cell);
        if (colour == kInvalidUID) return true;
        if (number == sunday) {
            info.holidayColorUID = colour;
        } else if (number == weekday) {
            if (colour != info.holidayColorUID) info.weekdayColorUID = colour;
        } else if (number == saturday) {
            if (colour != info.holidayColorUID && colour != info.weekdayColorUID) info.saturdayColorUID = colour;
        }
        return true;
    });
}

void CalendarVeliModel::FindWeekHeaderRow(IDataBase* database, UID table, int32& row) {
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    if (RowCount(model) == 5) return;
    // The texts of each of the first two rows, blank cells left out; weekday
    // names of any length count ("일", "S" as well as "SUN").
    K2Vector<PMString> texts[2];
    WalkCells(model.get(), [&](const GridAddress& cell) {
        if (cell.row > 1) return false;
        PMString text(GetCellText(model, cell));
        text.SetTranslatable(kFalse);
        text.StripWhiteSpace();
        if (!text.IsEmpty()) texts[cell.row].push_back(text);
        return true;
    });
    for (int32 r = 0; r < 2; ++r) {
        if (texts[r].size() < 7) continue;
        bool numbers = false;
        for (const PMString& text : texts[r])
            if (text.GetAsNumber() > 0) numbers = true;  // a row of day numbers is no header
        if (numbers) continue;
        row = r;
        return;
    }
}
