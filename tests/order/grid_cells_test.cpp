// The template grid's cells as drawn and their tool tips: a print size with
// its picture, label and framed name; a template with its thumbnail read
// into a raster of the picture area, or the missing-thumbnail mark; the
// book-cover tabs' empty cells.
#include <memory>

#include "Commands.h"
#include "FileSwitches.h"
#include "GridCellView.h"
#include "ITip.h"
#include "OrderSession.h"
#include "SysFileData.h"
#include "TinyPNG.h"
#include "Widgets.h"

namespace {

// Hands the cell a port that records its drawing operations, which the tests read back after Draw.
// A new one is made for each recorded picture, so the operations of two draws do not mix.
struct TestViewPort : IViewPort {
    GraphicsPort port;
    GraphicsPort* GetGraphicsPort() override { return &port; }
};

std::vector<PortOp> OpsOf(const GraphicsPort& port, PortOp::Kind kind) { return port.Ops(kind); }

// Compares exactly, without a tolerance, which works because the expected edges are whole numbers.
bool SameRect(const PMRect& a, double l, double t, double r, double b) {
    return a.Left() == l && a.Top() == t && a.Right() == r && a.Bottom() == b;
}

// Holds one print size with Id 7 and one template with number 12. A cell carries only a key, and
// GridSource decides in which of the two lists that key is looked up.
class GridCellsTest : public OrderSession {
protected:
    void SetUp() override {
        OrderSession::SetUp();
        StartWith(OrderPlugIn(), "");
        GlobalOrder& order = TheGlobalOrder();
        order.ClearTemplateItems();
        auto size = std::make_unique<TemplateItem>();
        size->Id = 7;
        size->Label = PMString("90 x 50 mm");
        size->Name = PMString("Business card");
        order.TemplateItems.push_back(std::move(size));
        order.CurrentProduct = std::make_unique<ProductItemQX>();
        auto t = std::make_unique<ProductTemplateItem>();
        t->Number = PMString("12");
        t->Name = PMString("Classic");
        t->Caption = PMString("Two-sided");
        t->Maker = PMString("DVP");
        t->Detail1 = PMString("90 x 50");
        t->Detail2 = PMString("4 colours");
        t->FileSize = PMString("1.2 MB");
        // The map key "k12" differs from the number "12", so a cell with key 12 can find this
        // template only by its number.
        order.CurrentProduct->Templates[PMString("k12")] = std::move(t);
    }
    void TearDown() override {
        // The references to the cells are dropped first, while the session of the base class is
        // still up.
        fCells.clear();
        TheGlobalOrder().ClearTemplateItems();
        // The size cell test sets no source and counts on 0, so the tests that change it must not
        // leave their value behind.
        TheGlobalOrder().GridSource = 0;
        OrderSession::TearDown();
    }
    // Makes a cell outside any grid and gives it what the grid would: frame, key, chosen state and
    // thumbnail file. The returned pointer is not the caller's to release; fCells keeps the cell
    // alive until TearDown.
    IControlView* Cell(const PMRect& frame, int32 key, bool chosen, const IDFile& file = IDFile()) {
        InterfacePtr<IControlView> cell(
            static_cast<IControlView*>(CreateObject(kGridCellWidgetBoss, IID_ICONTROLVIEW)));
        EXPECT_TRUE(cell);
        cell->SetFrame(frame);
        InterfacePtr<IIntData>(cell, IID_IINTDATA)->Set(key);
        InterfacePtr<IBooleanControlData>(cell, IID_IBOOLEANCONTROLDATA)->Set(chosen, kFalse, kFalse);
        InterfacePtr<ISysFileData>(cell, IID_ISYSFILEDATA)->Set(file);
        fCells.push_back(cell);
        return cell;
    }
    // The cast holds because Cell makes its widgets from kGridCellWidgetBoss, whose control view
    // is a GridCellView.
    static GridCellView* ViewOf(IControlView* cell) { return static_cast<GridCellView*>(cell); }
    // A cell without the tip interface gives "no tip", so it cannot pass for one whose tip is the
    // empty text that some tests expect.
    static PMString Tip(IControlView* cell) {
        InterfacePtr<ITip> tip(cell, IID_ITIP);
        return tip ? tip->GetTipText(PMPoint(0, 0)) : PMString("no tip");
    }
    static PMRGBColor Colour(int32 code) {
        InterfacePtr<IInterfaceColors> colours(GetExecutionContextSession(), IID_IINTERFACECOLORS);
        return colours->GetRGBColor(code);
    }
    // Every call writes the same thumb.png, so a test has one thumbnail at a time and a second
    // call replaces the first.
    IDFile Thumbnail(const std::string& bytes) {
        const IDFile file = fHome.File("thumb.png");
        WriteBytes(file, bytes);
        return file;
    }
    std::vector<InterfacePtr<IControlView>> fCells;
};

TEST_F(GridCellsTest, SizeCellDrawsPictureLabelAndFramedName) {
    for (bool chosen : {false, true}) {
        SCOPED_TRACE(chosen);
        IControlView* cell = Cell(PMRect(0, 0, 160, 160), 7, chosen);
        TestViewPort vp;
        cell->Draw(&vp, nil);
        const std::vector<PortOp> fills = OpsOf(vp.port, PortOp::kFill);
        ASSERT_FALSE(fills.empty());
        ASSERT_FALSE(fills[0].rects.empty());
        EXPECT_TRUE(SameRect(fills[0].rects[0], 2, 2, 158, 158));  // background, inset by 2
        const PMRGBColor c3 = Colour(3);
        EXPECT_EQ(fills[0].colour, PMRGBColor(c3.red * 0.8, c3.green * 0.8, c3.blue * 0.8));

        const std::vector<PortOp> bitmaps = OpsOf(vp.port, PortOp::kBitmap);
        ASSERT_EQ(bitmaps.size(), 1u);  // 48 x 48, centred in the picture area (3, 3, 157, 97)
        // The picture area is 154 x 94, so the margins are 53 and 23 and the bitmap stands at (56,
        // 26).
        EXPECT_EQ(bitmaps[0].matrix.tx, 3 + (154 - 48) / 2);
        EXPECT_EQ(bitmaps[0].matrix.ty, 3 + (94 - 48) / 2);

        const std::vector<PortOp> texts = OpsOf(vp.port, PortOp::kText);
        // The texts are recorded in drawing order, the label first and the name second, and the
        // indexes below rely on that.
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text.GetUTF8String(), "90 x 50 mm");
        EXPECT_TRUE(SameRect(texts[0].rect, 2, 96, 158, 128));  // label line (3, 97, 157, 127) grown by 1
        EXPECT_EQ(texts[0].alignment, 6);
        EXPECT_EQ(texts[0].colour, Colour(16));
        EXPECT_EQ(texts[1].text.GetUTF8String(), "Business card");
        EXPECT_TRUE(SameRect(texts[1].rect, 2, 126, 158, 158));  // name line (3, 127, 157, 157) grown by 1
        // The chosen cell's name line is filled with colour 16, the usual text colour, so its text
        // has to change to 17 to stay readable.
        EXPECT_EQ(texts[1].colour, Colour(chosen ? 17 : 16));

        // The chosen cell: the blue outline around (3, 3, 157, 157) grown by 2
        // and the name line highlighted in colour 16.
        bool outline = false, highlight = false;
        for (const PortOp& s : OpsOf(vp.port, PortOp::kStroke))
            outline |= !s.rects.empty() && SameRect(s.rects[0], 1, 1, 159, 159) &&
                       s.colour == PMRGBColor(0, 120 / 255.0, 215 / 255.0);
        for (const PortOp& f : fills)
            highlight |= !f.rects.empty() && SameRect(f.rects[0], 3, 127, 157, 157) && f.colour == Colour(16);
        // Comparing with chosen tests both ways: the pass with false fails if an outline or a
        // highlight is drawn.
        EXPECT_EQ(outline, chosen);
        EXPECT_EQ(highlight, chosen);
    }
    // The tip is built from the size's Name and not from its Label.
    EXPECT_EQ(Tip(fCells[0]).GetUTF8String(), "Create a new Business card document");
}

