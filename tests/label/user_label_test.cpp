// The label panel's user-label handlers as a user meets them: the dialog
// shows the label without its prefix, with its position, size, colours and
// flags; the label lands in the item's label store through the base
// plug-in's label suite, and the panel shows its name.
#include "DovaroGroupLabel.h"
#include "DovaroNumberingLabel.h"
#include "DovaroUserLabel.h"
#include "DovaroLabelActionComponent.h"
#include "HostSwitches.h"
#include "IDovaroLabelSuite.h"
#include "LabelDialogFixture.h"

#include <nlohmann/json.hpp>

namespace {

using labeltest::LabelDialogTest;

class LabelUserLabelTest : public LabelDialogTest {
protected:
    // The base plug-in's record of the label stored under key.
    nlohmann::json Stored(const std::string& key) {
        const std::string value = Label(fFrame, key);
        return value == "(none)" ? nlohmann::json() : nlohmann::json::parse(value);
    }
    void GiveTextLabel(const nlohmann::json& record) {
        DocHarness::Model(fDoc)->items[fFrame].labels = {{"DovaroBaseTextLabel 0 1", record.dump()}};
    }
};

// A frame always starts from a fresh record whatever label it has: empty
// name, first position, size 6, the colours 8 and 4, CSV usage on. What the
// user sets is what the suite gets, with the prefix in front of the name.
TEST_F(LabelUserLabelTest, FrameLabelFromAFreshRecord) {
    GiveTextLabel({{"labelText", "Label-Old"}, {"firstNumber", 3}});
    DocHarness::Model(fDoc)->items[fFrame].labels.push_back(
        {"DovaroBaseFrameLabel", R"({"labelText":"Label-Old","firstNumber":3,"secondNumber":12})"});
    SelectFrame();
    const UID eight = Color(8), four = Color(4), five = Color(5);
    Queue(kUserLabelDialogRsrcID, [&](DialogScript& d) {
        EXPECT_EQ(d.Text(kUserLabelTextWidgetID), PMString(""));
        EXPECT_EQ(d.Entries(kUserLabelPositionWidgetID).size(), 4u);
        EXPECT_EQ(d.Selected(kUserLabelPositionWidgetID), 0);
        EXPECT_EQ(d.Text(kUserLabelSizeWidgetID), PMString("6"));
        EXPECT_EQ(d.Entries(kUserLabelSizeWidgetID).size(), 13u);
        EXPECT_EQ(SelectedColor(d, kUserLabelColor1WidgetID), eight);
        EXPECT_EQ(SelectedColor(d, kUserLabelColor2WidgetID), four);
        EXPECT_TRUE(d.IsChecked(kUserLabelCSVUsageWidgetID));
        EXPECT_FALSE(d.IsChecked(kUserLabelMultilineWidgetID));
        EXPECT_TRUE(d.IsEnabled(kUserLabelMultilineWidgetID));
        d.OK();  // no name: refused, the dialog stays open
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.LastValidationFailure(), kUserLabelTextWidgetID);
        d.Type(kUserLabelTextWidgetID, PMString("Name"));
        d.Pick(kUserLabelPositionWidgetID, 2);
        d.Pick(kUserLabelSizeWidgetID, 6);  // "9"
        PickColor(d, kUserLabelColor2WidgetID, five);
        d.Check(kUserLabelMultilineWidgetID, true);
        d.Check(kUserLabelCSVUsageWidgetID, false);
        d.OK();
    });
    ApplyFrameUserLabel(fPanel.get());
    EXPECT_EQ(AlertKeys(), Keys({"0x1bfb00kDovaroLabelInvalidUserLabelTextKey"}));
    const nlohmann::json r = Stored("DovaroBaseFrameLabel");
    EXPECT_EQ(r["labelText"], "Label-Name");
    EXPECT_EQ(r["firstShort"], 1);  // user defined
    EXPECT_EQ(r["firstNumber"], 2);
    EXPECT_EQ(r["secondNumber"], 9);
    EXPECT_EQ(r["firstUID"], eight);
    EXPECT_EQ(r["secondUID"], five);
    EXPECT_EQ(r["thirdNumber"], 1);
    EXPECT_EQ(r["fourthNumber"], 0);
    EXPECT_EQ(PanelText(), "Name");
}

