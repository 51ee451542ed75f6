// The typed parameter prompt (answers replayed and recorded, and its dialog
// as the user sees it) and the label panel's buttons that go straight to the
// base plug-in: label layer, text fitting, the selection's labels and the
// command buttons.
#include <gtest/gtest.h>

#include <limits>

#include "ApplyFixture.h"
#include "DialogScript.h"
#include "HostRecorder.h"
#include "DovaroLabelActionComponent.h"
#include "IDovaroLabelUtils.h"
#include "LabelPanelBaseCalls.h"
#include "LabelPrompt.h"
#include "Panels.h"
#include "ScriptedUser.h"
#include "Selection.h"

using namespace applytest;

namespace {

// Drives the typed prompt first as a plain LabelPrompt object, then through the IDovaroLabelUtils
// utility that the panel's button handlers ask as well. With prompting off, each prompt call takes
// the next answer from the list given to SetAnswers; otherwise a script queued in ScriptedUser
// plays the user in the dialog. Answers and scripts therefore have to be set up before the call
// that consumes them. The panel tests judge a button by what it leaves behind: layers and labels
// in the document model, the name field, the panels shown and the host's transcript.
std::vector<std::string> Texts(const K2Vector<PMString>& list) {
    std::vector<std::string> texts;
    for (const PMString& s : list)
        texts.push_back(s.GetUTF8String());
    return texts;
}

// Blanks around an unquoted value are dropped and those inside quotes are kept, so b comes back
// with its spaces and last without. Two commas side by side hold an empty answer, and a comma
// inside quotes does not split.
TEST(LabelPromptAnswers, SplitsQuotedValuesAndQuotesWhatNeedsIt) {
    EXPECT_EQ(Texts(LabelPrompt::SplitAnswers("a, \" b \",,\"x,y\"  , last  ")),
              (std::vector<std::string>{"a", " b ", "", "x,y", "last"}));
    // A comma at the very end opens no further answer, but a single space behind it is enough for
    // a second, empty one.
    EXPECT_EQ(Texts(LabelPrompt::SplitAnswers("a,")), std::vector<std::string>{"a"});
    EXPECT_EQ(Texts(LabelPrompt::SplitAnswers("a, ")), (std::vector<std::string>{"a", ""}));

    // What is recorded reads back as it was given.
    LabelPrompt prompt;
    prompt.SetPromptEnabled(kFalse);
    prompt.SetAnswers("\"Kim, Lee\", plain ,\" padded \"");
    EXPECT_EQ(prompt.PromptString("who", ""), PMString("Kim, Lee"));
    EXPECT_EQ(prompt.PromptString("what", ""), PMString("plain"));
    EXPECT_EQ(prompt.PromptString("how", ""), PMString(" padded "));
    // The recorded list has no blanks around its commas and quotes only the values that need it:
    // one for its comma, one for its outer spaces. The middle value was given with spaces and
    // comes back bare.
    EXPECT_EQ(prompt.GetAnswers(), PMString("\"Kim, Lee\",plain,\" padded \""));
    // Setting the answers again restarts the replay at the first one, so the recorded text can be
    // fed back as it is.
    prompt.SetAnswers(prompt.GetAnswers());
    EXPECT_EQ(prompt.PromptString("who", ""), PMString("Kim, Lee"));
    // Without recorded answers the answers come back as given.
    prompt.SetAnswers("x , y  ");
    // No prompt has run since SetAnswers, so nothing is recorded. The given text returns unsplit:
    // the blank before the comma stays and the blanks at the end are gone.
    EXPECT_EQ(prompt.GetAnswers(), PMString("x , y"));
}

// With prompting off, each replayed answer is taken when it fits; one that
// does not, or a missing one, cancels and keeps the default.
TEST(LabelPromptAnswers, ReplayTakesFittingAnswersAndCancelsOnOthers) {
    LabelPrompt prompt;
    prompt.SetPromptEnabled(kFalse);
    prompt.SetAnswers("one,two,three");
    for (const char* expected : {"one", "two", "three"}) {
        EXPECT_EQ(prompt.PromptString("s", "d"), PMString(expected));
        EXPECT_FALSE(prompt.IsCancelled());
    }
    // The three answers are used up. A string prompt then returns an empty string and not its
    // default "d", unlike the number prompts below, which return their default.
    EXPECT_EQ(prompt.PromptString("s", "d"), PMString(""));
    EXPECT_TRUE(prompt.IsCancelled());

    // A minimum and maximum of 0 stand for no limits, which is why -5 is accepted with them. The
    // value 42 is the default passed to the prompt, so a row that expects it expects a refusal.
    struct Case {
        const char* answer;
        int32 minimum, maximum;
        int32 expected;
        bool cancelled;
    };
    // The refused rows each fail for one reason: 11 lies above 10, 12abc has text after the
    // digits, the empty one has no digits and 99999999999 does not fit an int32. The lowest int32
    // is written as a subtraction because 2147483648 is itself too large for an int literal.
    const Case wholes[] = {
        {"-5", 0, 0, -5, false},
        {"7", 1, 10, 7, false},
        {"11", 1, 10, 42, true},
        {"12abc", 0, 0, 42, true},
        {"", 0, 0, 42, true},
        {"99999999999", 0, 0, 42, true},
        {"-2147483648", 0, 0, int32(-2147483647 - 1), false},
    };
    for (const Case& c : wholes) {
        SCOPED_TRACE(c.answer);
        // The empty row is passed as a pair of quotes, which is one answer that is present but
        // blank, so it tests an empty number and not a missing answer.
        prompt.SetAnswers(PMString(c.answer).IsEmpty() ? PMString("\"\"") : PMString(c.answer));
        EXPECT_EQ(prompt.PromptInt32("n", 42, c.minimum, c.maximum), c.expected);
        // The flag speaks of the latest prompt only: the last row expects false directly after
        // four cancelled ones on the same object.
        EXPECT_EQ(bool(prompt.IsCancelled()), c.cancelled);
    }

    // With limits 0 and 2 the first answer exceeds the maximum by only 0.000000001 and passes,
    // while 2.1 is refused and gives the default 1. The x is refused because it is no number.
    prompt.SetAnswers("2.000000001,2.1,x");
    EXPECT_DOUBLE_EQ(prompt.PromptReal("r", 1, 0, 2), 2.000000001);  // within the tolerance
    EXPECT_DOUBLE_EQ(prompt.PromptReal("r", 1, 0, 2), 1);
    EXPECT_TRUE(prompt.IsCancelled());
    EXPECT_DOUBLE_EQ(prompt.PromptReal("r", 1, 0, 0), 1);
    EXPECT_TRUE(prompt.IsCancelled());

    const K2Vector<PMString> choices = {PMString("Print"), PMString("Web")};
    prompt.SetAnswers("Web,web");
    EXPECT_EQ(prompt.PromptChoice("c", choices, 0), 1);
    EXPECT_FALSE(prompt.IsCancelled());
    EXPECT_EQ(prompt.PromptChoice("c", choices, 0), 0);  // letter case counts
    EXPECT_TRUE(prompt.IsCancelled());
    EXPECT_EQ(prompt.PromptChoice("c", choices, 5), 5);  // an index outside the list comes back as it was
    // Three prompts leave three entries. The refused answer is recorded as it was given, not as
    // the default's text Print, and the third prompt had neither an answer nor a valid index, so
    // its entry after the last comma is empty.
    EXPECT_EQ(prompt.GetAnswers(), PMString("Web,web,"));
}

class PromptDialogTest : public ::testing::Test {
protected:
    PromptDialogTest() : fHost(Options(MakeResources(fResources, true))) {}
    static InterfacePtr<IDovaroLabelUtils> Prompt() {
        return InterfacePtr<IDovaroLabelUtils>(UtilsBoss::QueryUtils<IDovaroLabelUtils>());
    }
    // Must stay declared before fHost: members are built in declaration order, and the host's
    // options are made from this folder. It also outlives the host on destruction.
    TempFolder fResources;
    TestHost fHost;
};

// The dialog shows the label, the type with its range and only the input
// of the value's type; a replayed answer only fills it in.
TEST_F(PromptDialogTest, DialogShowsTheValueOfItsTypeAndGivesBackTheUsersAnswer) {
    InterfacePtr<IDovaroLabelUtils> prompt = Prompt();
    ASSERT_TRUE(prompt);
    prompt->SetAnswers("4");
    // The script has to be queued before the prompt call, because that call returns only once the
    // dialog has been closed.
    ScriptedUser::QueueDialog(kDovaroLabelPluginID, kDovaroLabelUtilDialogRsrcID, [](DialogScript& d) {
        EXPECT_EQ(d.Text(kLabelUtilLabelWidgetID), PMString("Copies"));
        EXPECT_EQ(d.Text(kLabelUtilTypeWidgetID), PMString("int32 1:10"));
        EXPECT_TRUE(d.IsVisible(kLabelUtilInt32PanelWidgetID));
        EXPECT_FALSE(d.IsVisible(kLabelUtilTextPanelWidgetID));
        // The field starts with the replayed answer 4 and not with the default 1 passed to the
        // prompt.
        EXPECT_EQ(d.Value(kLabelUtilInt32PanelWidgetID), 4);
        d.SetValue(kLabelUtilInt32PanelWidgetID, 7);
        d.OK();
    });
    EXPECT_EQ(prompt->PromptInt32("Copies", 1, 1, 10), 7);
    EXPECT_FALSE(prompt->IsCancelled());

    // The single answer was used by the first dialog, so this one opens on the index passed in, 1
    // for Web.
    ScriptedUser::QueueDialog(kDovaroLabelPluginID, kDovaroLabelUtilDialogRsrcID, [](DialogScript& d) {
        EXPECT_EQ(d.Text(kLabelUtilTypeWidgetID), PMString("Choice"));
        EXPECT_EQ(d.Entries(kLabelUtilChoicePanelWidgetID), (std::vector<PMString>{"Print", "Web", "All"}));
        EXPECT_EQ(d.Selected(kLabelUtilChoicePanelWidgetID), 1);
        d.Pick(kLabelUtilChoicePanelWidgetID, 2);
        d.OK();
    });
    EXPECT_EQ(prompt->PromptChoice("Layer", {PMString("Print"), PMString("Web"), PMString("All")}, 1), 2);

    ScriptedUser::QueueDialog(kDovaroLabelPluginID, kDovaroLabelUtilDialogRsrcID, [](DialogScript& d) {
        EXPECT_TRUE(d.IsVisible(kLabelUtilTextPanelWidgetID));
        EXPECT_EQ(d.Text(kLabelUtilTextPanelWidgetID), PMString("draft"));
        d.Type(kLabelUtilTextPanelWidgetID, PMString("final"));
        d.Cancel();
    });
    // Cancelling throws away the typed text and returns the default.
    EXPECT_EQ(prompt->PromptString("Name", "draft"), PMString("draft"));
    EXPECT_TRUE(prompt->IsCancelled());
    // What is recorded is the outcome of each dialog: the 7 that replaced the replayed 4, the text
    // of the picked entry and not its index 2, and the default for the cancelled prompt.
    EXPECT_EQ(prompt->GetAnswers(), PMString("7,All,draft"));
}

// A whole number typed into the prompt must be one that fits an int32:
// anything else keeps the dialog open on the field, without a message.
TEST_F(PromptDialogTest, Int32PromptKeepsTextThatIsNoInt32Open) {
    InterfacePtr<IDovaroLabelUtils> prompt = Prompt();
    ASSERT_TRUE(prompt);
    ScriptedUser::QueueDialog(kDovaroLabelPluginID, kDovaroLabelUtilDialogRsrcID, [](DialogScript& d) {
        // One dialog serves the whole loop, since a refused OK leaves it open for the next text.
        // 2147483648 and -2147483649 lie one past either end of the int32 range, and 1e12 and 12.5
        // are numbers but not whole ones written in digits.
        for (const char* text : {"1e12", "1000000000000", "12.5", "abc", "", "2147483648", "-2147483649", "7 x"}) {
            SCOPED_TRACE(text);
            d.Type(kLabelUtilInt32PanelWidgetID, PMString(text));
            d.OK();
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.LastValidationFailure(), kLabelUtilInt32PanelWidgetID);
        }
        d.Type(kLabelUtilInt32PanelWidgetID, PMString("-2147483648"));
        d.OK();
        EXPECT_FALSE(d.IsOpen());
    });
    EXPECT_EQ(prompt->PromptInt32("Copies", 1, 0, 0), std::numeric_limits<int32>::min());
    EXPECT_FALSE(prompt->IsCancelled());
    EXPECT_TRUE(HostRecorder::Alerts().empty());
}

