/*
 * Answers the file-open dialog without showing one: ShowDialog takes a scripted answer, records it
 * with the title and filters, and keeps the file for GetPath. Filters must be added before
 * ShowDialog, because the record copies them at that point.
 */
#include "FileUtils.h"
#include "HostRecorder.h"
#include "HostUser.h"
#include "SDKFileOpenChooser.h"

void SDKFileOpenChooser::AddFilter(uint32 fileType, const PMString& extension, const PMString& name) {
    fFilters.push_back({fileType, extension, name});
}

void SDKFileOpenChooser::ShowDialog() {
    std::string answer;
    ChooserRecord r;
    r.kind = "openfile";
    r.title = fTitle;
    for (const Filter& f : fFilters)
        r.filters.push_back({0, OSType(f.fileType), f.extension, f.name});
    // Without a scripted answer the host notes a failure and carries on as if nothing was chosen.
    if (!HostUser::TakeOpenFile(answer)) {
        HostRecorder::AddFailure("file-open chooser without a scripted answer");
        answer.clear();
    }
    r.answer = answer;
    HostRecorder::Choosers().push_back(r);
    HostRecorder::Note("open file: " + (answer.empty() ? std::string("none") : answer));
    fChosen = answer.empty() ? kFalse : kTrue;
    fFile = fChosen ? IDFile(answer) : IDFile();
}

PMString SDKFileOpenChooser::GetPath() const { return FileUtils::SysFileToPMString(fFile); }
