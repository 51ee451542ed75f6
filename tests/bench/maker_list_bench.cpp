// Reading the service's maker reply of 1,000 makers and making the maker
// list dialog's rows from it (the rows' texts, without the logos, which are
// downloaded apart) against a parse of the same reply by RapidJSON, a library
// the reader does not use, in interleaved rounds compared by their medians.
// RapidJSON parses in place of a copy without building a tree of nodes
// apiece, so the reader (a tree parse, then the list and its rows) takes a
// few times as long; the goal leaves room for the noise of a shared machine,
// and both are timed in the thread's cpu time, which others' load disturbs less.
//
//   dovaro-maker-list-bench [ROUNDS]
#include <cstdio>
#include <cstdlib>
#include <rapidjson/document.h>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "DovaroMakerList.h"
#include "DovaroMakerListDialog.h"
#include "ReplyParsers.h"

namespace {

// A maker reply as the service sends it, with escaped slashes in the logo
// addresses.
std::string MakerReply(int32 makers) {
    std::string reply = "{\"Makers\": [";
    char entry[320];
    for (int32 i = 0; i < makers; ++i) {
        std::snprintf(
            entry, sizeof entry,
            "%s{\"Id\": \"M%05d\", \"ServerAddress\": \"https://order.maker%05d.example/v1\", "
            "\"Code\": \"MK%05d\", \"LogoAddress\": \"https:\\/\\/print.dovaro.example\\/logos\\/M%05d.png\"}",
            i ? ", " : "", i, i, i, i);
        reply += entry;
    }
    return reply + "]}";
}

// What the dialog does with a reply: the base reads it into the maker list,
// then the list view asks for the row count and fills each row's texts.
double ReadAndMakeRows(const PMString& reply, int32& rows, double& rowsPart) {
    const double start = ThreadCpuSeconds();
    DovaroMakerList makers;
    std::string problem;
    if (ReadMakerReply(reply.GetUTF8String(), makers, problem) != kSuccess) {
        std::fprintf(stderr, "maker reply refused: %s\n", problem.c_str());
        std::exit(1);
    }
    const double read = ThreadCpuSeconds();
    // The rows are made once for the list, as the maker list dialog does while it shows it.
    const MakerRowIndex index(&makers);
    rows = CountMakerRows(&makers);
    size_t shown = 0;
    for (int32 row = 0; row < rows; ++row) {
        const DovaroMaker* maker = MakerOfRow(&makers, row);
        PMString id = maker->Id, code = maker->Code, server = maker->ServerAddress;
        id.SetTranslatable(kFalse);
        shown += size_t(id.CharCount() + code.CharCount() + server.CharCount());
    }
    if (shown == 0) std::exit(1);
    const double end = ThreadCpuSeconds();
    rowsPart = end - read;
    return end - start;
}

double PlainParse(const std::string& reply) {
    // The parsed reply is dropped inside the timing, as the reader drops its own.
    const double start = ThreadCpuSeconds();
    {
        rapidjson::Document root;
        root.Parse(reply.c_str(), reply.size());
        if (root.HasParseError() || !root.IsObject() || !root.HasMember("Makers") || root["Makers"].Size() == 0)
            std::exit(1);
    }
    return ThreadCpuSeconds() - start;
}

}  // namespace

int main(int argc, char** argv) {
    if (AskedForHelp(argc, argv, "usage: dovaro-maker-list-bench [ROUNDS]\nreading a maker reply of 1,000 makers and making the maker list rows against a RapidJSON\nparse of the same reply (ROUNDS: 7)\n")) return 0;
    constexpr double kGoal = 10;
    const int32 rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string text = MakerReply(1000);
    const PMString reply(text);
    std::vector<double> readTimes, parseTimes, rowTimes;
    int32 rows = 0;
    for (int32 r = 0; r < rounds; ++r) {
        double read = 0, parse = 0, rowsPart = 0, part = 0;
        for (int32 i = 0; i < 20; ++i) {
            parse += PlainParse(text);
            read += ReadAndMakeRows(reply, rows, part);
            rowsPart += part;
        }
        parseTimes.push_back(parse / 20);
        readTimes.push_back(read / 20);
        rowTimes.push_back(rowsPart / 20);
    }
    const double ratio = Median(readTimes) / Median(parseTimes);
    std::printf(
        "maker list of 1,000 makers (%zu bytes, %d rows): read and rows %.1f us (rows %.1f us); RapidJSON parse "
        "%.1f us\n",
        text.size(), rows, Median(readTimes) * 1e6, Median(rowTimes) * 1e6, Median(parseTimes) * 1e6);
    std::printf("%-52s %6.2fx  (goal: within %.0fx) %s\n", "maker list read and rows / RapidJSON parse", ratio, kGoal,
                ratio <= kGoal ? "met" : "NOT MET");
    return 0;
}
