/*
 * Keeps the state of a grid of cells: cell size, row and column counts, scroll position,
 * selection, and a matrix holding a widget pointer and a text for each place. LayOutCells starts a
 * new layout and creates the cell widgets inside the grid view, and ClearCells takes them out
 * again. Places are numbered row by row, and that number links an item, its matrix entry and its
 * widget ID. RecomputeLayout and Relayout adjust the counts without rebuilding the matrix, so
 * look-ups check against both. LayoutSerial goes up whenever the layout is set, changed, cleared
 * or read from a stream.
 */
#include "GridCellData.h"

#include <cmath>

#include "DovaroOrderID.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "ObjectModel.h"
#include "Widgets.h"

namespace {

// GetCellText returns a reference, so the empty result needs an object that outlives the call.
const WideString& EmptyText() {
    static const WideString empty;
    return empty;
}

// A new selection index from one counted from the first visible one: -1
// keeps the old value, anything below it or past the bound clears it.
int32 FromVisible(int32 visible, int32 first, int32 bound, int32 old) {
    // With first 4 and bound 10, visible 2 gives 6, visible 6 gives 10 and so -1, visible -1 keeps
    // the old value and -2 clears it.
    if (visible == -1) return old;
    if (visible < -1) return -1;
    return first + visible < bound ? first + visible : -1;
}

// Item index i of the layout walk: cells row by row, items 0 to count - 1.
template <class Fn>
void ForEachItem(const GridCellMatrix* cells, int32 count, Fn fn) {
    // The walk stops at the smaller of count and matrix size, so an item count that has outgrown
    // the matrix does no harm.
    if (!cells) return;
    for (int32 i = 0; i < count && i < cells->Size(); ++i)
        fn(i, const_cast<GridCellMatrix*>(cells)->At(i));
}

}  // namespace

namespace GridLayout {

// Rounds up so that a partly filled last row counts: 7 items in 3 columns give 3 rows. No items or
// no columns give 0, which also avoids dividing by zero.
int32 RowsFor(int32 count, int32 columns) {
    if (count <= 0 || columns <= 0) return 0;
    return int32(std::ceil(double(count) / double(columns)));
}

// Counts whole cells and drops the remainder: a length of 650 with cells of 200 gives 3.
int32 CellsIn(PMReal length, int32 cellSize) {
    if (cellSize <= 0 || !(length > 0)) return 0;
    return int32(length) / cellSize;
}

}  // namespace GridLayout

// Negative counts become 0. The size of fCells is computed from fColumns and fRows, so those two
// must stay declared before it in the class.
GridCellMatrix::GridCellMatrix(int32 columns, int32 rows)
    : fColumns(std::max(0, columns)), fRows(std::max(0, rows)), fCells(size_t(fColumns) * size_t(fRows)) {}

GridCellMatrix::Cell* GridCellMatrix::At(int32 i) { return i >= 0 && i < Size() ? &fCells[size_t(i)] : nil; }

const GridCellMatrix::Cell* GridCellMatrix::At(int32 i) const {
    return i >= 0 && i < Size() ? &fCells[size_t(i)] : nil;
}

GridCellData::GridCellData(IPMUnknown* boss) : CPMUnknown<IGridCellData>(boss) {}

GridCellData::~GridCellData() = default;

// A cell size of 0 (from stored data) means no layout rather than a division by it.
int32 GridCellData::GetGridColumns() const { return CellWidth > 0 ? GetGridWidth() / CellWidth : 0; }

int32 GridCellData::GetGridRows() const { return CellHeight > 0 ? GetGridHeight() / CellHeight : 0; }

// Measured from the view's present frame, with a partly visible last row left out; 0 when the view
// is not found.
int32 GridCellData::GetVisibleRowCount() const {
    IControlView* view = FindGridView();
    return view ? GridLayout::CellsIn(view->GetFrame().Height(), CellHeight) : 0;
}

