// The creator's template grid drawn with its thumbnails already on disk and
// its cells laid out: one draw of the grid view (which places the cells for
// the scroll row and draws those that meet it) at the top and at a scrolled
// row, for 10,000 templates against 100, compared by the best of three
// medians of each. The goal is at most 1.5 times the cost. Then the grid is
// scrolled through all 10,000 templates, drawn at each row, and the resident
// memory after it is compared with the memory at the top: the goal is within
// 50 MB, since cells that leave the view give their thumbnail rasters back.
// The grid runs in a small dialog of its own (the grid view 560 x 400, cells
// 270 x 180).
//
//   dovaro-grid-bench [ROUNDS]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Commands.h"
#include "DialogScript.h"
#include "Dialogs.h"
#include "DovaroOrderID.h"
#include "GlobalOrder.h"
#include "GraphicsPort.h"
#include "HostSession.h"
#include "IGridCellData.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "RunDialogUtils.h"
#include "ScriptedUser.h"
#include "SysFileData.h"
#include "TinyPNG.h"
#include "ViewPicture.h"
#include "Widgets.h"

namespace {

constexpr RsrcID kBenchDialogRsrcID = 5796;
constexpr WidgetID kBenchContainerWidgetID{0xEC559};

long ResidentKiB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The plug-in's resources with a dialog that holds the grid.
std::string Resources(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path resources(folder + "resources");
    fs::copy(DOVARO_SOURCE_DIR "/resources", resources, fs::copy_options::recursive);
    std::stringstream all;
    all << std::ifstream(resources / "order" / "views.json").rdbuf();
    std::string views = all.str();
    const std::string view = R"({"id": 5796, "widget": {"kind": "dialog", "frame": [0, 0, 640, 480], "children": [
        {"kind": "panel", "id": "0xEC559", "class": "kGridContainerWidgetBoss", "frame": [0, 0, 640, 440],
         "children": [
           {"kind": "panel", "id": "0xEC55E", "class": "kGridViewWidgetBoss", "frame": [20, 20, 580, 420]},
           {"kind": "counter", "id": "0xEC55F", "frame": [584, 20, 600, 420], "min": 0, "max": 0}]},
        {"kind": "button", "id": "0x602", "text": "OK", "frame": [520, 448, 600, 472]}]}},
)";
    views.insert(views.find('[', views.find("\"views\"")) + 1, view);
    std::ofstream(resources / "order" / "views.json") << views;
    return resources.string();
}

// count templates, each with a thumbnail file of its own, in cells of
// 270 x 180.
void Fill(DialogScript& d, int32 count, const std::string& folder) {
    GlobalOrder& order = TheGlobalOrder();
    order.GridSource = 1;
    order.CurrentProduct = std::make_unique<ProductItemQX>();
    const std::string png = TinyPNG::Plain(61, 31, 40, 90, 200);
    InterfacePtr<IGridCellData> data(d.Widget(kBenchContainerWidgetID), IID_IGRIDCELLDATA);
    data->SetItemCountWideCells(count);
    for (int32 i = 0; i < count; ++i) {
        const std::string name = std::to_string(i + 1);
        auto t = std::make_unique<ProductTemplateItem>();
        t->Number = PMString(name);
        t->Name = PMString("Template " + name);
        t->Detail2 = PMString("90 x 50");
        t->ThumbnailFile = IDFile(folder + name + ".png");
        std::ofstream(t->ThumbnailFile.GetPath(), std::ios::binary) << png;
        IControlView* cell = data->GetCell(i);
        InterfacePtr<IIntData>(cell, IID_IINTDATA)->Set(i + 1);
        InterfacePtr<ISysFileData>(cell, IID_ISYSFILEDATA)->Set(t->ThumbnailFile);
        char key[16];
        std::snprintf(key, sizeof key, "%06d", i + 1);
        order.CurrentProduct->Templates[PMString(key)] = std::move(t);
    }
}

int32 Rows(DialogScript& d) {
    InterfacePtr<IGridCellData> data(d.Widget(kBenchContainerWidgetID), IID_IGRIDCELLDATA);
    return data->GetRowCount();
}

void Draw(DialogScript& d) {
    // The window asks for the grid view's own area, as after a scroll.
    IControlView* view = d.Widget(kCreatorGridWidgetID);
    const HostRegion region(view->GetBBox());
    ViewPicture::RecordingViewPort port;
    HostDrawing::DrawView(view, &port, &region);
}

