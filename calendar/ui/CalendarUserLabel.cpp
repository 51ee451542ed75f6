// The user-label dialog and the panel's user-label operations.
#include "CalendarUserLabel.h"

#include "DovaroCalendarFacade.h"
#include "DovaroCalendarPanelObserver.h"
#include "IDovaroLabelSuite.h"
#include "PlugIn.h"
#include "Selection.h"
#include "Widgets.h"

namespace {

// ShowLabel cuts exactly six characters off the front of a label, which is the length of this
// prefix. The two have to change together, or the panel would show part of the prefix or lose the
// start of the user's text.
const char* const kLabelPrefix = "Label-";

void ShowOKAlert(const char* key) { CalendarFacade::ShowMessageAlert(PMString(key)); }

}  // namespace

// --- run utility, data, controller, observer -----------------------------------

typedef UserLabelDialogRunUtilsT<ICalendarUserLabelDialogRunUtils, ICalendarUserLabelDialogData,
                                 kDovaroCalendarPluginID.Get(), kCalendarUserLabelDialogRsrcID>
    CalendarUserLabelDialogRunUtils;
typedef UserLabelDialogDataT<ICalendarUserLabelDialogData> CalendarUserLabelDialogData;
typedef DovaroLabelDialogObserver CalendarUserLabelDialogObserver;

// The box starts empty, even when the selection has a label already.
class CalendarUserLabelDialogController : public RunDialogController<ICalendarUserLabelDialogData> {
public:
    using RunDialogController::RunDialogController;

    // A text of blanks is a text: it is not trimmed.
    WidgetID ValidateDialogFields(IActiveContext*) override {
        // The panel only has to exist here; without one the fields pass unchecked, since
        // kDefaultWidgetId means that no field is at fault. The ID of the text box, returned
        // further down after the alert, names the field the user has to correct.
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        if (!panel) return kDefaultWidgetId;
        if (!GetTextControlData(kCalendarUserLabelTextWidgetID).IsEmpty()) return kDefaultWidgetId;
        ShowOKAlert("0x1bf500kDovaroLabelInvalidCalendarUserLabelTextKey");
        return kCalendarUserLabelTextWidgetID;
    }

    // Builds the finished label in the dialog's record, so "A" typed in the box becomes "Label-A".
    // Both strings are marked untranslatable because the text is the user's own and must not be
    // looked up as a string key. Without a record nothing is stored.
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        DovaroUserLabelInfo* record = EditedRecord();
        if (!record) return;
        PMString text(GetTextControlData(kCalendarUserLabelTextWidgetID));
        text.SetTranslatable(kFalse);
        PMString label(kLabelPrefix);
        label.SetTranslatable(kFalse);
        label.Append(text);
        record->labelText = label;
    }
};

CREATE_PMINTERFACE(CalendarUserLabelDialogRunUtils, kCalendarUserLabelDialogRunUtilsImpl);
CREATE_PMINTERFACE(CalendarUserLabelDialogData, kCalendarUserLabelDialogDataImpl);
CREATE_PMINTERFACE(CalendarUserLabelDialogController, kCalendarUserLabelDialogControllerImpl);
CREATE_PMINTERFACE(CalendarUserLabelDialogObserver, kCalendarUserLabelDialogObserverImpl);

// --- the panel's operations ------------------------------------------------------

