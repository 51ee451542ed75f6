// A line for the session's transcript, which the driver prints. The
// stand-in's own plug-ins (the base plug-in stand-in) say there what they
// did; tests read it through the harness's recorder.
#pragma once

#include <string>

namespace HostTrace {
void Note(const std::string& line);
}  // namespace HostTrace
