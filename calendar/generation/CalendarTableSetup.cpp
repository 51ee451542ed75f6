// Title rows, cell insets from the font sets, and the preparation of new
// calendar tables (strokes, insets, merged title rows, row and column sizes).
#include "CalendarDocUtils.h"
#include "CalendarPageUtils.h"
#include "CalendarTableWalk.h"
#include "CalendarTexts.h"
#include "CalendarVeliModel.h"

using namespace CalendarTableWalk;

namespace {

// Points per millimetre of the font sets' indents.
const PMReal kPointsPerMillimetre = 2.83465;

// The title of a small calendar or big/mini month: into the first cell of
// row 0, then the whole first row merged; type 0 only merges.
void FillSmallTitle(IDataBase* database, UID table, int32 type, const CalendarFontElement& element, int32 year,
                    int32 month) {
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    // Bottom row and right column are exclusive: this is row 0, columns 0 to 6.
    const GridArea titleArea(0, 0, 1, 7);
    // The callback answers true for a cell it passes over and false once the row is merged, as the
    // title then needs no further cell.
    WalkCells(model.get(), [&](const GridAddress& cell) {
        if (cell.row != 0) return true;
        PMString title;
        if (type == 0) {
            MergeCellArea(model, titleArea);
            return false;
        }
        // If no title can be formatted, the row stays unmerged and without text, unlike type 0,
        // which merges without text.
        if (!CalendarTexts::FormatSmallMonthTitle(type, year, month, title)) return true;
        // The text goes in first so that font, alignment and placement have something to apply to;
        // the merge comes last, when the first cell is complete.
        PutText(model, cell, title);
        ApplyElement(model, cell, element, 0);
        ApplyCellAlignment(model, cell, 1);
        SetCellTextPlacement(model, cell, 1);
        MergeCellArea(model, titleArea);
        return false;
    });
}

// Cell insets from an element's indents for every cell from fromRow on,
// except the rows skipped; nothing when the day-date element has no size.
void ApplyIndentInsets(IDataBase* database, UID table, const CalendarFontObject& font,
                       const CalendarFontElement& element, int32 fromRow, int32 skipA, int32 skipB) {
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    // The test is on the date element whichever element was passed, so holiday, lunar and
    // solar-term insets are dropped too when the date has no size.
    if (font.dayDate.fontSize <= 0) return;
    // Indents are kept in millimetres and insets are in points: an indent of 2 becomes 5.6693.
    const PMReal left = element.leftIndent * kPointsPerMillimetre;
    const PMReal top = element.topIndent * kPointsPerMillimetre;
    WalkCells(model.get(), [&](const GridAddress& cell) {
        // A negative skip row skips nothing. The layer callers pass -1 twice because they already
        // start below the title and header.
        if (cell.row < fromRow || (skipA >= 0 && cell.row == skipA) || (skipB >= 0 && cell.row == skipB)) return true;
        // The element has a left and a top indent to give; the other two insets are set to 0.
        SetCellAreaInsetsEach(model, CellArea(cell), left, top, PMReal(0), PMReal(0));
        return true;
    });
}

}  // namespace

// The title type comes from the model's own field while the font comes from the description, so
// the field must be set before this is called. The big mini title works the same way with its own
// pair.
void CalendarVeliModel::FillMiniMonthTitle(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                           int32 year, int32 month) {
    FillSmallTitle(database, table, fMiniMonthTitleType, info.miniFont.monthTitle, year, month);
}

void CalendarVeliModel::FillBigMiniMonthTitle(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                              int32 year, int32 month) {
    FillSmallTitle(database, table, fBigMiniMonthTitleType, info.bigMiniFont.monthTitle, year, month);
}

void CalendarVeliModel::FillMonthTitleRow(IDataBase* database, UID table, const CalendarWizardDataInfo& info,
                                          int32 year, int32 month) {
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    // Small calendars beside the title keep the first and the last cell.
    const bool besideMinis =
        info.showMiniCalendars == 1 && info.addMiniCalendarLayer == 0 && info.miniPlacementIndex == 0;
    // The merged area is columns 1 to 5 beside small calendars and columns 0 to 6 otherwise. Small
    // calendars on a layer of their own don't need the corner cells, so the title then takes the
    // full width.
    const GridArea area =
        besideMinis ? GridArea(fTitleRow, 1, fTitleRow + 1, 6) : GridArea(fTitleRow, 0, fTitleRow + 1, 7);
    WalkCells(model.get(), [&](const GridAddress& cell) {
        // A negative fTitleRow means the table has no title row, and no cell is touched.
        if (fTitleRow < 0 || cell.row != fTitleRow) return true;
        // These corner cells lie outside the merged area and must not receive the title.
        if (besideMinis && (cell.col == 0 || cell.col == 6)) return true;
        // Type 0 writes no title but still merges the cells below.
        if (fMonthTitleType != 0) {
            PutText(model, cell, FormatMonthTitle(year, month, fMonthTitleType));
            ApplyElement(model, cell, info.mainFont.monthTitle, 0);
            ApplyCellAlignment(model, cell, 1);
            SetCellTextPlacement(model, cell, 1);
        }
        MergeCellArea(model, area);
        return true;
    });
}

