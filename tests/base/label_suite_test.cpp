// The base stand-in's label suite on the selection: which item a selection
// names, and user labels kept in the items' own label stores next to the
// pairs other plug-ins wrote.
#include <gtest/gtest.h>

#include "DocHarness.h"
#include "DovaroUserLabelInfo.h"
#include "IDovaroLabelSuite.h"
#include "LabelStore.h"
#include "ObjectModel.h"
#include "PageItems.h"
#include "Selection.h"
#include "TestHost.h"
#include "TestSelections.h"

namespace {

// Every test starts with its own document holding two items: fFrame, with one pair that is not a
// user label, and fOther, a graphic frame given no pairs. A test makes a selection first and then
// works through Suite().
class LabelSuite : public ::testing::Test {
protected:
    LabelSuite() : fHost(TestHost::BuiltPlugins()) {
        fDoc = DocHarness::MakeDocument();
        DocHarness::ItemSpec frame;
        frame.labels = {{"DovaroCalendarLabelMonth", "3"}};
        fFrame = DocHarness::AddItem(fDoc, frame);
        DocHarness::ItemSpec other;
        other.kind = hostdoc::ItemKind::kGraphicFrame;
        fOther = DocHarness::AddItem(fDoc, other);
    }
    // Goes from the session's active context to the selection manager and asks that for the suite.
    // fSuite keeps the reference, so the raw pointer returned is good only until the next call of
    // Suite().
    IDovaroLabelSuite* Suite() {
        InterfacePtr<IActiveContext> context(GetExecutionContextSession()->GetActiveContext(), IID_IACTIVECONTEXT);
        InterfacePtr<IPMUnknown> selection(context->QueryContextInterface(IID_ISELECTIONMANAGER));
        fSuite.reset(selection ? static_cast<IDovaroLabelSuite*>(selection->QueryInterface(IID_IDOVAROLABELSUITE))
                               : nil);
        return fSuite.get();
    }
    void SelectItems(const std::vector<UID>& items) { SelectPageItems(fDoc, items); }
    void SelectText(int32 start, int32 end) { SelectTextRange(fDoc, fFrame, start, end); }
    // Reads the stored pairs straight from the model, not through the suite, so a test can see
    // what was really written. The result is a copy and does not follow later changes.
    std::vector<std::pair<std::string, std::string>> Pairs(UID item) {
        return DocHarness::Model(fDoc)->items[item].labels;
    }
    // Turns the texts into plain UTF-8 strings, so that a whole list can be compared in one
    // expectation.
    static std::vector<std::string> Texts(IDovaroLabelSuite* suite) {
        K2Vector<WideString> texts;
        suite->GetLabelTexts(texts);
        std::vector<std::string> out;
        for (const WideString& t : texts)
            out.push_back(PMString(t).GetUTF8String());
        return out;
    }

