// The typed parameter prompt on the host: the utility add-in over
// LabelPrompt, and its modal dialog's data and controller.
#include <cmath>
#include <limits>

#include "Dialogs.h"
#include "IDovaroLabelUtils.h"
#include "LabelPrompt.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "RunDialogUtils.h"
#include "Widgets.h"

namespace {

// Shows the values in the dialog the utility makes, waits, and takes back
// what the user entered.
bool RunPromptDialog(IDovaroLabelUtils* utils, LabelPromptDialogValues& values, bool16& cancelled) {
    // A missing dialog gives a nil panel and that an empty data pointer, so the one test below
    // covers each failure. It returns before values or cancelled are touched.
    IDialog* dialog = utils->CreateDialog();
    IControlView* panel = dialog ? dialog->GetDialogPanel() : nil;
    InterfacePtr<IDovaroLabelUtilDialogData> data(panel, IID_IDOVAROLABELUTILDIALOGDATA);
    if (!data) return false;
    // This has to come first: SetLabel, SetTypeText and SetChoices read the flag while storing
    // their texts, and would otherwise use the setting left in the data.
    data->SetTranslateTexts(values.translate);
    data->SetValueType(values.type);
    data->SetLabel(values.label);
    data->SetTypeText(values.typeText);
    // Values of all types are handed over whatever the type is. The controller changes only the
    // one that matches, so the others come back as they went in.
    data->SetTextValue(values.text);
    data->SetWholeValue(values.whole);
    data->SetRealValue(values.real);
    data->SetChoiceIndex(values.index);
    data->SetChoices(values.choices);
    data->SetMinimum(values.minimum);
    data->SetMaximum(values.maximum);
    // The data must be complete by now, because InitializeDialogFields fills the widgets from it.
    dialog->Open();
    dialog->WaitForDialog();
    // The results can be read only after the wait, when the controller has stored the entry or set
    // the cancel flag.
    cancelled = data->GetCancelled();
    values.text = data->GetTextValue();
    values.whole = data->GetWholeValue();
    values.real = data->GetRealValue();
    values.index = data->GetChoiceIndex();
    // True means that the dialog ran, even if the user cancelled; that is reported through
    // cancelled.
    return true;
}

class DovaroLabelUtils : public CPMUnknown<IDovaroLabelUtils> {
public:
    explicit DovaroLabelUtils(IPMUnknown* boss)
        : CPMUnknown<IDovaroLabelUtils>(boss), fPrompt([this](LabelPromptDialogValues& v, bool16& cancelled) {
              // The callback captures this, so it is valid only as long as the add-in lives.
              // Holding the prompt as a member ties the two together.
              return RunPromptDialog(this, v, cancelled);
          }) {}

    PMString PromptString(const PMString& label, const PMString& value) override {
        return fPrompt.PromptString(label, value);
    }
    int32 PromptInt32(const PMString& label, int32 value, int32 minimum, int32 maximum) override {
        return fPrompt.PromptInt32(label, value, minimum, maximum);
    }
    PMReal PromptReal(const PMString& label, PMReal value, PMReal minimum, PMReal maximum) override {
        return fPrompt.PromptReal(label, value, minimum, maximum);
    }
    int32 PromptChoice(const PMString& label, const K2Vector<PMString>& choices, int32 index) override {
        return fPrompt.PromptChoice(label, choices, index);
    }
    bool16 IsCancelled() override { return fPrompt.IsCancelled(); }
    void SetPromptEnabled(bool16 enabled) override { fPrompt.SetPromptEnabled(enabled); }
    bool16 IsPromptEnabled() override { return fPrompt.IsPromptEnabled(); }
    void SetTranslateTexts(bool16 translate) override { fPrompt.SetTranslateTexts(translate); }
    bool16 GetTranslateTexts() override { return fPrompt.GetTranslateTexts(); }
    void SetAnswers(const PMString& answers) override { fPrompt.SetAnswers(answers); }
    PMString GetAnswers() override { return fPrompt.GetAnswers(); }
    IDialog* CreateDialog() override { return CreateRunDialog(kDovaroLabelPluginID, kDovaroLabelUtilDialogRsrcID); }
    // Sets the prompt's own flag. The one in the dialog data is separate and reaches the prompt
    // through the callback's cancelled argument.
    void SetCancelled(bool16 cancelled) override { fPrompt.SetCancelled(cancelled); }

private:
    LabelPrompt fPrompt;
};
CREATE_PMINTERFACE(DovaroLabelUtils, kDovaroLabelUtilsImpl);

// Carries values between RunPromptDialog and the dialog's controller, one field per value type. It
// checks nothing: ranges, types and indexes are the controller's concern.
class DovaroLabelUtilDialogData : public CPMUnknown<IDovaroLabelUtilDialogData> {
public:
    explicit DovaroLabelUtilDialogData(IPMUnknown* boss) : CPMUnknown<IDovaroLabelUtilDialogData>(boss) {}

