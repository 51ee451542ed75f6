// The main job's cost: building the twelve-month 2027 calendar with its text,
// holiday, lunar and solar-term layers into a new document (without
// rendering), saving it as JSON, rendering it to one PDF and to twelve PNG
// pages, and the process's peak memory, beside one
// GlobalCalendar::LoadLunarTable of the shipped "Lunar.csv". Then the cost of
// a month added to the build, at 12 and at 120 months (instructions where the
// machine counts them, else cpu time), and the memory the JSON save adds to
// the build of 120 months, measured in a process of its own. The cases run in
// interleaved rounds and are compared by their medians.
//
//   dovaro-calendar-bench [ROUNDS]
//   dovaro-calendar-bench --save-memory MONTHS   (the child that measures the save)
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "CalendarScenario.h"
#include "DocHarness.h"
#include "DocIO.h"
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
    std::printf("%-60s %6.2fx  (goal: within %.1fx) %s\n", what, ratio, goal, ratio <= goal ? "met" : "NOT MET");
}

// The main job's description for months months from January 2027.
std::vector<std::string> Months(int months) {
    std::vector<std::string> job = kMainJob;
    for (std::string& field : job) {
        if (field.rfind("endYear=", 0) == 0) field = "endYear=" + std::to_string(2027 + (months - 1) / 12);
        if (field.rfind("endMonth=", 0) == 0) field = "endMonth=" + std::to_string((months - 1) % 12 + 1);
    }
    return job;
}

const hostdoc::Document* Build(const std::vector<std::string>& job) {
    std::string error;
    ErrorCode rc = CalendarScenario::MakeCalendar(job, error);
    const hostdoc::Document* model = DocHarness::FrontModel();
    if (rc != kSuccess || !model) {
        std::fprintf(stderr, "the calendar was not made: %s\n", error.c_str());
        std::exit(2);
    }
    return model;
}

void Close() {
    DocHarness::CloseAllDocuments();
    HostRecorder::Reset();
}

// The child: builds months months, then saves them; prints the peak resident
// memory after the build and after the save, and the file's size, in bytes.
int MeasureSave(int months, const std::string& home) {
    const hostdoc::Document* model = Build(Months(months));
    const long afterBuild = PeakResidentKiB();
    const std::string json = home + "calendar.json";
    std::string error;
    if (hostdoc::SaveDocumentJSON(*model, json, &error) != kSuccess) {
        std::fprintf(stderr, "the calendar was not saved: %s\n", error.c_str());
        return 2;
    }
    const long afterSave = PeakResidentKiB();
    std::printf("%ld %ld %lld\n", afterBuild * 1024, afterSave * 1024, (long long)std::filesystem::file_size(json));
    return 0;
}

