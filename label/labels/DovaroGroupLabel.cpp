// The group-label dialog and the label panel's group-label handler.
#include "DovaroGroupLabel.h"

#include "DovaroLabelActionComponent.h"
#include "IDovaroLabelSuite.h"
#include "LabelDialogFields.h"
#include "PlugIn.h"
#include "Widgets.h"

using namespace LabelFields;

// Binds the run utility to its record type and to the dialog resource, named by plug-in ID and
// resource ID. Another dialog of this kind needs only other arguments.
typedef RunDialogUtils<IGroupLabelDialogRunUtils, IGroupLabelDialogData, DovaroGroupLabelInfo,
                       kDovaroLabelPluginID.Get(), kGroupLabelDialogRsrcID>
    GroupLabelDialogRunUtils;
typedef RunDialogData<IGroupLabelDialogData, DovaroGroupLabelInfo> GroupLabelDialogData;

// The dialog asks for the name and the position only; the size and the
// reserved members go back as they came.
class DovaroGroupLabelDialogController : public RunDialogController<IGroupLabelDialogData> {
public:
    using RunDialogController::RunDialogController;

    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<IGroupLabelDialogData> data(this, IID_IGROUPLABELDIALOGDATA);
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        if (!data || !panel) return;
        data->SetCancelled(kFalse);
        const DovaroGroupLabelInfo record = *data->GetInfo();
        // The prefix is taken off for display, and ApplyDialogFields puts it back, so the user
        // never edits it.
        SetTextControlData(kGroupLabelTextWidgetID, DovaroLabelPrefix::Without(record.labelText));
        FillPositions(panel.get(), kGroupLabelPositionWidgetID, fPositions, record.position);
    }

    WidgetID ValidateDialogFields(IActiveContext*) override {
        // kDefaultWidgetId tells the host that all fields are valid; another ID names the field to
        // correct and keeps the dialog open.
        if (!GetTextControlData(kGroupLabelTextWidgetID).IsEmpty()) return kDefaultWidgetId;
        ShowOKAlert("0x1bfb00kDovaroLabelInvalidGroupLabelTextKey");
        return kGroupLabelTextWidgetID;
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        DovaroGroupLabelInfo* held = EditedRecord();
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        if (!held || !panel) return;
        // The changes are made on a copy and written back in one step at the end. An early return
        // therefore leaves the held record whole, without a new name beside an old position.
        DovaroGroupLabelInfo record = *held;
        record.labelText = DovaroLabelPrefix::With(GetTextControlData(kGroupLabelTextWidgetID));
        const int32 position = SelectedIndex(panel.get(), kGroupLabelPositionWidgetID);
        // With three positions, indices 0 to 2 pass, while -1 and 3 are refused.
        if (position < 0 || position >= int32(fPositions.size())) return;
        record.position = position;
        *held = record;
    }

    // ApplyDialogFields checks the position against this list, so it has to run before the list is
    // emptied.
    void ClosingDialog() override { fPositions.clear(); }

private:
    K2Vector<PMString> fPositions;
};

CREATE_PMINTERFACE(GroupLabelDialogRunUtils, kGroupLabelDialogRunUtilsImpl);
CREATE_PMINTERFACE(GroupLabelDialogData, kGroupLabelDialogDataImpl);
CREATE_PMINTERFACE(DovaroGroupLabelDialogController, kDovaroGroupLabelDialogControllerImpl);

// Grouping works whatever the menu-board labelling mode.
void ApplyGroupLabel(IPMUnknown* panel) {
    if (!PanelContainer(panel)) return;
    bool reached = false;
    InterfacePtr<IDovaroLabelSuite> suite(QuerySelectionLabelSuite(reached, nil));
    // A selection without a suite ends quietly here, whereas the user and numbering handlers show
    // an alert when the selection was reached.
    if (!suite) return;
    // In a text selection, the frame must lie in a group.
    if (suite->GetSelectionKind() == 1) {
        UIDRef item = UIDRef::gNull;
        int32 index = 0;
        suite->GetSelectedItemAndIndex(item, index);
        // The start values, a null item and index 0, fail this test too, so a query that finds
        // nothing ends the handler.
        if (item == UIDRef::gNull || index <= 0) return;
    }
    DovaroGroupLabelInfo record;
    if (!RunRecordDialog<IGroupLabelDialogRunUtils>(DovaroGroupLabelInfo(), record)) return;
    // The dialog refuses an empty name, but ApplyDialogFields leaves the record untouched when no
    // valid position is selected. The empty start record can then arrive here.
    if (record.labelText.IsEmpty()) {
        ShowOKAlert("0x1bfb00kDovaroLabelInvalidUserLabelTextKey");
        return;
    }
    if (suite->GroupFrameLabels(record) == 0) ShowOKAlert("0x1bfb00kDovaroFrameLabelGroupingFailedKey");
}

namespace {
// The variable exists only to run the lambda during static initialisation, which enters the
// handler in the table before a button can ask for it.
const bool kRegistered = [] {
    LabelActionHandlers().applyGroupLabel = &ApplyGroupLabel;
    return true;
}();
}  // namespace
