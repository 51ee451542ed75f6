// The creator's printing and paper pop-ups: which entries they list, what
// they choose and what they write into the order description.
#include <gtest/gtest.h>

#include "CreatorChoiceRecords.h"

namespace {

TEST(CreatorPrintingLists, MapsListAndFindTheirItemsInKeyOrderSkippingEmptyOnes) {
    std::map<PMString, std::unique_ptr<ProductPaperItem>> papers;
    papers[PMString("0")] = nullptr;
    for (const char* key : {"2", "1", "3"}) {
        auto p = std::make_unique<ProductPaperItem>();
        p->Name = key == std::string("3") ? "art" : "Art";
        p->Code = key;
        papers[PMString(key)] = std::move(p);
    }
    papers[PMString("2")]->Name = "Bond";
    EXPECT_EQ(MapItemNames(papers), K2Vector<PMString>({"Art", "Bond", "art"}));
    EXPECT_EQ(FirstMapItem(papers)->Code, PMString("1"));
    EXPECT_EQ(FindMapItemByName(papers, "ART")->Code, PMString("1"));
    EXPECT_EQ(FindLastMapItemByName(papers, "ART")->Code, PMString("3"));
    EXPECT_EQ(FindMapItemByName(papers, "N/A"), nullptr);
    papers.clear();
    EXPECT_EQ(FirstMapItem(papers), nullptr);
}

}  // namespace
