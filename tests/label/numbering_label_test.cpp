// The label panel's numbering button as a user meets it: a frame gets a
// numbering label through the base plug-in's label suite; a text gets a
// visible label and the numbering pairs on its frame, which the next run
// reads back.
#include <nlohmann/json.hpp>

#include "DovaroLabelActionComponent.h"
#include "DovaroNumberingLabel.h"
#include "HostSwitches.h"
#include "LabelDialogFixture.h"

namespace {

using labeltest::LabelDialogTest;

class NumberingLabelTest : public LabelDialogTest {
protected:
    static void Press(IPMUnknown* panel) { ApplyNumberingLabel(panel); }
    static void Answer(const char* name, const char* start) {
        Queue(kNumberingLabelDialogRsrcID, [name, start](DialogScript& d) {
            d.Type(kNumberingLabelTextWidgetID, PMString(name));
            d.Type(kNumberingLabelStartNumberWidgetID, PMString(start));
            d.OK();
        });
    }
};

// A frame starts from a fresh record named after the numbering key, with a
// start number the dialog refuses until the user changes it. Start numbers
// that are empty, not above 0, not whole or beyond 32 bits are refused;
// "1" is taken as typed.
TEST_F(NumberingLabelTest, FrameNumberingAndTheStartNumberCheck) {
    SelectFrame();
    const UID eight = Color(8), four = Color(4);
    Queue(kNumberingLabelDialogRsrcID, [&](DialogScript& d) {
        EXPECT_EQ(d.Text(kNumberingLabelTextWidgetID), PMString("Numbering"));
        EXPECT_EQ(d.Text(kNumberingLabelStartNumberWidgetID), PMString("0"));
        EXPECT_FALSE(d.IsChecked(kNumberingLabelSameNumberWidgetID));
        EXPECT_EQ(d.Selected(kNumberingLabelPositionWidgetID), 0);
        EXPECT_EQ(d.Text(kNumberingLabelSizeWidgetID), PMString("6"));
        EXPECT_EQ(SelectedColor(d, kNumberingLabelColor1WidgetID), eight);
        EXPECT_EQ(SelectedColor(d, kNumberingLabelColor2WidgetID), four);
        struct Case {
            const char* name;
            const char* start;
            WidgetID refused;
            const char* key;
        };
        const Case cases[] = {
            {"N", "0", kNumberingLabelStartNumberWidgetID, "0x1bfb00kNumberingLabelInvalidStartNumberTextKey"},
            {"N", "", kNumberingLabelStartNumberWidgetID, "0x1bfb00kNumberingLabelInvalidStartNumberTextKey"},
            {"N", "-3", kNumberingLabelStartNumberWidgetID, "0x1bfb00kNumberingLabelInvalidStartNumberTextKey"},
            {"N", "99999999999", kNumberingLabelStartNumberWidgetID,
             "0x1bfb00kNumberingLabelInvalidStartNumberTextKey"},
            {"N", "5x", kNumberingLabelStartNumberWidgetID, "0x1bfb00kNumberingLabelInvalidStartNumberTextKey"},
            {"", "1", kNumberingLabelTextWidgetID, "0x1bfb00kDovaroLabelInvalidUserLabelTextKey"},
        };
        for (const Case& c : cases) {
            d.Type(kNumberingLabelTextWidgetID, PMString(c.name));
            d.Type(kNumberingLabelStartNumberWidgetID, PMString(c.start));
            d.OK();
            EXPECT_TRUE(d.IsOpen()) << c.start;
            EXPECT_EQ(d.LastValidationFailure(), c.refused) << c.start;
            EXPECT_EQ(AlertKeys(), Keys({c.key})) << c.start;
        }
        d.Type(kNumberingLabelTextWidgetID, PMString("Seat"));
        d.Type(kNumberingLabelStartNumberWidgetID, PMString(" 1"));
        d.Check(kNumberingLabelSameNumberWidgetID, true);
        d.Pick(kNumberingLabelPositionWidgetID, 1);
        d.OK();
    });
    Press(fPanel.get());
    const nlohmann::json r = nlohmann::json::parse(Label(fFrame, "DovaroBaseNumberingLabel"));
    EXPECT_EQ(r["labelText"], "Label-Seat");
    EXPECT_EQ(r["startNumber"], " 1");
    EXPECT_EQ(r["sameNumber"], 1);
    EXPECT_EQ(r["userDefined"], 1);
    EXPECT_EQ(r["position"], 1);
    EXPECT_EQ(r["multiline"], 0);
    EXPECT_EQ(r["csvUsage"], 1);
    EXPECT_EQ(PanelText(), "Seat");
}

// A text's frame gets the visible label from the edited record and the
// eleven numbering pairs, beside the pairs of other plug-ins; the next run
// starts from the name and start number stored there.
TEST_F(NumberingLabelTest, TextNumberingWritesTheLabelAndItsPairs) {
    DocHarness::Model(fDoc)->items[fFrame].labels = {{"DovaroCalendarLabel", "month"}};
    SelectText(0, 1);
    const UID five = Color(5);
    Queue(kNumberingLabelDialogRsrcID, [&](DialogScript& d) {
        EXPECT_EQ(d.Text(kNumberingLabelTextWidgetID), PMString("Numbering"));
        d.Type(kNumberingLabelTextWidgetID, PMString("Seat"));
        d.Type(kNumberingLabelStartNumberWidgetID, PMString("7"));
        d.Pick(kNumberingLabelPositionWidgetID, 2);
        d.Pick(kNumberingLabelSizeWidgetID, 9);  // "12"
        PickColor(d, kNumberingLabelColor2WidgetID, five);
        d.OK();
    });
    Press(fPanel.get());
    ASSERT_FALSE(DocHarness::TagLog().empty());
    const hostdoc::ItemTag tag = DocHarness::TagLog().back().tag;
    EXPECT_EQ(DocHarness::TagLog().back().item, fFrame);
    EXPECT_EQ(tag.text, "Label-Seat");
    EXPECT_EQ(tag.size, 12);
    EXPECT_EQ(tag.flag, 1);
    EXPECT_EQ(tag.colour, Color(8));
    EXPECT_EQ(tag.position, 2);
    EXPECT_EQ(tag.index, 0);  // the frame lies in no group
    EXPECT_EQ(tag.secondColour, five);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"DovaroCalendarLabel", "month"},
        {"DovaroLabel_Name", "Label-Seat"},
        {"DovaroLabel_Tag", "Numbering"},
        {"DovaroLabel_Db", "Numbering"},
        {"DovaroLabel_Type", "text"},
        {"DovaroLabel", "true"},
        {"DovaroLabel_OrgSelfUID", std::to_string(int32(fFrame))},
        {"DovaroLabel_Multiline", "false"},
        {"DovaroLabel_CSVUsage", "true"},
        {"LabelNumbering", "true"},
        {"LabelNumbering_StartNumber", "7"},
        {"LabelNumbering_SameNumber", "false"}};
    EXPECT_EQ(Labels(fFrame), expected);
    EXPECT_EQ(PanelText(), "Seat");

    // Again, from a panel without its label field, on a frame now first in
    // a group and stored as multi-line: the dialog shows what is stored, the
    // flags it does not show keep their values, the index is the frame's
    // place in its group, and the pairs are written all the same.
    for (auto& pair : DocHarness::Model(fDoc)->items[fFrame].labels)
        if (pair.first == "DovaroLabel_Multiline") pair.second = "true";
    const UID first = DocHarness::AddItem(fDoc, DocHarness::ItemSpec());
    ASSERT_NE(DocHarness::GroupItems(fDoc, {first, fFrame}), kInvalidUID);
    SelectText(0, 1);
    InterfacePtr<IPanelControlData> bare(
        static_cast<IPanelControlData*>(CreateObject(kGenericPanelWidgetBoss, IID_IPANELCONTROLDATA)));
    Queue(kNumberingLabelDialogRsrcID, [&](DialogScript& d) {
        EXPECT_EQ(d.Text(kNumberingLabelTextWidgetID), PMString("Seat"));
        EXPECT_EQ(d.Text(kNumberingLabelStartNumberWidgetID), PMString("7"));
        d.Type(kNumberingLabelStartNumberWidgetID, PMString("20"));
        d.OK();
    });
    Press(bare.get());
    EXPECT_EQ(DocHarness::TagLog().back().tag.index, 1);  // first of its group
    EXPECT_EQ(Label(fFrame, "LabelNumbering_StartNumber"), "20");
    EXPECT_EQ(Label(fFrame, "DovaroLabel_Multiline"), "true");
    EXPECT_EQ(Label(fFrame, "DovaroLabel_CSVUsage"), "true");
    EXPECT_EQ(Label(fFrame, "DovaroCalendarLabel"), "month");
}