namespace {

// The label suite of the active selection, when a front document and a
// selection exist; *reached says whether they do.
IDovaroLabelSuite* QuerySelectionLabelSuite(bool* reached) {
    *reached = false;
    // Each step needs the one before it, and a failure up to the document and selection test
    // leaves *reached false. After that a nil result means only that the selection offers no label
    // suite, which is how QueryLabelSuiteToApply knows when to show its message.
    InterfacePtr<IContextUtils> contextUtils(UtilsBoss::QueryUtils<IContextUtils>());
    if (!contextUtils) return nil;
    InterfacePtr<IPMUnknown> contextObject(contextUtils->QueryActiveContext());
    InterfacePtr<IActiveContext> context(contextObject.get(), IID_IACTIVECONTEXT);
    if (!context) return nil;
    InterfacePtr<IPMUnknown> document(context->QueryContextInterface(IID_IDOCUMENT));
    InterfacePtr<IPMUnknown> selection(context->QueryContextInterface(IID_ISELECTIONMANAGER));
    if (!document || !selection) return nil;
    *reached = true;
    return static_cast<IDovaroLabelSuite*>(selection->QueryInterface(IID_IDOVAROLABELSUITE));
}

// The panel's label text box shows the label without its "Label-".
void ShowLabel(IPanelControlData* panel, const PMString& label) {
    // The panel must not be null; both callers test it before they get here. A panel without the
    // text box ends at the test of text below.
    IControlView* box = panel->FindWidget(kCalendarLabelTextWidgetID, 9999);
    InterfacePtr<ITextControlData> text(box, IID_ITEXTCONTROLDATA);
    if (!text) return;
    PMString shown(label.Substring(6));
    shown.SetTranslatable(kFalse);
    text->SetString(shown, kTrue, kTrue);
}

// The label suite a label is applied through: nil when no selection was
// reached, and nil after telling the user when the selection holds no frame.
IDovaroLabelSuite* QueryLabelSuiteToApply() {
    bool reached = false;
    // The smart pointer holds the suite while it is tested, and forget() then passes that
    // reference on to the caller, who has to keep it in an InterfacePtr of its own.
    InterfacePtr<IDovaroLabelSuite> suite(QuerySelectionLabelSuite(&reached));
    if (!reached) return nil;
    if (!suite) ShowOKAlert("0x1bf500kDovaroCalendarFrameInvalidKey");
    return suite.forget();
}

}  // namespace

void ApplyUserLabel(IPanelControlData* panel) {
    bool reached = false;
    // This query serves only to choose the branch, and a selection without a suite ends here with
    // no message. The function chosen queries the suite again and tests the panel itself.
    InterfacePtr<IDovaroLabelSuite> suite(QuerySelectionLabelSuite(&reached));
    if (!suite) return;
    if (suite->IsFrameSelection())
        ApplyFrameUserLabel(panel);
    else
        ApplyTextUserLabel(panel);
}

void ApplyFrameUserLabel(IPanelControlData* panel) {
    if (!panel) return;
    InterfacePtr<IDovaroLabelSuite> suite(QueryLabelSuiteToApply());
    if (!suite) return;
    // A frame that already has a label is refused before the dialog opens, so the user doesn't
    // type a text that can't be applied.
    if (suite->CountFrameLabels() > 0) {
        ShowOKAlert("0x1bf500kDovaroAlreadyFrameCalendarLabelAppliedKey");
        return;
    }
    DovaroUserLabelInfo edited;
    if (!RunRecordDialog<ICalendarUserLabelDialogRunUtils>(DovaroUserLabelInfo(), edited)) return;
    UIDRef item = UIDRef::gNull;
    // The panel's box changes only when the suite answers 1; with another result it keeps what it
    // showed before.
    if (suite->ApplyUserLabel(edited, item) == 1) ShowLabel(panel, edited.labelText);
}

void ApplyTextUserLabel(IPanelControlData* panel) {
    if (!panel) return;
    InterfacePtr<IDovaroLabelSuite> suite(QueryLabelSuiteToApply());
    if (!suite) return;
    if (suite->CountTextLabels() > 0) {
        ShowOKAlert("0x1bf500kDovaroAlreadyTextCalendarLabelAppliedKey");
        return;
    }
    DovaroUserLabelInfo start;
    // Unlike the frame case, which starts from an empty record, the dialog's record is first
    // filled by the suite.
    suite->GetUserLabel(start);
    DovaroUserLabelInfo edited;
    if (!RunRecordDialog<ICalendarUserLabelDialogRunUtils>(start, edited)) return;
    // A record that went through ApplyDialogFields holds at least the prefix, so this stops a
    // record that came back with no label at all.
    if (edited.labelText.IsEmpty()) {
        ShowOKAlert("0x1bf500kDovaroLabelInvalidCalendarUserLabelTextKey");
        return;
    }
    UIDRef item = UIDRef::gNull;
    if (suite->ApplyUserLabel(edited, item) == 0)
        ShowOKAlert("0x1bf500kDovaroFrameCalendarUserLabelFailedKey");
    else
        ShowLabel(panel, edited.labelText);
}
