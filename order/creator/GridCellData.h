// The template grid's data and its cell matrix.
#pragma once

#include <memory>
#include <vector>

#include "CPMUnknown.h"
#include "IGridCellData.h"
#include "IPMStream.h"

class IPanelControlData;

// The cells of one layout, row by row: the cell of column c and row r has
// the linear index r x columns + c, which is also its item index.
class GridCellMatrix {
public:
    struct Cell {
        WideString Text;
        IControlView* View = nil;  // not counted: the grid view's panel owns the widget
        WideString SecondText;
    };
    GridCellMatrix(int32 columns, int32 rows);
    int32 Columns() const { return fColumns; }
    int32 Rows() const { return fRows; }
    int32 Size() const { return int32(fCells.size()); }
    Cell* At(int32 linearIndex);
    const Cell* At(int32 linearIndex) const;

private:
    int32 fColumns, fRows;
    std::vector<Cell> fCells;
};

class GridCellData : public CPMUnknown<IGridCellData> {
public:
    explicit GridCellData(IPMUnknown* boss);
    ~GridCellData() override;

    int32 GetColumnCount() const override { return ColumnCount; }
    int32 GetRowCount() const override { return RowCount; }
    int32 GetGridColumns() const override;
    int32 GetGridRows() const override;
    int32 GetVisibleRowCount() const override;
    int32 GetGridWidth() const override { return CellWidth * GridColumns; }
    int32 GetGridHeight() const override { return CellHeight * GridRows; }
    int32 GetCellWidth() const override { return CellWidth; }
    int32 GetCellHeight() const override { return CellHeight; }
    int32 GetFirstRow() const override { return FirstRow; }
    void SetFirstRow(int32 row) override;
    int32 GetFirstColumn() const override { return FirstColumn; }
    void SetFirstColumn(int32 column) override;
    int32 GetSelectedRow() const override { return SelectedRow; }
    void SetSelectedRow(int32 visibleRow) override;
    int32 GetSelectedColumn() const override { return SelectedColumn; }
    void SetSelectedColumn(int32 visibleColumn) override;
    bool IsSelectedCell(int32 column, int32 row) const override;
    void SetLocked(bool16 locked) override { Locked = locked; }
    bool16 IsLocked() const override { return Locked; }
    void Relayout(bool16 force) override;
    PMPoint SnapToCells(const PMPoint& size) const override;
    void SetItemCount(int32 count) override {
        ItemCount = count;
        ++LayoutSerial;
    }
    int32 GetItemCount() const override { return ItemCount; }
    void SetItemCountSmallCells(int32 count) override { LayOutCells(count, 180, 180); }
    void SetItemCountLargeCells(int32 count) override { LayOutCells(count, 270, 270); }
    void SetItemCountWideCells(int32 count) override { LayOutCells(count, 270, 180); }
    void ClearCells() override;
    void DeselectAllCells() override;
    IControlView* GetCell(int32 itemIndex) const override;
    IControlView* GetSelectedCell() const override;
    int32 GetSelectedItemIndex() const override;
    void SetSelectedItemIndex(int32 index) override;
    const WideString& GetSelectedCellText() const override;
    const WideString& GetCellText(int32 column, int32 row) const override;
    bool SetSelectedCellText(const WideString& text) override;
    bool SetCellText(const WideString& text, int32 column, int32 row) override;
    bool SetCellTextAt(const WideString& text, int32 linearIndex) override;
    uint32 GetLayoutSerial() const override { return LayoutSerial; }

    // The host's persistence: the cell size and the grid's rows and columns.
    virtual void ReadWrite(IPMStream* s, ImplementationID prop);
    virtual void RecomputeLayout();

private:
    void LayOutCells(int32 count, int32 width, int32 height);
    IControlView* CreateCellWidget(IControlView* parent, ClassID cls, WidgetID id, const PMRect& frame);
    // The grid view 0xEC55E in the container's panel (no reference), or nil.
    IControlView* FindGridView() const;
    bool SelectionComplete() const;
    const GridCellMatrix::Cell* CellAt(int32 column, int32 row) const;

    std::unique_ptr<GridCellMatrix> Cells;
    bool16 Locked = kFalse;
    int32 ColumnCount = 3;
    int32 RowCount = 2;
    int32 GridColumns = 3;
    int32 GridRows = 2;
    int32 CellWidth = 180;
    int32 CellHeight = 180;
    int32 FirstColumn = 0;
    int32 FirstRow = 0;
    int32 SelectedColumn = -1;
    int32 SelectedRow = -1;
    int32 ItemCount = 0;
    int32 SelectedItemIndex = -1;
    uint32 LayoutSerial = 0;
};

namespace GridLayout {
// Rows for count items in the columns: the quotient rounded up; 0 for no
// items or no columns.
int32 RowsFor(int32 count, int32 columns);
// Whole cells of the size in the length; 0 when the cell size is not positive.
int32 CellsIn(PMReal length, int32 cellSize);
}  // namespace GridLayout
