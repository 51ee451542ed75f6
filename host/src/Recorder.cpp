// What the host saw, kept until the next session starts.
#include <map>

#include "HostRecorder.h"

namespace {
// Everything that belongs to one session sits in this struct, so that Reset can drop it with a
// single assignment.
struct Store {
    std::vector<AlertRecord> alerts;
    std::vector<ProgressRecord> progress;
    std::vector<DialogRecord> dialogs;
    std::vector<ChooserRecord> choosers;
    std::vector<SubjectRecord> subjects;
    std::vector<std::string> failures;
    std::vector<std::string> transcript;
    std::map<std::string, int> results;
    std::vector<std::vector<std::string>> launches;
};
Store& S() {
    static Store s;
    return s;
}
// Kept outside Store so that registered callbacks survive each Reset. As a local static it exists
// from the first call, even one made during static initialisation.
std::vector<void (*)()>& AlsoResets() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

namespace HostRecorder {
// The store is emptied before the callbacks run, in the order they were registered, so anything a
// callback notes belongs to the new session.
void Reset() {
    S() = Store();
    for (auto reset : AlsoResets())
        reset();
}
void AlsoReset(void (*reset)()) { AlsoResets().push_back(reset); }
std::vector<AlertRecord>& Alerts() { return S().alerts; }
std::vector<ProgressRecord>& ProgressBars() { return S().progress; }
std::vector<DialogRecord>& Dialogs() { return S().dialogs; }
std::vector<ChooserRecord>& Choosers() { return S().choosers; }
std::vector<SubjectRecord>& Subjects() { return S().subjects; }
std::vector<std::string>& Failures() { return S().failures; }
// A failure also goes into the transcript, where it keeps its place among the other events.
void AddFailure(const std::string& what) {
    S().failures.push_back(what);
    Note("FAILURE: " + what);
}
std::vector<std::string>& Transcript() { return S().transcript; }
std::vector<std::vector<std::string>>& Launches() { return S().launches; }
void Note(const std::string& line) { S().transcript.push_back(line); }
// A later result for the same operation replaces the earlier one and stays until ClearResult or
// Reset; reading it does not use it up.
void ScriptResult(const std::string& operation, int result) { S().results[operation] = result; }
void ClearResult(const std::string& operation) { S().results.erase(operation); }
// When nothing is scripted, result is left untouched, so the caller's default stands.
bool FindResult(const std::string& operation, int& result) {
    const auto found = S().results.find(operation);
    if (found == S().results.end()) return false;
    result = found->second;
    return true;
}
}  // namespace HostRecorder
