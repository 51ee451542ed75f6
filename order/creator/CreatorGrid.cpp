/*
 * Finds the template grid's data and sets its item count and selected cell; the count goes first,
 * since the selection is worked out from the grid's first row.
 */
#include "CreatorGrid.h"

#include "CreatorWidgets.h"
#include "DovaroOrderID.h"

// The widget itself is asked first, then its parents. Either way the caller owns the reference and
// must release it.
IGridCellData* QueryCreatorGrid(IPanelControlData* panel) {
    IControlView* view = CreatorWidget(panel, kCreatorGridWidgetID);
    if (!view) return nil;
    if (auto* own = static_cast<IGridCellData*>(view->QueryInterface(IID_IGRIDCELLDATA))) return own;
    InterfacePtr<IWidgetParent> parent(view, IID_IWIDGETPARENT);
    return parent ? static_cast<IGridCellData*>(parent->QueryParentFor(IID_IGRIDCELLDATA)) : nil;
}

// Any layout other than 1 or 3 leaves the item count as it was.
void LayOutCreatorGrid(IGridCellData* grid, int32 count, int32 layout) {
    if (!grid) return;
    if (layout == 1)
        grid->SetItemCountSmallCells(count);
    else if (layout == 3)
        grid->SetItemCountWideCells(count);
}

void SelectFirstCreatorGridCell(IGridCellData* grid) {
    if (!grid) return;
    grid->SetSelectedColumn(0);
    grid->SetSelectedRow(-grid->GetFirstRow());
}

void LayOutPlaceholderCells(IGridCellData* grid, int32 count, int32 layout) {
    if (!grid || count <= 0) return;
    // Without this the cells of the tab before would stay behind the empty ones.
    grid->ClearCells();
    LayOutCreatorGrid(grid, count, layout);
    SelectFirstCreatorGridCell(grid);
}
