// The label plug-in's menu. The actions are enabled whatever the document,
// selection or data source: each handler checks what it needs itself.
#include "DovaroLabelActionComponent.h"

#include "CAlert.h"
#include "DovaroActionComponent.h"
#include "LabelGlobal.h"
#include "ObjectModel.h"
#include "Panels.h"
#include "PlugIn.h"
#include "RunDialogUtils.h"

// Connects the plug-in's menu to functions supplied from elsewhere. UpdateActionStates marks which
// entries are enabled, and DoAction takes the chosen ID and shows the about box, sets the
// labelling mode, opens the dialog or starts a handler. The handlers sit in one shared struct that
// LabelActionHandlers returns by reference; it is created at the first call, so code that fills it
// during start-up does not depend on initialisation order. Handlers that work on the label panel
// go through RunWithPanel, which finds the panel first.
DovaroLabelActionHandlers& LabelActionHandlers() {
    static DovaroLabelActionHandlers handlers;
    return handlers;
}

bool IsEnabledLabelAction(ActionID action) {
    const uint32 id = action.Get();
    // The range alone is too wide: 0x1BFB0C passes both tests, while 0x1BFB07 lies inside the
    // range but has no action constant and is refused. 0x1BFB0F is above the upper bound, so its
    // state is not set here.
    if (id < 0x1BFB00 || id > 0x1BFB0E) return false;
    return id != 0x1BFB01 && id != 0x1BFB07 && id != 0x1BFB0B && id != 0x1BFB0D;
}

class DovaroLabelActionComponent : public DovaroActionComponent {
public:
    explicit DovaroLabelActionComponent(IPMUnknown* boss) : DovaroActionComponent(boss) {}

    void UpdateActionStates(IActiveContext* context, IActionStateList* states, PMPoint, IPMUnknown*) override {
        if (!context || !states) return;
        for (int32 i = 0; i < states->Length(); ++i)
            if (IsEnabledLabelAction(states->GetNthAction(i))) states->SetNthActionState(i, kEnabledAction);
    }

    void DoAction(IActiveContext*, ActionID action, PMPoint, IPMUnknown*) override {
        DovaroLabelActionHandlers& handlers = LabelActionHandlers();
        if (action == kDovaroLabelAboutActionID || action == kDovaroLabelAbout2ActionID) {
            CAlert::ModalAlert(PMString("0x1bfb00kDovaroLabelAboutBoxStringKey"), PMString("OK"), kNullString,
                               kNullString, 1, 1);
        } else if (action == kDovaroLabelSelectDataMergeFileActionID) {
            RunWithPanel(handlers.selectDataMergeFile);
        } else if (action == kDovaroLabelMergeToPDFActionID) {
            RunWithPanel(handlers.mergeToPDF);
        } else if (action == kDovaroLabelReloadDataMergeFileActionID) {
            RunWithPanel(handlers.reloadDataMergeFile);
        } else if (action == kDovaroLabelRemoveDataMergeFileActionID) {
            RunWithPanel(handlers.removeDataMergeFile);
        } else if (action == kDovaroLabelMergeIntoDocumentActionID) {
            RunWithPanel(handlers.mergeIntoDocument);
        } else if (action == kDovaroLabelMenuPanModeOnActionID) {
            // On and off are separate actions rather than a toggle, so choosing the same one twice
            // changes nothing. AttachLabelPanel puts the mode back to 0.
            TheGlobalLabel().SetMenuPanLabelingMode(1);
        } else if (action == kDovaroLabelMenuPanModeOffActionID) {
            TheGlobalLabel().SetMenuPanLabelingMode(0);
        } else if (action == kDovaroLabelRegisterMenuPanStoreActionID) {
            // This handler takes no panel, so it bypasses RunWithPanel and needs its own test:
            // calling an empty std::function throws.
            if (handlers.registerMenuPanStore) handlers.registerMenuPanStore();
        } else if (action == kDovaroLabelUploadMenuPanListActionID) {
            if (handlers.uploadMenuPanList) handlers.uploadMenuPanList();
        } else if (action == kDovaroLabelOpenLabelDialogActionID) {
            // A modeless dialog, left to the user: nothing waits for it and
            // nothing is read back.
            IDialog* dialog = CreateRunDialog(kDovaroLabelPluginID, kDovaroLabelDialogRsrcID, IDialog::kModeless);
            if (dialog) dialog->Open(nil);
        }
    }

private:
    // The label panel is looked up once and kept; without it nothing runs.
    void RunWithPanel(const std::function<void(IPMUnknown*)>& handler) {
        // The lookup runs only while no panel is kept, so an action that failed to find it does
        // not stop a later one from trying again.
        if (!GetPanel()) {
            InterfacePtr<IPanelUtils> panels(static_cast<IPanelUtils*>(UtilsBoss::QueryUtils(IID_IPANELUTILS)));
            if (panels) SetPanel(panels->QueryPanelByWidgetID(kDovaroLabelPanelWidgetID));
        }
        if (GetPanel() && handler) handler(GetPanel());
    }
};

CREATE_PMINTERFACE(DovaroLabelActionComponent, kDovaroLabelActionComponentImpl);
