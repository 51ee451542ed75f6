// The base stand-in's label suite groups labelled frames and keeps numbering
// labels in the items' own label stores, next to other plug-ins' pairs.
#include <gtest/gtest.h>

#include "DocHarness.h"
#include "DovaroGroupLabelInfo.h"
#include "IDovaroLabelSuite.h"
#include "NumberingLabelData.h"
#include "ObjectModel.h"
#include "Selection.h"
#include "StoryEdit.h"
#include "TestHost.h"
#include "TestSelections.h"

namespace {

class GroupNumberingSuite : public ::testing::Test {
protected:
    GroupNumberingSuite() : fHost(TestHost::BuiltPlugins()) {
        fDoc = DocHarness::MakeDocument();
        DocHarness::ItemSpec frame;
        frame.labels = {{"DovaroCalendarLabelMonth", "3"}};
        fFrame = DocHarness::AddItem(fDoc, frame);
        DocHarness::ItemSpec labelled;
        labelled.labels = {{"DovaroLabel", "kTrue"}, {"DovaroLabel_Name", "Label-B"}};
        fLabelled = DocHarness::AddItem(fDoc, labelled);
    }
    IDovaroLabelSuite* Suite() {
        InterfacePtr<IActiveContext> context(GetExecutionContextSession()->GetActiveContext(), IID_IACTIVECONTEXT);
        InterfacePtr<IPMUnknown> selection(context->QueryContextInterface(IID_ISELECTIONMANAGER));
        fSuite.reset(static_cast<IDovaroLabelSuite*>(selection->QueryInterface(IID_IDOVAROLABELSUITE)));
        return fSuite.get();
    }
    hostdoc::Document& Model() { return *DocHarness::Model(fDoc); }

    TestHost fHost;
    IDocument* fDoc = nil;
    UID fFrame = kInvalidUID, fLabelled = kInvalidUID;
    InterfacePtr<IDovaroLabelSuite> fSuite;
};

// A numbering label on a text range is read back from a caret inside it,
// replaced by one that overlaps it, and refused on a caret; the frame's
// other pairs stay.
TEST_F(GroupNumberingSuite, TextNumberingIsKeptPerRange) {
    ASSERT_TRUE(hostdoc::InsertText(Model(), Model().items[fFrame].story, 0, u"abcdef"));
    SelectTextRange(fDoc, fFrame, 1, 4);
    NumberingLabelData data;
    data.labelText = PMString("Label-N");
    data.startNumber = PMString("12");
    data.sameNumber = 1;
    data.multiline = -1;
    EXPECT_EQ(Suite()->ApplyNumberingLabel(data), kTrue);
    SelectTextRange(fDoc, fFrame, 2, 2);
    NumberingLabelData read;
    Suite()->GetNumberingLabel(read);
    EXPECT_EQ(read.labelText, PMString("Label-N"));
    EXPECT_EQ(read.startNumber, PMString("12"));
    EXPECT_EQ(read.sameNumber, 1);
    EXPECT_EQ(read.multiline, -1);
    EXPECT_EQ(Suite()->ApplyNumberingLabel(data), kFalse);  // a caret

    SelectTextRange(fDoc, fFrame, 3, 6);
    data.startNumber = PMString("40");
    EXPECT_EQ(Suite()->ApplyNumberingLabel(data), kTrue);
    const std::vector<std::pair<std::string, std::string>> pairs = Model().items[fFrame].labels;
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].first, "DovaroCalendarLabelMonth");
    EXPECT_EQ(pairs[1].first, "DovaroBaseTextNumbering 3 6");
}

// Grouping needs labelled frames; a failing group command leaves the
// document as it was and is reported as a failure.
TEST_F(GroupNumberingSuite, GroupingNeedsLabelledFramesAndAWorkingCommand) {
    DovaroGroupLabelInfo info;
    info.labelText = PMString("Label-G");
    SelectPageItems(fDoc, {fFrame});
    EXPECT_EQ(Suite()->GroupFrameLabels(info), kFalse);
    SelectPageItems(fDoc, {fFrame, fLabelled});
    DocHarness::FailCommand(kGroupCmdBoss);
    EXPECT_EQ(Suite()->GroupFrameLabels(info), kFalse);
    EXPECT_EQ(Model().items[fLabelled].parent, Model().items[fFrame].parent);
    EXPECT_EQ(Model().items[fLabelled].labels.size(), 2u);  // no group label anywhere
    EXPECT_EQ(DocHarness::OpenSequenceCount(), 0);
}

}  // namespace