// The median cost of a draw at the row, after one draw that read the
// visible thumbnails and a short spell of draws, so that both sizes are
// timed on a processor that is already busy (a draw takes tens of
// microseconds, and a cold start shows as a slower first size).
double DrawCost(DialogScript& d, int32 row, int32 rounds) {
    d.SetValue(kCreatorGridScrollBarWidgetID, row);
    Draw(d);
    const auto warm = std::chrono::steady_clock::now();
    while (Seconds(std::chrono::steady_clock::now() - warm) < 0.2)
        Draw(d);
    std::vector<double> times;
    for (int32 r = 0; r < rounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int32 i = 0; i < 10; ++i)
            Draw(d);
        times.push_back(Seconds(std::chrono::steady_clock::now() - start) / 10);
    }
    return Median(times);
}

}  // namespace

int main(int argc, char** argv) {
    if (AskedForHelp(argc, argv, "usage: dovaro-grid-bench [ROUNDS]\nthe creator's template grid drawn at the top and scrolled, 10,000 templates against 100,\nand its memory after scrolling through them all (ROUNDS: 7)\n")) return 0;
    const int32 rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    char folderName[] = "/tmp/dovaro-grid-bench-XXXXXX";
    if (!mkdtemp(folderName)) return 1;
    const std::string folder = std::string(folderName) + "/";
    static PlugIn plugIn(kDovaroOrderPluginID, "DovaroOrder", "order");
    HostOptions options;
    options.inProcessPlugins.push_back(&plugIn);
    options.resourceFolder = Resources(folder);
    HostSession session(options);

    // The two sizes are timed in turn, three times over, and each keeps its
    // best median: a draw is short enough that the processor's moods (a
    // slower core, a frequency change) would otherwise decide the ratio.
    double top[2] = {1e9, 1e9}, scrolled[2] = {1e9, 1e9};
    long before = 0, after = 0;
    const int32 counts[2] = {100, 10000};
    for (int pass = 0; pass < 6; ++pass) {
        const int k = pass % 2;
        ScriptedUser::QueueDialog(kDovaroOrderPluginID, kBenchDialogRsrcID, [&](DialogScript& d) {
            Fill(d, counts[k], folder);
            const int32 rows = Rows(d);
            top[k] = std::min(top[k], DrawCost(d, 0, rounds));
            scrolled[k] = std::min(scrolled[k], DrawCost(d, rows / 2, rounds));
            if (pass == 1) {
                d.SetValue(kCreatorGridScrollBarWidgetID, 0);
                Draw(d);
                before = ResidentKiB();
                for (int32 row = 0; row < rows; ++row) {
                    d.SetValue(kCreatorGridScrollBarWidgetID, row);
                    Draw(d);
                }
                d.SetValue(kCreatorGridScrollBarWidgetID, 0);
                Draw(d);
                after = ResidentKiB();
            }
            d.OK();
        });
        IDialog* dialog = CreateRunDialog(kDovaroOrderPluginID, kBenchDialogRsrcID);
        if (!dialog) {
            std::fprintf(stderr, "the grid dialog could not be made\n");
            return 1;
        }
        dialog->Open();
        dialog->WaitForDialog();
        TheGlobalOrder().CurrentProduct.reset();
    }
    TheGlobalOrder().GridSource = 0;
    session.Stop();
    std::filesystem::remove_all(folder);

    const char* names[2] = {"at the top", "scrolled to the middle"};
    const double* costs[2] = {top, scrolled};
    for (int k = 0; k < 2; ++k) {
        const double ratio = costs[k][1] / costs[k][0];
        std::printf("template grid draw %s: 100 templates %.1f us; 10,000 templates %.1f us\n", names[k],
                    costs[k][0] * 1e6, costs[k][1] * 1e6);
        std::printf("%-52s %6.2fx  (goal: within 1.5x) %s\n", "grid draw of 10,000 templates against 100", ratio,
                    ratio <= 1.5 ? "met" : "NOT MET");
    }
    const double grownMB = double(after - before) / 1024;
    std::printf("template grid scrolled through 10,000 templates: resident memory %+.1f MB  (goal: within 50 MB) %s\n",
                grownMB, grownMB <= 50 ? "met" : "NOT MET");
    return 0;
}
