// The panel's user-label button as a user meets it: the dialog asks for a
// text, the label lands in the item's label store through the base plug-in's
// label suite, and the panel's label box shows the text.
#include <gtest/gtest.h>

#include "CalendarUserLabel.h"
#include "DialogScript.h"
#include "DovaroCalendarPanelObserver.h"
#include "FacadeFixture.h"
#include "JsonQueryReader.h"
#include "TestSelections.h"
#include "Widgets.h"

namespace {

class UserLabelTest : public ::testing::Test {
protected:
    UserLabelTest() : fHost(facadetest::Options()) {
        fDoc = DocHarness::MakeDocument();
        fFrame = DocHarness::AddItem(fDoc, DocHarness::ItemSpec());
        fPanel.reset(static_cast<IPanelControlData*>(CreateObject(kGenericPanelWidgetBoss, IID_IPANELCONTROLDATA)));
        InterfacePtr<IControlView> box(static_cast<IControlView*>(CreateObject(kEditBoxWidgetBoss, IID_ICONTROLVIEW)));
        box->SetWidgetID(kCalendarLabelTextWidgetID);
        fPanel->AddWidget(box.get());
        SetPanelText("before");
    }
    ~UserLabelTest() override { fPanel.reset(); }

    void SelectFrame() { SelectPageItems(fDoc, {fFrame}); }
    void SelectText(int32 start, int32 end) { SelectTextRange(fDoc, fFrame, start, end); }
    InterfacePtr<ITextControlData> PanelBox() {
        return InterfacePtr<ITextControlData>(fPanel->FindWidget(kCalendarLabelTextWidgetID),
                                              IID_ITEXTCONTROLDATA);
    }
    void SetPanelText(const char* text) { PanelBox()->SetString(PMString(text), kFalse, kFalse); }
    std::string PanelText() { return PanelBox()->GetString().GetUTF8String(); }
    // The label pairs on the frame, without the calendar's own.
    std::vector<std::pair<std::string, std::string>> Labels() { return DocHarness::Model(fDoc)->items[fFrame].labels; }
    static void Queue(ScriptedUser::DialogAction script) {
        ScriptedUser::QueueDialog(kDovaroCalendarPluginID, kCalendarUserLabelDialogRsrcID, std::move(script));
    }
    static void TypeAndConfirm(const char* text) {
        Queue([text](DialogScript& d) {
            d.Type(kCalendarUserLabelTextWidgetID, PMString(text));
            d.OK();
        });
    }
    static std::vector<std::string> AlertTexts() {
        std::vector<std::string> texts;
        for (const AlertRecord& a : HostRecorder::Alerts())
            texts.push_back(a.shown.GetUTF8String());
        HostRecorder::Alerts().clear();
        return texts;
    }

    TestHost fHost;
    IDocument* fDoc;
    UID fFrame;
    InterfacePtr<IPanelControlData> fPanel;
};

// The box starts empty; an empty text is refused and the dialog stays open,
// a blank is a text. The frame gets "Label- " with every other member at its
// default, and the panel shows the text without "Label-".
TEST_F(UserLabelTest, FrameGetsTheTypedLabelWithDefaults) {
    SelectFrame();
    Queue([](DialogScript& d) {
        EXPECT_EQ(d.Text(kCalendarUserLabelTextWidgetID), PMString(""));
        d.OK();
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.LastValidationFailure(), kCalendarUserLabelTextWidgetID);
        d.Type(kCalendarUserLabelTextWidgetID, PMString(" "));
        d.OK();
    });
    ApplyUserLabel(fPanel.get());
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"Type a text for the label."});
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].first, "DovaroBaseFrameLabel");
    EXPECT_EQ(labels[0].second,
              R"({"firstNumber":0,"firstShort":0,"firstUID":0,"fourthNumber":1,"labelText":"Label- ",)"
              R"("secondNumber":6,"secondShort":1,"secondText":"","secondUID":0,"thirdNumber":0,"thirdText":""})");
    EXPECT_EQ(PanelText(), " ");
}

// What each selection leads to: the refusals, a text label, a caret the
// suite refuses, and a cancelled dialog.
TEST_F(UserLabelTest, OutcomesBySelection) {
    SelectFrame();
    TypeAndConfirm("F");
    ApplyUserLabel(fPanel.get());
    ASSERT_EQ(PanelText(), "F");

    SetPanelText("before");
    ApplyUserLabel(fPanel.get());  // the frame has its label: no dialog
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"The selected frame has a label already."});

    SelectText(0, 1);
    TypeAndConfirm("T");
    ApplyUserLabel(fPanel.get());
    EXPECT_TRUE(AlertTexts().empty());
    EXPECT_EQ(PanelText(), "T");
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_NE(labels[1].second.find(R"("labelText":"Label-T")"), std::string::npos) << labels[1].second;

    ApplyUserLabel(fPanel.get());
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"The selected text has a label already."});

    SetPanelText("before");
    fFrame = DocHarness::AddItem(fDoc, DocHarness::ItemSpec());
    SelectText(0, 0);  // a caret: the suite takes no label there
    TypeAndConfirm("C");
    ApplyUserLabel(fPanel.get());
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"The label could not be applied to the selected text."});

    SelectFrame();
    Queue([](DialogScript& d) {
        d.Type(kCalendarUserLabelTextWidgetID, PMString("X"));
        d.Cancel();
    });
    ApplyUserLabel(fPanel.get());
    EXPECT_TRUE(AlertTexts().empty());
    EXPECT_TRUE(Labels().empty());
    EXPECT_EQ(PanelText(), "before");
}

}  // namespace
