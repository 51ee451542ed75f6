#include "Dialogs.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "PanelCreator.h"

namespace SelectableDialog {

ErrorCode OpenPage(PluginID plugin, ClassID creatorClass) {
    InterfacePtr<IPanelCreator> creator(static_cast<IPanelCreator*>(CreateObject(creatorClass, IID_IPANELCREATOR)));
    if (!creator || creator->GetPanelRsrcID() == 0) return kFailure;
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nil);
    InterfacePtr<IDialogMgr> dialogs(application.get(), IID_IDIALOGMGR);
    if (!dialogs) return kFailure;
    RsrcSpec spec(WLocaleSetting::GetLocale(), plugin, kViewRsrcType, creator->GetPanelRsrcID(), kTrue);
    IDialog* dialog = dialogs->CreateNewDialog(spec, IDialog::kMovableModal);
    if (!dialog) return kFailure;
    dialog->Open();
    dialog->WaitForDialog();
    return kSuccess;
}

}  // namespace SelectableDialog
