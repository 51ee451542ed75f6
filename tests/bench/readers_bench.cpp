// Reading the shipped "Lunar.csv" with DovaroCSVFileHelper and with
// GlobalCalendar::LoadLunarTable, beside libcsv on the same file (keeping
// every cell as a string, and with callbacks only); and one
// query for the last member of a large JSON text, beside RapidJSON parsing
// the whole text.
//
// Every case runs in 25 repetitions, interleaved at random with the other
// cases' repetitions, and is reported by its median; the ratios printed after
// the figures compare those medians. The allocator's thresholds are fixed
// before anything runs: left to adapt, glibc serves the first large blocks of
// a fresh process from mmap (page faults on every iteration) and only later
// ones from the heap, which would charge whichever case runs first.
#include <benchmark/benchmark.h>
#include <csv.h>
#include <malloc.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DovaroCSVFileHelper.h"
#include "FileUtils.h"
#include "GlobalCalendar.h"
#include "HostRecorder.h"
#include "JsonQueryReader.h"

namespace {

const std::string kDataFolder = DOVARO_SOURCE_DIR "/data/calendar/";
const std::string kLunarFile = kDataFolder + "Lunar.csv";

// libcsv into strings: every cell kept as a std::string, rows as vectors.
struct CsvSink {
    std::vector<std::string> cells;
    size_t rows = 0;
};
void OnField(void* s, size_t n, void* data) {
    static_cast<CsvSink*>(data)->cells.emplace_back(static_cast<const char*>(s), n);
}
void OnRow(int, void* data) { ++static_cast<CsvSink*>(data)->rows; }

// One libcsv reading of Lunar.csv in blocks, handing cells and rows to the
// callbacks with sink as their data.
template <class Sink>
void ParseLunarWithLibCsv(std::vector<char>& buffer, void (*onField)(void*, size_t, void*),
                          void (*onRow)(int, void*), Sink& sink) {
    struct csv_parser parser;
    csv_init(&parser, 0);
    FILE* f = std::fopen(kLunarFile.c_str(), "rb");
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0)
        csv_parse(&parser, buffer.data(), n, onField, onRow, &sink);
    csv_fini(&parser, onField, onRow, &sink);
    std::fclose(f);
    csv_free(&parser);
}

void BM_LibCsvLunar(benchmark::State& state) {
    std::vector<char> buffer(65536);
    for (auto _ : state) {
        CsvSink sink;
        ParseLunarWithLibCsv(buffer, OnField, OnRow, sink);
        benchmark::DoNotOptimize(sink.cells.data());
    }
}

// libcsv with callbacks only: each cell and row is counted, nothing copied.
// The floor of any reader that hands over every cell.
struct CsvCounts {
    size_t cells = 0, bytes = 0, rows = 0;
};
void CountField(void*, size_t n, void* data) {
    auto* c = static_cast<CsvCounts*>(data);
    ++c->cells;
    c->bytes += n;
}
void CountRow(int, void* data) { ++static_cast<CsvCounts*>(data)->rows; }

void BM_LibCsvCallbacksLunar(benchmark::State& state) {
    std::vector<char> buffer(65536);
    for (auto _ : state) {
        CsvCounts counts;
        ParseLunarWithLibCsv(buffer, CountField, CountRow, counts);
        benchmark::DoNotOptimize(counts);
    }
}

void BM_DovaroCSVLunar(benchmark::State& state) {
    IDFile file(kLunarFile);
    for (auto _ : state) {
        DovaroCSVFileHelper csv;
        if (csv.ReadFile(file) != 0) state.SkipWithError("Lunar.csv not read");
        benchmark::DoNotOptimize(csv.fCells.data());
    }
}

// The loader reads from a copy of the data folder: setting the folder up
// writes "calendar.pref", which must not land in the repository.
void BM_LoadLunarTable(benchmark::State& state) {
    char pattern[] = "/tmp/dovaro-bench-XXXXXX";
    const std::string folder = std::string(mkdtemp(pattern)) + "/";
    FileUtils::CopyFileW(IDFile(kLunarFile), IDFile(folder + "Lunar.csv"));
    gGlobalCalendar.SetDataFolder(PMString(folder));
    gGlobalCalendar.InitDataFiles();
    for (auto _ : state) {
        gGlobalCalendar.LoadLunarTable();
        if (gGlobalCalendar.GetLunarTable().empty()) state.SkipWithError("lunar table empty");
        state.PauseTiming();
        HostRecorder::Reset();
        state.ResumeTiming();
    }
    gGlobalCalendar.ClearLunarTable();
    FileUtils::DeleteFolder(IDFile(folder));
}

