// The host's table of plug-ins: what each brought in, how far its load came
// and why it failed, in load order. The session (HostSession) fills it while
// it starts and empties it when it stops; the host reads it (a plug-in's
// resource folder, whether a session is live).
#pragma once

#include <string>
#include <vector>

#include "HostTypes.h"

// A plug-in's load goes loaded -> resolved; a step that fails leaves it
// failed, with the reasons in its errors (the other plug-ins carry on).
enum class PluginState { kLoaded, kResolved, kFailed };

struct LoadedPlugin {
    PluginID id;
    std::string name;
    std::string file;            // "" for an in-process plug-in
    std::string resourceFolder;  // its resource folder ("" when the session reads none)
    std::vector<ImplementationID> implementations;
    std::vector<ClassID> classes;  // classes its resources define
    std::vector<ClassID> addInTo;  // classes its resources add interfaces to
    std::vector<RsrcID> views;
    std::vector<ActionID> actions;  // menu actions its resources name
    int32 strings = 0;              // string keys in its tables
    PluginState state = PluginState::kLoaded;
    std::vector<std::string> errors;  // why it failed, each naming the plug-in
};

// "loaded", "resolved" or "failed: " with the first reason.
std::string DescribeState(const LoadedPlugin& plugin);

namespace PluginTable {
// A session starts (the table is emptied and in use) or ends (emptied).
void Open();
void Close();
bool IsOpen();
std::vector<LoadedPlugin>& Entries();
const LoadedPlugin* Find(PluginID id);
// Takes the load errors from index 'from' on that name a plug-in
// ("Name: ...") into that plug-in's errors, failing it.
void TakeErrors(const std::vector<std::string>& errors, size_t from);
// Every plug-in still loaded, once resolving is done, is resolved.
void MarkResolved();
}  // namespace PluginTable
