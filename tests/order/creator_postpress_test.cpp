// The creator's post-press section: the group boxes and their captions,
// the post-press dialog run when a box goes on, the removal question when
// it goes off, the choices list, and the choices kept one per code and
// rebuilt from a stored description.
#include <gtest/gtest.h>

#include "CreatorChoiceRecords.h"
#include "CreatorPrintSession.h"
#include "HostRecorder.h"
#include "IPostPressDialogUtil.h"
#include "PlugIn.h"
#include "TreeScript.h"

using ScriptedPostPressUtil = FakeRunDialogUtils<IPostPressDialogUtil, PostPressInfo>;
// CreatorPostPressUnshownTest picks its implementation by ID text, so the two utilities here need
// different IDs.
CREATE_PMINTERFACE(ScriptedPostPressUtil, ImplementationID(0xEC6A0));
using UnshownPostPressUtil = UnshownDialogUtil<IPostPressDialogUtil, PostPressInfo>;
// The same ID is written as text in CreatorPostPressUnshownTest::PostPressUtilImpl, so the two
// have to change together.
CREATE_PMINTERFACE(UnshownPostPressUtil, ImplementationID(0xEC6A3));

namespace {

// Builds one stored entry as an order description holds it. The column and text fields come back
// under other names in the rebuilt choice: Column1 becomes Name, Column2 and Column3 the two
// options, PostPressNumber the corner mask, and Text5 and Text6 the two numbers.
PostPressMetaData Entry(const char* code, const char* name, int32 corners = 0) {
    PostPressMetaData e;
    e.PostPressKey = code;
    e.PostPressColumn1 = name;
    e.PostPressColumn2 = "opt1";
    e.PostPressColumn3 = "opt2";
    e.PostPressColorText = "colour";
    e.PostPressNumber = corners;
    e.PostPressText5 = "3";
    e.PostPressText6 = "4";
    return e;
}

// Two of the three entries share the code C2. The first one wins: the choice keeps the name
// Corners and the mask 9, and the later entry with mask 1 is left out.
TEST(CreatorPostPressRecords, ADescriptionsEntriesBecomeChoicesOncePerCode) {
    DovaroMetaData d;
    d.PostPressList.push_back(Entry("C2", "Corners", 9));
    d.PostPressList.push_back(Entry("F1", "Foil"));
    d.PostPressList.push_back(Entry("C2", "Second corners", 1));
    ProductItemQX product;
    RestorePostPressChoices(d, product);
    ASSERT_EQ(product.PostPressChoices.size(), 2u);
    const PostPressInfo& corners = *product.PostPressChoices.at(PMString("C2"));
    EXPECT_EQ(corners.Name, PMString("Corners"));
    EXPECT_EQ(corners.CornerMask, 9);
    EXPECT_EQ(corners.Option1, PMString("opt1"));
    EXPECT_EQ(corners.Option2, PMString("opt2"));
    EXPECT_EQ(corners.Number1, PMString("3"));
    EXPECT_EQ(corners.Number2, PMString("4"));
    // This search runs over the description's own list and not over the rebuilt choices, so Foil
    // is found at index 1, its place in PostPressList. Case is ignored, and -1 means no entry has
    // the name.
    EXPECT_EQ(FindPostPressEntryByName(d, "foil"), 1);
    EXPECT_EQ(FindPostPressEntryByName(d, "Emboss"), -1);

    // Rows in key order; an empty entry has no choice.
    product.PostPressChoices[PMString("D0")] = nullptr;
    // The null entry still takes up a row. The keys sort as C2, D0, F1, so Foil is row 2, while
    // row 3 lies past the end and gives null, as does a null product.
    EXPECT_EQ(PostPressChoiceOfRow(&product, 0), &corners);
    EXPECT_EQ(PostPressChoiceOfRow(&product, 1), nullptr);
    EXPECT_EQ(PostPressChoiceOfRow(&product, 2)->Name, PMString("Foil"));
    EXPECT_EQ(PostPressChoiceOfRow(&product, 3), nullptr);
    EXPECT_EQ(PostPressChoiceOfRow(nullptr, 0), nullptr);
}

TEST(CreatorPostPressRecords, RemovalMatchesTheCodeInAnyCaseAndSkipsEmptyEntries) {
    ProductItemQX product;
    // This null entry sorts ahead of the foil, so a search in key order meets it before it gets to
    // a real choice.
    product.PostPressChoices[PMString("A0")] = nullptr;
    PostPressInfo foil;
    foil.Code = "f1";
    EXPECT_EQ(InsertPostPressChoice(product, foil)->Code, PMString("f1"));
    PostPressInfo again = foil;
    again.Name = "other";
    // A second insert under a kept code hands back the choice already there. Its name is still
    // empty because the first foil had none, and "other" is not taken over.
    EXPECT_TRUE(InsertPostPressChoice(product, again)->Name.IsEmpty());
    EXPECT_FALSE(RemovePostPressChoice(&product, "X"));
    EXPECT_FALSE(RemovePostPressChoice(nullptr, "F1"));
    EXPECT_TRUE(RemovePostPressChoice(&product, "F1"));
    // What is left is the null A0 entry; removing the foil must not sweep it out.
    EXPECT_EQ(product.PostPressChoices.size(), 1u);
    EXPECT_FALSE(RemovePostPressChoice(&product, "F1"));
}

// The boxes have consecutive widget IDs and are filled in the order of the group codes, so Foil
// (F) gets the first one and Round corners (R) the second.
constexpr WidgetID kFoilBox{0xEC487};
constexpr WidgetID kCornersBox{0xEC488};

class CreatorPostPressTest : public CreatorPrintSession {
protected:
    // Walks the box IDs from the first to the last and keeps only the visible ones, so the result
    // shows both which groups are offered and in what order.
    static std::vector<std::string> Captions(DialogScript& d) {
        std::vector<std::string> shown;
        for (uint32 id = kFoilBox.Get(); id <= kCreatorLastPostPressBoxWidgetID.Get(); ++id)
            if (d.IsVisible(WidgetID(id))) shown.push_back(Text(d, WidgetID(id)));
        return shown;
    }
    static std::vector<std::string> Rows(DialogScript& d) {
        TreeScript list(d.Widget(kCreatorPostPressListWidgetID));
        std::vector<std::string> rows;
        for (int32 r = 0; r < list.RowCount(); ++r)
            rows.push_back(list.Text(r, kPostPressRowNameWidgetID).GetUTF8String() + "/" +
                           list.Text(r, kPostPressRowOption1WidgetID).GetUTF8String() + "/" +
                           list.Text(r, kPostPressRowOption2WidgetID).GetUTF8String());
        return rows;
    }
    // Counts the host transcript lines that equal the whole text, so a removal of one group is
    // never counted for another.
    static int32 Removals(const char* group) {
        int32 n = 0;
        for (const std::string& line : HostRecorder::Transcript())
            if (line == std::string("base: RemovePostPress ") + group) ++n;
        return n;
    }
};

TEST_F(CreatorPostPressTest, BoxesCarryTheGroupsInCodeOrderAndTheListSitsBelowTheLastOne) {
    EXPECT_FALSE(Open(NewProduct(), [](DialogScript& d) {
        EXPECT_EQ(Captions(d), std::vector<std::string>({"Foil", "Round corners"}));
        EXPECT_TRUE(d.IsEnabled(kCornersBox));
        EXPECT_FALSE(d.IsChecked(kFoilBox));
        const WidgetID unused{0xEC489};
        // With two groups offered, the third box has none. It is disabled and reads N/A, and it is
        // missing from Captions above because it is hidden too.
        EXPECT_EQ(Text(d, unused), "N/A");
        EXPECT_FALSE(d.IsEnabled(unused));
        const PMRect header = d.Widget(kCreatorPostPressHeaderWidgetID)->GetFrame();
        // The layout hangs on the last box in use: the header starts 10 below it, the list 6 below
        // the header, and the list then stretches to 6 above the pane's lower edge.
        EXPECT_EQ(header.Top(), d.Widget(kCornersBox)->GetFrame().Bottom() + 10.0);
        const PMRect list = d.Widget(kCreatorPostPressListWidgetID)->GetFrame();
        EXPECT_EQ(list.Top(), header.Bottom() + 6.0);
        EXPECT_EQ(list.Bottom(), d.Widget(kCreatorPostPressPaneWidgetID)->GetFrame().Height() - 6.0);

        // A flyer has no groups: every box goes, silently, and the list moves up.
        d.Pick(kCreatorCategory1WidgetID, 1);
        EXPECT_TRUE(Captions(d).empty());
        // With no box left to hang on, the header is measured from the top of the pane.
        EXPECT_EQ(d.Widget(kCreatorPostPressHeaderWidgetID)->GetFrame().Top(), 10.0);
        d.Cancel();
    }));
    // Filling and relabelling the boxes asked nothing and removed nothing.
    EXPECT_TRUE(HostRecorder::Alerts().empty());
    EXPECT_EQ(Removals("Foil"), 0);
}

// A switch to the NCR form, which has no post-press groups, takes the
// card's ticked boxes away as it drops their choices, without a question.
TEST_F(CreatorPostPressTest, ASwitchToTheNCRFormTakesTheBoxesAway) {
    EXPECT_FALSE(Open(NewProduct(), [](DialogScript& d) {
        // Accepts the dialog without changing anything, which is enough for a tick to be kept as a
        // choice. With no such script the dialog counts as cancelled and the box goes off again.
        ScriptedPrintDialogs::PostPress() = [](PostPressInfo&) { return true; };
        d.Check(kFoilBox, true);
        d.Check(kCornersBox, true);
        ASSERT_EQ(Current()->PostPressChoices.size(), 2u);
        d.Pick(kCreatorCategory1WidgetID, 2);
        // Makes sure the NCR product has really replaced the card before the boxes are looked at.
        ASSERT_EQ(Text(d, kCreatorProductCodeWidgetID), "G20102");
        EXPECT_TRUE(Captions(d).empty());
        for (WidgetID box : {kFoilBox, kCornersBox}) {
            EXPECT_FALSE(d.IsChecked(box));
            EXPECT_FALSE(d.IsEnabled(box));
            EXPECT_EQ(Text(d, box), "N/A");
        }
        EXPECT_TRUE(Rows(d).empty());
        d.Cancel();
    }));
    // Both choices are gone, yet neither the question nor the base removal ran: those belong to a
    // box the user clears by hand.
    EXPECT_TRUE(HostRecorder::Alerts().empty());
    EXPECT_EQ(Removals("Foil"), 0);
    EXPECT_EQ(Removals("Round corners"), 0);
}

TEST_F(CreatorPostPressTest, ABoxRunsTheDialogAndItsRemovalAsksFirst) {
    ASSERT_TRUE(Open(NewProduct(), [](DialogScript& d) {
        // Cancelled: the box goes off again and nothing is kept.
        d.Check(kFoilBox, true);
        // No answer has been scripted yet, so this first run ends as a cancel. The list of given
        // infos still records what the dialog was opened with.
        ASSERT_EQ(ScriptedPrintDialogs::PostPressGiven().size(), 1u);
        const PostPressInfo given = ScriptedPrintDialogs::PostPressGiven()[0];
        EXPECT_EQ(given.Code, PMString("F"));
        EXPECT_EQ(given.Name, PMString("Foil"));
        EXPECT_EQ(given.GroupIndex, 0);
        EXPECT_FALSE(d.IsChecked(kFoilBox));
        EXPECT_TRUE(Rows(d).empty());

        ScriptedPrintDialogs::PostPress() = [](PostPressInfo& p) {
            p.Option1 = "Gold";
            p.Option2 = "Front";
            return true;
        };
        d.Check(kFoilBox, true);
        EXPECT_TRUE(d.IsChecked(kFoilBox));
        EXPECT_EQ(Rows(d), std::vector<std::string>({"Foil/Gold/Front"}));

        ScriptedUser::QueueAlert(2);  // No: the choice stays
        d.Check(kFoilBox, false);
        // The click had already cleared the box, so after No the dialog has to tick it again.
        EXPECT_TRUE(d.IsChecked(kFoilBox));
        EXPECT_EQ(Rows(d).size(), 1u);
        ScriptedUser::QueueAlert(1);  // Yes
        d.Check(kFoilBox, false);
        EXPECT_FALSE(d.IsChecked(kFoilBox));
        EXPECT_TRUE(Rows(d).empty());
        // One run was cancelled and one accepted. Clearing the box after the cancel and ticking it
        // again after No are the dialog's own changes, and must not be taken for clicks that open
        // the dialog once more.
        EXPECT_EQ(ScriptedPrintDialogs::PostPressGiven().size(), 2u);  // no correction ran the dialog again

        // A new product: its boxes start off, without any question.
        d.Check(kCornersBox, true);
        ASSERT_EQ(Current()->PostPressChoices.size(), 1u);
        // Choosing the third category again loads the product anew. The ticked box goes off
        // without an alert, which the count of two alerts after the dialog confirms.
        d.Pick(kCreatorCategory3WidgetID, 0);
        EXPECT_FALSE(d.IsChecked(kCornersBox));
        Confirm(d);
    }));
    ASSERT_EQ(HostRecorder::Alerts().size(), 2u);
    EXPECT_EQ(HostRecorder::Alerts()[0].message, PMString("0xeC400kRemovePostpressMsgKey"));
    EXPECT_EQ(HostRecorder::Alerts()[0].button1, PMString("Yes"));
    EXPECT_EQ(HostRecorder::Alerts()[0].button2, PMString("No"));
    // Only the Yes answer reached the base removal; No did not. The corners left with their
    // product, so no removal was recorded for them.
    EXPECT_EQ(Removals("Foil"), 1);
    EXPECT_EQ(Removals("Round corners"), 0);
}

TEST_F(CreatorPostPressTest, ModifyModeTicksTheStoredGroupsAndKeepsEveryStoredChoice) {
    DovaroMetaData d = NewProduct();
    d.IsModifyMode = kTrue;
    d.Category1 = "명함";
    d.Category2 = "Business cards";
    d.Category3 = "Standard business card";
    d.ProductCode = "BC01";
    // The name differs from the product's Round corners in case only. The box is ticked all the
    // same, and the list shows the name as stored.
    d.PostPressList.push_back(Entry("R", "ROUND CORNERS", 9));
    d.PostPressList.push_back(Entry("E", "Emboss"));  // a group the product no longer offers
    DovaroMetaData confirmed;
    ASSERT_TRUE(Open(
        d,
        [](DialogScript& s) {
            EXPECT_FALSE(s.IsChecked(kFoilBox));
            EXPECT_TRUE(s.IsChecked(kCornersBox));
            // Emboss has no box but keeps its row, so the list is drawn from the choices and not
            // from the ticked boxes. E sorts before R, which puts it first.
            EXPECT_EQ(Rows(s), std::vector<std::string>({"Emboss/opt1/opt2", "ROUND CORNERS/opt1/opt2"}));
            Confirm(s);
        },
        &confirmed));
    // Ticking the stored groups on opening must neither run the dialog's questions nor count as a
    // user's click.
    EXPECT_TRUE(HostRecorder::Alerts().empty());
    ASSERT_TRUE(Current());
    ASSERT_EQ(Current()->PostPressChoices.size(), 2u);
    EXPECT_EQ(Current()->PostPressChoices.at(PMString("R"))->CornerMask, 9);
}

class CreatorPostPressUnshownTest : public CreatorPostPressTest {
protected:
    // Must match the ID under which UnshownPostPressUtil is registered above.
    const char* PostPressUtilImpl() const override { return "0xEC6A3"; }
};

// A failure to show the dialog ends like a cancel: the box goes off and no half-made choice stays
// behind in the product.
TEST_F(CreatorPostPressUnshownTest, ADialogThatCannotBeShownKeepsNoChoice) {
    EXPECT_FALSE(Open(NewProduct(), [](DialogScript& d) {
        d.Check(kFoilBox, true);
        EXPECT_FALSE(d.IsChecked(kFoilBox));
        EXPECT_TRUE(Current()->PostPressChoices.empty());
        EXPECT_TRUE(Rows(d).empty());
        d.Cancel();
    }));
}

}  // namespace
