// The table object: its model, commands, geometry, text container and
// thread dictionary; the table utilities on the utilities object.
#include <algorithm>

#include "CPMUnknown.h"
#include "ObjectModel.h"
#include "Registry.h"
#include "Tables.h"
#include "TextAttributes.h"
#include "TextInternal.h"

namespace {

using textmodel::TableOf;

// Answers questions about a table's grid without changing it. The table is looked up afresh in
// each call, so no pointer to it is kept. Ranges are a start and a count, while areas are
// half-open: bottomRow and rightCol lie one past the last row and column. A merged block is an
// anchor cell with rowSpan and colSpan plus covered cells, which keep their grid position but fail
// IsValidGridAddress.
class TableModelImpl : public CPMUnknown<ITableModel> {
public:
    explicit TableModelImpl(IPMUnknown* boss) : CPMUnknown<ITableModel>(boss) {}
    RowRange GetTotalRows() const override {
        hostdoc::Table* t = TableOf(this);
        return RowRange(0, t ? t->rows : 0);
    }
    ColRange GetTotalCols() const override {
        hostdoc::Table* t = TableOf(this);
        return ColRange(0, t ? t->cols : 0);
    }
    bool16 IsValidRow(int32 row) const override {
        hostdoc::Table* t = TableOf(this);
        return t && row >= 0 && row < t->rows;
    }
    bool16 IsValidColumn(int32 col) const override {
        hostdoc::Table* t = TableOf(this);
        return t && col >= 0 && col < t->cols;
    }
    // Stricter than IsValidRow and IsValidColumn together: a position inside the grid still fails
    // when another cell covers it.
    bool16 IsValidGridAddress(const GridAddress& cell) const override {
        hostdoc::Table* t = TableOf(this);
        const hostdoc::Cell* c = t ? hostdoc::CellAt(*t, cell.row, cell.col) : nil;
        return c && !c->covered;
    }
    int32 CanMerge(const GridArea& a) const override {
        hostdoc::Table* t = TableOf(this);
        return t && hostdoc::CanMerge(*t, a.topRow, a.leftCol, a.bottomRow, a.rightCol) ? 1 : 0;
    }
    GridID GetGridID(const GridAddress& cell) const override {
        hostdoc::Table* t = TableOf(this);
        return t ? GridID(hostdoc::GridIDOf(*t, cell.row, cell.col)) : kInvalidGridID;
    }
    GridAddress GetCellAnchor(const GridAddress& cell) const override {
        hostdoc::Table* t = TableOf(this);
        int32 r = cell.row, c = cell.col;
        if (t) hostdoc::CellAnchor(*t, cell.row, cell.col, r, c);
        return GridAddress(r, c);
    }
    GridArea GetCellArea(const GridAddress& cell) const override {
        hostdoc::Table* t = TableOf(this);
        int32 r, c;
        // r and c have no value until CellAnchor succeeds, so the fallback is a one-by-one area at
        // the caller's address. Otherwise the spans are added to the anchor: (1, 2) with rowSpan 2
        // and colSpan 3 gives top 1, left 2, bottom 3, right 5.
        if (!t || !hostdoc::CellAnchor(*t, cell.row, cell.col, r, c))
            return GridArea(cell.row, cell.col, cell.row + 1, cell.col + 1);
        const hostdoc::Cell* a = hostdoc::CellAt(*t, r, c);
        return GridArea(r, c, r + a->rowSpan, c + a->colSpan);
    }
    int32 IsValidArea(const GridArea& a, int32 flags) const override {
        hostdoc::Table* t = TableOf(this);
        // The ends are exclusive, so bottomRow may equal the row count; an area with no rows or no
        // columns is refused.
        if (!t || a.topRow < 0 || a.leftCol < 0 || a.bottomRow > t->rows || a.rightCol > t->cols ||
            a.topRow >= a.bottomRow || a.leftCol >= a.rightCol)
            return 0;
        if (flags) {
            const hostdoc::Cell* first = hostdoc::CellAt(*t, a.topRow, a.leftCol);
            if (!first || first->covered) return 0;
        }
        return 1;
    }
    GridAddress NextCell(const GridAddress& cell) const override {
        hostdoc::Table* t = TableOf(this);
        // The row count as row, with column 0, marks the end. A table without columns gets it at
        // once, before the column count is used as a divisor.
        if (!t || t->cols < 1) return GridAddress(t ? t->rows : 0, 0);
        // Cells are numbered row by row. With three columns, (0, 2) gives 0 * 3 + 2 + 1 = 3, which
        // turns back into row 1, column 0. Covered cells are stepped over.
        int32 i = cell.row * t->cols + cell.col + 1;
        for (; i < t->rows * t->cols; ++i)
            if (!t->cells[size_t(i)].covered) return GridAddress(i / t->cols, i % t->cols);
        return GridAddress(t->rows, 0);
    }
};
HOST_IMPLEMENTATION(TableModelImpl, kTableModelImpl);

// The cells of area (clipped to the table) that stand for themselves.
template <class F>
void ForEachCell(hostdoc::Table& t, const GridArea& a, F f) {
    // The bounds are clipped, so rows -1 to 5 of a three-row table visit 0, 1 and 2. Covered cells
    // are visited as well; a callback that must leave them out tests cell.covered, as ClearContent
    // does.
    for (int32 r = std::max(a.topRow, 0); r < std::min(a.bottomRow, t.rows); ++r)
        for (int32 c = std::max(a.leftCol, 0); c < std::min(a.rightCol, t.cols); ++c)
            f(r, c, *hostdoc::CellAt(t, r, c));
}

// The interface type supplies its own ID, so the cast matches the query. The result is nil when
// the entry lacks that interface, which is how the callers tell value types apart.
template <class I>
I* ValueOf(const AttributeBossList* list, int32 i) {
    return static_cast<I*>(list->QueryBossN(i, I::kDefaultIID));
}

// Changes the table in two ways: sizes, strokes and attributes are written straight into the Table
// and followed by Damage, while cell text and merges go through hostdoc functions that take the
// document.
class TableCommandsImpl : public CPMUnknown<ITableCommands> {
public:
    explicit TableCommandsImpl(IPMUnknown* boss) : CPMUnknown<ITableCommands>(boss) {}
    ErrorCode ResizeRows(const RowRange& rows, const PMReal& height) override {
        hostdoc::Table* t = TableOf(this);
        // The whole range is checked before a row is touched, so a refused call changes nothing.
        // In a four-row table start 2 with count 2 passes, since 2 + 2 is not above 4, and count 3
        // fails.
        if (!t || !(height > 0) || rows.start < 0 || rows.count < 1 || rows.start + rows.count > t->rows)
            return kFailure;
        for (int32 r = rows.start; r < rows.start + rows.count; ++r)
            t->rowHeights[size_t(r)] = height;
        Damage();
        return kSuccess;
    }
    ErrorCode ResizeCols(const ColRange& cols, const PMReal& width) override {
        hostdoc::Table* t = TableOf(this);
        if (!t || !(width > 0) || cols.start < 0 || cols.count < 1 || cols.start + cols.count > t->cols)
            return kFailure;
        for (int32 c = cols.start; c < cols.start + cols.count; ++c)
            t->colWidths[size_t(c)] = width;
        Damage();
        return kSuccess;
    }
    ErrorCode ApplyCellStrokes(const GridArea& area, const CellStrokeData& s) override {
        hostdoc::Table* t = TableOf(this);
        if (!t) return kFailure;
        // The area is clipped rather than checked, so one that misses the table still ends in
        // kSuccess. Covered cells take the stroke too.
        ForEachCell(*t, area, [&](int32, int32, hostdoc::Cell& cell) {
            cell.strokeWeight = s.weight;
            cell.strokeTint = s.tint;
            cell.strokeColor = s.color;
        });
        Damage();
        return kSuccess;
    }
    ErrorCode ApplyCellOverrides(const GridArea& area, const AttributeBossList* list) override {
        hostdoc::Table* t = TableOf(this);
        if (!t || !list) return kFailure;
        for (int32 i = 0; i < list->CountBosses(); ++i) {
            const ClassID cls = list->GetClassN(i);
            // Placement carries an int32, so it has to be caught before the real-number query
            // below, which would return nil and pass it over.
            if (cls == kCellAttrTextPlacementBoss) {
                InterfacePtr<ITableAttrInt32> v(ValueOf<ITableAttrInt32>(list, i));
                if (!v) continue;
                ForEachCell(*t, area, [&](int32, int32, hostdoc::Cell& cell) { cell.textPlacement = v->Get(); });
                continue;
            }
            InterfacePtr<ITableAttrRealNumber> v(ValueOf<ITableAttrRealNumber>(list, i));
            if (!v) continue;
            const PMReal value = v->Get();
            // A class that is none of the four insets is stored in cell.reals under its class
            // number, replacing an earlier value of that class.
            ForEachCell(*t, area, [&](int32, int32, hostdoc::Cell& cell) {
                // insets[] holds top, left, bottom, right; the classes are
                // left, top, right, bottom.
                if (cls == kCellAttrLeftInsetBoss)
                    cell.insets[1] = value;
                else if (cls == kCellAttrTopInsetBoss)
                    cell.insets[0] = value;
                else if (cls == kCellAttrRightInsetBoss)
                    cell.insets[3] = value;
                else if (cls == kCellAttrBottomInsetBoss)
                    cell.insets[2] = value;
                else
                    cell.reals[cls.Get()] = value;
            });
        }
        Damage();
        return kSuccess;
    }
    ErrorCode ApplyTableOverrides(const AttributeBossList* list) override {
        hostdoc::Table* t = TableOf(this);
        if (!t || !list) return kFailure;
        for (int32 i = 0; i < list->CountBosses(); ++i) {
            InterfacePtr<ITableAttrRealNumber> v(ValueOf<ITableAttrRealNumber>(list, i));
            if (v) t->attrs[list->GetClassN(i).Get()] = v->Get();
        }
        Damage();
        return kSuccess;
    }
    ErrorCode SetCellText(const WideString& text, const GridAddress& cell) override {
        hostdoc::Document* doc = DocModelOf(this);
        textmodel::RemovedObjects removed(DocDataBaseOf(this));
        if (!doc || !hostdoc::SetCellText(*doc, textmodel::UIDOf(this), cell.row, cell.col, text.Utf16(), removed.List()))
            return kFailure;
        removed.Forget();
        return kSuccess;
    }
    ErrorCode ClearContent(const GridArea& area) override {
        hostdoc::Document* doc = DocModelOf(this);
        hostdoc::Table* t = TableOf(this);
        if (!doc || !t) return kFailure;
        const UID uid = textmodel::UIDOf(this);
        // Addresses are gathered first and the text cleared afterwards, so no Cell reference from
        // ForEachCell is in use while ClearCellText edits the document.
        std::vector<std::pair<int32, int32>> cells;
        ForEachCell(*t, area, [&](int32 r, int32 c, hostdoc::Cell& cell) {
            if (!cell.covered) cells.emplace_back(r, c);
        });
        ErrorCode result = kSuccess;
        textmodel::RemovedObjects removed(DocDataBaseOf(this));
        // One cell's failure is remembered but does not stop the others, so kFailure can come back
        // with some cells already cleared.
        for (auto& rc : cells)
            if (!hostdoc::ClearCellText(*doc, uid, rc.first, rc.second, removed.List())) result = kFailure;
        removed.Forget();
        return result;
    }
    ErrorCode MergeCells(const GridArea& a) override {
        hostdoc::Document* doc = DocModelOf(this);
        return doc && hostdoc::MergeCells(*doc, textmodel::UIDOf(this), a.topRow, a.leftCol, a.bottomRow, a.rightCol)
                   ? kSuccess
                   : kFailure;
    }
    // Counts the request and does nothing more: both arguments are ignored and the story is not
    // marked for composing.
    ErrorCode RefreshArea(const GridArea&, int32) override {
        hostdoc::Table* t = TableOf(this);
        if (!t) return kFailure;
        ++t->areaRefreshes;
        return kSuccess;
    }

private:
    // The story has to be composed again.
    void Damage() {
        hostdoc::Document* doc = DocModelOf(this);
        hostdoc::Table* t = TableOf(this);
        // The story is looked for with count first because operator[] on a standard map would add
        // an empty story for an unknown UID.
        if (doc && t && doc->stories.count(t->story)) doc->stories[t->story].damaged = true;
    }
};
HOST_IMPLEMENTATION(TableCommandsImpl, kTableCommandsImpl);

class TableGeometryImpl : public CPMUnknown<ITableGeometry> {
public:
    explicit TableGeometryImpl(IPMUnknown* boss) : CPMUnknown<ITableGeometry>(boss) {}
    // Unlike ResizeRows, this clips the range. With heights 10, 20 and 30, start 1 and count 5 run
    // to min(6, 3) = 3 and give 20 + 30 = 50.
    PMReal GetRowHeights(const RowRange& rows) const override {
        hostdoc::Table* t = TableOf(this);
        PMReal sum = 0;
        if (!t) return sum;
        for (int32 r = std::max(rows.start, 0); r < std::min(rows.start + rows.count, t->rows); ++r)
            sum += t->rowHeights[size_t(r)];
        return sum;
    }
    PMReal GetColWidths(const ColRange& cols) const override {
        hostdoc::Table* t = TableOf(this);
        PMReal sum = 0;
        if (!t) return sum;
        for (int32 c = std::max(cols.start, 0); c < std::min(cols.start + cols.count, t->cols); ++c)
            sum += t->colWidths[size_t(c)];
        return sum;
    }
    PMRect GetCellBounds(const GridAddress& cell) const override {
        hostdoc::Table* t = TableOf(this);
        return t ? hostdoc::CellBounds(*t, cell.row, cell.col) : PMRect();
    }
};
HOST_IMPLEMENTATION(TableGeometryImpl, kTableGeometryImpl);

class TableTextContainerImpl : public CPMUnknown<ITableTextContainer> {
public:
    explicit TableTextContainerImpl(IPMUnknown* boss) : CPMUnknown<ITableTextContainer>(boss) {}
    // The table holds its story's UID, not a text model, so the model is fetched from the database
    // on request.
    ITextModel* QueryTextModel() const override {
        hostdoc::Table* t = TableOf(this);
        IDataBase* db = GetDataBase(this);
        return t && db ? static_cast<ITextModel*>(db->Instantiate(t->story, IID_ITEXTMODEL)) : nil;
    }
};
HOST_IMPLEMENTATION(TableTextContainerImpl, kTableTextContainerImpl);

// On the table: a cell's thread under its grid ID.
class TableThreadDictImpl : public CPMUnknown<ITextStoryThreadDict> {
public:
    explicit TableThreadDictImpl(IPMUnknown* boss) : CPMUnknown<ITextStoryThreadDict>(boss) {}
    ITextStoryThread* QueryThread(uint32 key) const override {
        hostdoc::Table* t = TableOf(this);
        hostdoc::Document* doc = DocModelOf(this);
        if (!t || !doc || !doc->stories.count(t->story)) return nil;
        // A negative index means the story has no thread for this table and key. The test comes
        // first because NewThread is handed the key as it stands.
        if (hostdoc::FindThread(doc->stories[t->story], t->uid, int32(key)) < 0) return nil;
        return textmodel::NewThread(GetDataBase(this), t->story, t->uid, int32(key));
    }
};
HOST_IMPLEMENTATION(TableThreadDictImpl, kTableThreadDictImpl);

class TableUtilsImpl : public CPMUnknown<ITableUtils> {
public:
    explicit TableUtilsImpl(IPMUnknown* boss) : CPMUnknown<ITableUtils>(boss) {}
    ErrorCode InsertTable(ITextModel* model, TextIndex position, int32, int32 rows, int32 cols, const PMReal& rowHeight,
                          const PMReal& colWidth, ClassID, int32, UID) override {
        DocDataBase* db = model ? DocDataBaseOf(model) : nil;
        if (!db) return kFailure;
        // The UID has to exist before the insertion, which is given it for the new table. If the
        // insertion is refused, the UID is removed again so that no unused entry stays behind.
        UID uid = db->NewUID(kTableModelBoss);
        if (!hostdoc::InsertTable(db->Model(), textmodel::UIDOf(model), position, rows, cols, rowHeight, colWidth,
                                  uid)) {
            db->Remove(uid);
            return kFailure;
        }
        return kSuccess;
    }
    ITableModel* QueryTableModelAt(ITextModel* model, TextIndex position) const override {
        DocDataBase* db = model ? DocDataBaseOf(model) : nil;
        if (!db) return nil;
        UID uid = hostdoc::TableAt(db->Model(), textmodel::UIDOf(model), position);
        return uid == kInvalidUID ? nil : static_cast<ITableModel*>(db->Instantiate(uid, IID_ITABLEMODEL));
    }
};
HOST_IMPLEMENTATION(TableUtilsImpl, kTableUtilsImpl);
HostAddInNode gTableUtilsAddIn(kUtilsBoss, {{IID_ITABLEUTILS, kTableUtilsImpl}});

}  // namespace