// The text's present label: a name with the prefix shows without it and goes
// back unchanged; an out-of-range position and size show the first entries;
// a negative multi-line flag disables its box and is stored as 0; one
// invalid colour brings both defaults.
TEST_F(LabelUserLabelTest, TextLabelStartsFromThePresentLabel) {
    const UID eight = Color(8), four = Color(4), five = Color(5), six = Color(6);
    GiveTextLabel({{"labelText", "Label-Kim"},
                   {"secondText", "tag"},
                   {"firstNumber", 7},
                   {"secondNumber", 20},
                   {"thirdNumber", -1},
                   {"firstUID", five},
                   {"secondUID", 0}});
    SelectText(0, 1);
    Queue(kUserLabelDialogRsrcID, [&](DialogScript& d) {
        EXPECT_EQ(d.Text(kUserLabelTextWidgetID), PMString("Kim"));
        EXPECT_EQ(d.Selected(kUserLabelPositionWidgetID), 0);
        EXPECT_EQ(d.Text(kUserLabelSizeWidgetID), PMString("3"));
        EXPECT_FALSE(d.IsChecked(kUserLabelMultilineWidgetID));
        EXPECT_FALSE(d.IsEnabled(kUserLabelMultilineWidgetID));
        EXPECT_EQ(SelectedColor(d, kUserLabelColor1WidgetID), eight);
        EXPECT_EQ(SelectedColor(d, kUserLabelColor2WidgetID), four);
        d.OK();
    });
    ApplyTextUserLabel(fPanel.get());
    EXPECT_TRUE(AlertKeys().empty());
    nlohmann::json r = Stored("DovaroBaseTextLabel 0 1");
    EXPECT_EQ(r["labelText"], "Label-Kim");
    EXPECT_EQ(r["secondText"], "tag");
    EXPECT_EQ(r["firstShort"], 1);
    EXPECT_EQ(r["thirdNumber"], 0);
    EXPECT_EQ(r["secondNumber"], 3);
    EXPECT_EQ(PanelText(), "Kim");
    EXPECT_GE(DocHarness::RefreshCount(), 1);

    // A name without the prefix (a catalogue label) is shown whole and
    // stored with the prefix; two valid colours stay as they are. A name
    // that only holds the prefix further in keeps it.
    for (const char* name : {"Plain", "xLabel-y"}) {
        GiveTextLabel({{"labelText", name}, {"firstUID", five}, {"secondUID", six}});
        Queue(kUserLabelDialogRsrcID, [&](DialogScript& d) {
            EXPECT_EQ(d.Text(kUserLabelTextWidgetID), PMString(name));
            EXPECT_EQ(SelectedColor(d, kUserLabelColor1WidgetID), five);
            EXPECT_EQ(SelectedColor(d, kUserLabelColor2WidgetID), six);
            d.OK();
        });
        ApplyTextUserLabel(fPanel.get());
        r = Stored("DovaroBaseTextLabel 0 1");
        EXPECT_EQ(r["labelText"], std::string("Label-") + name);
        EXPECT_EQ(PanelText(), name);
    }
}

// What ends a handler and what the user is told; the panel field keeps its
// text whenever nothing was applied.
TEST_F(LabelUserLabelTest, RefusalsLeaveEverythingAsItWas) {
    // Applying with no position selected keeps the data's record: the text
    // handler then finds no name.
    SelectText(0, 1);
    Queue(kUserLabelDialogRsrcID, [&](DialogScript& d) {
        d.Type(kUserLabelTextWidgetID, PMString("X"));
        Unselect(d, kUserLabelPositionWidgetID);
        d.OK();
        EXPECT_FALSE(d.IsOpen());
    });
    ApplyTextUserLabel(fPanel.get());
    EXPECT_EQ(AlertKeys(), Keys({"0x1bfb00kDovaroLabelInvalidUserLabelTextKey"}));

    // A caret holds no text: the suite refuses and the text handler says so.
    SelectText(0, 0);
    Queue(kUserLabelDialogRsrcID, [](DialogScript& d) {
        d.Type(kUserLabelTextWidgetID, PMString("C"));
        d.OK();
    });
    ApplyTextUserLabel(fPanel.get());
    EXPECT_EQ(AlertKeys(), Keys({"0x1bfb00kDovaroFrameUserLabelFailedKey"}));

    // Cancelled: nothing.
    SelectFrame();
    Queue(kUserLabelDialogRsrcID, [](DialogScript& d) {
        d.Type(kUserLabelTextWidgetID, PMString("X"));
        d.Cancel();
    });
    ApplyFrameUserLabel(fPanel.get());

    // Menu-board labelling, or no panel: no dialog at all.
    TheGlobalLabel().SetMenuPanLabelingMode(1);
    ApplyFrameUserLabel(fPanel.get());
    ApplyTextUserLabel(fPanel.get());
    TheGlobalLabel().SetMenuPanLabelingMode(0);
    ApplyFrameUserLabel(nil);
    EXPECT_TRUE(AlertKeys().empty());

    // A dialog without its data interface counts as cancelled.
    HostSwitches::HideInterface(ClassID(0x1BFBF8), IID_IUSERLABELDIALOGDATA);
    ApplyFrameUserLabel(fPanel.get());
    InterfacePtr<IUserLabelDialogRunUtils> run(UtilsBoss::QueryUtils<IUserLabelDialogRunUtils>());
    run->RunDialog();
    EXPECT_TRUE(run->IsCancelled());
    HostSwitches::ClearHiddenInterfaces();

    // A selection without the label suite.
    HostSwitches::HideInterface(kAbstractSelectionBoss, IID_IDOVAROLABELSUITE);
    ApplyFrameUserLabel(fPanel.get());
    EXPECT_EQ(AlertKeys(), Keys({"0x1bfb00kDovaroFrameInvalidKey"}));
    HostSwitches::ClearHiddenInterfaces();

    EXPECT_EQ(Label(fFrame, "DovaroBaseFrameLabel"), "(none)");
    EXPECT_EQ(PanelText(), "before");
}

// The panel's buttons reach the handlers through their slots.
TEST(LabelHandlerSlotsTest, UserGroupAndNumberingHandlersFillTheirSlots) {
    typedef void (*Handler)(IPMUnknown*);
    const DovaroLabelActionHandlers& h = LabelActionHandlers();
    const std::pair<const std::function<void(IPMUnknown*)>*, Handler> slots[] = {
        {&h.applyFrameUserLabel, &ApplyFrameUserLabel},
        {&h.applyTextUserLabel, &ApplyTextUserLabel},
        {&h.applyGroupLabel, &ApplyGroupLabel},
        {&h.applyNumberingLabel, &ApplyNumberingLabel}};
    for (const auto& slot : slots) {
        const Handler* target = slot.first->target<Handler>();
        ASSERT_TRUE(target);
        EXPECT_EQ(*target, slot.second);
    }
}

}  // namespace
