// What every calendar table filler does the same way: reach the table
// model, walk the cells row by row, and write a text with one element of a
// font set. Internal to the generator.
#pragma once

#include "CalendarCellUtils.h"
#include "CalendarWizardDataInfo.h"
#include "InterfacePtr.h"
#include "Tables.h"
#include "TextIDs.h"

namespace CalendarTableWalk {

// The table model of a table reference, or nil.
inline InterfacePtr<ITableModel> QueryTable(IDataBase* database, UID table) {
    return InterfacePtr<ITableModel>(database, table, IID_ITABLEMODEL);
}

inline int32 RowCount(ITableModel* model) { return model->GetTotalRows().count; }

// Hands each cell to visit in the table's order until visit returns false or
// the table reports a row or column as invalid.
template <class Visit>
void WalkCells(ITableModel* model, Visit visit) {
    for (auto it = model->begin(), end = model->end(); it != end; ++it) {
        const GridAddress cell = *it;
        if (!model->IsValidRow(cell.row) || !model->IsValidColumn(cell.col)) break;
        if (!visit(cell)) break;
    }
}

inline GridArea CellArea(const GridAddress& cell) { return GridArea(cell.row, cell.col, cell.row + 1, cell.col + 1); }

inline void ZeroInsets(ITableModel* model, const GridAddress& cell) {
    SetCellAreaInsets(model, CellArea(cell), PMReal(0));
}

inline void PutText(ITableModel* model, const GridAddress& cell, const PMString& text) {
    SetCellText(model, cell.row, cell.col, WideString(text));
}

// An element's font, face, size and scales with a colour kind: the first
// face-name form for names, titles and leading cells, the second for day
// numbers, blanks in day cells and layer texts.
inline void ApplyElement(ITableModel* model, const GridAddress& cell, const CalendarFontElement& e, int32 kind) {
    ApplyCellFont(model, cell, PMString(e.fontName), PMString(e.fontFace), PMReal(e.fontSize), PMReal(e.xScale),
                  PMReal(e.yScale), kind);
}
inline void ApplyElementAlt(ITableModel* model, const GridAddress& cell, const CalendarFontElement& e, int32 kind) {
    ApplyCellFontAlt(model, cell, PMString(e.fontName), PMString(e.fontFace), PMReal(e.fontSize), PMReal(e.xScale),
                     PMReal(e.yScale), kind);
}

// The colour kind of a weekday-header cell: Sunday's column red, Saturday's
// blue.
inline int32 HeaderColourKind(int32 column) { return column == 0 ? 1 : (column == 6 ? 2 : 0); }

}  // namespace CalendarTableWalk
