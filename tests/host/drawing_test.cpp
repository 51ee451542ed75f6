// Drawing of views: the recording port and graphics contexts, the string
// functions, panel views that draw only the children meeting the update
// region, pictures saved as PNG, and the host utilities views and handlers
// call (related widgets, widgets made by class, the drag path, PreDirty).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

#include "DialogScript.h"
#include "FileUtils.h"
#include "HostUtilities.h"
#include "PanelView.h"
#include "RunDialogUtils.h"
#include "StringUtils.h"
#include "TempFolder.h"
#include "TestHost.h"
#include "ViewPicture.h"

namespace {

// Builds a small dialog from JSON written to a temporary folder, fills its grid with counting
// cells, and checks drawing, hit testing and widget lookup against known coordinates. Each dialog
// test passes a script to Run, which queues it before the dialog opens, and the script adds the
// cells itself. Cells report back in two ways: through the operations recorded on the port and
// through a draw counter shared by the whole process.
constexpr uint32 kPlugin = 0x7E3000;
constexpr WidgetID kGrid{0x7E3201}, kBar{0x7E3202}, kLabel{0x7E3203};
constexpr ClassID kCellClass{0x7E3102};
int32 gCellDraws = 0;

// A cell: a filled square in interface colour 16 with its widget ID as text.
class TestCellView : public CControlView {
public:
    using CControlView::CControlView;
    void Draw(IViewPort* viewPort, SysRgn updateRgn) override {
        // Must stay alive until the end of the method: PMDrawStringRGB below is given no port and
        // draws nothing without a current context.
        AGMGraphicsContext context(viewPort, this, updateRgn);
        GraphicsPort* port = context.GetGraphicsPort();
        if (!port) return;
        // Counted after the port check, so a draw that got no port does not count.
        ++gCellDraws;
        // Starts at 0, 0 because the port's origin, not the rectangle, carries the cell's place in
        // the window.
        const PMRect r(0, 0, GetFrame().Width(), GetFrame().Height());
        port->setrgbcolor(HostDrawing::InterfaceColor(16));
        port->newpath();
        port->rectpath(r);
        port->fill();
        PMString text;
        // Only the low byte is shown: 0x7E3301 & 0xFF gives "1".
        text.AppendNumber(int32(GetWidgetID().Get() & 0xFF));
        text.SetTranslatable(kFalse);
        StringUtils::PMDrawStringRGB(text, r, 6, nil, HostDrawing::InterfaceColor(17));
    }
};
// The ID must equal the "impl" value in classes.json, which is how the cell class gets this Draw.
CREATE_PMINTERFACE(TestCellView, ImplementationID(0x7E3010));

// Inherits all its drawing from PanelView and adds only a public way to call PreDirty.
class TestPanelView : public PanelView {
public:
    using PanelView::PanelView;
    void PreDirtyForTest() { PreDirty(); }
};
CREATE_PMINTERFACE(TestPanelView, ImplementationID(0x7E3011));

PlugIn gDrawingPlugIn(PluginID(kPlugin), "Drawing", "drw");

// Gives every test its own resource folder and host, with Run and AddCells as the shared steps.
class DrawingTest : public ::testing::Test {
protected:
    static HostOptions Options(const TempFolder& resources) {
        FileUtils::CreateFolderIfNeeded(resources.File("drw"));
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the host is given the folder.
        std::ofstream(resources.Path() + "drw/classes.json") << R"({"classes": [
            {"id": "0x7E3101", "name": "kTestPanelViewBoss", "parent": "kGenericPanelWidgetBoss", "interfaces": [
              {"iid": "0x601", "impl": "0x7E3011"}]},
            {"id": "0x7E3102", "name": "kTestCellBoss", "interfaces": [
              {"iid": "0x601", "impl": "0x7E3010"}, {"iid": "0x119", "impl": "0x100011"},
              {"iid": "0x60B", "impl": "0x100013"}, {"iid": "0x602", "impl": "0x100015"}]}]})";
        // Frames here count from the window even inside a panel: the grid's 10, 40 is its window
        // position, not an offset from the panel around it.
        std::ofstream(resources.Path() + "drw/views.json") << R"({"views": [{"id": 9, "widget": {
            "kind": "dialog", "frame": [0, 0, 400, 300], "children": [
              {"kind": "statictext", "id": "0x7E3203", "text": "Templates", "frame": [10, 10, 200, 30]},
              {"kind": "panel", "id": "0x7E3200", "frame": [10, 40, 390, 260], "children": [
                {"kind": "panel", "id": "0x7E3201", "class": "kTestPanelViewBoss", "frame": [10, 40, 370, 260]},
                {"kind": "counter", "id": "0x7E3202", "frame": [372, 40, 390, 260], "min": 0, "max": 3}]},
              {"kind": "button", "id": "0x602", "text": "OK", "frame": [300, 268, 390, 292]}]}}]})";
        return TestHost::InProcess(&gDrawingPlugIn, resources.Path());
    }
    // The counter is global and would otherwise carry over from an earlier test in the same
    // process.
    DrawingTest() : fHost(Options(fResources)) { gCellDraws = 0; }
    void Run(ScriptedUser::DialogAction script) {
        // Plug-in ID and view number must match those given to CreateRunDialog, and the script has
        // to be waiting before Open.
        ScriptedUser::QueueDialog(PluginID(kPlugin), 9, std::move(script));
        IDialog* dialog = CreateRunDialog(PluginID(kPlugin), 9);
        ASSERT_TRUE(dialog);
        dialog->Open();
        dialog->WaitForDialog();
    }
    // Three cells of 100 x 100 in a row inside the panel view, made by class.
    static void AddCells(DialogScript& d) {
        InterfacePtr<IPanelControlData> grid(d.Widget(kGrid), IID_IPANELCONTROLDATA);
        for (int32 i = 0; i < 3; ++i) {
            // The InterfacePtr takes over the new object's reference and drops it at the end of
            // each pass.
            InterfacePtr<IControlView> cell(
                static_cast<IControlView*>(CreateObject(nil, kCellClass, IID_ICONTROLVIEW)));
            // A failed ASSERT leaves only AddCells, so the calling script would go on with fewer
            // cells.
            ASSERT_TRUE(cell);
            // Counted from the grid's corner, with gaps of 20: x runs 10 to 110, 130 to 230 and
            // 250 to 350.
            const PMRect frame(10 + 120 * i, 10, 110 + 120 * i, 110);
            cell->Init(WidgetID(0x7E3300 + uint32(i)), frame, 0);
            grid->AddWidget(cell, -1, kFalse);
        }
    }
    // Declared before fHost because members are built in this order and fHost needs the folder; it
    // is also destroyed after the host.
    TempFolder fResources;
    TestHost fHost;
};

