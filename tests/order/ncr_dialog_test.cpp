// The NCR dialog as the user drives it through its run utility: the fresh
// and the restoring fills of the five sheets, the lists below a changed
// choice, the OK that is refused while the upper or lower sheet has no
// paper, and the five sheet records, page count and different-papers answer
// an accepted OK stores.
#include "HostSwitches.h"
#include "NCRSession.h"
#include "NCRSheetChoices.h"
#include "PictureChecks.h"
#include "Translation.h"
#include "Widgets.h"

namespace {

typedef std::vector<std::string> Texts;

const NCRSheetDescriptor& SheetOf(const char* key) {
    for (const NCRSheetDescriptor& s : NCRSheetTable())
        if (std::string(s.key) == key) return s;
    return NCRSheetTable()[0];
}
const NCRSheetDescriptor& kUpper = SheetOf("Upper");
const NCRSheetDescriptor& kLower = SheetOf("Lower");
const NCRSheetDescriptor& kMiddle1 = SheetOf("Middle1");
const NCRSheetDescriptor& kMiddle2 = SheetOf("Middle2");
const NCRSheetDescriptor& kMiddle3 = SheetOf("Middle3");

const Texts kUpperPapers = {"No paper", "NCR 상지", "NCR 상지 Tint"};
const Texts kMiddlePapers = {"No paper", "NCR 중지", "NCR 중지 Plain"};
const Texts kOffsetColors = {"1 colour", "양면 2 colours", "Black", "BLACK"};

class NCRDialogTest : public NCRSession {};

// A fresh sheet record is unused and empty; a fresh dialog record restores
// nothing; a copy carries the reserved values too.
TEST_F(NCRDialogTest, RecordsStartEmptyAndCopyWhole) {
    const NCRPaperQX sheet;
    EXPECT_EQ("N", sheet.Use.GetUTF8String());
    EXPECT_TRUE(sheet.Sheet.IsEmpty() && sheet.Paper.IsEmpty() && sheet.PrintingSpotCode.IsEmpty());
    NCRPaperInfo info;
    EXPECT_EQ(0, info.Restore);
    EXPECT_EQ(0, info.PageCount);
    EXPECT_TRUE(info.PrintingType.IsEmpty() && info.DifferOption.IsEmpty() && info.Reserved.empty());
    info.Reserved = {7, 8};
    NCRPaperInfo copy(info), assigned;
    assigned = info;
    EXPECT_EQ((std::vector<int32>{7, 8}), copy.Reserved);
    EXPECT_EQ((std::vector<int32>{7, 8}), assigned.Reserved);
}

// Opening fresh: each sheet on its first paper with its first colour and
// weight, the middle sheets on no paper with "Not available", every sheet on
// the first printing colours and spot, the box off. OK at once stores five
// records, counts the two used sheets and answers "N".
TEST_F(NCRDialogTest, FreshFillAndImmediateOKStoresFiveSheets) {
    bool cancelled = true;
    const NCRPaperInfo result = RunNCR(
        Info(0),
        [](DialogScript& user) {
            EXPECT_EQ(kUpperPapers, Entries(user, kUpper.paper));
            EXPECT_EQ(1, user.Selected(kUpper.paper));
            EXPECT_EQ(Texts{"White"}, Entries(user, kUpper.paperColor));
            EXPECT_EQ(0, user.Selected(kUpper.paperColor));
            EXPECT_EQ((Texts{"55", "60"}), Entries(user, kUpper.weight));
            EXPECT_EQ(0, user.Selected(kUpper.weight));
            EXPECT_EQ((Texts{"No paper", "NCR 하지"}), Entries(user, kLower.paper));
            EXPECT_EQ(1, user.Selected(kLower.paper));
            for (const NCRSheetDescriptor* middle : {&kMiddle1, &kMiddle2, &kMiddle3}) {
                EXPECT_EQ(kMiddlePapers, Entries(user, middle->paper));
                EXPECT_EQ(0, user.Selected(middle->paper));
                EXPECT_EQ(Texts{"Not available"}, Entries(user, middle->paperColor));
                EXPECT_EQ(Texts{"Not available"}, Entries(user, middle->weight));
                EXPECT_EQ(0, user.Selected(middle->weight));
            }
            for (const NCRSheetDescriptor& sheet : NCRSheetTable()) {
                EXPECT_EQ(kOffsetColors, Entries(user, sheet.printingColors));
                EXPECT_EQ(0, user.Selected(sheet.printingColors));
                EXPECT_EQ((Texts{"None", "Gold"}), Entries(user, sheet.spot));
                EXPECT_EQ(0, user.Selected(sheet.spot));
            }
            EXPECT_FALSE(user.IsChecked(kNCRDifferOptionWidgetID));
            user.OK();
            EXPECT_FALSE(user.IsOpen());
        },
        &cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(2, result.PageCount);
    EXPECT_EQ("N", result.DifferOption.GetUTF8String());
    EXPECT_EQ("Offset", result.PrintingType.GetUTF8String());
    ASSERT_EQ(5u, Product().NCRSheets.size());
    EXPECT_EQ((Texts{"Y", "Upper", "NCR 상지", "NCRU", "White", "W", "55", "1 colour", "C1", "None", "N"}),
              Sheet("Upper"));
    EXPECT_EQ((Texts{"Y", "Lower", "NCR 하지", "NCRL", "White", "W", "57", "1 colour", "C1", "None", "N"}),
              Sheet("Lower"));
    for (const char* middle : {"Middle1", "Middle2", "Middle3"})
        EXPECT_EQ((Texts{"N", middle, "No paper", "none", "", "", "", "1 colour", "C1", "None", "N"}), Sheet(middle));
}

// The user's changes: each refills only the lists below it and keeps the
// strings of what it cannot replace; the page count adds one per used sheet
// and one more for a double-sided one; a middle sheet set back to no paper
// counts nothing, even double-sided, and keeps its earlier texts.
TEST_F(NCRDialogTest, ChangesRefillTheListsBelowAndOKCountsThePages) {
    const NCRPaperInfo result = RunNCR(
        Info(0),
        [](DialogScript& user) {
            user.Pick(kUpper.paper, 2);  // NCR 상지 Tint: Blue has no weights
            EXPECT_EQ((Texts{"Blue", "White"}), Entries(user, kUpper.paperColor));
            EXPECT_TRUE(Entries(user, kUpper.weight).empty());
            user.Pick(kUpper.paperColor, 1);
            EXPECT_EQ(Texts{"70"}, Entries(user, kUpper.weight));
            user.Pick(kUpper.printingColors, 1);  // double-sided
            EXPECT_EQ(Texts{"Silver"}, Entries(user, kUpper.spot));

            user.Pick(kMiddle1.paper, 1);
            EXPECT_EQ((Texts{"Yellow", "Pink"}), Entries(user, kMiddle1.paperColor));
            user.Pick(kMiddle1.paperColor, 1);
            EXPECT_EQ((Texts{"52", "60"}), Entries(user, kMiddle1.weight));
            user.Pick(kMiddle1.weight, 1);
            user.Pick(kMiddle1.printingColors, 2);  // Black: no spots
            EXPECT_EQ(Texts{"N/A"}, Entries(user, kMiddle1.spot));
            EXPECT_EQ(0, user.Selected(kMiddle1.spot));

            user.Pick(kMiddle2.paper, 1);
            user.Pick(kMiddle2.paper, 0);  // back to no paper
            EXPECT_EQ(Texts{"Not available"}, Entries(user, kMiddle2.paperColor));
            EXPECT_EQ(Texts{"Not available"}, Entries(user, kMiddle2.weight));
            user.Pick(kMiddle2.printingColors, 1);

            user.Pick(kMiddle3.paper, 1);
            user.Pick(kMiddle3.paper, 2);  // NCR 중지 Plain: no colours
            EXPECT_TRUE(Entries(user, kMiddle3.paperColor).empty());
            EXPECT_TRUE(Entries(user, kMiddle3.weight).empty());
            user.Pick(kMiddle3.spot, 1);

            user.Check(kNCRDifferOptionWidgetID, true);
            user.OK();
        },
        nullptr);
    // Upper 2, Lower 1, Middle1 1, Middle2 0, Middle3 1.
    EXPECT_EQ(5, result.PageCount);
    EXPECT_EQ("Y", result.DifferOption.GetUTF8String());
    ASSERT_EQ(5u, Product().NCRSheets.size());
    EXPECT_EQ(
        (Texts{"Y", "Upper", "NCR 상지 Tint", "NCRUT", "White", "W", "70", "양면 2 colours", "C2", "Silver", "SS"}),
        Sheet("Upper"));
    EXPECT_EQ((Texts{"Y", "Middle1", "NCR 중지", "NCRM", "Pink", "P", "60", "Black", "K1", "", ""}), Sheet("Middle1"));
    EXPECT_EQ((Texts{"N", "Middle2", "No paper", "none", "Yellow", "Y", "52", "양면 2 colours", "C2", "Silver", "SS"}),
              Sheet("Middle2"));
    EXPECT_EQ((Texts{"Y", "Middle3", "NCR 중지 Plain", "NCRMP", "Yellow", "Y", "52", "1 colour", "C1", "Gold", "SG"}),
              Sheet("Middle3"));
}

// OK is refused, with no alert, while the upper sheet (checked first) or the
// lower sheet reads as no paper; the middle sheets may stay without one. A
// refused OK stores nothing, so a Cancel after it leaves the product's
// sheets and the caller's record as they were.
TEST_F(NCRDialogTest, RefusedOKStoresNothingAndCancelKeepsEverything) {
    StoreSheet({"Y", "Upper", "Old paper"});
    struct Case {
        int32 upperPaper, lowerPaper;
        WidgetID refused;
    };
    const Case cases[] = {
        {0, 0, kNCRUpperPaperWidgetID},
        {0, 1, kNCRUpperPaperWidgetID},
        {1, 0, kNCRLowerPaperWidgetID},
    };
    for (const Case& c : cases) {
        NCRPaperInfo start = Info(0);
        start.DifferOption = "?";
        bool cancelled = false;
        const NCRPaperInfo result = RunNCR(
            start,
            [&c](DialogScript& user) {
                user.Pick(kUpper.paper, c.upperPaper);
                user.Pick(kLower.paper, c.lowerPaper);
                user.OK();
                EXPECT_TRUE(user.IsOpen());
                EXPECT_EQ(c.refused, user.LastValidationFailure());
                EXPECT_EQ(1u, Product().NCRSheets.size());
                user.Cancel();
            },
            &cancelled);
        EXPECT_TRUE(cancelled);
        EXPECT_EQ("?", result.DifferOption.GetUTF8String());
        EXPECT_EQ(0, result.PageCount);
        ASSERT_EQ(1u, Product().NCRSheets.size());
        EXPECT_EQ((Texts{"Y", "Upper", "Old paper", "", "", "", "", "", "", "", ""}), Sheet("Upper"));
    }
    EXPECT_TRUE(HostRecorder::Alerts().empty());

    // Refused, then mended: the later OK stores.
    const NCRPaperInfo result = RunNCR(
        Info(0),
        [](DialogScript& user) {
            user.Pick(kLower.paper, 0);
            user.OK();
            EXPECT_TRUE(user.IsOpen());
            user.Pick(kLower.paper, 1);
            user.OK();
            EXPECT_FALSE(user.IsOpen());
        },
        nullptr);
    EXPECT_EQ(2, result.PageCount);
    EXPECT_EQ(5u, Product().NCRSheets.size());
}

// The no-paper comparison ignores letter case: with a no-paper entry that an
// upper paper's name equals in capitals, choosing that paper is refused too.
bool CapitalPaperTexts(const std::u16string& key, std::u16string& text) {
    if (key != u"0xeC400kUnSelectedTextKey") return false;
    text = u"No paper 상지";
    return true;
}

TEST_F(NCRDialogTest, NoPaperComparisonIgnoresCase) {
    Product().PaperItems.clear();
    AddPaper(Product(), "NO PAPER 상지", "X", {});
    Translation::SetOverride(&CapitalPaperTexts);
    RunNCR(
        Info(0),
        [](DialogScript& user) {
            EXPECT_EQ((Texts{"No paper 상지", "NO PAPER 상지"}), Entries(user, kUpper.paper));
            EXPECT_EQ(1, user.Selected(kUpper.paper));
            user.OK();
            EXPECT_EQ(kNCRUpperPaperWidgetID, user.LastValidationFailure());
            user.Cancel();
        },
        nullptr);
    Translation::SetOverride(nullptr);
    EXPECT_TRUE(Product().NCRSheets.empty());
}

// Reopening restores the stored choices (case ignored, the last equal entry
// selected) and the box from "y"; a stored paper the product no longer has
// leaves the upper or lower sheet without a selection, so OK is refused,
// while a middle sheet shows no paper. Without spots the upper and lower
// sheets drop the stored spot texts and a middle sheet keeps them. A change
// uses the first equal entry.
TEST_F(NCRDialogTest, RestoringFillShowsStoredChoices) {
    StoreSheet({"Y", "Upper", "ncr 상지 tint", "NCRUT", "white", "W", "70", "black", "K?", "Gold", "SG"});
    StoreSheet({"Y", "Lower", "NCR 하지 Old", "OLD", "White", "W", "57", "1 colour", "C1", "Gold", "SG"});
    StoreSheet({"Y", "Middle1", "NCR 중지", "NCRM", "Pink", "P", "60", "Black", "K1", "Gold", "SG"});
    StoreSheet({"N", "Middle2", "No paper", "none", "Yellow", "Y", "52", "양면 2 colours", "C2", "Silver", "SS"});
    StoreSheet({"N", "Middle3", "No paper", "none", "", "", "", "1 colour", "C1", "None", "N"});
    NCRPaperInfo start = Info(1);
    start.DifferOption = "y";
    const NCRPaperInfo result = RunNCR(
        start,
        [](DialogScript& user) {
            EXPECT_EQ(2, user.Selected(kUpper.paper));
            EXPECT_EQ(1, user.Selected(kUpper.paperColor));
            EXPECT_EQ(Texts{"70"}, Entries(user, kUpper.weight));
            EXPECT_EQ(0, user.Selected(kUpper.weight));
            EXPECT_EQ(3, user.Selected(kUpper.printingColors));  // BLACK, the last equal
            EXPECT_EQ(Texts{"N/A"}, Entries(user, kUpper.spot));

            EXPECT_EQ(-1, user.Selected(kLower.paper));
            EXPECT_TRUE(Entries(user, kLower.paperColor).empty());
            EXPECT_TRUE(Entries(user, kLower.weight).empty());

            EXPECT_EQ(1, user.Selected(kMiddle1.paper));
            EXPECT_EQ(1, user.Selected(kMiddle1.paperColor));
            EXPECT_EQ(1, user.Selected(kMiddle1.weight));
            EXPECT_EQ(0, user.Selected(kMiddle2.paper));
            EXPECT_EQ(Texts{"Not available"}, Entries(user, kMiddle2.paperColor));
            EXPECT_EQ(1, user.Selected(kMiddle2.printingColors));
            EXPECT_EQ(0, user.Selected(kMiddle2.spot));
            EXPECT_TRUE(user.IsChecked(kNCRDifferOptionWidgetID));

            user.OK();
            EXPECT_EQ(kNCRLowerPaperWidgetID, user.LastValidationFailure());
            user.Pick(kLower.paper, 1);
            user.Pick(kUpper.printingColors, 3);  // BLACK: the first equal item's code
            user.OK();
        },
        nullptr);
    EXPECT_EQ(3, result.PageCount);  // Upper, Lower, Middle1
    EXPECT_EQ("Y", result.DifferOption.GetUTF8String());
    EXPECT_EQ((Texts{"Y", "Upper", "ncr 상지 tint", "NCRUT", "white", "W", "70", "BLACK", "K1", "", ""}),
              Sheet("Upper"));
    EXPECT_EQ((Texts{"Y", "Lower", "NCR 하지", "NCRL", "White", "W", "57", "1 colour", "C1", "Gold", "SG"}),
              Sheet("Lower"));
    EXPECT_EQ((Texts{"Y", "Middle1", "NCR 중지", "NCRM", "Pink", "P", "60", "Black", "K1", "Gold", "SG"}),
              Sheet("Middle1"));
    // Without a paper the colour and weight texts are not restored.
    EXPECT_EQ((Texts{"N", "Middle2", "No paper", "none", "", "", "", "양면 2 colours", "C2", "Silver", "SS"}),
              Sheet("Middle2"));
    EXPECT_EQ((Texts{"N", "Middle3", "No paper", "none", "", "", "", "1 colour", "C1", "None", "N"}), Sheet("Middle3"));
}

// What the product lacks: a printing type without printing colours, or one
// the product does not have, leaves both printing lists empty; without a
// lower paper the lower sheet offers only no paper; without papers nothing
// is filled and OK hands the record back unchanged.
TEST_F(NCRDialogTest, MissingProductChoicesLeaveListsEmpty) {
    Product().PaperItems.erase(PMString("NCR 하지"));
    for (const char* type : {"Digital", "Screen"}) {
        const NCRPaperInfo result = RunNCR(
            Info(0, type),
            [](DialogScript& user) {
                EXPECT_TRUE(Entries(user, kUpper.printingColors).empty());
                EXPECT_TRUE(Entries(user, kUpper.spot).empty());
                EXPECT_EQ(Texts{"No paper"}, Entries(user, kLower.paper));
                EXPECT_EQ(-1, user.Selected(kLower.paper));
                EXPECT_TRUE(Entries(user, kLower.paperColor).empty());
                user.OK();
                EXPECT_EQ(kNCRLowerPaperWidgetID, user.LastValidationFailure());
                user.Cancel();
            },
            nullptr);
        EXPECT_TRUE(Product().NCRSheets.empty());
    }

    Product().PaperItems.clear();
    bool cancelled = true;
    NCRPaperInfo start = Info(0);
    start.DifferOption = "?";
    const NCRPaperInfo result = RunNCR(
        start,
        [](DialogScript& user) {
            EXPECT_TRUE(Entries(user, kUpper.paper).empty());
            EXPECT_TRUE(Entries(user, kUpper.printingColors).empty());
            user.OK();
            EXPECT_FALSE(user.IsOpen());
        },
        &cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ("?", result.DifferOption.GetUTF8String());
    EXPECT_EQ(0, result.PageCount);
    EXPECT_TRUE(Product().NCRSheets.empty());
}

// A run that shows no dialog: without a dialog manager or without the
// dialog's data interface it counts as cancelled, so the creator changes
// nothing; a disabled utility runs nothing and is not cancelled. The record
// stays as it was given.
TEST_F(NCRDialogTest, RunWithoutDialogReportsCancelled) {
    NCRPaperInfo start = Info(1);
    start.PageCount = 3;
    bool cancelled = false;
    HostSwitches::HideInterface(kInvalidClass, IID_IDIALOGMGR);
    EXPECT_EQ(3, RunNCR(start, nullptr, &cancelled).PageCount);
    EXPECT_TRUE(cancelled);
    HostSwitches::ClearHiddenInterfaces();

    HostSwitches::HideInterface(kDovaroNCRDialogBoss, IID_IDOVARONCRDATA);
    cancelled = false;
    EXPECT_EQ(3, RunNCR(start, nullptr, &cancelled).PageCount);
    EXPECT_TRUE(cancelled);
    HostSwitches::ClearHiddenInterfaces();

    InterfacePtr<IDovaroNCRDialogRunUtils> run(UtilsBoss::QueryUtils<IDovaroNCRDialogRunUtils>());
    ASSERT_TRUE(run);
    run->SetEnabled(kFalse);
    cancelled = true;
    EXPECT_EQ(3, RunNCR(start, nullptr, &cancelled).PageCount);
    EXPECT_FALSE(cancelled);
    run->SetEnabled(kTrue);
    EXPECT_EQ(0, ScriptedUser::PendingDialogs());
    EXPECT_TRUE(Product().NCRSheets.empty());
}

// A picture of the dialog shows each sheet's label beside its row and the
// caption of each column, and the first papers in the upper and lower rows.
TEST_F(NCRDialogTest, PictureShowsEverySheetLabel) {
    RunNCR(
        Info(0),
        [](DialogScript& user) {
            ViewPicture::Picture picture;
            std::vector<PortOp> ops;
            ASSERT_TRUE(ViewPicture::Draw(user.Panel(), picture, 1, &ops));
            for (const char* key :
                 {"0xeC400kNCRDialogUpperSheetKey", "0xeC400kNCRDialogMiddle1SheetKey",
                  "0xeC400kNCRDialogMiddle2SheetKey", "0xeC400kNCRDialogMiddle3SheetKey",
                  "0xeC400kNCRDialogLowerSheetKey", "0xeC400kNCRDialogPaperKey", "0xeC400kNCRDialogPaperColorKey",
                  "0xeC400kNCRDialogWeightKey", "0xeC400kNCRDialogPrintingColorsKey", "0xeC400kNCRDialogSpotKey"})
                EXPECT_TRUE(PictureChecks::TextShows(picture, ops, PictureChecks::Translated(key))) << key;
            EXPECT_TRUE(PictureChecks::TextShows(picture, ops, PMString("NCR 상지")));
            EXPECT_TRUE(PictureChecks::TextShows(picture, ops, PMString("NCR 하지")));
            user.Cancel();
        },
        nullptr);
}

}  // namespace