    // Declared first, so the host is running before the constructor body makes the document, and
    // it is destroyed last, after fSuite has let go of the suite.
    TestHost fHost;
    IDocument* fDoc = nil;
    UID fFrame = kInvalidUID, fOther = kInvalidUID;
    InterfacePtr<IDovaroLabelSuite> fSuite;
};

TEST_F(LabelSuite, FrameLabelsAreKeptWithTheItemBesideOtherPairs) {
    SelectItems({fFrame});
    IDovaroLabelSuite* suite = Suite();
    ASSERT_TRUE(suite);
    // The kinds seen in these tests are 0 for no selection, 1 for text and 2 for frames.
    EXPECT_EQ(suite->GetSelectionKind(), 2);
    EXPECT_EQ(suite->IsFrameSelection(), kTrue);
    UIDRef item = UIDRef::gNull;
    int32 index = 0;
    suite->GetSelectedItemAndIndex(item, index);  // a whole frame: nothing inside it
    EXPECT_EQ(item, UIDRef::gNull);
    suite->GetSelectedItem(item);
    EXPECT_EQ(item.GetUID(), fFrame);
    EXPECT_EQ(suite->HasLabelTexts(), kFalse);

    DovaroUserLabelInfo info;
    info.labelText = PMString("Label-Title");
    info.secondText = PMString("tag");
    info.firstNumber = 2;
    info.firstUID = 17;
    info.thirdNumber = -1;
    info.fourthNumber = 0;
    // Cleared because it still holds fFrame from the call above; the UID checked next can then
    // only come from ApplyUserLabel.
    item = UIDRef::gNull;
    EXPECT_EQ(suite->ApplyUserLabel(info, item), kTrue);
    EXPECT_EQ(item.GetUID(), fFrame);
    EXPECT_EQ(suite->CountFrameLabels(), 1);
    EXPECT_EQ(suite->CountTextLabels(), 0);
    EXPECT_EQ(Texts(suite), std::vector<std::string>{"Label-Title"});
    DovaroUserLabelInfo read;
    suite->GetUserLabel(read);
    EXPECT_EQ(read.labelText, info.labelText);
    EXPECT_EQ(read.secondText, info.secondText);
    EXPECT_EQ(read.firstNumber, 2);
    EXPECT_EQ(read.firstUID, 17u);
    // -1 and 0 must come back exactly as set, not be taken for missing values.
    EXPECT_EQ(read.thirdNumber, -1);
    EXPECT_EQ(read.fourthNumber, 0);
    // The test never sets secondNumber; 6 is what it reads back as when left alone.
    EXPECT_EQ(read.secondNumber, 6);
    // The whole label record takes one pair, added behind the month pair already there.
    ASSERT_EQ(Pairs(fFrame).size(), 2u);
    EXPECT_EQ(Pairs(fFrame)[0].first, "DovaroCalendarLabelMonth");

    suite->ClearLabels();
    EXPECT_EQ(suite->CountFrameLabels(), 0);
    // Comparing the full list also proves that the month pair kept its value "3".
    EXPECT_EQ(Pairs(fFrame), (std::vector<std::pair<std::string, std::string>>{{"DovaroCalendarLabelMonth", "3"}}));
}

TEST_F(LabelSuite, TextLabelsBelongToTheirRange) {
    SelectText(0, 1);
    IDovaroLabelSuite* suite = Suite();
    ASSERT_TRUE(suite);
    EXPECT_EQ(suite->GetSelectionKind(), 1);
    EXPECT_EQ(suite->IsFrameSelection(), kFalse);
    UIDRef item = UIDRef::gNull;
    // Starts at 7, so the 0 expected below must have been written by the suite.
    int32 index = 7;
    suite->GetSelectedItemAndIndex(item, index);
    EXPECT_EQ(item.GetUID(), fFrame);
    EXPECT_EQ(index, 0);

    DovaroUserLabelInfo info;
    info.labelText = PMString("Label-Word");
    item = UIDRef::gNull;
    EXPECT_EQ(suite->ApplyUserLabel(info, item), kTrue);
    EXPECT_EQ(item.GetUID(), fFrame);
    // A label on a text range counts as a text label only, although its item is reported as the
    // frame.
    EXPECT_EQ(suite->CountTextLabels(), 1);
    EXPECT_EQ(suite->CountFrameLabels(), 0);
    EXPECT_EQ(Texts(suite), std::vector<std::string>{"Label-Word"});

    SelectText(1, 1);  // a caret at the label's end still reads it, but takes no label of its own
    suite = Suite();
    DovaroUserLabelInfo read;
    suite->GetUserLabel(read);
    EXPECT_EQ(read.labelText, PMString("Label-Word"));
    // The same record was accepted on the range 0 to 1, so the refusal is due to the empty range.
    EXPECT_EQ(suite->ApplyUserLabel(info, item), kFalse);

    SelectItems({fFrame});  // the frame's text labels show on a frame selection
    EXPECT_EQ(Suite()->CountTextLabels(), 1);
    SelectText(0, 1);
    Suite()->ClearLabels();
    EXPECT_EQ(Suite()->CountTextLabels(), 0);
    // The fixture gave the frame one pair, so the cleared text label has left nothing behind.
    EXPECT_EQ(Pairs(fFrame).size(), 1u);
}

// An item inside a group is named with its position; the catalogue labels
// a plug-in wrote itself count as frame labels and are cleared with the
// base's own, other pairs staying.
TEST_F(LabelSuite, GroupMembersAndCatalogueLabels) {
    DocHarness::ItemSpec member;
    // Seven pairs, of which only "Other" is to survive ClearLabels; the two numbering pairs
    // written under the base's own keys must go as well.
    member.labels = {
        {"DovaroLabel_Name", "Label-Year"},   {"DovaroLabel", "kTrue"},         {"Other", "x"},
        {"LabelNumbering_Name", "Label-No"},  {"MenuLabel_Name", "Label-Menu"}, {"DovaroBaseNumberingLabel", "{}"},
        {"DovaroBaseTextNumbering 0 1", "{}"}};
    const UID first = DocHarness::AddItem(fDoc, DocHarness::ItemSpec());
    const UID second = DocHarness::AddItem(fDoc, member);
    ASSERT_NE(DocHarness::GroupItems(fDoc, {first, second}), kInvalidUID);
    SelectItems({second});
    IDovaroLabelSuite* suite = Suite();
    UIDRef item = UIDRef::gNull;
    int32 index = 0;
    suite->GetSelectedItemAndIndex(item, index);
    EXPECT_EQ(item.GetUID(), second);
    // Positions in a group count from 1: second is the second of the two items grouped.
    EXPECT_EQ(index, 2);
    // DovaroLabel_Name and DovaroLabel together make one label. The names under
    // LabelNumbering_Name and MenuLabel_Name are neither counted nor listed, though clearing
    // removes them.
    EXPECT_EQ(suite->CountFrameLabels(), 1);
    EXPECT_EQ(Texts(suite), std::vector<std::string>{"Label-Year"});
    suite->ClearLabels();
    EXPECT_EQ(Pairs(second), (std::vector<std::pair<std::string, std::string>>{{"Other", "x"}}));

    SelectItems({fFrame, fOther});  // several frames: each labelled, the first reported
    suite = Suite();
    DovaroUserLabelInfo info;
    info.labelText = PMString("Label-Both");
    EXPECT_EQ(suite->ApplyUserLabel(info, item), kTrue);
    // The reference still held second before the call, so this shows that ApplyUserLabel replaced
    // it with the first selected frame.
    EXPECT_EQ(item.GetUID(), fFrame);
    EXPECT_EQ(suite->CountFrameLabels(), 2);
    suite->GetSelectedItem(item);
    // It held fFrame a moment ago, so GetSelectedItem must set it to null when more than one frame
    // is selected, not just leave it.
    EXPECT_EQ(item, UIDRef::gNull);
}

// The suite is there even without a selection; it answers with kind 0 and refuses the label, and
// the item reference stays null.
TEST_F(LabelSuite, NothingSelectedTakesNoLabel) {
    IDovaroLabelSuite* suite = Suite();
    ASSERT_TRUE(suite);
    EXPECT_EQ(suite->GetSelectionKind(), 0);
    EXPECT_EQ(suite->CanInsertLabel(), kFalse);
    UIDRef item = UIDRef::gNull;
    EXPECT_EQ(suite->ApplyUserLabel(DovaroUserLabelInfo(), item), kFalse);
    EXPECT_EQ(item, UIDRef::gNull);
    EXPECT_EQ(suite->HasLabelTexts(), kFalse);
}

}  // namespace
