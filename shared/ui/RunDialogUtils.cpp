/*
 * Creates dialogs from a plug-in's view resource and routes widget changes to a derived observer.
 * The constructor builds one list of widgets with their interfaces, which attach and detach both
 * walk. Update then hands a listed button's press or a drop-down's change to the matching hook.
 */
#include "RunDialogUtils.h"

#include "Translation.h"

IDialog* CreateRunDialog(PluginID plugin, RsrcID resource, IDialog::DialogType type) {
    ISession* session = GetExecutionContextSession();
    if (!session) return nil;
    InterfacePtr<IApplication> application(session->QueryApplication());
    if (!application) return nil;
    InterfacePtr<IDialogMgr> dialogMgr(application, IID_IDIALOGMGR);
    if (!dialogMgr) return nil;
    RsrcSpec spec(WLocaleSetting::GetLocale(), plugin, kViewRsrcType, resource, kTrue);
    return dialogMgr->CreateNewDialog(spec, type);
}

RunDialogObserver::RunDialogObserver(IPMUnknown* boss, Options options)
    : CDialogObserver(boss), fOptions(std::move(options)) {
    // Reads fOptions because options has already been moved from.
    for (const WidgetID& id : fOptions.buttons)
        fWidgets.emplace_back(id, IID_IBOOLEANCONTROLDATA);
    for (const WidgetID& id : fOptions.dropDowns)
        fWidgets.emplace_back(id, IID_ISTRINGLISTCONTROLDATA);
}

void RunDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    for (const auto& widget : fWidgets)
        AttachToWidget(widget.first, widget.second, panel);
}

void RunDialogObserver::AutoDetach() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    // The dialog's own widgets are detached before the base detaches, the reverse of AutoAttach.
    for (const auto& widget : fWidgets)
        DetachFromWidget(widget.first, widget.second, panel);
    CDialogObserver::AutoDetach();
}

void RunDialogObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) {
    CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
    // The controller is only tested for presence; without one the change stops here, after the
    // base has handled it.
    if (fOptions.needsController) {
        InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
        if (!controller) return;
    }
    if (fOptions.ignoreTriStatePress && protocol == IID_ITRISTATECONTROLDATA && theChange == kTrueStateMessage) return;
    InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
    if (!view) return;
    const WidgetID id = view->GetWidgetID();
    // OK and Cancel belong to the base call above, so they never reach the hooks, even if listed
    // in the options.
    if (id == kOKButtonWidgetID || id == kCancelButton_WidgetID) return;
    if (theChange == kTrueStateMessage && protocol == IID_IBOOLEANCONTROLDATA) {
        for (const WidgetID& b : fOptions.buttons)
            if (b == id) ButtonPressed(id);
    } else if (protocol == IID_ISTRINGLISTCONTROLDATA) {
        for (const WidgetID& d : fOptions.dropDowns)
            if (d == id) DropDownChanged(id);
    }
}