#include "DocSelection.h"

namespace {

// Gives the selected cells as an area and a table model. Both methods read the selection state at
// call time, so nothing is stored here.
class TableTargetImpl : public CPMUnknown<ITableTarget> {
public:
    explicit TableTargetImpl(IPMUnknown* boss) : CPMUnknown<ITableTarget>(boss) {}
    GridArea GetRange() const override {
        const DocHarness::SelectionSpec* s = Cells();
        return s ? GridArea(s->top, s->left, s->bottom, s->right) : GridArea();
    }
    ITableModel* QueryModel() const override {
        const DocHarness::SelectionSpec* s = Cells();
        IDataBase* db = SelectionDataBase();
        return s && db ? static_cast<ITableModel*>(db->Instantiate(s->table, IID_ITABLEMODEL)) : nil;
    }

private:
    const DocHarness::SelectionSpec* Cells() const {
        const DocHarness::SelectionSpec* s = SelectionStateOf(this);
        // No selection and a selection of another kind both become nil, so GetRange and QueryModel
        // need a single test for either case.
        return s && s->kind == DocHarness::SelectionSpec::Kind::kCellRange ? s : nil;
    }
    // The selection's parts belong to its document's database.
    IDataBase* SelectionDataBase() const { return GetDataBase(this); }
};
HOST_IMPLEMENTATION(TableTargetImpl, kTableTargetImpl);

}  // namespace
