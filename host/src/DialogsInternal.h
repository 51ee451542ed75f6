// Host-internal: what the scripted user needs of the dialogs the dialog
// manager made. A dialog is found among those it made, never by casting what
// the caller passes.
#pragma once

#include <functional>
#include <string>

#include "Dialogs.h"

struct WidgetRecord;

namespace DialogControl {
// The dialog is one of the dialog manager's.
bool IsHostDialog(const IDialog* dialog);
// After a user action: closes the dialog when OK or Cancel asked for it.
void AfterUserAction(IDialog* dialog);
// The window's close box: the controller's UserCancelled, then close.
void CloseBox(IDialog* dialog);
// The widget a failed validation returned last (kInvalidWidgetID: none).
WidgetID LastValidationFailure(const IDialog* dialog);
// A dialog of a view record of the host's own (plugin 0), not open yet.
IDialog* MakeDialog(const WidgetRecord& root, PluginID plugin, RsrcID rsrc, IDialog::DialogType type);
// Makes the page the panel of the dialog that holds inDialog (a widget of
// it), before the dialog opens; its window gets the title when one is given.
bool ShowPage(const IPMUnknown* inDialog, IControlView* page, PluginID plugin, RsrcID rsrc, const std::string* title);
// Acts now in the open dialog of the plug-in and resource that was opened
// without waiting; a close the act asks for happens after it. False when no
// such dialog is open.
bool ActInOpenDialog(PluginID plugin, RsrcID resource, const std::function<void(IDialog*)>& act);
}  // namespace DialogControl