TEST_F(DrawingTest, PortRecordsOperationsInTheViewsOwnCoordinates) {
    Run([](DialogScript& d) {
        AddCells(d);
        IControlView* cell = InterfacePtr<IPanelControlData>(d.Widget(kGrid), IID_IPANELCONTROLDATA)->GetWidget(1);
        // The frame 130, 10, 230, 110 moved by the grid's corner 10, 40.
        EXPECT_EQ(PMRect(140, 50, 240, 150), cell->GetBBox());  // inside the panel view at 10, 40
        ViewPicture::RecordingViewPort viewPort;
        cell->Draw(&viewPort, nil);
        const std::vector<PortOp> fills = viewPort.Port().Ops(PortOp::kFill);
        // ASSERT rather than EXPECT, since the next lines index into the vector.
        ASSERT_EQ(1u, fills.size());
        ASSERT_EQ(1u, fills[0].rects.size());
        EXPECT_EQ(PMRect(0, 0, 100, 100), fills[0].rects[0]);
        EXPECT_EQ(140, fills[0].origin.X());
        EXPECT_EQ(50, fills[0].origin.Y());
        EXPECT_EQ(HostDrawing::InterfaceColor(16), fills[0].colour);
        const std::vector<PortOp> texts = viewPort.Port().Ops(PortOp::kText);
        ASSERT_EQ(1u, texts.size());
        EXPECT_EQ("1", texts[0].text.GetUTF8String());
        EXPECT_EQ(6, texts[0].alignment);

        // Outside a context the string functions draw nothing; a long text is cut.
        StringUtils::PMDrawStringRGB(PMString("x"), PMRect(0, 0, 10, 10), 5, nil, PMRGBColor());
        EXPECT_EQ(1u, viewPort.Port().Ops(PortOp::kText).size());
        const InterfaceFont font;
        PMString longText("abcdefghijklmnopqrstuvwxyz");
        longText.SetTranslatable(kFalse);
        // Room for ten advances: seven letters and the three dots.
        const PMString cut = StringUtils::PMEllipsizeString(longText, font.Advance() * 10, &font);
        EXPECT_EQ("abcdefg...", cut.GetUTF8String());
        EXPECT_EQ(longText, StringUtils::PMEllipsizeString(longText, 1000, &font));
        d.OK();
    });
}