// The same into an empty table, as the wizard's first read in a session:
// every record and its map node made anew.
void BM_LoadLunarTableFirst(benchmark::State& state) {
    char pattern[] = "/tmp/dovaro-bench-XXXXXX";
    const std::string folder = std::string(mkdtemp(pattern)) + "/";
    FileUtils::CopyFileW(IDFile(kLunarFile), IDFile(folder + "Lunar.csv"));
    gGlobalCalendar.SetDataFolder(PMString(folder));
    gGlobalCalendar.InitDataFiles();
    for (auto _ : state) {
        gGlobalCalendar.LoadLunarTable();
        if (gGlobalCalendar.GetLunarTable().empty()) state.SkipWithError("lunar table empty");
        state.PauseTiming();
        gGlobalCalendar.ClearLunarTable();
        HostRecorder::Reset();
        state.ResumeTiming();
    }
    FileUtils::DeleteFolder(IDFile(folder));
}

// A label-catalogue-like text of about 2 MB whose last member is the target.
const std::string& LargeJson() {
    static std::string text = [] {
        std::ostringstream out;
        out << "{\n";
        for (int i = 0; i < 20000; ++i)
            out << "\t\"label" << i << "\": {\"label\": \"Label " << i << "\", \"tag\": \"t" << i << "\", \"db\": \"col"
                << i % 17 << "\", \"type\": " << i % 6 << ", \"tags\": [1, 2, 3]},\n";
        out << "\t\"last\": {\"value\": \"found\"}\n}\n";
        return out.str();
    }();
    return text;
}

void BM_RapidJsonParseWhole(benchmark::State& state) {
    const std::string& text = LargeJson();
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        benchmark::DoNotOptimize(doc["last"]["value"].GetString());
    }
}

void BM_JsonQueryLastMember(benchmark::State& state) {
    const std::string& text = LargeJson();
    char value[100];
    for (auto _ : state) {
        int32 n = JsonQueryRead(text.c_str(), "{'last'{'value'", value, sizeof value, nullptr);
        if (n != 5) state.SkipWithError("query failed");
        benchmark::DoNotOptimize(value);
    }
}

constexpr int kRepetitions = 25;

void Setup(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_LibCsvLunar)->Apply(Setup);
BENCHMARK(BM_LibCsvCallbacksLunar)->Apply(Setup);
BENCHMARK(BM_DovaroCSVLunar)->Apply(Setup);
BENCHMARK(BM_LoadLunarTable)->Apply(Setup);
BENCHMARK(BM_LoadLunarTableFirst)->Apply(Setup);
BENCHMARK(BM_RapidJsonParseWhole)->Apply(Setup);
BENCHMARK(BM_JsonQueryLastMember)->Apply(Setup);

// Keeps each case's median cpu time per iteration for the ratios: on a
// shared machine the wall time also counts the time others had the core.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                times[r.run_name.function_name] = r.GetAdjustedCPUTime();
    }
    std::map<std::string, double> times;
};

void PrintRatio(const RatioReporter& r, const char* what, const char* ours, const char* theirs, double goal) {
    auto a = r.times.find(ours), b = r.times.find(theirs);
    if (a == r.times.end() || b == r.times.end() || b->second <= 0) return;
    const double ratio = a->second / b->second;
    std::printf("%-58s %6.2fx  (goal: within %.1fx) %s\n", what, ratio, goal, ratio <= goal ? "met" : "NOT MET");
}

}  // namespace

int main(int argc, char** argv) {
    // Large blocks come from the heap, freed memory stays with the process
    // and the heap grows in big steps: every case then meets the same
    // allocator, whatever ran before it.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);

    // Repetitions interleave unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + (argc > 0 ? 1 : 0), interleave);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios of the medians (cpu time) of %d interleaved repetitions:\n", kRepetitions);
    PrintRatio(reporter, "DovaroCSVFileHelper / libcsv, Lunar.csv", "BM_DovaroCSVLunar", "BM_LibCsvLunar", 3);
    PrintRatio(reporter, "GlobalCalendar::LoadLunarTable / libcsv, Lunar.csv", "BM_LoadLunarTable", "BM_LibCsvLunar",
               3);
    PrintRatio(reporter, "LoadLunarTable / libcsv with callbacks only, Lunar.csv", "BM_LoadLunarTable",
               "BM_LibCsvCallbacksLunar", 1.5);
    PrintRatio(reporter, "LoadLunarTable into an empty table / libcsv callbacks only", "BM_LoadLunarTableFirst",
               "BM_LibCsvCallbacksLunar", 1.5);
    PrintRatio(reporter, "JsonQueryRead last member / RapidJSON whole parse", "BM_JsonQueryLastMember",
               "BM_RapidJsonParseWhole", 2);
    benchmark::Shutdown();
    return 0;
}
