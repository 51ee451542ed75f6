// The file-save chooser: the user names a file to write, of one of the kinds
// the filters offer. Headless, the scripted user answers
// (ScriptedUser::QueueSaveFile); without a queued answer nothing is chosen
// and the script is reported as failed.
#pragma once

#include <vector>

#include "IDFile.h"
#include "PMString.h"

// The creator code the host writes into files of one of its file types
// (257: PDF). The stand-in writes every file type under its own creator.
OSType GetHostFileCreator(int32 fileType);

class SDKFileSaveChooser {
public:
    struct Filter {
        OSType creator = 0;
        OSType type = 0;
        PMString extension;  // without the dot
        PMString name;       // shown in the chooser
    };

    void SetTitle(const PMString& title) { fTitle = title; }
    void SetFilename(const PMString& name) { fFilename = name; }
    void AddFilter(OSType creator, OSType type, const PMString& extension, const PMString& name);
    const std::vector<Filter>& GetFilters() const { return fFilters; }

    void ShowDialog();
    bool16 IsChosen() const { return fChosen; }
    IDFile GetIDFile() const { return fFile; }
    PMString GetPath() const;

private:
    PMString fTitle;
    PMString fFilename;
    std::vector<Filter> fFilters;
    bool16 fChosen = kFalse;
    IDFile fFile;
};