TEST_F(DrawingTest, InterfaceColoursAreFixedAndDistinct) {
    std::set<std::vector<double>> seen;
    for (int32 code : {0, 2, 3, 6, 12, 16, 17, 20}) {
        const PMRGBColor c = HostDrawing::InterfaceColor(code);
        seen.insert({c.red, c.green, c.blue});
    }
    // The set merges equal colours, so eight entries mean that no two of the eight codes share
    // one.
    EXPECT_EQ(8u, seen.size());
}

TEST_F(DrawingTest, PanelViewDrawsOnlyTheChildrenMeetingTheUpdateRegion) {
    Run([](DialogScript& d) {
        AddCells(d);
        ViewPicture::RecordingViewPort viewPort;
        const HostRegion secondOnly(PMRect(150, 60, 160, 70));  // window coordinates, inside cell 1
        d.Widget(kGrid)->Draw(&viewPort, &secondOnly);
        EXPECT_EQ(1, gCellDraws);
        d.Widget(kGrid)->Draw(&viewPort, nil);
        // The counter was not reset: one draw from before plus all three cells.
        EXPECT_EQ(4, gCellDraws);

        // A plain panel in the panel view: its children's frames count from
        // the panel view's corner too, and only the one met is drawn.
        InterfacePtr<IControlView> inner(
            static_cast<IControlView*>(CreateObject(nil, kGenericPanelWidgetBoss, IID_ICONTROLVIEW)));
        inner->Init(WidgetID(0x7E3310), PMRect(250, 120, 370, 220), 0);
        InterfacePtr<IPanelControlData>(d.Widget(kGrid), IID_IPANELCONTROLDATA)->AddWidget(inner, -1, kFalse);
        for (int32 i = 0; i < 2; ++i) {
            InterfacePtr<IControlView> cell(
                static_cast<IControlView*>(CreateObject(nil, kCellClass, IID_ICONTROLVIEW)));
            // In the window the two cells span x 270 to 310 and 320 to 360, y 170 to 210, so the
            // region below meets only the second. The first three cells end at y 150.
            cell->Init(WidgetID(0x7E3311 + uint32(i)), PMRect(260 + 50 * i, 130, 300 + 50 * i, 170), 0);
            InterfacePtr<IPanelControlData>(inner, IID_IPANELCONTROLDATA)->AddWidget(cell, -1, kFalse);
        }
        gCellDraws = 0;
        const HostRegion nested(PMRect(330, 180, 335, 185));  // window coordinates, inside the second nested cell
        d.Widget(kGrid)->Draw(&viewPort, &nested);
        EXPECT_EQ(1, gCellDraws);
        gCellDraws = 0;
        d.Widget(kGrid)->Hide();  // hidden views are not drawn with the dialog
        gCellDraws = 0;
        // Only the grid is hidden, not its cells, so a count of zero shows that a hidden parent
        // keeps its children from being drawn.
        HostDrawing::DrawView(d.Panel(), &viewPort);
        EXPECT_EQ(0, gCellDraws);
        d.OK();
    });
}

