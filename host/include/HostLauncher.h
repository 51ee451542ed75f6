// Starts another program with an argument vector, never through a shell or a
// command line that could be split another way. Headless, nothing is
// started: the host records the vector (HostRecorder::Launches) and answers
// 0 as a started program would.
#pragma once

#include <string>
#include <vector>

#include "HostTypes.h"

namespace HostLauncher {
int32 Launch(const std::vector<std::string>& argv);
}  // namespace HostLauncher
