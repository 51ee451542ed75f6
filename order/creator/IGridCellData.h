// The template grid's data: its layout (cell size, columns and rows), the
// number of items, the scroll row, the selected cell, a lock, and the cell
// widgets of the current layout. It lives on the grid's container widget; the
// grid view, its handler and observer, and the creator reach it by asking the
// grid view's parents for it.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "PMRect.h"
#include "PMString.h"

class IControlView;

constexpr PMIID IID_IGRIDCELLDATA{0xEC411};

class IGridCellData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IGRIDCELLDATA;

    virtual int32 GetColumnCount() const = 0;
    virtual int32 GetRowCount() const = 0;
    virtual int32 GetGridColumns() const = 0;
    virtual int32 GetGridRows() const = 0;
    // Whole cell rows that fit in the grid view's height; 0 without a view
    // or without a cell height.
    virtual int32 GetVisibleRowCount() const = 0;
    virtual int32 GetGridWidth() const = 0;
    virtual int32 GetGridHeight() const = 0;
    virtual int32 GetCellWidth() const = 0;
    virtual int32 GetCellHeight() const = 0;
    virtual int32 GetFirstRow() const = 0;
    virtual void SetFirstRow(int32 row) = 0;
    virtual int32 GetFirstColumn() const = 0;
    virtual void SetFirstColumn(int32 column) = 0;
    virtual int32 GetSelectedRow() const = 0;
    // A row counted from the first visible row: -1 changes nothing, below -1
    // or past the rows clears the selected row.
    virtual void SetSelectedRow(int32 visibleRow) = 0;
    virtual int32 GetSelectedColumn() const = 0;
    virtual void SetSelectedColumn(int32 visibleColumn) = 0;
    virtual bool IsSelectedCell(int32 column, int32 row) const = 0;
    // While locked, a click selects no cell.
    virtual void SetLocked(bool16 locked) = 0;
    virtual bool16 IsLocked() const = 0;
    // Computes the columns and rows again; redraws the grid view when forced
    // or when they changed.
    virtual void Relayout(bool16 force) = 0;
    // The size rounded to whole cells.
    virtual PMPoint SnapToCells(const PMPoint& size) const = 0;
    virtual void SetItemCount(int32 count) = 0;
    virtual int32 GetItemCount() const = 0;
    // Lay the grid out for count items in cells 180 x 180, 270 x 270 and
    // 270 x 180, making one cell widget per item in the grid view.
    virtual void SetItemCountSmallCells(int32 count) = 0;
    virtual void SetItemCountLargeCells(int32 count) = 0;
    virtual void SetItemCountWideCells(int32 count) = 0;
    // Removes every cell widget and empties the layout.
    virtual void ClearCells() = 0;
    virtual void DeselectAllCells() = 0;
    // The item's cell widget (no reference), or nil.
    virtual IControlView* GetCell(int32 itemIndex) const = 0;
    virtual IControlView* GetSelectedCell() const = 0;
    virtual int32 GetSelectedItemIndex() const = 0;
    virtual void SetSelectedItemIndex(int32 index) = 0;
    virtual const WideString& GetSelectedCellText() const = 0;
    virtual const WideString& GetCellText(int32 column, int32 row) const = 0;
    virtual bool SetSelectedCellText(const WideString& text) = 0;
    virtual bool SetCellText(const WideString& text, int32 column, int32 row) = 0;
    virtual bool SetCellTextAt(const WideString& text, int32 linearIndex) = 0;
    // Changes with every layout, relayout, clearing or new item count, so a
    // view that remembers where it put the cells knows when to place them
    // all again.
    virtual uint32 GetLayoutSerial() const = 0;
};
