// The template grid's view, clicks and scrolling, driven as a user would:
// the scroll bar follows the grid at each draw, the cells move with the
// scroll position, a click chooses a cell and tells the dialog, and the
// wheel scrolls within the grid's rows.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "DocHarness.h"
#include "GridCellView.h"
#include "GridSession.h"
#include "HostUtilities.h"
#include "PanelView.h"
#include "SysFileData.h"
#include "TinyPNG.h"
#include "ViewPicture.h"

namespace {

class GridViewTest : public GridSession {
protected:
    static void Draw(DialogScript& d, std::vector<PortOp>* ops = nullptr) {
        ViewPicture::RecordingViewPort port;
        HostDrawing::DrawView(d.Widget(kCreatorGridWidgetID), &port);
        if (ops) *ops = port.Port().Ops();
    }
    static InterfacePtr<ICounterControlData> ScrollBar(DialogScript& d) {
        return InterfacePtr<ICounterControlData>(d.Widget(kCreatorGridScrollBarWidgetID), IID_ICOUNTERCONTROLDATA);
    }
    // Lays out count small cells keyed 100 + index.
    static void Fill(DialogScript& d, int32 count) {
        InterfacePtr<IGridCellData> data = Data(d);
        data->ClearCells();
        data->SetItemCountSmallCells(count);
        for (int32 i = 0; i < count; ++i)
            SetKey(data->GetCell(i), 100 + i);
    }
    // A point of the grid view in window coordinates (the view is at 20, 20).
    static PMPoint At(PMReal x, PMReal y) { return PMPoint(20 + x, 20 + y); }
};

TEST_F(GridViewTest, ScrollBarFollowsTheRowsAndCellsMoveWithTheScrollValue) {
    Start();
    Run([](DialogScript& d) {
        Fill(d, 7);  // 3 rows, 2 of them visible
        Draw(d);
        EXPECT_EQ(1, ScrollBar(d)->GetMaximum());
        EXPECT_EQ(1, ScrollBar(d)->GetPageStep());
        EXPECT_TRUE(d.IsEnabled(kCreatorGridScrollBarWidgetID));

        d.SetValue(kCreatorGridScrollBarWidgetID, 1);
        Draw(d);
        InterfacePtr<IGridCellData> data = Data(d);
        EXPECT_EQ(1, data->GetFirstRow());
        const PMRect first = data->GetCell(0)->GetFrame();
        EXPECT_EQ(PMRect(10, -170, 170, -10), first);
        EXPECT_EQ(PMRect(10, 10, 170, 170), data->GetCell(3)->GetFrame());

        Fill(d, 4);  // 2 rows: nothing to scroll
        Draw(d);
        EXPECT_EQ(0, ScrollBar(d)->GetMaximum());
        EXPECT_EQ(0, ScrollBar(d)->GetValue());
        EXPECT_FALSE(d.IsEnabled(kCreatorGridScrollBarWidgetID));
        d.OK();
    });
}

TEST_F(GridViewTest, AClickChoosesTheCellUnderItAndSendsItsKey) {
    Start();
    Run([this](DialogScript& d) {
        Fill(d, 7);
        Draw(d);
        InterfacePtr<IGridCellData> data = Data(d);
        d.ClickAt(At(200, 30));
        EXPECT_EQ(1, data->GetSelectedColumn());
        EXPECT_EQ(0, data->GetSelectedRow());
        InterfacePtr<IIntData> key(data->GetCell(1), IID_IINTDATA);
        ASSERT_EQ(1u, CellChosenMessages().size());
        EXPECT_EQ(static_cast<void*>(key.get()), CellChosenMessages()[0]);
        EXPECT_EQ(101, key->Get());
        InterfacePtr<IBooleanControlData> state(data->GetCell(1), IID_IBOOLEANCONTROLDATA);
        EXPECT_TRUE(state->IsSelected());

        // Scrolled by a row, the same point is the cell below.
        d.SetValue(kCreatorGridScrollBarWidgetID, 1);
        Draw(d);
        d.ClickAt(At(20, 30));
        EXPECT_EQ(1, data->GetSelectedRow());
        EXPECT_EQ(0, data->GetSelectedColumn());
        EXPECT_FALSE(state->IsSelected());  // the earlier choice was undone
        EXPECT_EQ(2u, CellChosenMessages().size());

        // The margin around a cell, the empty place after the last item, and a
        // locked grid choose nothing.
        d.ClickAt(At(185, 30));
        d.ClickAt(At(200, 390));  // row 2 of the scrolled grid is row 3: no item
        data->SetLocked(kTrue);
        d.ClickAt(At(20, 30));
        EXPECT_EQ(2u, CellChosenMessages().size());
        d.OK();
    });
    EXPECT_TRUE(HostRecorder::Failures().empty());
}

TEST_F(GridViewTest, WheelScrollsByWholeStepsWithinTheGridsRows) {
    Start();
    Run([](DialogScript& d) {
        Fill(d, 15);  // 5 rows, 2 visible: first rows 0 to 3
        Draw(d);
        const int32 redraws = d.Widget(kCreatorGridWidgetID)->InvalidateCount();
        d.Wheel(kCreatorGridWidgetID, -3);
        EXPECT_EQ(1, ScrollBar(d)->GetValue());
        EXPECT_EQ(redraws + 1, d.Widget(kCreatorGridWidgetID)->InvalidateCount());
        d.Wheel(kCreatorGridWidgetID, 3);
        EXPECT_EQ(0, ScrollBar(d)->GetValue());

        // Less than a step: no scrolling, the change is told anyway and the grid is not redrawn.
        const int32 told = Broadcasts(kCreatorGridScrollBarWidgetID, kCounterChangedMessage, IID_ICOUNTERCONTROLDATA);
        const int32 before = d.Widget(kCreatorGridWidgetID)->InvalidateCount();
        d.Wheel(kCreatorGridWidgetID, 2);
        EXPECT_EQ(0, ScrollBar(d)->GetValue());
        EXPECT_LT(told, Broadcasts(kCreatorGridScrollBarWidgetID, kCounterChangedMessage, IID_ICOUNTERCONTROLDATA));
        EXPECT_EQ(before, d.Widget(kCreatorGridWidgetID)->InvalidateCount());

        // Held to the grid's rows: never above the first nor past the last first row.
        d.Wheel(kCreatorGridWidgetID, 30);
        EXPECT_EQ(0, ScrollBar(d)->GetValue());
        d.Wheel(kCreatorGridWidgetID, -30, true);  // with the modifier a row is 15
        EXPECT_EQ(2, ScrollBar(d)->GetValue());
        d.Wheel(kCreatorGridWidgetID, -300);
        EXPECT_EQ(3, ScrollBar(d)->GetValue());
        d.OK();
    });
}

TEST_F(GridViewTest, DrawsTheGroundTheEmptyMessageAndOnlyLaidOutCells) {
    Start();
    Run([](DialogScript& d) {
        std::vector<PortOp> ops;
        Draw(d, &ops);  // empty
        ASSERT_FALSE(ops.empty());
        const PMRGBColor ground = HostDrawing::InterfaceColor(3);
        bool filled = false, told = false;
        for (const PortOp& op : ops) {
            if (op.kind == PortOp::kFill && op.rects.size() == 1 && op.rects[0] == PMRect(0, 0, 560, 400))
                filled = op.colour == PMRGBColor(ground.red * 0.8, ground.green * 0.8, ground.blue * 0.8);
            if (op.kind == PortOp::kText) {
                told = true;
                EXPECT_EQ("There are no items to show.", op.text.GetUTF8String());
                EXPECT_EQ(6, op.alignment);
                EXPECT_EQ(PMRect(0, 0, 560, 400), op.rect);
                EXPECT_EQ(HostDrawing::InterfaceColor(17), op.colour);
            }
        }
        EXPECT_TRUE(filled);
        EXPECT_TRUE(told);

        Fill(d, 2);
        Draw(d, &ops);
        for (const PortOp& op : ops)
            EXPECT_NE(PortOp::kText, op.kind);
        d.OK();
    });
}

// Scrolling far down and back: the cells of the rows in view stand at their
// places with their thumbnails, and no other cell is left in the view, so
// the cells shown before are outside it with their rasters given back; the
// view draws only the cells in it. A new layout at a scrolled row places
// every cell again.
TEST_F(GridViewTest, ScrollingAwayAndBackLeavesOnlyTheRowsInViewInsideIt) {
    Start();
    const std::string png = TinyPNG::Plain(6, 4, 200, 40, 40);
    Run([&](DialogScript& d) {
        TheGlobalOrder().GridSource = 1;
        TheGlobalOrder().CurrentProduct = std::make_unique<ProductItemQX>();
        auto fill = [&](int32 count) {
            Fill(d, count);  // 3 columns of 180 x 180; rows 0 and 1 whole in view, row 2 in part
            for (int32 i = 0; i < count; ++i) {
                auto t = std::make_unique<ProductTemplateItem>();
                t->Number = PMString(std::to_string(100 + i));
                t->ThumbnailFile = IDFile(fResources.Path() + std::to_string(i) + ".png");
                std::ofstream(t->ThumbnailFile.GetPath(), std::ios::binary) << png;
                InterfacePtr<ISysFileData>(Data(d)->GetCell(i), IID_ISYSFILEDATA)->Set(t->ThumbnailFile);
                TheGlobalOrder().CurrentProduct->Templates[t->Number] = std::move(t);
            }
        };
        auto scrollAndCheck = [&](int32 row, int32 count) {
            SCOPED_TRACE(row);
            d.SetValue(kCreatorGridScrollBarWidgetID, row);
            Draw(d);
            InterfacePtr<IGridCellData> data = Data(d);
            int32 inView = 0;
            for (int32 i = 0; i < count; ++i) {
                const PMRect f = data->GetCell(i)->GetFrame();
                const bool inside = f.Top() < 400 && f.Bottom() > 0;
                const int32 r = i / 3, c = i % 3;
                const bool rowInView = r >= row && r < row + 3;
                EXPECT_EQ(rowInView, inside) << i;
                if (rowInView) {
                    EXPECT_EQ(PMRect(c * 180 + 10, (r - row) * 180 + 10, c * 180 + 170, (r - row) * 180 + 170), f) << i;
                }
                EXPECT_EQ(rowInView, static_cast<GridCellView*>(data->GetCell(i))->HasThumbnail()) << i;
                inView += inside;
            }
            EXPECT_EQ(inView, static_cast<PanelView*>(d.Widget(kCreatorGridWidgetID))->LastDrawnChildren());
        };
        fill(60);  // 20 rows
        for (int32 row : {0, 1, 9, 17, 0, 4})
            scrollAndCheck(row, 60);
        d.SetValue(kCreatorGridScrollBarWidgetID, 6);
        fill(45);  // laid out again at row 6: the new cells stand at their layout places until drawn
        scrollAndCheck(6, 45);
        scrollAndCheck(0, 45);
        TheGlobalOrder().CurrentProduct.reset();
        TheGlobalOrder().GridSource = 0;
        d.OK();
    });
}

// The release of the button asks the host to refresh the front document and
// changes nothing of the grid; no drag starts.
TEST_F(GridViewTest, ButtonUpOnlyRefreshesTheFrontDocumentAndNoDragStarts) {
    Start();
    Run([](DialogScript& d) {
        Fill(d, 3);
        Draw(d);
        d.ClickAt(At(20, 30));
        EXPECT_TRUE(HostUtilityLog::Calls().empty());  // no document
        DocHarness::MakeDocument();
        d.ClickAt(At(200, 30));
        EXPECT_EQ(std::vector<std::string>{"Refresh document 1"}, HostUtilityLog::Calls());
        DocHarness::CloseAllDocuments();
        InterfacePtr<IDragDropController> drag(
            static_cast<IDragDropController*>(GetExecutionContextSession()->QueryInterface(IID_IDRAGDROPCONTROLLER)));
        ASSERT_TRUE(drag);
        EXPECT_EQ(0, drag->StartCount());
        EXPECT_EQ(1, Data(d)->GetSelectedColumn());
        d.OK();
    });
}

// A picture of the grid a person can look at: the ground, the cells at
// their places for the scroll position, the scroll bar.
TEST_F(GridViewTest, PictureOfTheGridShowsItsCells) {
    Start();
    const std::string path = fResources.Path() + "grid.png";
    Run([&](DialogScript& d) {
        Fill(d, 7);
        InterfacePtr<IBooleanControlData> chosen(Data(d)->GetCell(4), IID_IBOOLEANCONTROLDATA);
        chosen->Select(kFalse, kFalse);
        Draw(d);
        d.SetValue(kCreatorGridScrollBarWidgetID, 1);  // the first row above, the third shown
        std::string error;
        ASSERT_TRUE(ViewPicture::SavePNG(d.Widget(kGridTestContainerWidgetID), path, 1, &error)) << error;
        ViewPicture::Picture picture;
        ASSERT_TRUE(ViewPicture::Draw(d.Widget(kGridTestContainerWidgetID), picture));
        std::set<uint32_t> colours(picture.pixels.begin(), picture.pixels.end());
        EXPECT_GT(colours.size(), 3u);
        // The chosen cell is outlined in blue on the grey ground.
        const bool outlined = std::any_of(picture.pixels.begin(), picture.pixels.end(), [](uint32_t p) {
            const int r = (p >> 16) & 0xFF, b = p & 0xFF;
            return b > r + 60;
        });
        EXPECT_TRUE(outlined);
        d.OK();
    });
    PNGArt saved{IDFile(path)};
    EXPECT_EQ(PMRect(0, 0, 640, 440), saved.GetBounds());
    if (const char* keep = std::getenv("DOVARO_KEEP_PICTURES"))
        std::filesystem::copy_file(path, std::string(keep) + "/grid.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
