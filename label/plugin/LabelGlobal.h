// The label plug-in's one global state: the loaded CSV data source, the record
// position, the menu-board labelling mode and the small configuration file
// that remembers the form type chosen for template uploads.
#pragma once

#include <memory>

#include "DovaroCSVFileHelper.h"
#include "IDFile.h"
#include "PMString.h"

class LabelConfig {
public:
    virtual ~LabelConfig() = default;
};

class GlobalLabel {
public:
    GlobalLabel() = default;
    virtual ~GlobalLabel() = default;
    GlobalLabel(const GlobalLabel&) = delete;
    GlobalLabel& operator=(const GlobalLabel&) = delete;

    // What every attach of the label panel does: keep the configuration file
    // the base plug-in names, load it, and leave menu-board labelling off.
    void AttachLabelPanel(const IDFile& configFile);
    // Reads the configuration file when it exists, else creates it with 0.
    void LoadLabelConfig();
    // Takes the index from the file; an unreadable or empty file keeps the
    // current index, a file without a usable value gives 0.
    void ReadLabelConfig();
    // Sets the index to 0 and writes it; a file that cannot be written is
    // noted in the trace only.
    void WriteLabelConfig();
    // Writes the current index in place of the old file (the user's choice).
    // A failed write keeps the old file as it was and is alerted.
    void SaveLabelConfig();
    IDFile GetLabelConfigFile() const { return fConfigFile; }
    void SetLabelConfigFile(const IDFile& file) { fConfigFile = file; }

    int32 GetSelectedFormTypeIndex() const { return fSelectedFormTypeIndex; }
    void SetSelectedFormTypeIndex(int32 index) { fSelectedFormTypeIndex = index; }

    // The loaded data source's reader, owned here: setting a new one (or nil)
    // frees the one before.
    DovaroCSVFileHelper* GetCSVReader() const { return fCSVReader.get(); }
    void SetCSVReader(std::unique_ptr<DovaroCSVFileHelper> reader) { fCSVReader = std::move(reader); }
    const PMString& GetCSVFolder() const { return fCSVFolder; }
    void SetCSVFolder(const PMString& folder) { fCSVFolder = folder; }
    const PMString& GetCSVPath() const { return fCSVPath; }
    void SetCSVPath(const PMString& path) { fCSVPath = path; }
    int32 GetRecordIndex() const { return fRecordIndex; }
    void SetRecordIndex(int32 index) { fRecordIndex = index; }
    int32 GetRecordCount() const { return fRecordCount; }
    void SetRecordCount(int32 count) { fRecordCount = count; }

    // 1 while catalogue elements are applied as menu-board labels, else 0.
    int32 GetMenuPanLabelingMode() const { return fMenuPanLabelingMode; }
    void SetMenuPanLabelingMode(int32 mode) { fMenuPanLabelingMode = mode; }

    // The local date and time as 14 digits, year first, without separators.
    static PMString MakeTimestampText();

private:
    // False when the file could not be written (the old one then stays).
    bool WriteIndex(int32 index);

    LabelConfig fConfig;
    int32 fSelectedFormTypeIndex = 0;
    std::unique_ptr<DovaroCSVFileHelper> fCSVReader;
    PMString fCSVFolder;
    PMString fCSVPath;
    int32 fRecordIndex = 0;
    int32 fRecordCount = 0;
    int32 fMenuPanLabelingMode = 0;
    IDFile fConfigFile;
};

// The instance, built when the plug-in loads.
GlobalLabel& TheGlobalLabel();
