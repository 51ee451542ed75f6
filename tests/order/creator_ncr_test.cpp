// The creator's NCR form: the summary of the chosen sheets, the sheets
// rebuilt from a stored description, and what a confirmed NCR dialog or a
// dropped form writes into the description (its texts read by position).
#include <gtest/gtest.h>

#include "CreatorChoiceRecords.h"
#include "CreatorPrintSession.h"
#include "HostRecorder.h"
#include "IDovaroNCRDialogRunUtils.h"
#include "PlugIn.h"
#include "TestTexts.h"

using ScriptedNCRUtil = FakeRunDialogUtils<IDovaroNCRDialogRunUtils, NCRPaperInfo>;
// Binds the scripted utility to its own implementation ID. Each fake needs a distinct ID, because
// a fixture picks its NCR dialog by naming that ID.
CREATE_PMINTERFACE(ScriptedNCRUtil, ImplementationID(0xEC6A1));
using UnshownNCRUtil = UnshownDialogUtil<IDovaroNCRDialogRunUtils, NCRPaperInfo>;
// This ID must match the string that CreatorNCRUnshownTest::NCRUtilImpl returns; change both
// together, or that fixture no longer gets this fake.
CREATE_PMINTERFACE(UnshownNCRUtil, ImplementationID(0xEC6A4));