// A row out of range is ignored, not clamped, so the old scroll position stays; with no rows
// nothing is accepted.
void GridCellData::SetFirstRow(int32 row) {
    if (row >= 0 && row < GetRowCount()) FirstRow = row;
}

void GridCellData::SetFirstColumn(int32 column) {
    if (column >= 0 && column < GetColumnCount()) FirstColumn = column;
}

void GridCellData::SetSelectedRow(int32 visibleRow) {
    SelectedRow = FromVisible(visibleRow, GetFirstRow(), GetRowCount(), SelectedRow);
}

void GridCellData::SetSelectedColumn(int32 visibleColumn) {
    SelectedColumn = FromVisible(visibleColumn, GetFirstColumn(), GetColumnCount(), SelectedColumn);
}

bool GridCellData::IsSelectedCell(int32 column, int32 row) const {
    return column == GetSelectedColumn() && row == GetSelectedRow();
}

// The pointer carries no reference of its own: callers must not release it, and have to expect
// null.
IControlView* GridCellData::FindGridView() const {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    return panel ? panel->FindWidget(kCreatorGridWidgetID, 9999) : nil;
}

// Derives the counts from the view width, held between 600 and 700. A width of 580 counts as 600,
// so with cells 200 wide 7 items get 3 columns and 3 rows. No widgets are created or moved.
void GridCellData::RecomputeLayout() {
    IControlView* view = FindGridView();
    if (!view) return;
    PMReal width = view->GetFrame().Width();
    if (width < 599.99999999) width = 600;
    if (width > 700.00000001) width = 700;
    int32 columns = GridLayout::CellsIn(width, CellWidth);
    int32 rows = columns > 0 ? GridLayout::RowsFor(ItemCount, columns) : 0;
    // A cell of no size lays out nothing; otherwise at least one cell.
    const bool sized = CellWidth > 0 && CellHeight > 0;
    columns = sized ? std::max(columns, 1) : 0;
    rows = sized ? std::max(rows, 1) : 0;
    if (rows == GridRows && columns == GridColumns) return;
    ++LayoutSerial;
    // PreDirty has to come before the change, since GridRows and GridColumns are among the values
    // ReadWrite stores. Unchanged counts have already returned, so they do not mark the object as
    // modified.
    PreDirty(kInvalidImpl, kTrue);
    GridRows = RowCount = rows;
    GridColumns = ColumnCount = columns;
}

// Remembers the old counts to see whether RecomputeLayout changed them. A change raises
// LayoutSerial there and again here, so the serial tells that something changed, not how often.
void GridCellData::Relayout(bool16 force) {
    const int32 columns = GridColumns, rows = GridRows;
    RecomputeLayout();
    if (!force && columns == GridColumns && rows == GridRows) return;
    ++LayoutSerial;
    if (IControlView* view = FindGridView()) view->Invalidate();
}

PMPoint GridCellData::SnapToCells(const PMPoint& size) const {
    auto snap = [](PMReal length, int32 cell, int32 bound) -> PMReal {
        if (cell <= 0) return 0;
        // Adding half a cell rounds to the nearest whole number of cells: with cells of 100, 249
        // becomes 200 and 250 becomes 300. The lower limit is applied last, so even a bound of 0
        // yields one cell.
        int32 k = int32((cell / 2 + length) / cell);
        if (k > bound) k = bound;
        if (k < 1) k = 1;
        return PMReal(cell) * k;
    };
    return PMPoint(snap(size.X(), CellWidth, ColumnCount), snap(size.Y(), CellHeight, RowCount));
}

