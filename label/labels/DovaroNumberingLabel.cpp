// The numbering-label dialog and the label panel's numbering handlers.
#include "DovaroNumberingLabel.h"

#include "DovaroLabelActionComponent.h"
#include "IDovaroLabelSuite.h"
#include "IDovaroPageItemLabelUtils.h"
#include "LabelDialogFields.h"
#include "LabelGlobal.h"
#include "PageItemLabelWriters.h"
#include "PlugIn.h"
#include "Widgets.h"

using namespace LabelFields;

// Joins the dialog's interfaces, its record type and its resource, so that RunRecordDialog can
// pass a NumberingLabelData in and get the edited one back.
typedef RunDialogUtils<INumberingLabelDialogRunUtils, INumberingLabelDialogData, NumberingLabelData,
                       kDovaroLabelPluginID.Get(), kNumberingLabelDialogRsrcID>
    NumberingLabelDialogRunUtils;
typedef RunDialogData<INumberingLabelDialogData, NumberingLabelData> NumberingLabelDialogData;

// The dialog neither shows nor changes the multi-line and CSV-usage flags.
class NumberingLabelDialogController : public RunDialogController<INumberingLabelDialogData> {
public:
    using RunDialogController::RunDialogController;

    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<INumberingLabelDialogData> data(this, IID_INUMBERINGLABELDIALOGDATA);
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        if (!data || !panel) return;
        data->SetCancelled(kFalse);
        // Works from a copy of the record, so filling the fields cannot change what the dialog was
        // given.
        const NumberingLabelData record = *data->GetInfo();
        SetTextControlData(kNumberingLabelTextWidgetID, DovaroLabelPrefix::Without(record.labelText));
        FillPositions(panel.get(), kNumberingLabelPositionWidgetID, fPositions, record.position);
        FillSizes(panel.get(), kNumberingLabelSizeWidgetID, record.labelSize);
        SetUpColorList(panel.get(), kNumberingLabelColor1WidgetID, record.colorUID1);
        SetUpColorList(panel.get(), kNumberingLabelColor2WidgetID, record.colorUID2);
        PMString start(record.startNumber);
        // The start number is kept as text. Marking it as not translatable stops the host from
        // looking it up as a string key.
        start.SetTranslatable(kFalse);
        SetTextControlData(kNumberingLabelStartNumberWidgetID, start);
        SetChecked(panel.get(), kNumberingLabelSameNumberWidgetID, record.sameNumber > 0);
    }

    // The start number must be a whole number from 1 that fits 32 bits; a
    // longer one is refused like any other bad number.
    WidgetID ValidateDialogFields(IActiveContext*) override {
        // The name is checked before the number, so with both fields wrong the user sees one alert
        // at a time, and the returned widget is the one to correct.
        if (GetTextControlData(kNumberingLabelTextWidgetID).IsEmpty()) {
            ShowOKAlert("0x1bfb00kDovaroLabelInvalidUserLabelTextKey");
            return kNumberingLabelTextWidgetID;
        }
        // The parsed value serves only this check; ApplyDialogFields stores the typed text itself.
        // For example, 0 and 2147483648 are refused, the second being one more than a signed
        // 32-bit number can hold.
        int32 start = 0;
        if (!ReadPositiveNumber(GetTextControlData(kNumberingLabelStartNumberWidgetID), start)) {
            ShowOKAlert("0x1bfb00kNumberingLabelInvalidStartNumberTextKey");
            return kNumberingLabelStartNumberWidgetID;
        }
        return kDefaultWidgetId;
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        NumberingLabelData* held = EditedRecord();
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        if (!held || !panel) return;
        // The copy still holds the flags this dialog does not show, so they go back unchanged. The
        // held record is replaced only after the position has passed its check.
        NumberingLabelData record = *held;
        record.labelText = DovaroLabelPrefix::With(GetTextControlData(kNumberingLabelTextWidgetID));
        const int32 position = SelectedIndex(panel.get(), kNumberingLabelPositionWidgetID);
        if (position < 0 || position >= int32(fPositions.size())) return;
        record.position = position;
        record.labelSize = SelectedSize(panel.get(), kNumberingLabelSizeWidgetID);
        record.colorUID1 = SelectedColor(panel.get(), kNumberingLabelColor1WidgetID);
        record.colorUID2 = SelectedColor(panel.get(), kNumberingLabelColor2WidgetID);
        PMString start(GetTextControlData(kNumberingLabelStartNumberWidgetID));
        start.SetTranslatable(kFalse);
        record.startNumber = start;
        // The flag is stored as exactly 0 or 1, although InitializeDialogFields takes any number
        // above 0 as set.
        record.sameNumber = IsChecked(panel.get(), kNumberingLabelSameNumberWidgetID) ? 1 : 0;
        *held = record;
    }

    // With an empty list each position index fails the range check in ApplyDialogFields, so the
    // fields must be applied before this runs.
    void ClosingDialog() override { fPositions.clear(); }

private:
    K2Vector<PMString> fPositions;
};

// Does the host's dialog work (OK and Cancel) and nothing of its own.
class NumberingLabelDialogObserver : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;
};

CREATE_PMINTERFACE(NumberingLabelDialogRunUtils, kNumberingLabelDialogRunUtilsImpl);
CREATE_PMINTERFACE(NumberingLabelDialogData, kNumberingLabelDialogDataImpl);
CREATE_PMINTERFACE(NumberingLabelDialogController, kNumberingLabelDialogControllerImpl);
CREATE_PMINTERFACE(NumberingLabelDialogObserver, kNumberingLabelDialogObserverImpl);