namespace {

// The description's texts by their place, counted from 1.
const PMString& Text(const DovaroMetaData& d, int n) { return d.*kDovaroMetaDataTexts[n - 1].second; }

// Puts a sheet into the product's map under its own name, with fixed colour, weight and printing
// texts that the expected summaries below rely on. A second call with the same name replaces the
// earlier sheet, so a pointer returned for that one must not be used afterwards. Use and the code
// fields keep their defaults.
NCRPaperQX* AddSheet(ProductItemQX& product, const char* name, const char* paper) {
    auto sheet = std::make_unique<NCRPaperQX>();
    sheet->Sheet = name;
    sheet->Paper = paper;
    sheet->PaperColor = "White";
    sheet->PaperWeight = "60";
    sheet->PrintingColors = "1 colour";
    sheet->PrintingSpot = "Black";
    // Taken before the move, since the local pointer is null afterwards. The map holds the sheet;
    // the caller only borrows it.
    NCRPaperQX* kept = sheet.get();
    product.NCRSheets[PMString(name)] = std::move(sheet);
    return kept;
}

TEST(CreatorNCRSummary, ListsPresentSheetsUpperFirstThenTheAnswer) {
    ProductItemQX product;
    // Lower goes in before Upper, so the expected order can come neither from insertion nor from
    // sorting the names.
    AddSheet(product, "Lower", "Bond")->Use = "N";  // listed whatever its use
    AddSheet(product, "Upper", "Art");
    // The name is present but has no sheet behind it. The summary must skip it without
    // dereferencing it, so no middle line is expected below.
    product.NCRSheets[PMString("Middle1")] = nullptr;
    const PMString differ = Translated("0xeC400kNCRPaperDifferOptionCheckStaticKey");
    const PMString same = Translated("0xeC400kNCRPaperSampeOptionCheckStaticKey");
    // If both keys gave the same text, the checks below could not tell one answer from the other.
    EXPECT_NE(differ, same);
    // Each sheet takes two lines ending in CR LF: label, paper, colour and weight, then an
    // indented line with the printing colours and spot. The answer follows the last line break and
    // has none of its own.
    const PMString sheets = Translated("0xeC400kUpperPaperTextKey") + ": Art White 60\r\n" +
                            "           1 colour Black\r\n" + Translated("0xeC400kLowerPaperTextKey") +
                            ": Bond White 60\r\n" + "           1 colour Black\r\n";
    // The answer is matched in any case: "y" here and "Y" below both give the differ text. "N" and
    // an empty answer give the other one.
    EXPECT_EQ(NCRSummaryText(&product, "y"), sheets + differ);
    EXPECT_EQ(NCRSummaryText(&product, "N"), sheets + same);
    // The text is already translated, so it must not be marked for another lookup as a string key.
    EXPECT_FALSE(NCRSummaryText(&product, "Y").IsTranslatable());

    // An empty map or no product: the answer alone. Empty texts keep their spaces.
    ProductItemQX empty;
    EXPECT_EQ(NCRSummaryText(&empty, "Y"), differ);
    EXPECT_EQ(NCRSummaryText(nullptr, ""), same);
    // The digit of the name moves behind the translated middle label: "Middle2" becomes the label
    // followed by "2".
    NCRPaperQX* middle = AddSheet(empty, "Middle2", "");
    // With paper, colour and weight blank, three spaces remain after the colon: one belonging to
    // the colon and two separators. The second line likewise keeps the space after "1 colour".
    middle->PaperColor = middle->PaperWeight = middle->PrintingSpot = "";
    EXPECT_EQ(NCRSummaryText(&empty, "N"),
              Translated("0xeC400kMiddlePaperTextKey") + "2:   \r\n           1 colour \r\n" + same);
}

TEST(CreatorNCRRecords, StoredSheetsComeBackAndTheFirstOfARepeatedNameStays) {
    DovaroMetaData d;
    // Two entries share the name Upper; they differ only in paper, which shows which of them was
    // kept.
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
    // Must hold before the lookups below, which throw on a missing name.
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
    // The page count 4 becomes text 29, text 36 is set to "Y" to mark the form as present, and the
    // answer's "N" goes to text 37.
    ApplyNCRAnswer(d, answer);
    EXPECT_EQ(Text(d, 29), PMString("4"));
    EXPECT_EQ(Text(d, 35), PMString("1"));  // never written by the creator
    EXPECT_EQ(Text(d, 36), PMString("Y"));
    EXPECT_EQ(Text(d, 37), PMString("N"));

    // Without sheets nothing is dropped; with sheets the form goes entirely.
    ProductItemQX product;
    // The description now lists two sheets while the product has none. The product's map decides,
    // so the drop returns false and leaves the mark in text 36.
    d.NCRPaperList.resize(2);
    EXPECT_FALSE(DropNCRSheets(product, d));
    EXPECT_EQ(Text(d, 36), PMString("Y"));
    AddSheet(product, "Upper", "Art");
    EXPECT_TRUE(DropNCRSheets(product, d));
    EXPECT_TRUE(product.NCRSheets.empty());
    EXPECT_EQ(Text(d, 29), PMString("1"));
    EXPECT_EQ(Text(d, 35), PMString("1"));
    // After a drop, texts 29, 36 and 37 no longer carry anything from the answer; "1" and "1=N"
    // are also what a description holds when no NCR dialog was confirmed.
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
    // The whole code must match: one extra digit after the right prefix is not the form.
    product.ProductCode = "G201020";
    EXPECT_FALSE(IsNCRProduct(&product));
}

using CreatorNCRTest = CreatorPrintSession;

// The NCR dialog's OK fills the product's sheets; the test's answer does too.
bool ChooseTwoSheets(NCRPaperInfo& info) {
    // The sheets go straight into the current product, while the option and page count travel back
    // through info. CurrentProduct must therefore be set, which holds while the creator is open.
    AddSheet(*TheGlobalOrder().CurrentProduct, "Upper", "NCR 상지");
    AddSheet(*TheGlobalOrder().CurrentProduct, "Lower", "NCR 하지");
    info.DifferOption = "Y";
    info.PageCount = 4;
    return true;
}

TEST_F(CreatorNCRTest, AConfirmedRunShowsTheSheetsAndMarksTheFormACancelledOneChangesNothing) {
    DovaroMetaData confirmed;
    ASSERT_TRUE(Open(
        NewProduct(),
        [](DialogScript& d) {
            d.Pick(kCreatorCategory1WidgetID, 2);  // Forms: the NCR form
            ASSERT_TRUE(IsNCRProduct(Current()));
            EXPECT_TRUE(d.IsVisible(kCreatorNCRButtonWidgetID));
            EXPECT_FALSE(d.IsVisible(kCreatorPaperWidgetID));
            // Must be in place before the press, which runs the dialog.
            ScriptedPrintDialogs::NCR() = ChooseTwoSheets;
            d.Press(kCreatorNCRButtonWidgetID);
            ASSERT_EQ(ScriptedPrintDialogs::NCRGiven().size(), 1u);
            // Restore is 0 while the product has no sheets and 1 on the second run, when there are
            // sheets to start from.
            EXPECT_EQ(ScriptedPrintDialogs::NCRGiven()[0].Restore, 0);
            EXPECT_EQ(ScriptedPrintDialogs::NCRGiven()[0].PrintingType, PMString("Offset"));
            const std::string summary = NCRSummaryText(Current(), "Y").GetUTF8String();
            EXPECT_EQ(Text(d, kCreatorNCRSummaryWidgetID), summary);
            EXPECT_NE(summary.find(": NCR 하지 White 60\r\n"), std::string::npos);
            // Read before Confirm, so these checks show that the NCR dialog's OK already writes
            // the texts.
            const DovaroMetaData held = Held(d);
            EXPECT_EQ(TextAt(held, 29), PMString("4"));
            EXPECT_EQ(TextAt(held, 35), PMString("1"));
            EXPECT_EQ(TextAt(held, 36), PMString("Y"));
            EXPECT_EQ(TextAt(held, 37), PMString("Y"));

            // The next run starts from the sheets; cancelling it keeps everything.
            ScriptedPrintDialogs::NCR() = [](NCRPaperInfo& info) {
                // Changed although the run is cancelled: text 29 must stay "4", which proves that
                // the edited info is discarded.
                info.PageCount = 9;
                return false;
            };
            d.Press(kCreatorNCRButtonWidgetID);
            ASSERT_EQ(ScriptedPrintDialogs::NCRGiven().size(), 2u);
            EXPECT_EQ(ScriptedPrintDialogs::NCRGiven()[1].Restore, 1);
            EXPECT_EQ(Text(d, kCreatorNCRSummaryWidgetID), summary);
            EXPECT_EQ(TextAt(Held(d), 29), PMString("4"));
            Confirm(d);
        },
        &confirmed));
    EXPECT_EQ(TextAt(confirmed, 36), PMString("Y"));
    EXPECT_EQ(TextAt(confirmed, 37), PMString("Y"));
    EXPECT_EQ(Current()->NCRSheets.size(), 2u);
}

TEST_F(CreatorNCRTest, ModifyModeBringsTheSheetsBackAndANewPrintingTypeDropsTheWholeForm) {
    DovaroMetaData stored = NewProduct();
    stored.IsModifyMode = kTrue;
    stored.Category1 = "Forms";
    stored.Category2 = "NCR forms";
    stored.Category3 = "NCR form";
    stored.ProductCode = "G20102";
    stored.PrintingType = "Offset";
    // Three stored entries with Upper repeated give two sheets in the product.
    for (const char* name : {"Upper", "Lower", "Upper"}) {
        NCRPaperMetaData sheet;
        sheet.Use = "Y";
        sheet.Sheet = name;
        sheet.Paper = "NCR 상지";
        stored.NCRPaperList.push_back(sheet);
    }
    // The field names do not match their use: this one carries the mark that the form is present,
    // and NCRSummary carries the Y or N answer from which the summary is rebuilt.
    stored.NCRPaperDifferOption = "Y";  // text 36
    stored.NCRSummary = "N";            // text 37
    stored.DocumentPageNum = "2";
    DovaroMetaData confirmed;
    ASSERT_TRUE(Open(
        stored,
        [](DialogScript& d) {
            ASSERT_TRUE(Current());
            EXPECT_EQ(Current()->NCRSheets.size(), 2u);
            EXPECT_EQ(Text(d, kCreatorNCRSummaryWidgetID), NCRSummaryText(Current(), "N").GetUTF8String());
            // Picking a printing type empties the summary and the product's sheets at once, before
            // anything is confirmed.
            d.Pick(kCreatorPrintingTypeWidgetID, 0);
            EXPECT_EQ(Text(d, kCreatorNCRSummaryWidgetID), "");
            EXPECT_TRUE(Current()->NCRSheets.empty());
            Confirm(d);
        },
        &confirmed));
    // Opening the product again must not bring the dropped sheets back.
    EXPECT_EQ(TextAt(confirmed, 29), PMString("1"));
    EXPECT_EQ(TextAt(confirmed, 36), PMString("1=N"));
    EXPECT_EQ(TextAt(confirmed, 37), PMString(""));
    EXPECT_TRUE(confirmed.NCRPaperList.empty());
}

class CreatorNCRUnshownTest : public CreatorPrintSession {
protected:
    // Swaps in the utility whose dialog cannot be shown; the rest of the session is as in the
    // other tests.
    const char* NCRUtilImpl() const override { return "0xEC6A4"; }
};

// Nothing was confirmed, so the description stays no NCR form.
TEST_F(CreatorNCRUnshownTest, ADialogThatCannotBeShownChangesNothing) {
    // False because the script ends in Cancel; the held texts are therefore read inside the
    // script.
    EXPECT_FALSE(Open(NewProduct(), [](DialogScript& d) {
        d.Pick(kCreatorCategory1WidgetID, 2);
        d.Press(kCreatorNCRButtonWidgetID);
        EXPECT_EQ(Text(d, kCreatorNCRSummaryWidgetID), "");
        const DovaroMetaData held = Held(d);
        EXPECT_EQ(TextAt(held, 29), PMString("1"));
        EXPECT_EQ(TextAt(held, 36), PMString("1=N"));
        d.Cancel();
    }));
}

}  // namespace