TEST_F(DrawingTest, SavedPictureHasTheViewsSizeAndShowsWhatWasDrawn) {
    TempFolder out;
    Run([&](DialogScript& d) {
        AddCells(d);
        const std::string path = out.Path() + "dialog.png";
        std::string error;
        ASSERT_TRUE(ViewPicture::SavePNG(d.Panel(), path, 1, &error)) << error;
        // Braces are needed: with round brackets this would declare a function named saved.
        PNGArt saved{IDFile(path)};
        ASSERT_TRUE(saved.HasBitmap());
        EXPECT_EQ(PMRect(0, 0, 400, 300), saved.GetBounds());

        ViewPicture::Picture picture;
        ASSERT_TRUE(ViewPicture::Draw(d.Panel(), picture, 1, nullptr, &error)) << error;
        ASSERT_EQ(400, picture.width);
        ASSERT_EQ(300, picture.height);
        std::set<uint32_t> colours(picture.pixels.begin(), picture.pixels.end());
        EXPECT_GT(colours.size(), 4u);  // not blank
        const PMRGBColor blue = HostDrawing::InterfaceColor(16);
        // Pixels are packed as alpha, red, green, blue from the top byte down, with full alpha.
        // Channels are rounded, not truncated, so 0.5 becomes 128.
        const uint32_t expected = 0xFF000000u | uint32_t(std::lround(blue.red * 255)) << 16 |
                                  uint32_t(std::lround(blue.green * 255)) << 8 | uint32_t(std::lround(blue.blue * 255));
        // Cell 0 starts at 20, 50 in the window, so this pixel lies 5 in from its corner.
        EXPECT_EQ(expected, picture.At(25, 55));  // inside cell 0, away from its number
        EXPECT_FALSE(ViewPicture::SavePNG(nullptr, path, 1, &error));
        d.OK();
    });
}

TEST_F(DrawingTest, UtilitiesFindRelatedWidgetsAndKeepTheDragPathHarmless) {
    Run([](DialogScript& d) {
        AddCells(d);
        InterfacePtr<IWidgetUtils> utils(UtilsBoss::QueryUtils<IWidgetUtils>());
        ASSERT_TRUE(utils);
        InterfacePtr<IControlView> bar(utils->QueryRelatedWidget(d.Widget(kGrid), kBar));
        EXPECT_EQ(d.Widget(kBar), bar.get());
        // The label sits one level above the grid's own panel, so the search has to go further
        // than siblings.
        InterfacePtr<IControlView> label(utils->QueryRelatedWidget(d.Widget(kGrid), kLabel));
        EXPECT_EQ(d.Widget(kLabel), label.get());
        EXPECT_FALSE(InterfacePtr<IControlView>(utils->QueryRelatedWidget(d.Widget(kGrid), WidgetID(0x7E39FF))));

        // The panel's hit test finds the deepest widget at a window point.
        InterfacePtr<IPanelControlData> panel(d.Widget(WidgetID(0x7E3200)), IID_IPANELCONTROLDATA);
        EXPECT_EQ(0x7E3301u, panel->FindWidgetAt(PMPoint(150, 60))->GetWidgetID().Get());
        // Cell 0 ends at x 120 and cell 1 starts at 140, so the grid itself is the deepest match.
        EXPECT_EQ(kGrid, panel->FindWidgetAt(PMPoint(135, 60))->GetWidgetID());  // between two cells

        EXPECT_FALSE(CreateObject(nil, ClassID(0x7E39FF), IID_ICONTROLVIEW));
        EXPECT_FALSE(IsUserStartingDrag(nil));
        InterfacePtr<IDragDropController> drag(
            static_cast<IDragDropController*>(GetExecutionContextSession()->QueryInterface(IID_IDRAGDROPCONTROLLER)));
        ASSERT_TRUE(drag);
        EXPECT_FALSE(drag->StartDrag(nil, nil, nil));

        // An unchecked cast, valid only because classes.json gives kTestPanelViewBoss the
        // TestPanelView implementation.
        TestPanelView* view = static_cast<TestPanelView*>(d.Widget(kGrid));
        // Compared as a difference, so earlier PreDirty calls on the view do not matter.
        const int32 before = HostPersistence::PreDirtyCount(view);
        view->PreDirtyForTest();
        EXPECT_EQ(before + 1, HostPersistence::PreDirtyCount(view));
        d.OK();
    });
}

}  // namespace