// Selects one labelled and one plain item together, so a test can tell whether a button touches
// labelled items only. The panel is shown, and prompting is switched off so that buttons take
// their choice from Answer without opening a dialog.
class PanelBaseCallsTest : public ::testing::Test {
protected:
    PanelBaseCallsTest() : fHost(Options(MakeResources(fResources, true))) {
        fDoc = DocHarness::MakeDocument();
        DocHarness::ItemSpec labelled;
        labelled.labels = {{"DovaroLabel_Name", "Label-Price"}, {"DovaroLabel", "true"}};
        fLabelled = DocHarness::AddItem(fDoc, labelled);
        fPlain = DocHarness::AddItem(fDoc, DocHarness::ItemSpec());
        DocHarness::SelectionSpec s;
        s.kind = DocHarness::SelectionSpec::Kind::kPageItems;
        s.items = {fLabelled, fPlain};
        DocHarness::SetSelection(fDoc, s);
        PanelHarness::Show(kDovaroLabelPanelWidgetID);
        InterfacePtr<IDovaroLabelUtils> prompt(UtilsBoss::QueryUtils<IDovaroLabelUtils>());
        prompt->SetPromptEnabled(kFalse);
    }
    static IPMUnknown* Panel() { return PanelHarness::Panel(kDovaroLabelPanelWidgetID); }
    static void Answer(const char* answers) {
        InterfacePtr<IDovaroLabelUtils> prompt(UtilsBoss::QueryUtils<IDovaroLabelUtils>());
        prompt->SetAnswers(answers);
    }
    // Follows the item's parent to its spread layer and from there to the document layer that
    // holds the name. This works only for an item lying directly on a spread layer, not for one
    // inside a group.
    std::string LayerOf(UID item) {
        hostdoc::Document* model = DocHarness::Model(fDoc);
        return model->layerData[model->spreadLayers[model->items[item].parent].layer].name;
    }
    // Matches any part of a transcript line, so a text ending in 1 would also be found in a line
    // that goes on with more digits.
    static bool Transcribed(const std::string& line) {
        for (const std::string& l : HostRecorder::Transcript())
            if (l.find(line) != std::string::npos) return true;
        return false;
    }
    static PMString NameField() {
        InterfacePtr<IPanelControlData> panel(Panel(), IID_IPANELCONTROLDATA);
        InterfacePtr<ITextControlData> field(panel->FindWidget(kLabelNameFieldWidgetID), IID_ITEXTCONTROLDATA);
        return field->GetString();
    }

