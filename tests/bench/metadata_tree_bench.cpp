// Building the order panel's metadata tree with every node expanded, for a
// document whose lists hold 1,000 entries against one with 100, in
// interleaved rounds compared by their medians. The tree should grow
// linearly: the goal is at most 12 times the cost for ten times the entries.
//
//   dovaro-metadata-tree-bench [ROUNDS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "DocumentMetaDataTree.h"

namespace {

typedef DocumentMetaDataLists::List List;

struct Lists {
    List cip4, postPress, order, shortURL, spot;
    DocumentMetaDataLists View() const {
        DocumentMetaDataLists v;
        v.CIP4 = &cip4;
        v.PostPress = &postPress;
        v.Order = &order;
        v.ShortURL = &shortURL;
        v.SpotColor = &spot;
        return v;
    }
};

std::string Numbered(const char* prefix, int32 n) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%05d", prefix, n);
    return text;
}

// entries entries spread over the five lists, the way a product document
// holds them: most of them post-press runs and CIP4 fields.
Lists MakeLists(int32 entries) {
    Lists l;
    for (int32 i = 0; i < entries; ++i) {
        const WideString value(Numbered("value ", i).c_str());
        switch (i % 5) {
            case 0:
                l.cip4[WideString(Numbered("kDoc_Field ", i).c_str())] = value;
                break;
            case 1:
            case 2:
                l.postPress[WideString(Numbered("", i).append("_kPostPress_Entry").c_str())] = value;
                break;
            case 3:
                l.shortURL[WideString(Numbered("", i).append("_kShortURL_Entry").c_str())] = value;
                break;
            default:
                l.spot[WideString(Numbered("Spot ", i).c_str())] = value;
                break;
        }
    }
    l.order[WideString("kOrder_Count")] = WideString("500");
    return l;
}

// Visits every node as the host would when every row is open.
int32 ExpandAll(MetaDataTreeModelCore& model, const PMString& key) {
    int32 nodes = 1;
    for (int32 i = 0, n = model.GetChildCount(key); i < n; ++i)
        nodes += ExpandAll(model, model.GetChildName(key, i));
    return nodes;
}

double BuildOnce(const Lists& lists, int32& nodes) {
    const auto start = std::chrono::steady_clock::now();
    MetaDataTreeModelCore model;
    model.BuildTree(MakeDocumentMetaDataTreeInfo(lists.View()).release());
    nodes = ExpandAll(model, model.GetRootName());
    return Seconds(std::chrono::steady_clock::now() - start);
}

}  // namespace

int main(int argc, char** argv) {
    if (AskedForHelp(argc, argv, "usage: dovaro-metadata-tree-bench [ROUNDS]\nthe order panel's metadata tree built with every node open, 1,000 entries against 100\n(ROUNDS: 7)\n")) return 0;
    const int32 rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const Lists small = MakeLists(100), large = MakeLists(1000);
    std::vector<double> smallTimes, largeTimes;
    int32 smallNodes = 0, largeNodes = 0;
    for (int32 r = 0; r < rounds; ++r) {
        // Many builds per round, so the small case is not lost in the clock.
        double s = 0, l = 0;
        for (int32 i = 0; i < 20; ++i)
            s += BuildOnce(small, smallNodes);
        for (int32 i = 0; i < 20; ++i)
            l += BuildOnce(large, largeNodes);
        smallTimes.push_back(s / 20);
        largeTimes.push_back(l / 20);
    }
    const double ratio = Median(largeTimes) / Median(smallTimes);
    std::printf(
        "metadata tree, every node expanded: 100 entries (%d nodes) %.1f us; 1,000 entries (%d nodes) %.1f us\n",
        smallNodes, Median(smallTimes) * 1e6, largeNodes, Median(largeTimes) * 1e6);
    std::printf("%-52s %6.2fx  (goal: within 12x) %s\n", "metadata tree of 1,000 entries against 100", ratio,
                ratio <= 12.0 ? "met" : "NOT MET");
    return 0;
}
