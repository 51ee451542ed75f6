// The main job's cost: building the twelve-month 2027 calendar with its text,
// holiday, lunar and solar-term layers into a new document (without
// rendering), rendering it to one PDF, and the process's peak memory, beside
// one GlobalCalendar::LoadLunarTable of the shipped "Lunar.csv". The cases run
// in interleaved rounds and are compared by their medians.
//
//   dovaro-calendar-bench [ROUNDS]
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "CalendarScenario.h"
#include "DocHarness.h"
#include "DocRender.h"
#include "FileUtils.h"
#include "GlobalCalendar.h"
#include "HostRecorder.h"
#include "HostSession.h"
#include "WindowsShim.h"

namespace {

const std::string kLunarFile = DOVARO_SOURCE_DIR "/data/calendar/Lunar.csv";

// The description of the main job (tools/scenarios/main.txt).
const std::vector<std::string> kMainJob = {
    "startYear=2027",       "startMonth=1",         "endYear=2027",         "endMonth=12",
    "paperSize=A4",         "orientationIndex=1",   "hideMonthTitle=0",     "monthTitleIndex=33",
    "hideWeekHeader=0",     "weekHeaderTypeIndex=6", "weekRows=6",          "lunarIntervalIndex=0",
    "lunarIntervalByLunarDay=1", "lunarDisplayIndex=2", "solarTermNameIndex=0", "addTextLayer=1",
    "addHolidayLayer=1",    "addLunarLayer=1",      "addSolarTermLayer=1",
};

std::string MakeTempFolder() {
    char pattern[] = "/tmp/dovaro-calendar-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    return std::string(made) + "/";
}

void Report(const char* what, double ratio, double goal) {
    std::printf("%-52s %6.2fx  (goal: within %.0fx) %s\n", what, ratio, goal, ratio <= goal ? "met" : "NOT MET");
}

}  // namespace

int main(int argc, char** argv) {
    // The same allocator thresholds as the reader benchmark: no case pays for
    // page faults that another does not.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    const std::string home = MakeTempFolder();
    setenv("DOVARO_HOME", home.c_str(), 1);
    HostOptions options;
    options.pluginFolder = DOVARO_PLUGIN_DIR;
    HostSession session(options);
    if (!session.LoadErrors().empty()) {
        std::fprintf(stderr, "load error: %s\n", session.LoadErrors().front().c_str());
        return 2;
    }
    HostClock::Set(2026, 12, 27, 9, 0, 0);

    // LoadLunarTable reads from a copy of the data folder (setting the folder
    // up writes "calendar.pref").
    const std::string lunarFolder = MakeTempFolder();
    FileUtils::CopyFileW(IDFile(kLunarFile), IDFile(lunarFolder + "Lunar.csv"));

    std::vector<double> lunar, build, render;
    const std::string pdf = home + "calendar-2027.pdf";
    long peakBeforeRender = 0;
    for (int round = 0; round < rounds; ++round) {
        gGlobalCalendar.SetDataFolder(PMString(lunarFolder));
        gGlobalCalendar.InitDataFiles();
        auto t0 = std::chrono::steady_clock::now();
        gGlobalCalendar.LoadLunarTable();
        lunar.push_back(Seconds(std::chrono::steady_clock::now() - t0));
        if (gGlobalCalendar.GetLunarTable().empty()) {
            std::fprintf(stderr, "the lunar table is empty\n");
            return 2;
        }
        gGlobalCalendar.ClearLunarTable();

        std::string error;
        t0 = std::chrono::steady_clock::now();
        ErrorCode rc = CalendarScenario::MakeCalendar(kMainJob, error);
        build.push_back(Seconds(std::chrono::steady_clock::now() - t0));
        const hostdoc::Document* model = DocHarness::FrontModel();
        if (rc != kSuccess || !model) {
            std::fprintf(stderr, "the calendar was not made: %s\n", error.c_str());
            return 2;
        }
        peakBeforeRender = std::max(peakBeforeRender, PeakResidentKiB());

        t0 = std::chrono::steady_clock::now();
        if (hostdoc::RenderPDF(*model, pdf, {}, &error) != kSuccess) {
            std::fprintf(stderr, "the calendar was not rendered: %s\n", error.c_str());
            return 2;
        }
        render.push_back(Seconds(std::chrono::steady_clock::now() - t0));
        DocHarness::CloseAllDocuments();
        HostRecorder::Reset();
    }

    const double l = Median(lunar), b = Median(build), r = Median(render);
    std::printf("Medians of %d interleaved rounds:\n", rounds);
    std::printf("  LoadLunarTable, shipped Lunar.csv          %9.2f ms\n", l * 1e3);
    std::printf("  twelve-month calendar into a new document   %9.2f ms\n", b * 1e3);
    std::printf("  its twelve pages rendered to one PDF        %9.2f ms\n", r * 1e3);
    std::printf("  peak resident memory: %.1f MB after building, %.1f MB after rendering\n",
                double(peakBeforeRender) / 1024, double(PeakResidentKiB()) / 1024);
    Report("calendar build / LoadLunarTable", b / l, 3);
    Report("twelve pages to PDF / calendar build", r / b, 10);
    const double peakMB = double(PeakResidentKiB()) / 1024;
    std::printf("%-52s %6.1f MB (goal: under 150 MB) %s\n", "peak resident memory while building and rendering",
                peakMB, peakMB < 150 ? "met" : "NOT MET");
    session.Stop();
    FileUtils::DeleteFolder(IDFile(home));
    FileUtils::DeleteFolder(IDFile(lunarFolder));
    return 0;
}
