// The folder chooser. Headless, the scripted user answers
// (ScriptedUser::QueueFolder); without a queued answer nothing is chosen and
// the script is reported as failed.
#pragma once

#include "IDFile.h"
#include "PMString.h"

class SDKFolderChooser {
public:
    void SetTitle(const PMString& title) { fTitle = title; }
    void ShowDialog();
    bool16 IsChosen() const { return fChosen; }
    IDFile GetIDFile() const { return fFolder; }
    PMString GetPath() const;

private:
    PMString fTitle;
    bool16 fChosen = kFalse;
    IDFile fFolder;
};
