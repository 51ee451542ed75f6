// A line for the session's transcript, which the driver prints. The
// stand-in's own plug-ins (the base plug-in stand-in) say there what they
// did; tests read it through the harness's recorder.
#pragma once

#include <string>

namespace HostTrace {
void Note(const std::string& line);
// The answer a test scripted for one of a stand-in plug-in's operations (by
// the operation's name): true with the result when there is one, else false
// and the operation does its own work.
bool ScriptedResult(const std::string& operation, int& result);
}  // namespace HostTrace
