// The user-label dialog and the label panel's user-label handlers.
//
// DovaroUserLabelInfo is shared with the calendar plug-in under neutral
// member names; here they mean: secondText and thirdText the two reserved
// texts, firstShort "user defined", firstNumber the position, firstUID and
// secondUID the two colours, secondNumber the size, secondShort the
// reserved flag, thirdNumber "multi-line" and fourthNumber "CSV usage".
#include "DovaroUserLabel.h"

#include "Documents.h"
#include "DovaroLabelActionComponent.h"
#include "IDovaroLabelSuite.h"
#include "LabelDialogFields.h"
#include "LabelGlobal.h"
#include "PlugIn.h"
#include "Widgets.h"

using namespace LabelFields;

// The user-label dialog has templates of its own in place of the general RunDialogUtils and
// RunDialogData that the group and numbering dialogs use.
typedef UserLabelDialogRunUtilsT<IUserLabelDialogRunUtils, IUserLabelDialogData, kDovaroLabelPluginID.Get(),
                                 kUserLabelDialogRsrcID>
    UserLabelDialogRunUtils;
typedef UserLabelDialogDataT<IUserLabelDialogData> UserLabelDialogData;

// Moves a DovaroUserLabelInfo into the dialog's fields and back. Validation demands only a text; a
// missing position is caught later, when the fields are applied.
class DovaroLabelDialogController : public RunDialogController<IUserLabelDialogData> {
public:
    using RunDialogController::RunDialogController;

    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<IUserLabelDialogData> data(this, IID_IUSERLABELDIALOGDATA);
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        if (!data || !panel) return;
        data->SetCancelled(kFalse);
        // Takes a copy, so the held record changes only in ApplyDialogFields.
        const DovaroUserLabelInfo record = *data->GetInfo();
        SetTextControlData(kUserLabelTextWidgetID, DovaroLabelPrefix::Without(record.labelText));
        FillPositions(panel.get(), kUserLabelPositionWidgetID, fPositions, record.firstNumber);
        FillSizes(panel.get(), kUserLabelSizeWidgetID, record.secondNumber);
        SetUpColorList(panel.get(), kUserLabelColor1WidgetID, record.firstUID);
        SetUpColorList(panel.get(), kUserLabelColor2WidgetID, record.secondUID);
        SetChecked(panel.get(), kUserLabelCSVUsageWidgetID, record.fourthNumber > 0);
        // A negative flag from the suite: this label cannot be multi-line.
        SetChecked(panel.get(), kUserLabelMultilineWidgetID, record.thirdNumber > 0);
        // The flag has three states: 1 gives a ticked box, 0 an empty box that can be ticked, and
        // -1 an empty box that is greyed out.
        EnableWidget(panel.get(), kUserLabelMultilineWidgetID, record.thirdNumber >= 0);
    }

    WidgetID ValidateDialogFields(IActiveContext*) override {
        if (!GetTextControlData(kUserLabelTextWidgetID).IsEmpty()) return kDefaultWidgetId;
        ShowOKAlert("0x1bfb00kDovaroLabelInvalidUserLabelTextKey");
        return kUserLabelTextWidgetID;
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        DovaroUserLabelInfo* held = EditedRecord();
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        if (!held || !panel) return;
        // The members not shown in the dialog, such as the reserved texts, survive because the
        // copy starts from the held record. Returning early below drops the copy and leaves the
        // held record as it was.
        DovaroUserLabelInfo record = *held;
        record.labelText = DovaroLabelPrefix::With(GetTextControlData(kUserLabelTextWidgetID));
        const int32 position = SelectedIndex(panel.get(), kUserLabelPositionWidgetID);
        if (position < 0 || position >= int32(fPositions.size())) return;
        record.firstNumber = position;
        record.secondNumber = SelectedSize(panel.get(), kUserLabelSizeWidgetID);
        record.firstUID = SelectedColor(panel.get(), kUserLabelColor1WidgetID);
        record.secondUID = SelectedColor(panel.get(), kUserLabelColor2WidgetID);
        // A negative flag comes back as 0, since its box was left empty and disabled.
        record.thirdNumber = IsChecked(panel.get(), kUserLabelMultilineWidgetID) ? 1 : 0;
        record.fourthNumber = IsChecked(panel.get(), kUserLabelCSVUsageWidgetID) ? 1 : 0;
        *held = record;
    }

    // The position check in ApplyDialogFields needs this list, so it may be emptied only after the
    // fields are applied.
    void ClosingDialog() override { fPositions.clear(); }

private:
    K2Vector<PMString> fPositions;
};