void CalendarVeliModel::ApplyDayCellInsets(IDataBase* database, UID table, const CalendarWizardDataInfo& info) {
    // The date insets start at row 0 and leave out the title and header rows by number, whereas
    // the layer tables start at GetFirstDayRow().
    ApplyIndentInsets(database, table, info.mainFont, info.mainFont.dayDate, 0, fTitleRow, fHeaderRow);
}

void CalendarVeliModel::ApplyHolidayCellInsets(IDataBase* database, UID table, const CalendarWizardDataInfo& info) {
    // The layer has its own element for the indents, but the font set is passed along because its
    // date size decides whether insets are applied.
    ApplyIndentInsets(database, table, info.mainFont, info.mainFont.dayHoliday, GetFirstDayRow(), -1, -1);
}

void CalendarVeliModel::ApplyLunarCellInsets(IDataBase* database, UID table, const CalendarWizardDataInfo& info) {
    ApplyIndentInsets(database, table, info.mainFont, info.mainFont.dayLunar, GetFirstDayRow(), -1, -1);
}

void CalendarVeliModel::ApplySolarTermCellInsets(IDataBase* database, UID table, const CalendarWizardDataInfo& info) {
    ApplyIndentInsets(database, table, info.mainFont, info.mainFont.daySolarTerm, GetFirstDayRow(), -1, -1);
}

// ---------------------------------------------------------------------------
// Preparation of new tables

void MergeTitleRow(IDataBase* database, UID table) {
    // Here, as in the functions below, a table without a model is left as it is, with no error
    // reported.
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    WalkCells(model.get(), [&](const GridAddress& cell) {
        // Unlike FillMonthTitleRow this takes row 0 and seven columns as given, so it suits tables
        // whose title is the first row.
        if (cell.row == 0) MergeCellArea(model, GridArea(0, 0, 1, 7));
        return true;
    });
}

void ApplyTableInsets(IDataBase* database, UID table) {
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    // The conversion factor itself serves as the inset, which makes it one millimetre.
    if (model) ApplyTableRealAttributes(model, kPointsPerMillimetre);
}

void ApplyTableStrokes(IDataBase* database, UID table) {
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (model) SetTableCellStrokes(model, PMReal(0.5));
}

void ClearTableStrokes(IDataBase* database, UID table) {
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (model) ClearTableCellStrokes(model);
}

void SetMonthRowHeights(IDataBase* database, UID table, PMReal frameHeight, PMReal titleHeight, PMReal headerHeight) {
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (model) SetRowHeightsSplitRest(model, frameHeight, titleHeight, headerHeight);
}

void SetEqualRowHeights(IDataBase* database, UID table, PMReal frameHeight) {
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    // A table without cells or geometry has no height to scale from.
    const PMReal height = GetFirstColumnHeight(model);
    if (!(height > 0)) return;
    // The rows keep their proportions and aim at one unit less than the frame: a frame of 201 and
    // a present height of 100 give a factor of 2.
    ScaleRowHeights(model, (frameHeight - 1.0) / height);
}

// The two sizes are column widths for line positions 3, 4 and 5 and row heights for any other
// value, where width plays no part. The frame height is accepted but not used.
void SetLineTableSizes(IDataBase* database, UID table, int32 linePosition, PMReal width, PMReal /*height*/,
                       PMReal firstSize, PMReal secondSize) {
    InterfacePtr<ITableModel> model = QueryTable(database, table);
    if (!model) return;
    // The cases differ in where the two given columns lie relative to the column that takes the
    // remaining width.
    switch (linePosition) {
        case 3:
            SetColumnWidthsTwoThenRest(model, width, firstSize, secondSize);
            break;
        case 4:
            SetColumnWidthsCentred(model, width, firstSize, secondSize);
            break;
        case 5:
            SetColumnWidthsRestFirst(model, width, firstSize, secondSize);
            break;
        default:
            SetRowHeightsFirstOther(model, firstSize, secondSize);
            break;
    }
}
