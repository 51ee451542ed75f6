// The data file the label panel merges from: its reader, path and folder and
// the record position, with the choose, reload and remove steps the panel and
// the menu actions run. The panel shows what these leave behind.
#pragma once

#include <memory>

#include "DovaroDataMergeCSVFileHelper.h"
#include "IDFile.h"
#include "PMString.h"

class DovaroDataMergeSource {
public:
    // Reads the chosen file and makes it the current one, at record 1. A file
    // that cannot be opened is alerted and the previous data file stays; a
    // read that fails part-way keeps the rows read so far and is alerted too.
    // Returns false when the file could not be opened.
    bool Choose(const IDFile& file);
    // Reads the current path again: the record count becomes the file's
    // count now and the record position stays, cut to that count. False
    // when no file is loaded or it could not be opened (the loaded rows,
    // count and position then stay).
    bool Reload();
    // Drops the data file: no reader, empty path and folder, record 0 of 0.
    void Remove();

    bool IsLoaded() const { return bool(fReader); }
    const DovaroDataMergeCSVFileHelper* Reader() const { return fReader.get(); }
    // Hands the reader over (to the plug-in's global state); none stays here.
    std::unique_ptr<DovaroDataMergeCSVFileHelper> TakeReader() { return std::move(fReader); }
    const PMString& Path() const { return fPath; }
    const PMString& Folder() const { return fFolder; }
    int32 RecordIndex() const { return fRecordIndex; }  // 1-based; 0 when no file is loaded
    int32 RecordCount() const { return fRecordCount; }
    void SetRecordIndex(int32 index) { fRecordIndex = index; }

    // The cell of the current record in a column counted from 0; nil when
    // the record or the column does not exist.
    const WideString* CurrentCell(int32 column) const;

    // The data-source text: the file's name, a blank and the given text
    // (the translated label caption); the caption alone without a file.
    PMString SourceText(const PMString& caption) const;
    // The record position: "1 of 20".
    PMString PositionText() const;

    // A record position (1-based) kept within count records: 1 to count, and
    // 1 without records, as after choosing a file that has none.
    static int32 ClampedRecordIndex(int32 index, int32 count);

    // A path cut before its last separator ('/', '\\' or ':'); empty when it has none.
    static PMString FolderOf(const PMString& path);

private:
    bool Read(const IDFile& file);

    std::unique_ptr<DovaroDataMergeCSVFileHelper> fReader;
    PMString fPath;
    PMString fFolder;
    int32 fRecordIndex = 0;
    int32 fRecordCount = 0;
};