// Cell widgets from an earlier layout are not removed here, so ClearCells has to run first if the
// grid holds some.
void GridCellData::LayOutCells(int32 count, int32 width, int32 height) {
    ++LayoutSerial;
    ItemCount = count;
    // These counts last just when the grid view is not found; otherwise they are replaced below
    // from its frame.
    ColumnCount = 3, RowCount = 2, GridColumns = 3, GridRows = 2;
    FirstColumn = 0, FirstRow = 0;
    CellWidth = width, CellHeight = height;
    SelectedColumn = SelectedRow = SelectedItemIndex = -1;

    IControlView* view = FindGridView();
    if (!view) return;
    const PMRect frame = view->GetFrame();
    // A cell of no size is no layout: no columns, rows or widgets.
    const bool sized = CellWidth > 0 && CellHeight > 0;
    // A frame narrower than one cell still gets one column. Unlike in RecomputeLayout, the frame
    // width is used as it is.
    const int32 columns = sized ? std::max(1, GridLayout::CellsIn(frame.Width(), CellWidth)) : 0;
    GridColumns = ColumnCount = columns;
    const int32 rows = GridLayout::RowsFor(ItemCount, columns);
    GridRows = RowCount = rows;
    Cells.reset(new GridCellMatrix(columns, rows));
    if (!sized) return;

    int32 i = 0;
    uint32 id = kGridCellFirstWidgetID;
    PMReal y = 0;
    for (int32 r = 0; r < rows; ++r) {
        PMReal x = 0;
        for (int32 c = 0; c < columns; ++c) {
            // Places after the last item stay without a widget: 7 items in 3 columns leave two
            // empty in the third row.
            if (i > ItemCount - 1) continue;
            // The inset of 10 on each side leaves 20 between neighbours; with cells 200 wide the
            // second column runs from 210 to 390.
            const PMRect cell(x + 10, y + 10, x + CellWidth - 10, y + CellHeight - 10);
            if (IControlView* made = CreateCellWidget(view, kGridCellWidgetBoss, WidgetID(id), cell))
                Cells->At(i)->View = made;
            // Both advance even if no widget could be made, so item i keeps the ID
            // kGridCellFirstWidgetID + i.
            ++i, ++id;
            x += CellWidth;
        }
        y += CellHeight;
    }
}

// Creates the widget in the parent's database and adds it to the parent's panel. The local
// reference is released on return, so the result stays valid just as long as the panel keeps the
// widget.
IControlView* GridCellData::CreateCellWidget(IControlView* parent, ClassID cls, WidgetID id, const PMRect& frame) {
    InterfacePtr<IPanelControlData> panel(parent, IID_IPANELCONTROLDATA);
    if (!panel) return nil;
    InterfacePtr<IControlView> view(
        static_cast<IControlView*>(CreateObject(GetDataBase(parent), cls, IID_ICONTROLVIEW)));
    if (!view) return nil;
    view->Init(id, frame, 0);
    view->SetFrame(frame, kTrue);
    panel->AddWidget(view, -1, kTrue);
    view->Show(kTrue);
    return view;  // the panel holds it now
}

// The widgets are removed before the matrix is dropped, because the matrix holds the pointers
// needed to find them.
void GridCellData::ClearCells() {
    ++LayoutSerial;
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    IControlView* view = FindGridView();
    if (panel && view && ItemCount > 0) {
        InterfacePtr<IPanelControlData> gridPanel(view, IID_IPANELCONTROLDATA);
        if (!gridPanel) return;
        ForEachItem(Cells.get(), ItemCount, [&](int32, GridCellMatrix::Cell* cell) {
            if (cell && cell->View) gridPanel->RemoveWidget(cell->View, kTrue);
        });
        gridPanel->ReleaseAll(kTrue, kTrue);
        view->Invalidate();
    }
    if (Cells && ItemCount > 0) Cells.reset();
    ItemCount = 0;
    SelectedItemIndex = -1;
    // Zero counts also make SelectionComplete fail, so a row or column still selected from the old
    // layout points to no cell.
    GridColumns = GridRows = ColumnCount = RowCount = 0;
}