// Runs this program as the save-measuring child; false when it failed.
bool RunSaveChild(int months, double& added, double& fileSize) {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return false;
    self[n] = 0;
    const std::string command = "'" + std::string(self) + "' --save-memory " + std::to_string(months);
    FILE* p = popen(command.c_str(), "r");
    if (!p) return false;
    long long build = 0, save = 0, size = 0;
    const int read = std::fscanf(p, "%lld %lld %lld", &build, &save, &size);
    const int rc = pclose(p);
    if (read != 3 || rc != 0 || size <= 0) return false;
    added = double(save - build);
    fileSize = double(size);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (AskedForHelp(argc, argv, "usage: dovaro-calendar-bench [ROUNDS]\nthe main job's calendar: building it, saving it as JSON, rendering it to PDF and PNG\npages and its peak memory, against one LoadLunarTable; a month added at 120 months against 12;\nthe memory a JSON save adds against the file's size (ROUNDS: 7)\n")) return 0;
    // The same allocator thresholds as the reader benchmark: no case pays for
    // page faults that another does not.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    const bool saveChild = argc > 2 && std::string(argv[1]) == "--save-memory";
    const int rounds = !saveChild && argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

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
    if (saveChild) {
        const int rc = MeasureSave(std::max(1, std::atoi(argv[2])), home);
        session.Stop();
        FileUtils::DeleteFolder(IDFile(home));
        return rc;
    }

    // LoadLunarTable reads from a copy of the data folder (setting the folder
    // up writes "calendar.pref").
    const std::string lunarFolder = MakeTempFolder();
    FileUtils::CopyFileW(IDFile(kLunarFile), IDFile(lunarFolder + "Lunar.csv"));

    std::vector<double> lunar, build, save, render, png;
    const std::string pdf = home + "calendar-2027.pdf", json = home + "calendar-2027.json";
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
        const hostdoc::Document* model = Build(kMainJob);
        build.push_back(Seconds(std::chrono::steady_clock::now() - t0));
        peakBeforeRender = std::max(peakBeforeRender, PeakResidentKiB());

        t0 = std::chrono::steady_clock::now();
        if (hostdoc::SaveDocumentJSON(*model, json, &error) != kSuccess) {
            std::fprintf(stderr, "the calendar was not saved: %s\n", error.c_str());
            return 2;
        }
        save.push_back(Seconds(std::chrono::steady_clock::now() - t0));

        t0 = std::chrono::steady_clock::now();
        if (hostdoc::RenderPDF(*model, pdf, {}, &error) != kSuccess) {
            std::fprintf(stderr, "the calendar was not rendered: %s\n", error.c_str());
            return 2;
        }
        render.push_back(Seconds(std::chrono::steady_clock::now() - t0));

        t0 = std::chrono::steady_clock::now();
        if (hostdoc::RenderPNG(*model, home + "calendar-2027-", {}, nullptr, &error) != kSuccess) {
            std::fprintf(stderr, "the PNG pages were not rendered: %s\n", error.c_str());
            return 2;
        }
        png.push_back(Seconds(std::chrono::steady_clock::now() - t0));
        Close();
    }

    const double l = Median(lunar), b = Median(build);
    std::printf("Medians of %d interleaved rounds:\n", rounds);
    std::printf("  LoadLunarTable, shipped Lunar.csv          %9.2f ms\n", l * 1e3);
    std::printf("  twelve-month calendar into a new document   %9.2f ms\n", b * 1e3);
    std::printf("  saved as JSON                               %9.2f ms\n", Median(save) * 1e3);
    std::printf("  its twelve pages rendered to one PDF        %9.2f ms\n", Median(render) * 1e3);
    std::printf("  its twelve pages rendered to PNG, 150 dpi   %9.2f ms\n", Median(png) * 1e3);
    std::printf("  peak resident memory: %.1f MB after building, %.1f MB after saving and rendering\n",
                double(peakBeforeRender) / 1024, double(PeakResidentKiB()) / 1024);
    Report("calendar build / LoadLunarTable", b / l, 3);
    const double peakMB = double(PeakResidentKiB()) / 1024;
    std::printf("%-60s %6.1f MB (goal: under 150 MB) %s\n", "peak resident memory while building, saving, rendering",
                peakMB, peakMB < 150 ? "met" : "NOT MET");

    // The cost of a month added: builds of 12, 24, 60 and 120 months in
    // every round, in turn; each round gives (120 - 60) / 60 over (24 - 12) / 12.
    const InstructionCounter counter;
    const bool instructions = counter.Available();
    const int sizes[] = {12, 24, 60, 120};
    std::vector<double> costs[4], perMonth;
    for (int round = 0; round < rounds; ++round) {
        double cost[4];
        for (int k = 0; k < 4; ++k) {
            const int i = (k + round) % 4;
            const std::vector<std::string> job = Months(sizes[i]);
            const uint64_t n0 = counter.Read();
            const double c0 = ThreadCpuSeconds();
            Build(job);
            cost[i] = instructions ? double(counter.Read() - n0) : ThreadCpuSeconds() - c0;
            costs[i].push_back(cost[i]);
            Close();
        }
        perMonth.push_back(((cost[3] - cost[2]) / 60) / ((cost[1] - cost[0]) / 12));
    }
    std::printf("Builds of 12, 24, 60 and 120 months, medians of %d rounds (%s):\n", rounds,
                instructions ? "user-space instructions" : "cpu time, no instruction counter here; ratio of the least");
    for (int i = 0; i < 4; ++i)
        std::printf("  %3d months  %12.1f %s\n", sizes[i], instructions ? Median(costs[i]) / 1e6 : Median(costs[i]) * 1e3,
                    instructions ? "M instructions" : "ms");
    // Instruction counts are steady, so each round's ratio counts; cpu time
    // on a shared machine only ever grows with the load, so the least of
    // each size's rounds is taken instead.
    double monthRatio = Median(perMonth);
    if (!instructions) {
        double least[4];
        for (int i = 0; i < 4; ++i)
            least[i] = *std::min_element(costs[i].begin(), costs[i].end());
        monthRatio = ((least[3] - least[2]) / 60) / ((least[1] - least[0]) / 12);
    }
    Report("a month added at 120 months / a month added at 12", monthRatio, 1.2);

    // The memory the JSON save adds to the build of 120 months, each
    // measured in a fresh process.
    std::vector<double> added, sizesSaved;
    for (int round = 0; round < std::min(rounds, 3); ++round) {
        double a = 0, f = 0;
        if (!RunSaveChild(120, a, f)) {
            std::fprintf(stderr, "the save-measuring process failed\n");
            return 2;
        }
        added.push_back(a / f);
        sizesSaved.push_back(f);
    }
    std::printf("  120 months saved as JSON: %.1f MB, the save adding %.1f MB at its peak\n", Median(sizesSaved) / 1e6,
                Median(added) * Median(sizesSaved) / 1e6);
    Report("memory the JSON save adds at 120 months / the file's size", Median(added), 3);
    session.Stop();
    FileUtils::DeleteFolder(IDFile(home));
    FileUtils::DeleteFolder(IDFile(lunarFolder));
    return 0;
}
