// The plug-ins' trace lines and the results a test scripts for a stand-in's
// operation, both kept by the recorder.
#include "HostRecorder.h"
#include "HostTrace.h"

void HostTrace::Note(const std::string& line) { HostRecorder::Note(line); }

bool HostTrace::ScriptedResult(const std::string& operation, int& result) {
    if (!HostRecorder::FindResult(operation, result)) return false;
    HostRecorder::Note("scripted: " + operation + " -> " + std::to_string(result));
    return true;
}
