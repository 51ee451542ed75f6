// Tables in stories: the table model with its cell iterator, the table
// commands, geometry, text container, the table utilities (on the utilities
// object) and the table target (on a selection).
//
// Cells are addressed by row and column from 0; an area's bottom row and
// right column are exclusive. Each cell's text is a text thread of the
// story that holds the table. After a merge the anchor (top left) cell
// stands for the whole area: the other cells of the area fail the cell test
// and the iterator visits the area once, at its anchor.
#pragma once

#include "IPMUnknown.h"
#include "PMRect.h"
#include "PMString.h"
#include "TextIDs.h"
#include "TextModel.h"
#include "UIDRef.h"

class AttributeBossList;

typedef uint32 GridID;
constexpr GridID kInvalidGridID = 0;

struct GridAddress {
    GridAddress() = default;
    GridAddress(int32 r, int32 c) : row(r), col(c) {}
    bool operator==(const GridAddress& o) const { return row == o.row && col == o.col; }
    bool operator!=(const GridAddress& o) const { return !(*this == o); }
    int32 row = 0;
    int32 col = 0;
};

struct GridArea {
    GridArea() = default;
    GridArea(int32 top, int32 left, int32 bottom, int32 right)
        : topRow(top), leftCol(left), bottomRow(bottom), rightCol(right) {}
    bool operator==(const GridArea& o) const {
        return topRow == o.topRow && leftCol == o.leftCol && bottomRow == o.bottomRow && rightCol == o.rightCol;
    }
    int32 topRow = 0, leftCol = 0, bottomRow = 0, rightCol = 0;
};

// count rows (or columns) from start.
struct RowRange {
    RowRange() = default;
    RowRange(int32 s, int32 c) : start(s), count(c) {}
    int32 start = 0, count = 0;
};
struct ColRange {
    ColRange() = default;
    ColRange(int32 s, int32 c) : start(s), count(c) {}
    int32 start = 0, count = 0;
};

// The cell strokes that the table commands apply (fields in this order).
struct CellStrokeData {
    int32 sides = 0x3F;
    int32 attributeMask = 13;
    PMReal weight = 0;
    UID color = kInvalidUID;
    PMReal tint = 100;
    int16 overprint = 0;
    UID gapColor = kInvalidUID;
    PMReal gapTint = 100;
    int16 gapOverprint = 0;
    ClassID strokeType = kSolidStrokeTypeBoss;
    UID lastUID = kInvalidUID;
};

template <class Model>
class CellIterator;

class ITableModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITABLEMODEL;
    typedef CellIterator<ITableModel> const_iterator;

    virtual RowRange GetTotalRows() const = 0;          // operation 3
    virtual ColRange GetTotalCols() const = 0;          // operation 4
    virtual bool16 IsValidRow(int32 row) const = 0;     // operation 5
    virtual bool16 IsValidColumn(int32 col) const = 0;  // operation 6
    // Operation 7: the address is a cell of the table and not covered by a
    // merged area.
    virtual bool16 IsValidGridAddress(const GridAddress& cell) const = 0;
    // Operation 8: 1 when the area lies in the table, holds two cells or
    // more and none of them is part of a merged area; else 0.
    virtual int32 CanMerge(const GridArea& area) const = 0;
    // Operation 9: the grid ID of the cell (of a covered cell: its area's);
    // kInvalidGridID outside the table.
    virtual GridID GetGridID(const GridAddress& cell) const = 0;
    // Operation 10: the anchor cell of the area that holds cell.
    virtual GridAddress GetCellAnchor(const GridAddress& cell) const = 0;
    // Operation 11: the area that cell belongs to (one cell unless merged).
    virtual GridArea GetCellArea(const GridAddress& cell) const = 0;
    // Operation 12: 1 when the area lies wholly in the table (flags 1: and
    // its corners are anchors of their cells); else 0.
    virtual int32 IsValidArea(const GridArea& area, int32 flags) const = 0;
    // Operation 13: the next cell in iteration order after cell (row by row,
    // the column fastest, covered cells skipped); (rows, 0) at the end.
    virtual GridAddress NextCell(const GridAddress& cell) const = 0;

    const_iterator begin() const;
    const_iterator end() const;
};