TEST_F(GridCellsTest, TemplateCellReadsItsThumbnailIntoThePictureArea) {
    // From here on key 12 means the number of a template, no longer the Id of a print size.
    TheGlobalOrder().GridSource = 1;
    IControlView* cell = Cell(PMRect(0, 0, 250, 160), 12, true, Thumbnail(TinyPNG::Plain(61, 31, 0, 0, 255)));
    TestViewPort vp;
    cell->Draw(&vp, nil);
    const AGMImageRecord* image = ViewOf(cell)->GetThumbnail();
    ASSERT_NE(image, nullptr);
    // The raster takes the size of the picture area, 247 - 3 by 127 - 3, and not the 61 x 31 of
    // the file. Its bounds therefore start at 0 and do not carry the cell's offset.
    EXPECT_EQ(image->bounds.xMax, 244);  // picture area (3, 3, 247, 127)
    EXPECT_EQ(image->bounds.yMax, 124);
    // Rows are packed at three bytes a pixel without padding, 732 bytes each, and the offset of
    // the centre pixel below depends on it.
    EXPECT_EQ(image->byteWidth, 244 * 3);
    EXPECT_EQ(image->bitsPerPixel, 24);
    const uchar* pixels = static_cast<const uchar*>(image->baseAddr);
    // Row 62, column 122: 62 * 244 + 122 is pixel 15250, which starts at byte 45750. Blue is the
    // third byte of a pixel, hence the + 2.
    const size_t centre = (62 * 244 + 122) * 3;
    EXPECT_EQ(pixels[centre + 2], 255);  // the blue picture, fitted
    EXPECT_EQ(pixels[0], pixels[1]);     // the grey around it
    // Draw has to close the thumbnail's stream itself once the raster is filled.
    EXPECT_EQ(LiveFileStreams(), 0);

    const std::vector<PortOp> images = OpsOf(vp.port, PortOp::kImage);
    ASSERT_EQ(images.size(), 1u);
    // The raster starts at 0, so the matrix moves it to the top left corner of the picture area at
    // (3, 3).
    EXPECT_EQ(images[0].matrix.tx, 3);
    EXPECT_EQ(images[0].matrix.ty, 3);
    const std::vector<PortOp> texts = OpsOf(vp.port, PortOp::kText);
    ASSERT_EQ(texts.size(), 2u);
    // Only Name and Detail2 are drawn in the cell; the caption, the maker and Detail1 appear in
    // the tip alone.
    EXPECT_EQ(texts[0].text.GetUTF8String(), "Classic");
    EXPECT_EQ(texts[0].alignment, 5);
    EXPECT_TRUE(SameRect(texts[0].rect, 12, 126, 238, 158));
    EXPECT_EQ(texts[1].text.GetUTF8String(), "4 colours");
    EXPECT_EQ(texts[1].alignment, 7);
    EXPECT_EQ(texts[1].colour, Colour(17));

    // Lines end in a carriage return. Price stands without a value because SetUp gives the
    // template none, and the empty Lines list leaves just the blank lines before it.
    EXPECT_EQ(Tip(cell).GetUTF8String(),
              "Classic document\rMade by: DVP\r\rTwo-sided\r90 x 50 4 colours\r\r\rPrice\rFile size: 1.2 MB\r\r");
    // The pointer is borrowed from the product's map, so this changes the template the cell looks
    // up. Each entry of Lines adds "- ", its text and a return. The tip is put together anew at
    // each call, so the line shows up without another draw.
    auto* t = TheGlobalOrder().FindProductTemplateByNumber(12);
    t->Lines.push_back(PMString("Matte"));
    EXPECT_EQ(
        Tip(cell).GetUTF8String(),
        "Classic document\rMade by: DVP\r\rTwo-sided\r90 x 50 4 colours\r\r- Matte\r\rPrice\rFile size: 1.2 MB\r\r");
}