namespace {

// The suite a numbering label goes through; nil (after telling the user when
// the selection cannot take one) when the handler must end.
IDovaroLabelSuite* QuerySuiteToNumber(IPMUnknown* panel, IDocument** document) {
    if (!PanelContainer(panel)) return nil;
    bool reached = false;
    InterfacePtr<IDovaroLabelSuite> suite(QuerySelectionLabelSuite(reached, document));
    // Two failures are told apart: a selection that was not reached ends without a word, while one
    // that was reached but offers no suite brings the alert.
    if (!reached) return nil;
    if (!suite) ShowOKAlert("0x1bfb00kDovaroFrameInvalidKey");
    // Hands the reference over to the caller, whose InterfacePtr releases it. After the alert the
    // pointer is empty and the caller gets nil.
    return suite.forget();
}

bool MenuBoardLabelling() { return TheGlobalLabel().GetMenuPanLabelingMode() != 0; }

PMString DefaultNumberingName() {
    // The key is translated once, in the current user interface language, and the result is then
    // fixed as plain text. The label thus keeps its wording when the document is opened in another
    // language.
    PMString name("0x1bfb00kNumberingLabelStaticTextKey", PMString::kTranslateDuringCall);
    name.SetTranslatable(kFalse);
    return name;
}

void SetDefaultColors(NumberingLabelData& record, IDocument* document) {
    record.colorUID1 = DefaultLabelColor(document, 8);
    record.colorUID2 = DefaultLabelColor(document, 4);
}

}  // namespace

void ApplyNumberingLabel(IPMUnknown* panel) {
    bool reached = false;
    // This query only chooses the variant. The chosen handler queries the suite again, because it
    // also needs the panel check and, for the default colours, the document.
    InterfacePtr<IDovaroLabelSuite> suite(QuerySelectionLabelSuite(reached, nil));
    if (!suite) return;
    if (suite->IsFrameSelection())
        ApplyFrameNumberingLabel(panel);
    else
        ApplyTextNumberingLabel(panel);
}

void ApplyFrameNumberingLabel(IPMUnknown* panel) {
    IDocument* document = nil;
    InterfacePtr<IDovaroLabelSuite> suite(QuerySuiteToNumber(panel, &document));
    // The mode is tested after the query, so an unsuitable selection still brings its alert in
    // menu-board mode.
    if (!suite || MenuBoardLabelling()) return;
    // Starts from a new record each time and does not read a label the frame may already have,
    // unlike the text variant.
    NumberingLabelData start;
    start.userDefined = 1;
    start.position = 0;
    SetDefaultColors(start, document);
    start.labelText = DefaultNumberingName();
    NumberingLabelData edited;
    if (!RunRecordDialog<INumberingLabelDialogRunUtils>(start, edited)) return;
    // Only a result of 1 counts as applied; otherwise the panel keeps showing what it showed
    // before.
    if (suite->ApplyNumberingLabel(edited, UIDRef::gNull) != 1) return;
    ShowLabelInPanel(PanelContainer(panel), edited.labelText);
}

// The pairs go on the item whether or not the panel shows the name: only
// the display depends on the panel's field.
void ApplyTextNumberingLabel(IPMUnknown* panel) {
    IDocument* document = nil;
    InterfacePtr<IDovaroLabelSuite> suite(QuerySuiteToNumber(panel, &document));
    if (!suite) return;
    UIDRef item = UIDRef::gNull;
    int32 index = 0;
    suite->GetSelectedItemAndIndex(item, index);
    // Both a set menu-board mode and a selection without an item end the handler before the dialog
    // opens.
    if (MenuBoardLabelling() || item == UIDRef::gNull) return;
    NumberingLabelData start;
    // An existing label supplies the start values, and defaults fill only what is lacking.
    suite->GetNumberingLabel(start);
    // One invalid colour is enough to replace both, so a default is never paired with a colour of
    // the old label.
    if (start.colorUID1 == kInvalidUID || start.colorUID2 == kInvalidUID) SetDefaultColors(start, document);
    start.userDefined = 1;
    if (start.labelText.IsEmpty()) start.labelText = DefaultNumberingName();
    NumberingLabelData edited;
    if (!RunRecordDialog<INumberingLabelDialogRunUtils>(start, edited)) return;

    // The record has neutral member names, and their use differs from DovaroUserLabelInfo: here
    // firstNumber is the size and secondNumber the position, while there it is the other way
    // round. thirdNumber takes the index that came with the selected item.
    PageItemLabelRecord shown;
    shown.text = WideString(edited.labelText);
    shown.firstNumber = edited.labelSize;
    shown.flag = edited.reservedFlag;
    shown.firstUID = edited.colorUID1;
    shown.secondNumber = edited.position;
    shown.thirdNumber = index;
    shown.secondUID = edited.colorUID2;
    InterfacePtr<IDovaroPageItemLabelUtils> labels(UtilsBoss::QueryUtils<IDovaroPageItemLabelUtils>());
    // A result of 1 stops the handler here, before the panel and the pairs are touched. In the
    // frame variant, 1 is the result that lets it go on.
    if (!labels || labels->SetPageItemLabel(item, shown) == 1) return;

    ShowLabelInPanel(PanelContainer(panel), edited.labelText);
    // The start number, the same-number flag and the multi-line and CSV-usage flags are not part
    // of the record above, so they reach the item only through these pairs.
    WriteNumberingLabelKeys(item, edited.labelText, PMString("Numbering"), PMString("Numbering"), PMString("text"),
                            edited.multiline, edited.csvUsage, edited.startNumber, edited.sameNumber);
}

namespace {
// Only the dispatcher is entered in the table; the button reaches the frame and text variants
// through it.
const bool kRegistered = [] {
    LabelActionHandlers().applyNumberingLabel = &ApplyNumberingLabel;
    return true;
}();
}  // namespace
