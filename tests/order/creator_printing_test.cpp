// The creator's printing and paper pop-ups: which entries they list, what
// they choose and what they write into the order description.
#include <gtest/gtest.h>

#include "CreatorChoiceRecords.h"
#include "CreatorPrintSession.h"

namespace {

TEST(CreatorPrintingLists, MapsListAndFindTheirItemsInKeyOrderSkippingEmptyOnes) {
    std::map<PMString, std::unique_ptr<ProductPaperItem>> papers;
    // The empty entry has the lowest key, so FirstMapItem has to step over it to reach key 1.
    papers[PMString("0")] = nullptr;
    // The keys go in out of order on purpose; the names below come back in key order 1, 2, 3.
    for (const char* key : {"2", "1", "3"}) {
        auto p = std::make_unique<ProductPaperItem>();
        p->Name = key == std::string("3") ? "art" : "Art";
        p->Code = key;
        papers[PMString(key)] = std::move(p);
    }
    // Now only keys 1 and 3 match "ART" when case is ignored. The forward search therefore stops
    // at 1 and the backward one at 3, which tells the two functions apart.
    papers[PMString("2")]->Name = "Bond";
    EXPECT_EQ(MapItemNames(papers), K2Vector<PMString>({"Art", "Bond", "art"}));
    EXPECT_EQ(FirstMapItem(papers)->Code, PMString("1"));
    EXPECT_EQ(FindMapItemByName(papers, "ART")->Code, PMString("1"));
    EXPECT_EQ(FindLastMapItemByName(papers, "ART")->Code, PMString("3"));
    EXPECT_EQ(FindMapItemByName(papers, "N/A"), nullptr);
    papers.clear();
    EXPECT_EQ(FirstMapItem(papers), nullptr);
}

using Entries_ = std::vector<std::string>;

class CreatorPrintingTest : public CreatorPrintSession {
protected:
    // The item belongs to the current product, so a test can edit it in place and have the next
    // pop-up refill read the change. The result is null when no type has the name.
    static ProductPrintingTypeItem* Type(const char* name) { return FindMapItemByName(Current()->PrintingTypes, name); }
};

// Two chains are filled from the top down: printing type, colours and spot, then paper, paper
// colour and weight. Each refill chooses its first entry.
TEST_F(CreatorPrintingTest, ANewProductFillsTheCascadeAndEachChangeRefillsWhatIsBelowIt) {
    ASSERT_TRUE(Open(NewProduct(), [](DialogScript& d) {
        EXPECT_EQ(Entries(d, kCreatorPrintingTypeWidgetID), Entries_({"Offset", "Digital"}));
        EXPECT_EQ(Entries(d, kCreatorPrintingColorsWidgetID), Entries_({"Single-sided 4 colours", "양면 8 colours"}));
        EXPECT_EQ(Entries(d, kCreatorPrintingSpotWidgetID), Entries_({"None", "Gold"}));
        EXPECT_EQ(Entries(d, kCreatorPaperWidgetID), Entries_({"Art", "Snow"}));
        EXPECT_EQ(Entries(d, kCreatorPaperColorWidgetID), Entries_({"White", "Ivory"}));
        EXPECT_EQ(Entries(d, kCreatorPaperWeightWidgetID), Entries_({"200"}));
        EXPECT_EQ(d.Selected(kCreatorPaperWeightWidgetID), 0);
        DovaroMetaData held = Held(d);
        EXPECT_EQ(held.PrintingTypeCode, PMString("P1"));
        EXPECT_EQ(held.PrintingColorsCode, PMString("C4"));
        EXPECT_EQ(held.PrintingSpot, PMString("None"));
        EXPECT_EQ(held.PaperCode, PMString("ART"));
        EXPECT_EQ(held.PaperColorCode, PMString("W"));
        EXPECT_EQ(held.PaperWeight, PMString("200"));

        d.Pick(kCreatorPrintingSpotWidgetID, 1);
        EXPECT_EQ(Held(d).PrintingSpotCode, PMString("SG"));
        d.Pick(kCreatorPaperWidgetID, 1);
        // Snow comes in White only and has its own weights, so one pick refills both lists below
        // it and moves the held weight from 200 to 250, the first of the new ones.
        EXPECT_EQ(Entries(d, kCreatorPaperColorWidgetID), Entries_({"White"}));
        EXPECT_EQ(Entries(d, kCreatorPaperWeightWidgetID), Entries_({"250", "300"}));
        EXPECT_EQ(Held(d).PaperCode, PMString("ART"));  // the paper's code is the apply step's
        EXPECT_EQ(Held(d).PaperWeight, PMString("250"));
        d.Pick(kCreatorPaperWidgetID, 0);
        d.Pick(kCreatorPaperColorWidgetID, 1);
        EXPECT_EQ(Entries(d, kCreatorPaperWeightWidgetID), Entries_({"200", "250"}));
        held = Held(d);
        EXPECT_EQ(held.PaperColorCode, PMString("W"));  // as the first fill left it
        EXPECT_EQ(held.PaperWeight, PMString("200"));
        // A weight the colour no longer offers is not taken.
        FindMapItemByName(Current()->PaperItems, "Art")->Colors.rbegin()->second->Weights = {"200"};
        // The pop-up still lists 200 and 250, as it was filled before the edit. Entry 1 is
        // therefore 250, which is looked up among the colour's present weights, not found there,
        // and so not written.
        d.Pick(kCreatorPaperWeightWidgetID, 1);
        EXPECT_EQ(Held(d).PaperWeight, PMString("200"));

        // A printing type without colours empties the colours and leaves the spots.
        Type("Digital")->Colors.clear();
        d.Pick(kCreatorPrintingTypeWidgetID, 1);
        EXPECT_TRUE(Entries(d, kCreatorPrintingColorsWidgetID).empty());
        EXPECT_EQ(Entries(d, kCreatorPrintingSpotWidgetID), Entries_({"None", "Gold"}));
        // Emptying the list does not clear the description: the colours code chosen before stays
        // as it was.
        EXPECT_EQ(Held(d).PrintingColorsCode, PMString("C4"));
        // Colours without spots offer "N/A" alone and clear the spot.
        FindMapItemByName(Type("Offset")->Colors, "양면 8 colours")->Spots.clear();
        // The two-sided colours lost their spots in the product just above, but a pop-up shows
        // that only after a refill. Going back to Offset and then to entry 1 brings it about.
        d.Pick(kCreatorPrintingTypeWidgetID, 0);
        d.Pick(kCreatorPrintingColorsWidgetID, 1);
        EXPECT_EQ(Entries(d, kCreatorPrintingSpotWidgetID), Entries_({"N/A"}));
        EXPECT_EQ(d.Selected(kCreatorPrintingSpotWidgetID), 0);
        held = Held(d);
        EXPECT_TRUE(held.PrintingSpot.IsEmpty());
        EXPECT_TRUE(held.PrintingSpotCode.IsEmpty());
        Confirm(d);
    }));
}

TEST_F(CreatorPrintingTest, ModifyModeSelectsTheStoredNamesInAnyCase) {
    DovaroMetaData stored = NewProduct();
    stored.IsModifyMode = kTrue;
    stored.Category1 = "명함";
    stored.Category2 = "Business cards";
    stored.Category3 = "Standard business card";
    stored.ProductCode = "BC01";
    stored.PrintingType = "digital";
    stored.PrintingColors = "SINGLE-SIDED 4 colours";
    stored.PrintingSpot = "";
    ASSERT_TRUE(Open(stored, [](DialogScript& d) {
        EXPECT_EQ(Entries(d, kCreatorPrintingTypeWidgetID), Entries_({"Offset", "Digital"}));
        // Stored as "digital", found as Digital at entry 1. The lists keep the product's own
        // spelling and the stored text only serves to find the entry.
        EXPECT_EQ(d.Selected(kCreatorPrintingTypeWidgetID), 1);
        EXPECT_EQ(d.Selected(kCreatorPrintingColorsWidgetID), 0);
        EXPECT_EQ(Entries(d, kCreatorPrintingSpotWidgetID), Entries_({"N/A"}));
        // No stored paper: the paper lists stay empty.
        EXPECT_TRUE(Entries(d, kCreatorPaperWidgetID).empty());
        EXPECT_TRUE(Entries(d, kCreatorPaperColorWidgetID).empty());
        Confirm(d);
    }));
    // The second opening adds a paper, in lower case, to the same description, so the paper lists
    // that were empty before are now filled and chosen by name.
    stored.Paper = "art";
    stored.PaperColor = "ivory";
    stored.PaperWeight = "250";
    ASSERT_TRUE(Open(stored, [](DialogScript& d) {
        EXPECT_EQ(d.Selected(kCreatorPaperWidgetID), 0);
        EXPECT_EQ(Entries(d, kCreatorPaperColorWidgetID), Entries_({"White", "Ivory"}));
        EXPECT_EQ(d.Selected(kCreatorPaperColorWidgetID), 1);
        // The weights belong to the chosen paper colour: Ivory offers 200 and 250, so the stored
        // 250 is entry 1.
        EXPECT_EQ(d.Selected(kCreatorPaperWeightWidgetID), 1);
        const DovaroMetaData held = Held(d);
        // The test stores names only, and the codes are taken from the items those names match.
        // That holds for the paper colour as well: ivory gives I, whereas a pick by the user in
        // the new product above left W standing.
        EXPECT_EQ(held.PrintingTypeCode, PMString("P2"));
        EXPECT_EQ(held.PrintingColorsCode, PMString("C4"));
        EXPECT_EQ(held.PaperCode, PMString("ART"));
        EXPECT_EQ(held.PaperColorCode, PMString("I"));
        Confirm(d);
    }));
}

}  // namespace
