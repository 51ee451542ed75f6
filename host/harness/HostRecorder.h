// What the host saw: alerts, progress bars, dialogs, choosers, subjects'
// attach, detach and broadcasts, and failures of the scripted user and of the
// object model. Emptied when a session starts.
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

// One step in the life of a subject's observers. Objects are given by their
// identity and class; a widget subject also by its widget ID.
struct SubjectRecord {
    enum Kind { kAttach, kDetach, kBroadcast };
    Kind kind = kAttach;
    const void* subject = nullptr;  // the object carrying the subject
    ClassID subjectClass;
    WidgetID subjectWidget;          // kInvalidWidgetID when the subject is no widget
    const void* observer = nullptr;  // attach and detach: the object carrying the observer
    ClassID observerClass;
    PMIID protocol;
    PMIID observerIID;          // attach and detach
    ClassID change;             // broadcast
    void* changedBy = nullptr;  // broadcast
    bool observerGone = false;  // a detach because the observer went while attached (a failure too)
};

// One kind of file a chooser offers: an open chooser gives the host file
// type (creator 0), a save chooser creator and type.
struct ChooserFilterRecord {
    OSType creator = 0;
    OSType type = 0;
    PMString extension;
    PMString name;
};

struct ChooserRecord {
    std::string kind;  // "folder", "openfile" or "savefile"
    PMString title;
    std::string answer;                        // "" for none
    std::vector<ChooserFilterRecord> filters;  // file choosers: the kinds of file offered, in order
};

namespace HostRecorder {
void Reset();
// A host area that keeps records of its own (the drawing log) has them
// emptied with the rest: it gives the function that empties them, once.
void AlsoReset(void (*reset)());
std::vector<AlertRecord>& Alerts();
std::vector<ProgressRecord>& ProgressBars();
std::vector<DialogRecord>& Dialogs();
std::vector<ChooserRecord>& Choosers();
std::vector<SubjectRecord>& Subjects();
// Failures: an unscripted dialog or chooser, a dialog left open, a script
// acting on a disabled or hidden widget, an observer destroyed while attached.
std::vector<std::string>& Failures();
void AddFailure(const std::string& what);
// Lines that the driver prints (optional; anything may add to it).
std::vector<std::string>& Transcript();
// Every program the host was asked to start (HostLauncher), argument vectors in order.
std::vector<std::vector<std::string>>& Launches();
void Note(const std::string& line);
// Makes a stand-in plug-in's operation answer this result without doing its
// work (HostTrace::ScriptedResult), until Reset or ClearResult.
void ScriptResult(const std::string& operation, int result);
void ClearResult(const std::string& operation);
// The result scripted for the operation, when there is one.
bool FindResult(const std::string& operation, int& result);
}  // namespace HostRecorder