CREATE_PMINTERFACE(UserLabelDialogRunUtils, kUserLabelDialogRunUtilsImpl);
CREATE_PMINTERFACE(UserLabelDialogData, kUserLabelDialogDataImpl);
CREATE_PMINTERFACE(DovaroLabelDialogController, kDovaroLabelDialogControllerImpl);
CREATE_PMINTERFACE(DovaroLabelDialogObserver, kDovaroLabelDialogObserverImpl);

namespace {

// The suite a user label goes through; nil (after telling the user when the
// selection cannot take one) when the handler must end.
IDovaroLabelSuite* QuerySuiteToLabel(IPMUnknown* panel, IDocument** document) {
    if (!PanelContainer(panel)) return nil;
    bool reached = false;
    InterfacePtr<IDovaroLabelSuite> suite(QuerySelectionLabelSuite(reached, document));
    // No alert here: the message below is meant for a selection that was reached but has no label
    // suite.
    if (!reached) return nil;
    if (!suite) {
        ShowOKAlert("0x1bfb00kDovaroFrameInvalidKey");
        return nil;
    }
    // Menu-board mode is tested last, so an unsuitable selection is reported in that mode too.
    // Returning nil lets the InterfacePtr release the suite.
    if (TheGlobalLabel().GetMenuPanLabelingMode() != 0) return nil;
    // The reference passes to the caller, which must hold it in an InterfacePtr or release it
    // itself.
    return suite.forget();
}

void SetDefaultColors(DovaroUserLabelInfo& record, IDocument* document) {
    record.firstUID = DefaultLabelColor(document, 8);
    record.secondUID = DefaultLabelColor(document, 4);
}

}  // namespace

void ApplyFrameUserLabel(IPMUnknown* panel) {
    IDocument* document = nil;
    InterfacePtr<IDovaroLabelSuite> suite(QuerySuiteToLabel(panel, &document));
    if (!suite) return;
    // A frame always starts from a new record with position 0 and the default colours; a label it
    // already has is not read.
    DovaroUserLabelInfo start;
    start.firstShort = 1;
    start.firstNumber = 0;
    SetDefaultColors(start, document);
    DovaroUserLabelInfo edited;
    // edited is used only when the dialog was accepted, so cancelling leaves the document and the
    // panel alone.
    if (!RunRecordDialog<IUserLabelDialogRunUtils>(start, edited)) return;
    UIDRef item = UIDRef::gNull;
    // A result other than 1 ends the handler without a message, while the text variant alerts on
    // 0.
    if (suite->ApplyUserLabel(edited, item) != 1) return;
    ShowLabelInPanel(PanelContainer(panel), edited.labelText);
}

void ApplyTextUserLabel(IPMUnknown* panel) {
    IDocument* document = nil;
    InterfacePtr<IDovaroLabelSuite> suite(QuerySuiteToLabel(panel, &document));
    if (!suite) return;
    DovaroUserLabelInfo start;
    // Starts from the label the selection already has, so the user edits it instead of typing it
    // again.
    suite->GetUserLabel(start);
    // If either colour is invalid, both are set to the defaults, which keeps the two as a matching
    // pair.
    if (start.firstUID == kInvalidUID || start.secondUID == kInvalidUID) SetDefaultColors(start, document);
    // Set whatever the suite returned, so a label that passes through this dialog counts as user
    // defined from then on.
    start.firstShort = 1;
    DovaroUserLabelInfo edited;
    if (!RunRecordDialog<IUserLabelDialogRunUtils>(start, edited)) return;
    // The dialog does not accept an empty text, but without a valid position its fields are not
    // applied and the start record comes back. If the selection had no label, that record's text
    // is empty.
    if (edited.labelText.IsEmpty()) {
        ShowOKAlert("0x1bfb00kDovaroLabelInvalidUserLabelTextKey");
        return;
    }
    UIDRef item = UIDRef::gNull;
    // Only 0 is treated as failure, and the return keeps the panel from showing a label that was
    // not applied.
    if (suite->ApplyUserLabel(edited, item) == 0) {
        ShowOKAlert("0x1bfb00kDovaroFrameUserLabelFailedKey");
        return;
    }
    ShowLabelInPanel(PanelContainer(panel), edited.labelText);
    // The refresh comes after the label is applied, and a missing refresh utility does not undo
    // the label.
    InterfacePtr<IDocRefreshUtils> refresh(UtilsBoss::QueryUtils<IDocRefreshUtils>());
    if (refresh) refresh->RefreshDocument(document);
}

namespace {
// Frame and text labels have separate entries in the table, so the choice between them is made by
// the caller and not here, unlike the numbering labels with their single entry.
const bool kRegistered = [] {
    LabelActionHandlers().applyFrameUserLabel = &ApplyFrameUserLabel;
    LabelActionHandlers().applyTextUserLabel = &ApplyTextUserLabel;
    return true;
}();
}  // namespace
