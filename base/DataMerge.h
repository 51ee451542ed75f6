// The base plug-in's data merge as plain code on a document's model: which
// labelled frame takes which column of a record, what a frame of each label
// type takes from its cell, the preview of one record, the merge into the
// document (one copy of the template's pages per record) and the merge into
// one PDF (the template filled and rendered record by record, so only one
// merged page set is in memory at a time). The stand-in's utilities call it
// on the front document; tests call it on models they build.
//
// The rule is one for the preview and both merges. A frame carries the
// label plug-in's pairs: "DovaroLabel_Name" (the label prefix and the
// label's name), "DovaroLabel_Db" and "DovaroLabel_Type". It takes column K
// when its name without the prefix equals K, else when its db equals K
// (exact comparisons; the prefix is removed only when the name starts with
// it). A frame of a type holding "qrcode" gets a QR code of the cell, one
// holding "image" the image file the cell names, one holding "text" the
// cell as its text.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DocModel.h"

namespace BaseMerge {

// One record: (column name, cell) pairs in column order, UTF-8.
using Record = std::vector<std::pair<std::string, std::string>>;

enum class FrameType { kOther, kText, kQRCode, kImage };

struct FrameLabel {
    std::string name, db, type;
};
// The pair a merge into the document adds to the labelled frames of its
// copies (the record number): they show their record for good, and later
// previews and merges leave them alone.
extern const char* const kMergedRecordKey;
// The label plug-in's pairs of the item; false when it has no label name or
// is a merged copy.
bool ReadFrameLabel(const hostdoc::PageItem& item, FrameLabel& label);
FrameType TypeOf(const std::string& type);
// The label's name without the prefix (removed only when the name starts
// with it).
std::string WithoutPrefix(const std::string& name, const std::string& prefix);
// The index of the column the frame takes, or -1.
int32 MatchColumn(const FrameLabel& label, const Record& record, const std::string& prefix);

struct Settings {
    std::string labelPrefix;  // the translated label prefix
    // The folder that image cells are relative to (the data file's); ""
    // refuses every image.
    std::string imageFolder;
};

// What a preview or a merge did: the counts the user is told of, and the
// details for the transcript.
struct Report {
    int32 recordsMerged = 0;
    int32 framesFilled = 0;
    // Images and QR texts that could not be placed, each once, with the
    // reason ("missing", "outside the data folder", ...).
    std::map<std::string, std::string> imageProblems;
    std::map<std::string, std::string> qrProblems;
    // Record numbers that name no record.
    std::vector<int32> unknownRecords;
    // Frames that got no image or no QR code for a cell that named one (an
    // empty cell leaves its frame empty on purpose and is not counted).
    int32 imagesNotPlaced = 0;
    int32 qrCodesNotPlaced = 0;
    // The labels of frames a merge fills (text, image, QR code) whose column
    // the records lack: such a frame keeps the template's placeholder.
    std::set<std::string> framesWithoutColumn;
    // Frames filled with a cell that holds the reader's filler for a
    // missing cell ("####").
    int32 fillerCells = 0;
    // Merged records whose text does not fit one of its frames.
    int32 oversetRecords = 0;
    // The text frames the last FillFrames call gave a cell.
    std::vector<UID> textFramesFilled;

    // Nothing was left out: every record named was merged with all it holds.
    bool Complete() const {
        return unknownRecords.empty() && imagesNotPlaced == 0 && qrCodesNotPlaced == 0 &&
               framesWithoutColumn.empty() && fillerCells == 0 && oversetRecords == 0;
    }
};

// The text a data file's reader puts in a cell the row did not have.
extern const char* const kMissingCellFiller;

// The file an image cell names: the cell is a path relative to the folder
// ("\" is taken as "/"); the file must exist and lie inside the folder once
// both are resolved (no "..", absolute path or link leads out of it) and be
// a regular file (never a FIFO or a device, which could block). False,
// with the reason, otherwise.
bool ResolveImage(const std::string& folder, const std::string& cell, std::string& path, std::string& reason);

// Fills the labelled frames among items (all of the document's when items
// is null) with the record's values.
void FillFrames(hostdoc::Document& doc, const Record& record, const Settings& settings, Report& report,
                const std::vector<UID>* items = nullptr);

// The records to merge: the number of them, and record i (false when the
// record number names no record; report says which).
struct Records {
    size_t count = 0;
    std::function<bool(size_t i, Record& record, int32& number)> get;
};

// The template of a merge: the pages no merge into the document made, among
// the first templatePages pages (all pages when it is 0 or more than the
// document has). The spreads a merge into the document makes are kept with
// the document (plug-in data kMergedSpreadsOwner), so a merged document
// saved and opened again still knows them.
extern const char* const kMergedSpreadsOwner;
bool IsMergedSpread(const hostdoc::Document& doc, UID spread);

// One copy of the template's pages per record, after the document's pages
// (after the copies of earlier merges too, which are never copied), each
// copy's labelled frames filled with its record and marked with
// kMergedRecordKey. New objects take UIDs from doc.NewUID; the caller has
// the database take them in. kFailure when nothing was merged.
ErrorCode MergeIntoDocument(hostdoc::Document& doc, int32 templatePages, const Records& records,
                            const Settings& settings, Report& report, std::string* error = nullptr);

// One PDF at path holding, for every record in order, the template's pages
// (as MergeIntoDocument takes them) with the labelled frames filled. doc
// itself is not changed. kFailure (and no file)
// when no record could be merged or the PDF could not be written.
ErrorCode MergeToPDF(const hostdoc::Document& doc, int32 templatePages, const Records& records, const std::string& path,
                     const Settings& settings, Report& report, std::string* error = nullptr);

// The font families the document refers to that known does not know.
std::vector<std::string> MissingFonts(const hostdoc::Document& doc,
                                      const std::function<bool(const std::string& family)>& known);

}  // namespace BaseMerge
