// The file-save chooser, answered by the scripted user and recorded with its
// filters.
#include "FileUtils.h"
#include "HostRecorder.h"
#include "HostUser.h"
#include "SDKFileSaveChooser.h"

OSType GetHostFileCreator(int32) { return MakeOSType('D', 'V', 'R', 'H'); }

void SDKFileSaveChooser::AddFilter(OSType creator, OSType type, const PMString& extension, const PMString& name) {
    Filter f;
    f.creator = creator;
    f.type = type;
    f.extension = extension;
    f.name = name;
    fFilters.push_back(f);
}

// Builds the record before asking for an answer, so that a dialog is recorded even when the script
// has nothing for it.
void SDKFileSaveChooser::ShowDialog() {
    std::string answer;
    ChooserRecord r;
    r.kind = "savefile";
    r.title = fTitle;
    for (const Filter& f : fFilters)
        r.filters.push_back({f.creator, f.type, f.extension, f.name});
    // An exhausted queue counts as a failure, while a queued empty string is a scripted "no file".
    // Both leave answer empty, so fChosen becomes kFalse and fFile an empty IDFile instead of the
    // file of an earlier call.
    if (!HostUser::TakeSaveFile(answer)) {
        HostRecorder::AddFailure("file-save chooser without a scripted answer");
        answer.clear();
    }
    r.answer = answer;
    HostRecorder::Choosers().push_back(r);
    HostRecorder::Note("save chooser: " + (answer.empty() ? std::string("none") : answer));
    fChosen = answer.empty() ? kFalse : kTrue;
    fFile = fChosen ? IDFile(answer) : IDFile();
}

PMString SDKFileSaveChooser::GetPath() const { return FileUtils::SysFileToPMString(fFile); }
