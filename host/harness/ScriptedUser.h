// The headless user. Tests and the driver queue what the user does in each
// modal dialog (per plug-in and resource ID), which button each alert gets,
// and what each chooser answers. A modal dialog runs its queued script while
// the host waits for it; in a dialog left open without waiting the user acts
// when turning to it (ActInOpenDialog).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "PMString.h"

class DialogScript;

namespace ScriptedUser {
typedef std::function<void(DialogScript&)> DialogAction;
void QueueDialog(PluginID plugin, RsrcID resource, DialogAction action);
void QueueAlert(int16 answer);
void QueueFolder(const std::string& folder);  // "" answers "none chosen"
void QueueOpenFile(const std::string& file);  // the file-open chooser; "" answers "none chosen"
void QueueSaveFile(const std::string& path);  // the file-save chooser's answer; "" answers "none chosen"
void Clear();
int32 PendingDialogs();
int32 PendingDialogs(PluginID plugin, RsrcID resource);
int32 PendingAlerts();
int32 PendingFolders();
int32 PendingOpenFiles();
int32 PendingSaveFiles();
// Every queued answer not used yet, in words ("dialog 0x1BF500 1610",
// "alert answer 2", "folder answer /tmp/x", "open file answer /tmp/a.csv").
std::vector<std::string> Unused();

// Acts now in the open dialog of the plug-in and resource that was opened
// without waiting (a modeless dialog, the selectable dialog's page); a close
// the action asks for happens after it. False when no such dialog is open.
bool ActInOpenDialog(PluginID plugin, RsrcID resource, const DialogAction& action);

// The queues' answers, one at a time: the host asks them through HostUser,
// the user the scripted user installs.
bool TakeDialog(PluginID plugin, RsrcID resource, DialogAction& action);
bool TakeAlert(int16& answer);
bool TakeFolder(std::string& folder);
bool TakeOpenFile(std::string& file);
bool TakeSaveFile(std::string& path);
}  // namespace ScriptedUser