    TempFolder fResources;
    TestHost fHost;
    IDocument* fDoc = nil;
    UID fLabelled = kInvalidUID, fPlain = kInvalidUID;
};

// The layer button moves the selection's labelled items to the layer of the
// chosen word (made when missing) and shows the host's layers panel; a
// cancelled prompt changes nothing.
TEST_F(PanelBaseCallsTest, LayerButtonMovesLabelledItemsToTheChosenLayer) {
    const std::string before = LayerOf(fLabelled);
    const size_t layers = DocHarness::Model(fDoc)->layers.size();
    // Differs from the valid key below only in the small p of print, and choices are compared with
    // letter case.
    Answer("0x1bfb00kDovaroLabelUtilLayerprintKey");  // no such choice: the prompt is cancelled
    LabelActionHandlers().assignLabelLayer(Panel());
    EXPECT_EQ(DocHarness::Model(fDoc)->layers.size(), layers);
    EXPECT_EQ(LayerOf(fLabelled), before);
    EXPECT_FALSE(PanelHarness::IsShown(kHostPanel4801WidgetID));

    Answer("0x1bfb00kDovaroLabelUtilLayerPrintKey");
    LabelActionHandlers().assignLabelLayer(Panel());
    // The new layer's name is in lower case although the chosen key spells Print with a capital.
    EXPECT_EQ(LayerOf(fLabelled), "print");
    EXPECT_EQ(LayerOf(fPlain), before);
    EXPECT_EQ(DocHarness::Model(fDoc)->layers.size(), layers + 1);
    EXPECT_TRUE(PanelHarness::IsShown(kHostPanel4801WidgetID));

    // The layer is made once; a failure of the base plug-in shows no panel.
    PanelHarness::Hide(kHostPanel4801WidgetID);
    // The scripted result 1 stands in for the base plug-in's answer until it is cleared below, so
    // the Web layer is never made.
    HostRecorder::ScriptResult("AssignLabelLayer", 1);
    Answer("0x1bfb00kDovaroLabelUtilLayerWebKey");
    LabelActionHandlers().assignLabelLayer(Panel());
    EXPECT_FALSE(PanelHarness::IsShown(kHostPanel4801WidgetID));
    HostRecorder::ClearResult("AssignLabelLayer");
    Answer("0x1bfb00kDovaroLabelUtilLayerPrintKey");
    LabelActionHandlers().assignLabelLayer(Panel());
    // Still one more than at the start: the failed call added no layer, and the second Print call
    // reused the existing one.
    EXPECT_EQ(DocHarness::Model(fDoc)->layers.size(), layers + 1);
}

