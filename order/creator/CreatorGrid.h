// The creator dialog's template grid as its handlers reach it: the grid's
// data found from the grid widget, laid out by the cell layout.
#pragma once

#include "IGridCellData.h"
#include "InterfacePtr.h"
#include "Widgets.h"

// The grid data of the creator's grid widget (on the widget or one of its
// parents), with a reference; nil without a panel, widget or grid data.
IGridCellData* QueryCreatorGrid(IPanelControlData* panel);
// Lays the grid out for count items: cells of 180 x 180 for layout 1,
// 270 x 180 for layout 3; other layouts lay nothing out.
void LayOutCreatorGrid(IGridCellData* grid, int32 count, int32 layout);
// Makes the top-left cell the grid's selected position (right after a layout).
void SelectFirstCreatorGridCell(IGridCellData* grid);
// The empty cells of the book-cover tabs: the cells shown before go first,
// then count cells are laid out by the layout and the first is selected.
// Nothing for a count of 0 or less.
void LayOutPlaceholderCells(IGridCellData* grid, int32 count, int32 layout);