// A thumbnail no provider reads shows the mark and is tried again at the
// next draw; the stream never stays open.
TEST_F(GridCellsTest, UnreadableThumbnailShowsTheMarkAndIsReadAgainLater) {
    TheGlobalOrder().GridSource = 1;
    std::string png = TinyPNG::Plain(8, 8, 0, 255, 0);
    // A PNG ends with an IEND chunk of 12 bytes, so cutting 20 also takes 8 bytes of the chunk
    // before it. The signature and the header stay whole, and the reader fails only after it has
    // begun.
    const IDFile file = Thumbnail(png.substr(0, png.size() - 20));  // cut short
    IControlView* cell = Cell(PMRect(0, 0, 250, 160), 12, false, file);
    // The second pass shows that a failed read is not remembered as a result and that it too
    // closes its stream.
    for (int attempt = 0; attempt < 2; ++attempt) {
        TestViewPort vp;
        cell->Draw(&vp, nil);
        EXPECT_FALSE(ViewOf(cell)->HasThumbnail());
        EXPECT_TRUE(OpsOf(vp.port, PortOp::kImage).empty());
        const std::vector<PortOp> strokes = OpsOf(vp.port, PortOp::kStroke);
        ASSERT_FALSE(strokes.empty());
        // The mark is the last stroke, drawn over whatever else the cell strokes. It runs from
        // bottom left to top right, 5 inside the 250 x 160 frame.
        const PortOp& mark = strokes.back();
        EXPECT_EQ(mark.colour, PMRGBColor(1, 0, 0));
        EXPECT_EQ(mark.width, 2);
        ASSERT_EQ(mark.points.size(), 2u);
        EXPECT_EQ(mark.points[0].X(), 5);
        EXPECT_EQ(mark.points[0].Y(), 155);
        EXPECT_EQ(mark.points[1].X(), 245);
        EXPECT_EQ(mark.points[1].Y(), 5);
        EXPECT_EQ(LiveFileStreams(), 0);
    }
    // The cell is told nothing about the new content. It keeps the same file and path, and the
    // next draw alone has to pick the picture up.
    WriteBytes(file, png);  // the download finished
    TestViewPort vp;
    cell->Draw(&vp, nil);
    EXPECT_TRUE(ViewOf(cell)->HasThumbnail());
    EXPECT_EQ(OpsOf(vp.port, PortOp::kImage).size(), 1u);
}