// Iterates the cells of a table row by row, the column fastest, each merged
// area once at its anchor.
template <class Model>
class CellIterator {
public:
    CellIterator() = default;
    CellIterator(const Model* model, const GridAddress& at) : fModel(model), fAt(at) {}
    const GridAddress& operator*() const { return fAt; }
    const GridAddress* operator->() const { return &fAt; }
    CellIterator& operator++() {
        if (fModel) fAt = fModel->NextCell(fAt);
        return *this;
    }
    CellIterator operator++(int) {
        CellIterator old = *this;
        ++*this;
        return old;
    }
    bool operator==(const CellIterator& o) const { return fModel == o.fModel && fAt == o.fAt; }
    bool operator!=(const CellIterator& o) const { return !(*this == o); }

private:
    const Model* fModel = nil;
    GridAddress fAt;
};

inline ITableModel::const_iterator ITableModel::begin() const {
    return GetTotalRows().count > 0 && GetTotalCols().count > 0 ? const_iterator(this, GridAddress(0, 0)) : end();
}
inline ITableModel::const_iterator ITableModel::end() const {
    return const_iterator(this, GridAddress(GetTotalRows().count, 0));
}

// Commands on a table (on the table). Addresses of covered cells act on
// their area's anchor.
class ITableCommands : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITABLECOMMANDS;
    // Operation 3: every row of the range gets the height (points > 0).
    virtual ErrorCode ResizeRows(const RowRange& rows, const PMReal& height) = 0;
    // Operation 4: every column of the range gets the width (points > 0).
    virtual ErrorCode ResizeCols(const ColRange& cols, const PMReal& width) = 0;
    // Operation 5: every cell of the area gets the strokes.
    virtual ErrorCode ApplyCellStrokes(const GridArea& area, const CellStrokeData& strokes) = 0;
    // Operation 6: every cell of the area gets the cell attributes of the list.
    virtual ErrorCode ApplyCellOverrides(const GridArea& area, const AttributeBossList* overrides) = 0;
    // Operation 7: the table gets the table attributes of the list.
    virtual ErrorCode ApplyTableOverrides(const AttributeBossList* overrides) = 0;
    // Operation 8: the cell's text becomes text.
    virtual ErrorCode SetCellText(const WideString& text, const GridAddress& cell) = 0;
    // Operation 9: the text of every cell of the area is deleted.
    virtual ErrorCode ClearContent(const GridArea& area) = 0;
    // Operation 10: merges the area (refused unless CanMerge gives 1). The
    // texts of the covered cells are appended to the anchor's.
    virtual ErrorCode MergeCells(const GridArea& area) = 0;
    // Operation 11: refreshes the area (flags 1); it changes no cell and is
    // counted in the table (hostdoc::Table::areaRefreshes).
    virtual ErrorCode RefreshArea(const GridArea& area, int32 flags) = 0;
};

class ITableGeometry : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITABLEGEOMETRY;
    // Operation 3: the summed height of the rows (points).
    virtual PMReal GetRowHeights(const RowRange& rows) const = 0;
    // Operation 4: the summed width of the columns (points).
    virtual PMReal GetColWidths(const ColRange& cols) const = 0;
    // Operation 5: the cell's rectangle (its whole area when merged), with
    // the table's top left corner at (0, 0).
    virtual PMRect GetCellBounds(const GridAddress& cell) const = 0;
};

class ITableTextContainer : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITABLETEXTCONTAINER;
    // Operation 3: the text model of the story that holds the table (one
    // reference).
    virtual ITextModel* QueryTextModel() const = 0;
};

// On the utilities object.
class ITableUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITABLEUTILS;
    // Operation 3: inserts a rows x cols table at position (0 to the final
    // character's index; inside a cell's text for a table in a cell). The
    // calendar passes headerRows 0, tableClass 0xB665, footerRows 0 and
    // style kInvalidUID. Fails for a missing model, a position outside the
    // story, fewer than one row or column, or sizes that are not positive.
    virtual ErrorCode InsertTable(ITextModel* model, TextIndex position, int32 headerRows, int32 rows, int32 cols,
                                  const PMReal& rowHeight, const PMReal& colWidth, ClassID tableClass, int32 footerRows,
                                  UID style) = 0;
    // Operation 4: the table whose anchor is at position (one reference), or nil.
    virtual ITableModel* QueryTableModelAt(ITextModel* model, TextIndex position) const = 0;
};

// The selected cells of a table (on the text part of a selection; tests
// choose them with DocHarness::SetSelection, a cell range). An empty range
// and no model when the selection holds no cells.
class ITableTarget : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITABLETARGET;
    // Operation 3: the selected cell range.
    virtual GridArea GetRange() const = 0;
    // Operation 4: its table (one reference), or nil.
    virtual ITableModel* QueryModel() const = 0;
};
