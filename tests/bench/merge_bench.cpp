// The base stand-in's merge into one PDF: merging 1,000 records into a
// one-page badge template (three text frames and a QR code) against
// rendering the same 1,000 pages already merged, in interleaved rounds
// compared by their medians; and the peak memory of merging 10,000 records
// against 100, each merge in a process of its own.
//
//   dovaro-merge-bench [ROUNDS]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "DataMerge.h"
#include "DocRender.h"
#include "StoryEdit.h"

namespace {

using namespace hostdoc;

UID AddFrame(Document& doc, UID spreadLayer, ItemKind kind, const PMRect& bounds, const char* column,
             const char* type) {
    const UID uid = doc.NewUID();
    PageItem& item = doc.items[uid];
    item.uid = uid;
    item.kind = kind;
    item.bounds = bounds;
    item.parent = spreadLayer;
    item.labels = {{"DovaroLabel_Name", std::string("Label-") + column},
                   {"DovaroLabel_Tag", ""},
                   {"DovaroLabel_Db", column},
                   {"DovaroLabel_Type", type},
                   {"DovaroLabel", "true"}};
    if (kind == ItemKind::kTextFrame) {
        item.textFrame = doc.NewUID();
        item.story = doc.NewUID();
        MakeStory(doc, item.story).frames.push_back(uid);
        InsertText(doc, item.story, 0, u"placeholder");
        ApplyAttrs(doc, item.story, 0, 12, [](CharAttrs& a) { a.size = 14; });
    }
    doc.spreadLayers[spreadLayer].items.push_back(uid);
    return uid;
}

// A 252 x 144 pt badge: name, company and title frames and a QR code.
Document Template() {
    Document doc;
    doc.name = "badge";
    const UID pagesLayer = doc.NewUID(), content = doc.NewUID();
    for (UID l : {pagesLayer, content}) {
        doc.layerData[l].uid = l;
        doc.layers.push_back(l);
    }
    doc.activeLayer = content;
    const UID spread = doc.NewUID(), page = doc.NewUID();
    doc.spreads.push_back(spread);
    doc.spreadData[spread].uid = spread;
    doc.spreadData[spread].pages.push_back(page);
    doc.pages[page].uid = page;
    doc.pages[page].spread = spread;
    doc.pages[page].bounds = PMRect(0, 0, 252, 144);
    UID sl[2];
    for (int i = 0; i < 2; ++i) {
        sl[i] = doc.NewUID();
        SpreadLayer& s = doc.spreadLayers[sl[i]];
        s.uid = sl[i];
        s.spread = spread;
        s.layer = i == 0 ? pagesLayer : content;
        s.pagesLayer = i == 0;
        doc.spreadData[spread].spreadLayers.push_back(sl[i]);
    }
    AddFrame(doc, sl[1], ItemKind::kTextFrame, PMRect(12, 12, 170, 40), "Name", "text");
    AddFrame(doc, sl[1], ItemKind::kTextFrame, PMRect(12, 50, 170, 74), "Company", "text");
    AddFrame(doc, sl[1], ItemKind::kTextFrame, PMRect(12, 84, 170, 108), "Title", "text");
    AddFrame(doc, sl[1], ItemKind::kGraphicFrame, PMRect(176, 56, 244, 124), "QR", "qrcode");
    return doc;
}

std::vector<BaseMerge::Record> Records(int count) {
    std::vector<BaseMerge::Record> records;
    records.reserve(size_t(count));
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        records.push_back({{"Name", "김민수 " + n},
                           {"Company", "Dovaro Printing " + n},
                           {"Title", "Designer"},
                           {"QR", "https://dovaro.example/badge/" + n}});
    }
    return records;
}

BaseMerge::Records Source(const std::vector<BaseMerge::Record>& records) {
    BaseMerge::Records source;
    source.count = records.size();
    source.get = [&records](size_t i, BaseMerge::Record& record, int32& number) {
        number = int32(i) + 1;
        record = records[i];
        return true;
    };
    return source;
}

BaseMerge::Settings Settings() {
    BaseMerge::Settings settings;
    settings.labelPrefix = "Label-";
    return settings;
}

void Check(ErrorCode result, const std::string& error) {
    if (result == kSuccess) return;
    std::fprintf(stderr, "merge bench: %s\n", error.c_str());
    std::exit(2);
}

// The peak resident memory (KiB) of a process that merges count records
// into one PDF.
long MergePeakKiB(const Document& doc, int count, const std::string& pdf) {
    const pid_t child = fork();
    if (child == 0) {
        const std::vector<BaseMerge::Record> records = Records(count);
        BaseMerge::Report report;
        std::string error;
        const ErrorCode result = BaseMerge::MergeToPDF(doc, 1, Source(records), pdf, Settings(), report, &error);
        if (result != kSuccess) std::fprintf(stderr, "merge bench: %s\n", error.c_str());
        _exit(result == kSuccess ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "merge bench: the merge of %d records failed\n", count);
        std::exit(2);
    }
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    char pattern[] = "/tmp/dovaro-merge-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) return 2;
    const std::string folder = std::string(made) + "/";
    const std::string pdf = folder + "merged.pdf";

    const Document doc = Template();
    const std::vector<BaseMerge::Record> records = Records(1000);
    // The same 1,000 pages merged beforehand: the template's copies.
    Document merged = doc;
    BaseMerge::Report report;
    std::string error;
    Check(BaseMerge::MergeIntoDocument(merged, 1, Source(records), Settings(), report, &error), error);
    RenderOptions copies;
    for (int32 i = 1; i <= 1000; ++i)
        copies.pages.push_back(i);

    std::vector<double> merge, render;
    for (int r = 0; r < rounds; ++r) {
        auto start = std::chrono::steady_clock::now();
        BaseMerge::Report round;
        Check(BaseMerge::MergeToPDF(doc, 1, Source(records), pdf, Settings(), round, &error), error);
        merge.push_back(Seconds(std::chrono::steady_clock::now() - start));
        start = std::chrono::steady_clock::now();
        Check(RenderPDF(merged, pdf, copies, &error), error);
        render.push_back(Seconds(std::chrono::steady_clock::now() - start));
    }
    const double ratio = Median(merge) / Median(render);
    std::printf("merge of 1,000 records into one PDF: %.3f s; rendering the merged pages: %.3f s\n", Median(merge),
                Median(render));
    std::printf("%-52s %6.2fx  (goal: within 1.5x) %s\n", "merge against rendering merged pages", ratio,
                ratio <= 1.5 ? "met" : "NOT MET");

    const long small = MergePeakKiB(doc, 100, pdf), large = MergePeakKiB(doc, 10000, pdf);
    const double difference = double(large - small) / 1024;
    std::printf("peak memory: 100 records %.1f MB, 10,000 records %.1f MB\n", small / 1024.0, large / 1024.0);
    std::printf("%-52s %6.1f MB (goal: within 100 MB) %s\n", "merge of 10,000 records against 100", difference,
                difference <= 100 ? "met" : "NOT MET");
    std::remove(pdf.c_str());
    rmdir(folder.c_str());
    return 0;
}
