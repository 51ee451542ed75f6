// Programs the host is asked to start: recorded, never started.
#include "HostLauncher.h"
#include "HostRecorder.h"

int32 HostLauncher::Launch(const std::vector<std::string>& argv) {
    HostRecorder::Launches().push_back(argv);
    std::string line = "launch:";
    for (const std::string& a : argv)
        line += " [" + a + "]";
    HostRecorder::Note(line);
    return 0;
}