// When nothing is numbered: no dialog in menu-board labelling or without a
// selected item; a refused visible label writes no pairs; a suite that
// refuses the frame's label leaves the panel as it was, without a message.
TEST_F(NumberingLabelTest, RefusalsChangeNothing) {
    TheGlobalLabel().SetMenuPanLabelingMode(1);
    SelectFrame();
    Press(fPanel.get());
    SelectText(0, 1);
    Press(fPanel.get());
    TheGlobalLabel().SetMenuPanLabelingMode(0);

    SelectFrame();  // a whole frame names no item for the text path
    ApplyTextNumberingLabel(fPanel.get());

    SelectText(0, 1);
    HostSwitches::HideInterface(kInvalidClass, IID_IPAGEITEMTAG);
    Answer("Seat", "3");
    Press(fPanel.get());
    HostSwitches::ClearHiddenInterfaces();

    SelectFrame();
    HostRecorder::ScriptResult("ApplyNumberingLabel", 0);
    Answer("Seat", "3");
    Press(fPanel.get());
    HostRecorder::ClearResult("ApplyNumberingLabel");

    Queue(kNumberingLabelDialogRsrcID, [](DialogScript& d) { d.Cancel(); });
    Press(fPanel.get());
    Press(nil);

    EXPECT_TRUE(AlertKeys().empty());
    EXPECT_TRUE(Labels(fFrame).empty());
    EXPECT_EQ(PanelText(), "before");
}

}  // namespace
