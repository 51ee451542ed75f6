// The folder chooser, answered by the user and recorded.
#include "FileUtils.h"
#include "HostRecorder.h"
#include "HostUser.h"
#include "SDKFolderChooser.h"

void SDKFolderChooser::ShowDialog() {
    std::string answer;
    ChooserRecord r;
    r.kind = "folder";
    r.title = fTitle;
    // A missing answer is noted as a failure but still recorded, as an empty answer.
    if (!HostUser::TakeFolder(answer)) {
        HostRecorder::AddFailure("folder chooser without a scripted answer");
        answer.clear();
    }
    r.answer = answer;
    HostRecorder::Choosers().push_back(r);
    fChosen = answer.empty() ? kFalse : kTrue;
    // No choice resets the folder, so one from an earlier call does not linger.
    fFolder = fChosen ? IDFile(answer) : IDFile();
}

PMString SDKFolderChooser::GetPath() const { return FileUtils::SysFileToPMString(fFolder); }
