// Opening the lunar table viewer over the shipped "Lunar.csv" beside one
// GlobalCalendar::LoadLunarTable of the same file: the time to open (the
// dialog is open with its rows in view made when the scripted user gets it)
// and the peak memory. The two timings run in interleaved rounds and are
// compared by their medians; each memory figure comes from a fresh process
// of this program, as the growth of its peak resident memory.
//
//   dovaro-lunar-viewer-bench [ROUNDS]
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "CalendarLunarSetDialog.h"
#include "DialogScript.h"
#include "FileUtils.h"
#include "GlobalCalendar.h"
#include "HostRecorder.h"
#include "HostSession.h"
#include "PlugIn.h"
#include "ScriptedUser.h"
#include "WindowsShim.h"

namespace {

const std::string kLunarFile = DOVARO_SOURCE_DIR "/data/calendar/Lunar.csv";

PlugIn gCalendar(kDovaroCalendarPluginID, kDovaroCalendarPluginName, "calendar");

long ResidentKiB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string MakeTempFolder() {
    char pattern[] = "/tmp/dovaro-lunar-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    return std::string(made) + "/";
}

void UseFolder(const std::string& folder) {
    gGlobalCalendar.SetDataFolder(PMString(folder));
    gGlobalCalendar.InitDataFiles();
}

// Opens the viewer and presses OK; the seconds until it was open.
double OpenViewer() {
    std::chrono::steady_clock::time_point opened;
    ScriptedUser::QueueDialog(kDovaroCalendarPluginID, kCalendarLunarSetDialogRsrcID, [&opened](DialogScript& d) {
        opened = std::chrono::steady_clock::now();
        d.OK();
    });
    InterfacePtr<ICalendarLunarSetUtils> utils(UtilsBoss::QueryUtils<ICalendarLunarSetUtils>());
    if (!utils) {
        std::fprintf(stderr, "no lunar viewer\n");
        std::exit(2);
    }
    const auto t0 = std::chrono::steady_clock::now();
    utils->SetInfo(CalendarLunarSet());
    utils->RunDialog();
    if (ScriptedUser::PendingDialogs() != 0) {
        std::fprintf(stderr, "the lunar viewer did not open\n");
        std::exit(2);
    }
    return Seconds(opened - t0);
}

// The growth of the peak resident memory while loading the table alone
// ("table") or opening the viewer ("viewer"), in KiB. The viewer is opened
// once over no file first, so that the dialog's own first costs are not
// counted.
long MeasureMemory(const std::string& what, const std::string& lunarFolder, const std::string& emptyFolder) {
    if (what == "viewer") {
        UseFolder(emptyFolder);
        OpenViewer();
    }
    UseFolder(lunarFolder);
    const long before = ResidentKiB();
    if (what == "viewer") {
        OpenViewer();
    } else {
        gGlobalCalendar.LoadLunarTable();
        if (gGlobalCalendar.GetLunarTable().empty()) std::exit(2);
    }
    return PeakResidentKiB() - before;
}

long MemoryOfChild(const char* self, const char* what) {
    const std::string command = std::string("'") + self + "' --memory " + what;
    FILE* pipe = popen(command.c_str(), "r");
    long kib = -1;
    if (!pipe || std::fscanf(pipe, "%ld", &kib) != 1) kib = -1;
    if (pipe && pclose(pipe) != 0) kib = -1;
    return kib;
}

void Report(const char* what, double ratio, double goal, const char* kind) {
    std::printf("%-52s %6.2fx  (goal: %s %.0fx) %s\n", what, ratio, kind, goal,
                (kind[0] == 'w' ? ratio <= goal : ratio < goal) ? "met" : "NOT MET");
}

}  // namespace

int main(int argc, char** argv) {
    if (AskedForHelp(argc, argv, "usage: dovaro-lunar-viewer-bench [ROUNDS]\nopening the lunar table viewer over the shipped Lunar.csv, in time and peak memory,\nagainst one LoadLunarTable of it (ROUNDS: 7)\n")) return 0;
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    const bool memoryChild = argc > 2 && std::strcmp(argv[1], "--memory") == 0;
    const int rounds = !memoryChild && argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    const std::string home = MakeTempFolder();
    setenv("DOVARO_HOME", home.c_str(), 1);
    HostOptions options;
    options.inProcessPlugins.push_back(&gCalendar);
    options.resourceFolder = DOVARO_SOURCE_DIR "/resources";
    HostSession session(options);
    if (!session.LoadErrors().empty()) {
        std::fprintf(stderr, "load error: %s\n", session.LoadErrors().front().c_str());
        return 2;
    }
    HostClock::Set(2026, 12, 27, 9, 0, 0);
    const std::string lunarFolder = MakeTempFolder(), emptyFolder = MakeTempFolder();
    FileUtils::CopyFileW(IDFile(kLunarFile), IDFile(lunarFolder + "Lunar.csv"));

    int status = 0;
    if (memoryChild) {
        std::printf("%ld\n", MeasureMemory(argv[2], lunarFolder, emptyFolder));
    } else {
        UseFolder(lunarFolder);
        std::vector<double> load, open;
        for (int round = 0; round < rounds; ++round) {
            auto t0 = std::chrono::steady_clock::now();
            gGlobalCalendar.LoadLunarTable();
            load.push_back(Seconds(std::chrono::steady_clock::now() - t0));
            gGlobalCalendar.ClearLunarTable();
            open.push_back(OpenViewer());
            HostRecorder::Reset();
        }
        const long table = MemoryOfChild(argv[0], "table"), viewer = MemoryOfChild(argv[0], "viewer");
        const double l = Median(load), o = Median(open);
        std::printf("Medians of %d interleaved rounds:\n", rounds);
        std::printf("  LoadLunarTable, shipped Lunar.csv          %9.2f ms\n", l * 1e3);
        std::printf("  lunar table viewer opened over it           %9.2f ms\n", o * 1e3);
        std::printf("  peak memory growth: %.1f MB the table alone, %.1f MB the viewer\n", double(table) / 1024,
                    double(viewer) / 1024);
        Report("lunar viewer opening / LoadLunarTable", o / l, 2, "within");
        if (table > 0 && viewer > 0) {
            Report("lunar viewer peak memory / loaded table", double(viewer) / double(table), 3, "under");
        } else {
            std::fprintf(stderr, "the memory could not be measured\n");
            status = 2;
        }
    }
    session.Stop();
    FileUtils::DeleteFolder(IDFile(home));
    FileUtils::DeleteFolder(IDFile(lunarFolder));
    FileUtils::DeleteFolder(IDFile(emptyFolder));
    return status;
}