void GridCellData::DeselectAllCells() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    IControlView* view = FindGridView();
    if (!panel || !view || ItemCount <= 0) return;
    InterfacePtr<IPanelControlData> gridPanel(view, IID_IPANELCONTROLDATA);
    if (!gridPanel) return;
    ForEachItem(Cells.get(), ItemCount, [&](int32, GridCellMatrix::Cell* cell) {
        if (!cell || !cell->View) return;
        InterfacePtr<IBooleanControlData> state(cell->View, IID_IBOOLEANCONTROLDATA);
        // This deselects with notification, so observers of the cell hear of it; cells that are
        // not selected send nothing. The stored selection indexes are not changed.
        if (state && state->IsSelected()) state->Deselect(kTrue, kTrue);
    });
}

IControlView* GridCellData::GetCell(int32 itemIndex) const {
    if (itemIndex < 0 || itemIndex > ItemCount - 1 || !Cells) return nil;
    const GridCellMatrix::Cell* cell = Cells->At(itemIndex);
    return cell ? cell->View : nil;
}

// An unset index of -1 fails the lower bounds, and an index left over from a larger layout fails
// the upper ones.
bool GridCellData::SelectionComplete() const {
    return SelectedRow >= 0 && SelectedRow <= RowCount - 1 && SelectedColumn >= 0 && SelectedColumn <= ColumnCount - 1;
}

IControlView* GridCellData::GetSelectedCell() const {
    return SelectionComplete() && SelectedItemIndex >= 0 ? GetCell(SelectedItemIndex) : nil;
}

int32 GridCellData::GetSelectedItemIndex() const { return SelectionComplete() ? SelectedItemIndex : -1; }

// A negative index is ignored; LayOutCells and ClearCells are what set it back to -1.
void GridCellData::SetSelectedItemIndex(int32 index) {
    if (index >= 0) SelectedItemIndex = index;
}

// The counts can differ from the matrix after RecomputeLayout or a read, so both limits are
// tested. The index uses the matrix's own width: column 1 of row 2 with 3 columns is place 7.
const GridCellMatrix::Cell* GridCellData::CellAt(int32 column, int32 row) const {
    if (column < 0 || row < 0 || column > ColumnCount - 1 || row > RowCount - 1 || !Cells) return nil;
    if (column >= Cells->Columns() || row >= Cells->Rows()) return nil;
    return Cells->At(row * Cells->Columns() + column);
}

const WideString& GridCellData::GetSelectedCellText() const { return GetCellText(SelectedColumn, SelectedRow); }

// The reference points into the matrix and ends with it, so callers should copy the text before a
// new layout or a clear.
const WideString& GridCellData::GetCellText(int32 column, int32 row) const {
    const GridCellMatrix::Cell* cell = CellAt(column, row);
    return cell ? cell->Text : EmptyText();
}

bool GridCellData::SetSelectedCellText(const WideString& text) {
    return SetCellText(text, SelectedColumn, SelectedRow);
}

bool GridCellData::SetCellText(const WideString& text, int32 column, int32 row) {
    GridCellMatrix::Cell* cell = const_cast<GridCellMatrix::Cell*>(CellAt(column, row));
    if (!cell) return false;
    cell->Text = text;
    return true;
}

// The limit here is the matrix size, not ItemCount, so the empty places after the last item accept
// text too.
bool GridCellData::SetCellTextAt(const WideString& text, int32 linearIndex) {
    GridCellMatrix::Cell* cell = Cells ? Cells->At(linearIndex) : nil;
    if (!cell) return false;
    cell->Text = text;
    return true;
}

// The same calls read and write, so their order is the stored format and must not change. Items,
// texts and widgets are not stored; after a read the cells have to be laid out anew.
void GridCellData::ReadWrite(IPMStream* s, ImplementationID) {
    if (!s) return;
    s->XferInt32(CellHeight);
    s->XferInt32(CellWidth);
    s->XferInt32(GridRows);
    s->XferInt32(GridColumns);
    // The two pairs of counts stay equal.
    if (s->IsReading()) {
        ++LayoutSerial;
        ColumnCount = GridColumns;
        RowCount = GridRows;
    }
}

CREATE_PMINTERFACE(GridCellData, kGridCellDataImpl);
