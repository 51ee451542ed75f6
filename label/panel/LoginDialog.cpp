/*
 * Binds the two-text record to the shared run-dialog templates and registers the resulting data
 * and run utility with the host.
 */
#include "LoginDialog.h"

#include "PlugIn.h"

typedef RunDialogUtils<ILoginDialogRunUtils, ILoginDialogData, LoginDialogTexts, kDovaroLabelPluginID.Get(),
                       kLoginDialogRsrcID>
    LoginDialogRunUtils;
typedef RunDialogData<ILoginDialogData, LoginDialogTexts> LoginDialogData;

CREATE_PMINTERFACE(LoginDialogData, kLoginDialogDataImpl);
CREATE_PMINTERFACE(LoginDialogRunUtils, kLoginDialogRunUtilsImpl);