TEST_F(PanelBaseCallsTest, FittingLabelsAndCommandButtonsReachTheBasePlugIn) {
    Answer("0x1bfb00kDovaroAutoTextFittingAllScaleKey");
    LabelActionHandlers().fitLabelTextAutomatically(Panel());
    EXPECT_TRUE(Transcribed("base: FitTextAutomatically 1"));

    LabelActionHandlers().showSelectionLabels(Panel());
    // The field shows the name without its Label- prefix and with a line end after it. The plain
    // item in the selection adds nothing.
    EXPECT_EQ(NameField(), PMString("Price\n"));
    LabelActionHandlers().removeSelectionLabels(Panel());
    EXPECT_EQ(NameField(), PMString(""));
    EXPECT_TRUE(DocHarness::Model(fDoc)->items[fLabelled].labels.empty());

    LabelActionHandlers().runCommandButton(Panel(), kLabelCommandAButtonWidgetID);
    LabelActionHandlers().runCommandButton(Panel(), kLabelCommandButtonWidgetID);
    LabelActionHandlers().runCommandButton(nil, kLabelCommandBButtonWidgetID);  // needs no panel
    // The transcript is searched after all three presses, so these checks show that each call was
    // made but not in which order.
    EXPECT_TRUE(Transcribed("base: RunLabelCommandA"));
    EXPECT_TRUE(Transcribed("base: NotifyPanelButton 1"));
    EXPECT_TRUE(Transcribed("base: RunLabelCommandB"));
}

}  // namespace
