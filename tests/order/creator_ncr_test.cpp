// The creator's NCR form: the summary of the chosen sheets, the sheets
// rebuilt from a stored description, and what a confirmed NCR dialog or a
// dropped form writes into the description (its texts read by position).
#include <gtest/gtest.h>

#include "CreatorChoiceRecords.h"
#include "CreatorPrintSession.h"
#include "HostRecorder.h"
#include "IDovaroNCRDialogRunUtils.h"
#include "PlugIn.h"

using ScriptedNCRUtil = ScriptedRunUtil<IDovaroNCRDialogRunUtils, NCRPaperInfo, &ScriptedPrintDialogs::NCR,
                                        &ScriptedPrintDialogs::NCRGiven>;
CREATE_PMINTERFACE(ScriptedNCRUtil, ImplementationID(0xEC6A1));

namespace {

PMString Translation(const char* key) {
    PMString text(key);
    text.Translate();
    return text;
}

// The description's texts by their place, counted from 1.
const PMString& Text(const DovaroMetaData& d, int n) { return d.*kDovaroMetaDataTexts[n - 1].second; }

NCRPaperQX* AddSheet(ProductItemQX& product, const char* name, const char* paper) {
    auto sheet = std::make_unique<NCRPaperQX>();
    sheet->Sheet = name;
    sheet->Paper = paper;
    sheet->PaperColor = "White";
    sheet->PaperWeight = "60";
    sheet->PrintingColors = "1 colour";
    sheet->PrintingSpot = "Black";
    NCRPaperQX* kept = sheet.get();
    product.NCRSheets[PMString(name)] = std::move(sheet);
    return kept;
}

TEST(CreatorNCRSummary, ListsPresentSheetsUpperFirstThenTheAnswer) {
    ProductItemQX product;
    AddSheet(product, "Lower", "Bond")->Use = "N";  // listed whatever its use
    AddSheet(product, "Upper", "Art");
    product.NCRSheets[PMString("Middle1")] = nullptr;
    const PMString differ = Translation("0xeC400kNCRPaperDifferOptionCheckStaticKey");
    const PMString same = Translation("0xeC400kNCRPaperSampeOptionCheckStaticKey");
    EXPECT_NE(differ, same);
    const PMString sheets = Translation("0xeC400kUpperPaperTextKey") + ": Art White 60\r\n" +
                            "           1 colour Black\r\n" + Translation("0xeC400kLowerPaperTextKey") +
                            ": Bond White 60\r\n" + "           1 colour Black\r\n";
    EXPECT_EQ(NCRSummaryText(&product, "y"), sheets + differ);
    EXPECT_EQ(NCRSummaryText(&product, "N"), sheets + same);
    EXPECT_FALSE(NCRSummaryText(&product, "Y").IsTranslatable());

    // An empty map or no product: the answer alone. Empty texts keep their spaces.
    ProductItemQX empty;
    EXPECT_EQ(NCRSummaryText(&empty, "Y"), differ);
    EXPECT_EQ(NCRSummaryText(nullptr, ""), same);
    NCRPaperQX* middle = AddSheet(empty, "Middle2", "");
    middle->PaperColor = middle->PaperWeight = middle->PrintingSpot = "";
    EXPECT_EQ(NCRSummaryText(&empty, "N"),
              Translation("0xeC400kMiddlePaperTextKey") + "2:   \r\n           1 colour \r\n" + same);
}

TEST(CreatorNCRRecords, StoredSheetsComeBackAndTheFirstOfARepeatedNameStays) {
    DovaroMetaData d;
    for (const char* paper : {"Art", "Bond"}) {
        NCRPaperMetaData entry;
        entry.Use = "Y";
        entry.Sheet = "Upper";
        entry.Paper = paper;
        entry.PrintingSpotCode = "K";
        d.NCRPaperList.push_back(entry);
    }
    NCRPaperMetaData lower;
    lower.Sheet = "Lower";
    lower.PaperCode = "none";
    d.NCRPaperList.push_back(lower);
    ProductItemQX product;
    RestoreNCRSheetsFromDescription(d, product);
    ASSERT_EQ(product.NCRSheets.size(), 2u);
    const NCRPaperQX& upper = *product.NCRSheets.at(PMString("Upper"));
    EXPECT_EQ(upper.Paper, PMString("Art"));
    EXPECT_EQ(upper.Use, PMString("Y"));
    EXPECT_EQ(upper.PrintingSpotCode, PMString("K"));
    EXPECT_EQ(product.NCRSheets.at(PMString("Lower"))->PaperCode, PMString("none"));
}

TEST(CreatorNCRRecords, AConfirmedDialogAndADroppedFormWriteTextsTwentyNineThirtySixAndThirtySeven) {
    DovaroMetaData d;
    NCRPaperInfo answer;
    answer.PageCount = 4;
    answer.DifferOption = "N";
    ApplyNCRAnswer(d, answer);
    EXPECT_EQ(Text(d, 29), PMString("4"));
    EXPECT_EQ(Text(d, 35), PMString("1"));  // never written by the creator
    EXPECT_EQ(Text(d, 36), PMString("Y"));
    EXPECT_EQ(Text(d, 37), PMString("N"));

    // Without sheets nothing is dropped; with sheets the form goes entirely.
    ProductItemQX product;
    d.NCRPaperList.resize(2);
    EXPECT_FALSE(DropNCRSheets(product, d));
    EXPECT_EQ(Text(d, 36), PMString("Y"));
    AddSheet(product, "Upper", "Art");
    EXPECT_TRUE(DropNCRSheets(product, d));
    EXPECT_TRUE(product.NCRSheets.empty());
    EXPECT_EQ(Text(d, 29), PMString("1"));
    EXPECT_EQ(Text(d, 35), PMString("1"));
    EXPECT_EQ(Text(d, 36), PMString("1=N"));
    EXPECT_EQ(Text(d, 37), PMString(""));
    EXPECT_TRUE(d.NCRPaperList.empty());
}

TEST(CreatorNCRRecords, OnlyTheNCRProductCodeInAnyCaseIsTheForm) {
    ProductItemQX product;
    EXPECT_FALSE(IsNCRProduct(nullptr));
    EXPECT_FALSE(IsNCRProduct(&product));
    product.ProductCode = "g20102";
    EXPECT_TRUE(IsNCRProduct(&product));
    product.ProductCode = "G201020";
    EXPECT_FALSE(IsNCRProduct(&product));
}

}  // namespace
