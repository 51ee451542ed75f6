// The label panel's group button as a user meets it: the dialog asks for a
// name and a position, and the base plug-in's label suite gathers the
// labelled frames of the selection in a group that carries the label.
#include <nlohmann/json.hpp>

#include "DovaroGroupLabel.h"
#include "DovaroLabelActionComponent.h"
#include "LabelDialogFixture.h"

namespace {

using labeltest::LabelDialogTest;

class GroupLabelTest : public LabelDialogTest {
protected:
    GroupLabelTest() {
        DocHarness::ItemSpec labelled;
        labelled.labels = {{"DovaroLabel", "true"}, {"DovaroLabel_Name", "Label-A"}};
        fLabelled = DocHarness::AddItem(fDoc, labelled);
        DocHarness::Model(fDoc)->items[fFrame].labels = {{"DovaroBaseFrameLabel", R"({"labelText":"Label-F"})"}};
        fPlain = DocHarness::AddItem(fDoc, DocHarness::ItemSpec());
    }
    UID ParentOf(UID item) { return DocHarness::Model(fDoc)->items[item].parent; }
    nlohmann::json GroupLabel(UID group) {
        const std::string value = Label(group, "DovaroBaseGroupLabel");
        return value == "(none)" ? nlohmann::json() : nlohmann::json::parse(value);
    }
    static void Name(const char* name, int32 position) {
        Queue(kGroupLabelDialogRsrcID, [name, position](DialogScript& d) {
            d.Type(kGroupLabelTextWidgetID, PMString(name));
            d.Pick(kGroupLabelPositionWidgetID, position);
            d.OK();
        });
    }
    UID fLabelled = kInvalidUID, fPlain = kInvalidUID;
};

// The dialog opens empty on the first position and refuses an empty name;
// the two labelled frames become one group with the label, the plain frame
// stays outside. Menu-board labelling does not stop it.
TEST_F(GroupLabelTest, LabelledFramesOfTheSelectionBecomeOneLabelledGroup) {
    TheGlobalLabel().SetMenuPanLabelingMode(1);
    SelectPageItems(fDoc, {fFrame, fLabelled, fPlain});
    Queue(kGroupLabelDialogRsrcID, [](DialogScript& d) {
        EXPECT_EQ(d.Text(kGroupLabelTextWidgetID), PMString(""));
        EXPECT_EQ(d.Entries(kGroupLabelPositionWidgetID).size(), 4u);
        EXPECT_EQ(d.Selected(kGroupLabelPositionWidgetID), 0);
        d.OK();
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.LastValidationFailure(), kGroupLabelTextWidgetID);
        d.Type(kGroupLabelTextWidgetID, PMString("Team"));
        d.Pick(kGroupLabelPositionWidgetID, 3);
        d.OK();
    });
    ApplyGroupLabel(fPanel.get());
    EXPECT_EQ(AlertKeys(), Keys({"0x1bfb00kDovaroLabelInvalidGroupLabelTextKey"}));
    EXPECT_EQ(DocHarness::CommandCount(kGroupCmdBoss), 1);
    EXPECT_EQ(DocHarness::OpenSequenceCount(), 0);
    const UID group = ParentOf(fFrame);
    ASSERT_EQ(ParentOf(fLabelled), group);
    EXPECT_NE(ParentOf(fPlain), group);
    const nlohmann::json expected = {
        {"labelText", "Label-Team"}, {"reservedText1", ""}, {"position", 3}, {"labelSize", 6}, {"reservedFlag", 1}};
    EXPECT_EQ(GroupLabel(group), expected);
}

// In a text selection the frame must lie in a group: outside one no dialog
// opens; inside one its group takes the label.
TEST_F(GroupLabelTest, TextSelectionNamesTheGroupItLiesIn) {
    SelectText(0, 1);
    ApplyGroupLabel(fPanel.get());  // an unscripted dialog would fail the test
    const UID group = DocHarness::GroupItems(fDoc, {fFrame, fPlain});
    ASSERT_NE(group, kInvalidUID);
    SelectText(0, 1);
    Name("Row", 1);
    ApplyGroupLabel(fPanel.get());
    EXPECT_TRUE(AlertKeys().empty());
    EXPECT_EQ(GroupLabel(group)["labelText"], "Label-Row");
    EXPECT_EQ(DocHarness::CommandCount(kGroupCmdBoss), 0);
}

// What the user is told when nothing is grouped.
TEST_F(GroupLabelTest, RefusalsAndTheirAlerts) {
    // No position selected: the record keeps its empty name.
    SelectPageItems(fDoc, {fFrame, fLabelled});
    Queue(kGroupLabelDialogRsrcID, [](DialogScript& d) {
        d.Type(kGroupLabelTextWidgetID, PMString("X"));
        Unselect(d, kGroupLabelPositionWidgetID);
        d.OK();
    });
    ApplyGroupLabel(fPanel.get());
    EXPECT_EQ(AlertKeys(), Keys({"0x1bfb00kDovaroLabelInvalidUserLabelTextKey"}));

    // No labelled frame to group, or a suite that refuses.
    SelectPageItems(fDoc, {fPlain});
    Name("X", 0);
    ApplyGroupLabel(fPanel.get());
    EXPECT_EQ(AlertKeys(), Keys({"0x1bfb00kDovaroFrameLabelGroupingFailedKey"}));
    SelectPageItems(fDoc, {fFrame, fLabelled});
    HostRecorder::ScriptResult("GroupFrameLabels", 0);
    Name("X", 0);
    ApplyGroupLabel(fPanel.get());
    HostRecorder::ClearResult("GroupFrameLabels");
    EXPECT_EQ(AlertKeys(), Keys({"0x1bfb00kDovaroFrameLabelGroupingFailedKey"}));

    // Cancelled, or no panel: nothing.
    Queue(kGroupLabelDialogRsrcID, [](DialogScript& d) { d.Cancel(); });
    ApplyGroupLabel(fPanel.get());
    ApplyGroupLabel(nil);
    EXPECT_TRUE(AlertKeys().empty());
    EXPECT_EQ(DocHarness::CommandCount(kGroupCmdBoss), 0);
}

}  // namespace
