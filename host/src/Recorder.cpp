#include <map>

#include "CAlert.h"
#include "FileUtils.h"
#include "HostRecorder.h"
#include "HostLauncher.h"
#include "HostTrace.h"
#include "PortPainter.h"
#include "ProgressBar.h"
#include "SDKFolderChooser.h"
#include "HostUser.h"

namespace {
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
}  // namespace

namespace HostRecorder {
void Reset() {
    S() = Store();
    HostDrawingInternal::Reset();
}
std::vector<AlertRecord>& Alerts() { return S().alerts; }
std::vector<ProgressRecord>& ProgressBars() { return S().progress; }
std::vector<DialogRecord>& Dialogs() { return S().dialogs; }
std::vector<ChooserRecord>& Choosers() { return S().choosers; }
std::vector<SubjectRecord>& Subjects() { return S().subjects; }
std::vector<std::string>& Failures() { return S().failures; }
void AddFailure(const std::string& what) {
    S().failures.push_back(what);
    Note("FAILURE: " + what);
}
std::vector<std::string>& Transcript() { return S().transcript; }
std::vector<std::vector<std::string>>& Launches() { return S().launches; }
void Note(const std::string& line) { S().transcript.push_back(line); }
void ScriptResult(const std::string& operation, int result) { S().results[operation] = result; }
void ClearResult(const std::string& operation) { S().results.erase(operation); }
}  // namespace HostRecorder

void HostTrace::Note(const std::string& line) { HostRecorder::Note(line); }

int32 HostLauncher::Launch(const std::vector<std::string>& argv) {
    HostRecorder::Launches().push_back(argv);
    std::string line = "launch:";
    for (const std::string& a : argv)
        line += " [" + a + "]";
    HostRecorder::Note(line);
    return 0;
}

bool HostTrace::ScriptedResult(const std::string& operation, int& result) {
    const auto found = S().results.find(operation);
    if (found == S().results.end()) return false;
    result = found->second;
    HostRecorder::Note("scripted: " + operation + " -> " + std::to_string(result));
    return true;
}

int16 CAlert::ModalAlert(const PMString& message, const PMString& button1, const PMString& button2,
                         const PMString& button3, int16 defaultButton, int16 icon) {
    AlertRecord r;
    r.message = message;
    r.shown = message.Displayed();
    r.button1 = button1;
    r.button2 = button2;
    r.button3 = button3;
    r.defaultButton = defaultButton;
    r.icon = icon;
    int16 answer = defaultButton;
    HostUser::TakeAlert(answer);
    r.answer = answer;
    HostRecorder::Alerts().push_back(r);
    HostRecorder::Note("alert: " + r.shown.GetUTF8String() + " -> " + std::to_string(answer));
    return answer;
}

void CAlert::InformationAlert(const PMString& message) { ModalAlert(message, "OK", kNullString, kNullString, 1, 1); }
void CAlert::ErrorAlert(const PMString& message) { ModalAlert(message, "OK", kNullString, kNullString, 1, 0); }

BaseProgressBar::BaseProgressBar(const PMString& title, int32 minimum, int32 maximum)
    : fRecord(HostRecorder::ProgressBars().size()) {
    ProgressRecord r;
    r.title = title;
    r.minimum = minimum;
    r.maximum = maximum;
    HostRecorder::ProgressBars().push_back(r);
    HostRecorder::Note("progress: " + title.GetUTF8String() + " 0.." + std::to_string(maximum));
}

BaseProgressBar::~BaseProgressBar() {
    if (fRecord < HostRecorder::ProgressBars().size()) HostRecorder::ProgressBars()[fRecord].closed = true;
}

void BaseProgressBar::SetPosition(int32 position) {
    if (fRecord < HostRecorder::ProgressBars().size())
        HostRecorder::ProgressBars()[fRecord].positions.push_back(position);
}

void BaseProgressBar::SetTaskText(const PMString& text, bool16) {
    if (fRecord < HostRecorder::ProgressBars().size()) HostRecorder::ProgressBars()[fRecord].taskTexts.push_back(text);
}

RangeProgressBar::RangeProgressBar(const PMString& title, int32 minimum, int32 maximum, bool16, bool16, void*, bool16)
    : BaseProgressBar(title, minimum, maximum) {}

void SDKFolderChooser::ShowDialog() {
    std::string answer;
    ChooserRecord r;
    r.kind = "folder";
    r.title = fTitle;
    if (!HostUser::TakeFolder(answer)) {
        HostRecorder::AddFailure("folder chooser without a scripted answer");
        answer.clear();
    }
    r.answer = answer;
    HostRecorder::Choosers().push_back(r);
    fChosen = answer.empty() ? kFalse : kTrue;
    fFolder = fChosen ? IDFile(answer) : IDFile();
}

PMString SDKFolderChooser::GetPath() const { return FileUtils::SysFileToPMString(fFolder); }
