// The creator's template grid drawn with its thumbnails already on disk and
// its cells laid out: one draw (placing the cells for the scroll row, then
// drawing the grid view and the cells that meet it) at the top and at a
// scrolled row, for 10,000 templates against 100, compared by medians. The
// goal is at most 1.5 times the cost. Then the grid is scrolled through all
// 10,000 templates, drawing each row, and the resident memory after it is
// compared with the memory at the top: the goal is within 50 MB, since cells
// that leave the view give their thumbnail rasters back.
//
//   dovaro-grid-bench [ROUNDS]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Commands.h"
#include "DovaroOrderID.h"
#include "GlobalOrder.h"
#include "GraphicsPort.h"
#include "HostSession.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "SysFileData.h"
#include "TinyPNG.h"
#include "Widgets.h"

namespace {

constexpr int32 kColumns = 3, kVisibleRows = 3, kCellWidth = 270, kCellHeight = 180;

struct BenchViewPort : IViewPort {
    GraphicsPort port;
    GraphicsPort* GetGraphicsPort() override { return &port; }
};

long ResidentKiB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A grid of count templates, each with a thumbnail file of its own.
class Grid {
public:
    Grid(int32 count, const std::string& folder) {
        GlobalOrder& order = TheGlobalOrder();
        order.GridSource = 1;
        order.CurrentProduct = std::make_unique<ProductItemQX>();
        fPanel.reset(static_cast<IControlView*>(CreateObject(kGenericPanelWidgetBoss, IID_ICONTROLVIEW)));
        fPanel->SetFrame(PMRect(0, 0, kColumns * kCellWidth, kVisibleRows * kCellHeight));
        InterfacePtr<IPanelControlData> children(fPanel, IID_IPANELCONTROLDATA);
        const std::string png = TinyPNG::Plain(61, 31, 40, 90, 200);
        for (int32 i = 0; i < count; ++i) {
            const std::string name = std::to_string(i + 1);
            auto t = std::make_unique<ProductTemplateItem>();
            t->Number = PMString(name);
            t->Name = PMString("Template " + name);
            t->Detail2 = PMString("90 x 50");
            t->ThumbnailFile = IDFile(folder + name + ".png");
            std::ofstream(t->ThumbnailFile.GetPath(), std::ios::binary) << png;
            InterfacePtr<IControlView> cell(
                static_cast<IControlView*>(CreateObject(kGridCellWidgetBoss, IID_ICONTROLVIEW)));
            InterfacePtr<IIntData>(cell, IID_IINTDATA)->Set(i + 1);
            InterfacePtr<ISysFileData>(cell, IID_ISYSFILEDATA)->Set(t->ThumbnailFile);
            children->AddWidget(cell, -1, kFalse);
            fCells.push_back(cell);
            char key[16];
            std::snprintf(key, sizeof key, "%06d", i + 1);
            order.CurrentProduct->Templates[PMString(key)] = std::move(t);
        }
        fRows = (count + kColumns - 1) / kColumns;
    }
    ~Grid() {
        InterfacePtr<IPanelControlData>(fPanel, IID_IPANELCONTROLDATA)->ReleaseAll(kTrue, kFalse);
        TheGlobalOrder().CurrentProduct.reset();
        TheGlobalOrder().GridSource = 0;
    }
    int32 Rows() const { return fRows; }
    // One draw of the grid with the first visible row: every cell placed for
    // it, as the grid view does, then the view drawn with what meets it.
    void Draw(int32 firstRow) {
        Place(firstRow);
        Paint();
    }
    void Place(int32 firstRow) {
        for (size_t i = 0; i < fCells.size(); ++i) {
            const int32 row = int32(i) / kColumns, column = int32(i) % kColumns;
            const PMReal x = column * kCellWidth, y = (row - firstRow) * kCellHeight;
            fCells[i]->SetFrame(PMRect(x + 10, y + 10, x + kCellWidth - 10, y + kCellHeight - 10), kFalse);
        }
    }
    void Paint() {
        BenchViewPort viewPort;
        const HostRegion region(fPanel->GetBBox());
        HostDrawing::DrawView(fPanel, &viewPort, &region);
    }

private:
    InterfacePtr<IControlView> fPanel;
    std::vector<IControlView*> fCells;  // the panel holds them
    int32 fRows = 0;
};

struct Cost {
    double draw = 0, place = 0, paint = 0;  // medians, in seconds
};

template <class F>
double MedianOf(int32 rounds, F f) {
    std::vector<double> times;
    for (int32 r = 0; r < rounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int32 i = 0; i < 10; ++i)
            f();
        times.push_back(Seconds(std::chrono::steady_clock::now() - start) / 10);
    }
    return Median(times);
}

// The cost of a draw at the row, after one draw that read the visible
// thumbnails, and of its two halves.
Cost DrawCost(Grid& grid, int32 firstRow, int32 rounds) {
    grid.Draw(firstRow);
    Cost c;
    c.draw = MedianOf(rounds, [&] { grid.Draw(firstRow); });
    c.place = MedianOf(rounds, [&] { grid.Place(firstRow); });
    c.paint = MedianOf(rounds, [&] { grid.Paint(); });
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    const int32 rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    char folderName[] = "/tmp/dovaro-grid-bench-XXXXXX";
    if (!mkdtemp(folderName)) return 1;
    const std::string folder = std::string(folderName) + "/";
    static PlugIn plugIn(kDovaroOrderPluginID, "DovaroOrder", "order");
    HostOptions options;
    options.inProcessPlugins.push_back(&plugIn);
    options.resourceFolder = DOVARO_SOURCE_DIR "/resources";
    HostSession session(options);

    Cost top[2], scrolled[2];
    long before = 0, after = 0;
    {
        Grid small(100, folder);
        top[0] = DrawCost(small, 0, rounds);
        scrolled[0] = DrawCost(small, small.Rows() / 2, rounds);
    }
    {
        Grid large(10000, folder);
        top[1] = DrawCost(large, 0, rounds);
        scrolled[1] = DrawCost(large, large.Rows() / 2, rounds);
        large.Draw(0);
        before = ResidentKiB();
        for (int32 row = 0; row < large.Rows(); ++row)
            large.Draw(row);
        large.Draw(0);
        after = ResidentKiB();
    }
    session.Stop();
    std::system(("rm -rf " + folder).c_str());

    const char* names[2] = {"at the top", "scrolled to the middle"};
    const Cost* costs[2] = {top, scrolled};
    for (int k = 0; k < 2; ++k) {
        const double ratio = costs[k][1].draw / costs[k][0].draw;
        std::printf(
            "template grid draw %s: 100 templates %.1f us; 10,000 templates %.1f us "
            "(placing the cells %.1f us, drawing the view %.1f us)\n",
            names[k], costs[k][0].draw * 1e6, costs[k][1].draw * 1e6, costs[k][1].place * 1e6, costs[k][1].paint * 1e6);
        std::printf("%-52s %6.2fx  (goal: within 1.5x) %s\n", "grid draw of 10,000 templates against 100", ratio,
                    ratio <= 1.5 ? "met" : "NOT MET");
    }
    const double grownMB = double(after - before) / 1024;
    std::printf("template grid scrolled through 10,000 templates: resident memory %+.1f MB  (goal: within 50 MB) %s\n",
                grownMB, grownMB <= 50 ? "met" : "NOT MET");
    return 0;
}