// A cell moved out of the grid view gives its raster back and reads it again
// when it is drawn.
TEST_F(GridCellsTest, CellOutsideTheViewFreesItsRaster) {
    TheGlobalOrder().GridSource = 1;
    // The cell needs a parent here, because whether it is in view is judged against the panel's
    // 520 x 360 area.
    InterfacePtr<IControlView> panel(
        static_cast<IControlView*>(CreateObject(kGenericPanelWidgetBoss, IID_ICONTROLVIEW)));
    panel->SetFrame(PMRect(0, 0, 520, 360));
    IControlView* cell = Cell(PMRect(10, 10, 260, 170), 12, false, Thumbnail(TinyPNG::Plain(4, 4, 9, 9, 9)));
    InterfacePtr<IPanelControlData>(panel, IID_IPANELCONTROLDATA)->AddWidget(cell);
    TestViewPort vp;
    cell->Draw(&vp, nil);
    ASSERT_TRUE(ViewOf(cell)->HasThumbnail());
    // The right edge lies exactly on the panel's edge at 520, which still counts as inside.
    cell->SetFrame(PMRect(270, 190, 520, 350));  // still inside
    EXPECT_TRUE(ViewOf(cell)->HasThumbnail());
    // The bottom edge at -10 is above the panel's top, so nothing of the cell is in view. The
    // raster goes in SetFrame itself, before any draw.
    cell->SetFrame(PMRect(10, -170, 260, -10));  // scrolled above
    EXPECT_FALSE(ViewOf(cell)->HasThumbnail());
    // The cell still stands above the panel: Draw reads the thumbnail whenever the raster is gone
    // and does not look at the position.
    cell->Draw(&vp, nil);
    EXPECT_TRUE(ViewOf(cell)->HasThumbnail());
    // The panel lets go of the cell before its own reference ends with the test; fCells still
    // holds the cell until TearDown.
    InterfacePtr<IPanelControlData>(panel, IID_IPANELCONTROLDATA)->ReleaseAll();
}

TEST_F(GridCellsTest, BookCoverTabsShowEmptyCellsWithoutTips) {
    // Key 7 does exist as a print size, so the empty cell comes from the source and not from a
    // failed lookup. The cell is chosen as well, yet the single fill shows that no name line is
    // highlighted.
    for (int32 source : {2, 3}) {
        TheGlobalOrder().GridSource = source;
        IControlView* cell = Cell(PMRect(0, 0, 160, 160), 7, true);
        TestViewPort vp;
        cell->Draw(&vp, nil);
        EXPECT_TRUE(OpsOf(vp.port, PortOp::kText).empty());
        EXPECT_TRUE(OpsOf(vp.port, PortOp::kBitmap).empty());
        EXPECT_EQ(OpsOf(vp.port, PortOp::kFill).size(), 1u);  // the background
        EXPECT_EQ(Tip(cell).GetUTF8String(), "");
    }
    // An unknown key on the size tab: no item texts, no tip.
    TheGlobalOrder().GridSource = 0;
    // The lookup of 99 finds no item, and both the drawing and the tip have to cope with that.
    IControlView* cell = Cell(PMRect(0, 0, 160, 160), 99, false);
    TestViewPort vp;
    cell->Draw(&vp, nil);
    EXPECT_TRUE(OpsOf(vp.port, PortOp::kText).empty());
    EXPECT_EQ(Tip(cell).GetUTF8String(), "");
}

}  // namespace
