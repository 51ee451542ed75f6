/*
 * Creates a movable modal dialog from a plug-in's view resource, giving nil when the session,
 * application or dialog manager is missing.
 */
#include "RunDialogUtils.h"

#include "Translation.h"

IDialog* CreateRunDialog(PluginID plugin, RsrcID resource) {
    ISession* session = GetExecutionContextSession();
    if (!session) return nil;
    InterfacePtr<IApplication> application(session->QueryApplication());
    if (!application) return nil;
    InterfacePtr<IDialogMgr> dialogMgr(application, IID_IDIALOGMGR);
    if (!dialogMgr) return nil;
    RsrcSpec spec(WLocaleSetting::GetLocale(), plugin, kViewRsrcType, resource, kTrue);
    // The dialog is only created here; opening it is left to the caller.
    return dialogMgr->CreateNewDialog(spec, IDialog::kMovableModal);
}
