// Reading the shipped "Lunar.csv" with DovaroCSVFileHelper and with
// GlobalCalendar::LoadLunarTable, beside libcsv on the same file; and one
// query for the last member of a large JSON text, beside RapidJSON parsing
// the whole text. Prints the ratios after the figures.
#include <benchmark/benchmark.h>
#include <csv.h>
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

void BM_LibCsvLunar(benchmark::State& state) {
    std::vector<char> buffer(65536);
    for (auto _ : state) {
        CsvSink sink;
        struct csv_parser parser;
        csv_init(&parser, 0);
        FILE* f = std::fopen(kLunarFile.c_str(), "rb");
        size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0)
            csv_parse(&parser, buffer.data(), n, OnField, OnRow, &sink);
        csv_fini(&parser, OnField, OnRow, &sink);
        std::fclose(f);
        csv_free(&parser);
        benchmark::DoNotOptimize(sink.cells.data());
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

BENCHMARK(BM_LibCsvLunar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DovaroCSVLunar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLunarTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidJsonParseWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonQueryLastMember)->Unit(benchmark::kMillisecond);

// Keeps the time per iteration of every run for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.iterations > 0) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

void PrintRatio(const RatioReporter& r, const char* what, const char* ours, const char* theirs, double goal) {
    auto a = r.times.find(ours), b = r.times.find(theirs);
    if (a == r.times.end() || b == r.times.end() || b->second <= 0) return;
    const double ratio = a->second / b->second;
    std::printf("%-58s %6.2fx  (goal: within %.0fx) %s\n", what, ratio, goal, ratio <= goal ? "met" : "NOT MET");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios in this run:\n");
    PrintRatio(reporter, "DovaroCSVFileHelper / libcsv, Lunar.csv", "BM_DovaroCSVLunar", "BM_LibCsvLunar", 3);
    PrintRatio(reporter, "GlobalCalendar::LoadLunarTable / libcsv, Lunar.csv", "BM_LoadLunarTable", "BM_LibCsvLunar",
               5);
    PrintRatio(reporter, "JsonQueryRead last member / RapidJSON whole parse", "BM_JsonQueryLastMember",
               "BM_RapidJsonParseWhole", 2);
    benchmark::Shutdown();
    return 0;
}