    void SetTranslateTexts(bool16 translate) override { fTranslate = translate; }
    void SetValueType(int32 type) override { fType = type; }
    int32 GetValueType() override { return fType; }
    void SetLabel(const PMString& label) override { fLabel = Stored(label); }
    PMString GetLabel() override { return fLabel; }
    void SetTypeText(const PMString& text) override { fTypeText = Stored(text); }
    PMString GetTypeText() override { return fTypeText; }
    // The value is kept as given, without the translation handling of Stored.
    void SetTextValue(const PMString& value) override { fText = value; }
    PMString GetTextValue() override { return fText; }
    void SetWholeValue(int32 value) override { fWhole = value; }
    int32 GetWholeValue() override { return fWhole; }
    void SetRealValue(double value) override { fReal = value; }
    double GetRealValue() override { return fReal; }
    void SetChoiceIndex(int32 index) override { fIndex = index; }
    int32 GetChoiceIndex() override { return fIndex; }
    void SetChoices(const K2Vector<PMString>& choices) override {
        // Without this a second call would add its choices behind the earlier ones and shift the
        // meaning of the index.
        fChoices.clear();
        for (const PMString& c : choices)
            fChoices.push_back(Stored(c));
    }
    K2Vector<PMString> GetChoices() override { return fChoices; }
    void SetMinimum(double minimum) override { fMinimum = minimum; }
    double GetMinimum() override { return fMinimum; }
    void SetMaximum(double maximum) override { fMaximum = maximum; }
    double GetMaximum() override { return fMaximum; }
    void SetCancelled(bool16 cancelled) override { fCancelled = cancelled; }
    bool16 GetCancelled() override { return fCancelled; }

private:
    // Without translation a text is shown as it is, unless it is translated
    // already.
    PMString Stored(const PMString& text) const {
        PMString s(text);
        // With translation off, an untranslated "Width" is marked untranslatable so that it is not
        // looked up as a string key. With translation on, the copy is returned unchanged.
        if (!fTranslate && !s.HasTranslated()) s.SetTranslatable(kFalse);
        return s;
    }

    int32 fType = 0;
    PMString fText;
    int32 fWhole = 0;
    double fReal = 0;
    int32 fIndex = 0;
    K2Vector<PMString> fChoices;
    double fMinimum = 0;
    double fMaximum = 0;
    PMString fLabel;
    bool16 fCancelled = kFalse;
    PMString fTypeText;
    bool16 fTranslate = kTrue;
};
CREATE_PMINTERFACE(DovaroLabelUtilDialogData, kDovaroLabelUtilDialogDataImpl);

// The ID returned names both the panel to show and the field that holds the value. An unknown
// type, such as 2, falls back to text, as it does in ApplyDialogFields.
WidgetID InputPanelOf(int32 type) {
    switch (type) {
        case kLabelUtilInt32:
            return kLabelUtilInt32PanelWidgetID;
        case kLabelUtilReal:
            return kLabelUtilRealPanelWidgetID;
        case kLabelUtilChoice:
            return kLabelUtilChoicePanelWidgetID;
        default:
            return kLabelUtilTextPanelWidgetID;
    }
}

// Fills the one input field that fits the value type, checks it and writes it back to the dialog
// data. InitializeDialogFields must run first, because the other methods rely on the fPanel it
// chooses.
class DovaroLabelUtilDialogController : public CDialogController {
public:
    explicit DovaroLabelUtilDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<IDovaroLabelUtilDialogData> data(this, IID_IDOVAROLABELUTILDIALOGDATA);
        if (!data) return;
        // Clears what an earlier cancel may have left, so that the flag reports on this run only.
        data->SetCancelled(kFalse);
        SetTextControlData(kLabelUtilLabelWidgetID, data->GetLabel());
        SetTextControlData(kLabelUtilTypeWidgetID, data->GetTypeText());
        const int32 type = data->GetValueType();
        fPanel = InputPanelOf(type);
        if (type == kLabelUtilInt32 || type == kLabelUtilReal) {
            const double minimum = data->GetMinimum(), maximum = data->GetMaximum();
            // Bounds that are both practically zero mean no limit. A range of 0 to 0 gives kFalse,
            // whereas 0 to 100 or -5 to 0 gives kTrue because one bound is at least 1e-8 from
            // zero.
            const bool16 check = std::fabs(minimum) >= 1e-8 || std::fabs(maximum) >= 1e-8 ? kTrue : kFalse;
            InterfacePtr<ITextValue> field(FindDialogWidget(fPanel), IID_ITEXTVALUE);
            if (field) field->SetRange(minimum, maximum, check);
            SetTextValue(fPanel, type == kLabelUtilInt32 ? PMReal(data->GetWholeValue()) : data->GetRealValue());
        } else if (type == kLabelUtilChoice) {
            InterfacePtr<IStringListControlData> list(QueryListControlDataInterface(fPanel));
            InterfacePtr<IDropDownListController> dropDown(QueryDropDownController(fPanel));
            if (list) {
                // The old entries go first, so that positions in the list match the indexes of
                // GetChoices.
                list->Clear(kFalse, kFalse);
                for (const PMString& choice : data->GetChoices())
                    list->AddString(choice, IStringListControlData::kEnd, kFalse, kFalse);
            }
            // The selection follows the filling, since the index refers to the entries just added.
            if (dropDown) dropDown->Select(data->GetChoiceIndex(), kTrue, kFalse);
        } else {
            PMString text = data->GetTextValue();
            SetTextControlData(fPanel, text);
        }
        if (IControlView* panel = FindDialogWidget(fPanel)) {
            panel->Show(kTrue);
            panel->Enable(kTrue);
        }
    }

