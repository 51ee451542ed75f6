// The file-open chooser. Headless, the scripted user answers
// (ScriptedUser::QueueOpenFile); without a queued answer nothing is chosen
// and the script is reported as failed. The title and the filters are
// recorded with the answer (HostRecorder::Choosers).
#pragma once

#include <vector>

#include "IDFile.h"
#include "PMString.h"

class SDKFileOpenChooser {
public:
    void SetTitle(const PMString& title) { fTitle = title; }
    // One filter: a host file type, the file extension (without the dot) and
    // the name the user sees.
    void AddFilter(uint32 fileType, const PMString& extension, const PMString& name);
    void ShowDialog();
    bool16 IsChosen() const { return fChosen; }
    IDFile GetIDFile() const { return fFile; }
    PMString GetPath() const;

private:
    struct Filter {
        uint32 fileType;
        PMString extension;
        PMString name;
    };
    PMString fTitle;
    std::vector<Filter> fFilters;
    bool16 fChosen = kFalse;
    IDFile fFile;
};
