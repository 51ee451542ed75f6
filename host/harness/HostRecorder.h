// What the host saw: alerts, progress bars, dialogs, choosers and failures of
// the scripted user. Emptied when a session starts.
#pragma once

#include <string>
#include <vector>

#include "PMString.h"

struct AlertRecord {
    PMString message;  // as passed
    PMString shown;    // as shown (translated when translatable)
    PMString button1, button2, button3;
    int16 defaultButton = 1;
    int16 icon = 0;
    int16 answer = 0;
};

struct ProgressRecord {
    PMString title;
    int32 minimum = 0, maximum = 0;
    std::vector<PMString> taskTexts;
    std::vector<int32> positions;
    bool closed = false;
};

struct DialogRecord {
    PluginID plugin;
    RsrcID resource = 0;
    bool modal = true;
    int32 depth = 0;  // nesting of modal dialogs when it opened
    WidgetID focusedAfterFailedValidation;
};

struct ChooserRecord {
    std::string kind;  // "folder"
    PMString title;
    std::string answer;  // "" for none
};

namespace HostRecorder {
void Reset();
std::vector<AlertRecord>& Alerts();
std::vector<ProgressRecord>& ProgressBars();
std::vector<DialogRecord>& Dialogs();
std::vector<ChooserRecord>& Choosers();
// Failures of a script: an unscripted dialog or chooser, a dialog left open.
std::vector<std::string>& Failures();
void AddFailure(const std::string& what);
// Lines that the driver prints (optional; anything may add to it).
std::vector<std::string>& Transcript();
void Note(const std::string& line);
}  // namespace HostRecorder