    // A whole number must be one, and one that fits an int32: anything else
    // keeps the dialog open on its field.
    WidgetID ValidateDialogFields(IActiveContext*) override {
        InterfacePtr<IDovaroLabelUtilDialogData> data(this, IID_IDOVAROLABELUTILDIALOGDATA);
        // Only whole numbers are checked here; kDefaultWidgetId reports that the fields are
        // acceptable.
        if (!data || data->GetValueType() != kLabelUtilInt32) return kDefaultWidgetId;
        bool16 valid = kFalse;
        const double value = GetTextValue(fPanel, nil, &valid);
        // Thus 3.5 fails because its truncated value is 3, and 3000000000 fails because it exceeds
        // 2147483647, while -4 passes. The prompt's own minimum and maximum are not tested here;
        // they went to the field through SetRange.
        const bool whole = valid && std::isfinite(value) && value == std::trunc(value) &&
                           value >= double(std::numeric_limits<int32>::min()) &&
                           value <= double(std::numeric_limits<int32>::max());
        return whole ? kDefaultWidgetId : fPanel;
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        InterfacePtr<IDovaroLabelUtilDialogData> data(this, IID_IDOVAROLABELUTILDIALOGDATA);
        if (!data) return;
        switch (data->GetValueType()) {
            case kLabelUtilInt32:
                // Converting a double outside the int32 range is undefined in C++, so this relies
                // on ValidateDialogFields having accepted the field.
                data->SetWholeValue(int32(std::trunc(GetTextValue(fPanel))));
                break;
            case kLabelUtilReal:
                data->SetRealValue(GetTextValue(fPanel));
                break;
            case kLabelUtilChoice: {
                InterfacePtr<IDropDownListController> dropDown(QueryDropDownController(fPanel));
                const int32 index = dropDown ? dropDown->GetSelected() : -1;
                // With three choices, 0 to 2 are stored. A result of -1 or 3 is ignored and the
                // index given to the dialog stays.
                if (index >= 0 && index < data->GetChoices().Length()) data->SetChoiceIndex(index);
                break;
            }
            default: {
                PMString text = GetTextControlData(fPanel);
                // What the user typed is literal text and must not be taken for a string key.
                text.SetTranslatable(kFalse);
                data->SetTextValue(text);
            }
        }
    }

    void UserCancelled() override {
        InterfacePtr<IDovaroLabelUtilDialogData> data(this, IID_IDOVAROLABELUTILDIALOGDATA);
        if (data) data->SetCancelled(kTrue);
    }

    void ClosingDialog() override {
        // Undoes the Show and Enable of InitializeDialogFields, so that a later run with another
        // type does not start with this field still visible.
        if (IControlView* panel = FindDialogWidget(fPanel)) {
            panel->Disable();
            panel->Hide();
        }
    }

private:
    // Matches the data's default type 0, so the ID names a real field even before initialisation.
    WidgetID fPanel = kLabelUtilTextPanelWidgetID;
};
CREATE_PMINTERFACE(DovaroLabelUtilDialogController, kDovaroLabelUtilDialogControllerImpl);

}  // namespace
