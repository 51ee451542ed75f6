// Host-internal: what the scripted user needs of the dialogs the dialog
// manager made. A dialog is found among those it made, never by casting what
// the caller passes.
#pragma once

#include "Dialogs.h"

namespace DialogControl {
// The dialog is one of the dialog manager's.
bool IsHostDialog(const IDialog* dialog);
// Runs, for each dialog that is open while nobody waits for it (a dialog a
// plug-in opened and left to the user), the script queued for it; returns
// how many ran.
int32 RunScriptsOfOpenDialogs();
// After a user action: closes the dialog when OK or Cancel asked for it.
void AfterUserAction(IDialog* dialog);
// The window's close box: the controller's UserCancelled, then close.
void CloseBox(IDialog* dialog);
// The widget a failed validation returned last (kInvalidWidgetID: none).
WidgetID LastValidationFailure(const IDialog* dialog);
}  // namespace DialogControl
