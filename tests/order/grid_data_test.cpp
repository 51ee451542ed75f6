// The template grid's data: layouts and their cell widgets, the selection
// rules, emptying, the recomputed layout, persistence, and cell sizes of 0.
#include <fstream>
#include <cstdlib>
#include <set>

#include "GridCellData.h"
#include "GridSession.h"
#include "MemoryStream.h"

namespace {

class GridDataTest : public GridSession {};

// Puts the edges in the order left, top, right, bottom, so that a failed comparison prints all
// four.
std::vector<double> Edges(const PMRect& r) { return {r.Left(), r.Top(), r.Right(), r.Bottom()}; }

TEST_F(GridDataTest, LayoutsMakeOneCellWidgetPerItemInTheGridView) {
    Start();
    Run([](DialogScript& d) {
        InterfacePtr<IGridCellData> data = Data(d);
        ASSERT_TRUE(data);
        InterfacePtr<IPanelControlData> grid(d.Widget(kCreatorGridWidgetID), IID_IPANELCONTROLDATA);
        data->SetItemCountSmallCells(7);
        // The view is 560 wide and a small cell takes 180, so 3 columns fit, and 7 items need 3
        // rows with the last one holding a single cell.
        EXPECT_EQ(3, data->GetGridColumns());
        EXPECT_EQ(3, data->GetGridRows());
        // Only whole rows count: 400 / 180 gives 2, although part of a third row can be seen.
        EXPECT_EQ(2, data->GetVisibleRowCount());  // 400 high
        ASSERT_EQ(7, grid->Length());
        for (int32 i = 0; i < 7; ++i) {
            ASSERT_TRUE(data->GetCell(i));
            EXPECT_EQ(kGridCellFirstWidgetID + uint32(i), data->GetCell(i)->GetWidgetID().Get());
            EXPECT_EQ(kGridCellWidgetBoss, GetClass(data->GetCell(i)));
        }
        // Cells are placed every 180 with a margin of 10 on each side, which leaves 160 x 160.
        // Item 6 is row 2, column 0, so its top is 2 * 180 + 10 = 370.
        EXPECT_EQ((std::vector<double>{10, 10, 170, 170}), Edges(data->GetCell(0)->GetFrame()));
        EXPECT_EQ((std::vector<double>{10, 370, 170, 530}), Edges(data->GetCell(6)->GetFrame()));
        EXPECT_FALSE(data->GetCell(7));
        EXPECT_FALSE(data->GetCell(-1));

        data->ClearCells();
        // Clearing takes the widgets out of the grid panel too, not just the counts out of the
        // data.
        EXPECT_EQ(0, grid->Length());
        data->SetItemCountWideCells(5);
        // Wide cells take 270, so 560 holds 2 columns, and 5 items fill 3 rows.
        EXPECT_EQ(2, data->GetColumnCount());
        EXPECT_EQ(3, data->GetRowCount());
        EXPECT_EQ(270, data->GetCellWidth());
        EXPECT_EQ(180, data->GetCellHeight());

        data->ClearCells();
        data->SetItemCountSmallCells(0);
        EXPECT_EQ(0, data->GetGridRows());
        EXPECT_EQ(0, grid->Length());
        // Both counters are read first, so the checks below can ask for exactly one redraw and one
        // mark as changed, whatever came before.
        const int32 redraws = d.Widget(kCreatorGridWidgetID)->InvalidateCount();
        const int32 dirtied = HostPersistence::PreDirtyCount(data);
        data->Relayout(kTrue);
        EXPECT_EQ(3, data->GetGridColumns());  // 560 is held at 600: 3 columns of 180
        EXPECT_EQ(1, data->GetGridRows());     // raised to one row
        EXPECT_EQ(redraws + 1, d.Widget(kCreatorGridWidgetID)->InvalidateCount());
        EXPECT_EQ(dirtied + 1, HostPersistence::PreDirtyCount(data));
        d.OK();
    });
}

TEST_F(GridDataTest, SelectionRulesCountFromTheFirstVisibleRowAndColumn) {
    Start();
    Run([](DialogScript& d) {
        InterfacePtr<IGridCellData> data = Data(d);
        data->SetItemCountSmallCells(15);  // 3 columns, 5 rows
        // Selected rows are given relative to this row and read back as rows of the whole grid: 0
        // becomes 2 and 2 becomes 4, while 3 would be row 5, past the last row 4, and clears the
        // selection.
        data->SetFirstRow(2);
        struct Case {
            int32 row;
            int32 expected;
        };
        // -1 keeps the row, below -1 clears it, past the rows clears it.
        const Case cases[] = {{2, 4}, {-1, 4}, {-2, -1}, {1, 3}, {3, -1}, {0, 2}};
        // The cases share one data object and their order matters: -1 gives 4 only because the
        // case before it selected row 4.
        for (const Case& c : cases) {
            data->SetSelectedRow(c.row);
            EXPECT_EQ(c.expected, data->GetSelectedRow()) << c.row;
        }
        data->SetSelectedColumn(2);
        EXPECT_EQ(2, data->GetSelectedColumn());
        // The item index is kept apart from the selected row and column. Row 2 and column 2 are
        // set by now, yet no item follows from them.
        EXPECT_EQ(-1, data->GetSelectedItemIndex());  // no item chosen yet
        data->SetSelectedItemIndex(7);
        EXPECT_EQ(7, data->GetSelectedItemIndex());
        EXPECT_EQ(data->GetCell(7), data->GetSelectedCell());
        // Item 7 lies in row 2, column 1, but choosing it by index has not moved the selected row
        // and column from 2 and 2.
        EXPECT_TRUE(data->IsSelectedCell(2, 2));
        data->SetFirstRow(5);  // not a row: kept at 2
        EXPECT_EQ(2, data->GetFirstRow());

        // Texts by column and row, and by linear index; out of range changes nothing.
        EXPECT_TRUE(data->SetCellText(WideString("b"), 1, 4));
        // The linear index is row * 3 + column, so 14 is column 2 of row 4, the last cell, and 15
        // is one too many.
        EXPECT_TRUE(data->SetCellTextAt(WideString("c"), 14));
        // The column is checked by itself. Worked into a linear index, column 3 of row 0 would be
        // 3 and would wrongly reach the first cell of row 1.
        EXPECT_FALSE(data->SetCellText(WideString("x"), 3, 0));
        EXPECT_FALSE(data->SetCellTextAt(WideString("x"), 15));
        EXPECT_EQ(WideString("b"), data->GetCellText(1, 4));
        EXPECT_EQ(WideString("c"), data->GetCellText(2, 4));
        EXPECT_EQ(WideString(), data->GetCellText(-1, 0));
        d.OK();
    });
}

TEST_F(GridDataTest, ClearCellsEmptiesTheCountsAndKeepsTheCellSize) {
    Start();
    Run([](DialogScript& d) {
        InterfacePtr<IGridCellData> data = Data(d);
        data->ClearCells();  // nothing laid out
        EXPECT_EQ(0, data->GetColumnCount());
        EXPECT_EQ(0, data->GetRowCount());
        EXPECT_EQ(0, data->GetItemCount());
        // 180 x 180 is the size before any layout, that of the small cells.
        EXPECT_EQ(180, data->GetCellWidth());
        EXPECT_EQ(180, data->GetCellHeight());
        data->SetItemCountWideCells(4);
        data->SetSelectedRow(1);
        data->ClearCells();
        EXPECT_FALSE(data->GetCell(0));
        // The selected row stays at 1 although no row is left, so clearing the cells does not
        // clear the selection.
        EXPECT_EQ(1, data->GetSelectedRow());  // kept
        EXPECT_EQ(270, data->GetCellWidth());
        d.OK();
    });
}

TEST_F(GridDataTest, RecomputedLayoutHoldsTheWidthBetween600And700) {
    Start("[20, 20, 820, 420]");  // 800 wide
    Run([](DialogScript& d) {
        InterfacePtr<IGridCellData> data = Data(d);
        data->SetItemCountSmallCells(8);
        // The first layout uses the view's real width, 800 / 180, which gives 4 columns. Relayout
        // holds the width at 700 and gets 3, so the 8 items then need 3 rows.
        EXPECT_EQ(4, data->GetGridColumns());
        data->Relayout(kFalse);
        EXPECT_EQ(3, data->GetGridColumns());  // 700 / 180
        EXPECT_EQ(3, data->GetGridRows());
        // 300 lies between the cell edges 180 and 360 and goes to the nearer one, 360.
        EXPECT_EQ(PMPoint(360, 180).X(), data->SnapToCells(PMPoint(300, 100)).X());
        d.OK();
    });
}

TEST_F(GridDataTest, PersistsCellSizeRowsAndColumnsAndTakesNoLayoutFromCellsOfNoSize) {
    Start();
    Run([](DialogScript& d) {
        InterfacePtr<IGridCellData> data = Data(d);
        GridCellData* impl = static_cast<GridCellData*>(data.get());
        data->SetItemCountWideCells(5);  // 270 x 180, 2 columns, 3 rows
        InterfacePtr<MemoryStream> out(MemoryStream::NewWriter());
        impl->ReadWrite(out, kGridCellDataImpl);
        // Four 32-bit numbers, lowest byte first: height 180, width 14 + 1 * 256 = 270, 3 rows, 2
        // columns. Their order is the stored format, and the selection and the texts are not part
        // of it.
        const std::vector<uchar> expected = {180, 0, 0, 0, 14, 1, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0};
        EXPECT_EQ(expected, out->Bytes());

        // Stored cells of no size: no columns, rows or visible rows, and no division by them.
        InterfacePtr<MemoryStream> in(MemoryStream::NewReader(std::vector<uchar>(16, 0)));
        // The same ReadWrite loads when the stream is a reader. The 16 zero bytes set height,
        // width, rows and columns to 0.
        impl->ReadWrite(in, kGridCellDataImpl);
        EXPECT_EQ(0, data->GetGridColumns());
        EXPECT_EQ(0, data->GetGridRows());
        EXPECT_EQ(0, data->GetVisibleRowCount());
        data->Relayout(kTrue);
        EXPECT_EQ(0, data->GetColumnCount());
        EXPECT_EQ(0, data->SnapToCells(PMPoint(300, 300)).X());
        d.OK();
    });
}

// Cell widgets are numbered above every widget of the plug-in's resources:
// with many templates no lookup of a dialog widget (the NCR button 0xEC5A3
// and summary 0xEC5A4 among them) finds a cell.
TEST_F(GridDataTest, CellWidgetIDsLieAboveEveryResourceWidgetID) {
    // The file is searched as plain text and not parsed, so an ID is found only if it is written
    // exactly like the key below, with one space after the colon.
    std::ifstream in(DOVARO_SOURCE_DIR "/resources/order/views.json");
    const std::string views((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string key = "\"id\": \"0x";
    uint32 highest = 0;
    for (size_t at = views.find(key); at != std::string::npos; at = views.find(key, at + 1))
        highest = std::max(highest, uint32(std::strtoul(views.c_str() + at + key.size(), nullptr, 16)));
    EXPECT_GT(kGridCellFirstWidgetID, highest);

    Start();
    Run([](DialogScript& d) {
        InterfacePtr<IGridCellData> data = Data(d);
        // 40 cells take the IDs from kGridCellFirstWidgetID up to 39 above it.
        data->SetItemCountSmallCells(40);
        InterfacePtr<IPanelControlData> dialog(d.Panel(), IID_IPANELCONTROLDATA);
        // The search goes down from the dialog's panel into the grid, as finding cell 39 shows. A
        // cell that shared a dialog widget's ID could therefore be returned in its place.
        EXPECT_FALSE(dialog->FindWidget(WidgetID(0xEC5A3), 9999));
        EXPECT_EQ(data->GetCell(39), dialog->FindWidget(WidgetID(kGridCellFirstWidgetID + 39), 9999));
        d.OK();
    });
}

}  // namespace
