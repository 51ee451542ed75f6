/*
 * Runs data merges, record previews, QR codes and the checks for overset text and missing fonts on
 * the document models behind the host's databases. The plug-in's records are converted to
 * BaseMerge's form, BaseMerge or hostdoc does the work, and the outcome goes to the trace. A
 * scripted answer comes before the real work in each of these operations. DataMerge alone changes
 * the stored merge report: it invalidates the report on entry and fills it on success, and the
 * interface class at the end reads it.
 */
#include "MergeStandIn.h"

#include "CPMUnknown.h"
#include "DataMerge.h"
#include "DovaroBaseID.h"
#include "DocRender.h"
#include "Documents.h"
#include "DovaroLabelPrefix.h"
#include "HostTrace.h"
#include "IDataBase.h"
#include "IFontMgr.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "StandInDocuments.h"
#include "StandInServing.h"

namespace MergeStandIn {

namespace {

void Note(const std::string& line) { HostTrace::Note("base: " + line); }

// The result counts only when this gives true; the caller then returns at once without doing its
// work.
bool Scripted(const char* operation, int& result) {
    if (!HostTrace::ScriptedResult(operation, result)) return false;
    Note(std::string(operation) + " answers the scripted " + std::to_string(result));
    return true;
}

// Keeps the final slash so that a file name can be appended directly: "a/b/c.txt" gives "a/b/",
// and a bare "c.txt" gives an empty folder.
std::string Folder(const std::string& file) {
    const size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// The label prefix as the label plug-in writes it, and the data file's
// folder, which image cells are relative to: the folder of the document
// (the data file is kept beside its template).
BaseMerge::Settings SettingsFor(const hostdoc::Document& doc) {
    BaseMerge::Settings settings;
    settings.labelPrefix = DovaroLabelPrefix::Prefix().GetUTF8String();
    settings.imageFolder = Folder(doc.file);
    return settings;
}

// Each pair becomes one entry, in the order given.
BaseMerge::Record ToRecord(const DovaroDataMergeInfo::RecordValues& values) {
    BaseMerge::Record record;
    record.reserve(values.size());
    for (const auto& pair : values)
        record.emplace_back(pair.Key().GetUTF8String(), pair.Value().GetUTF8String());
    return record;
}

// These problems do not fail an operation by themselves. DataMerge calls this before it tests its
// result, so a failed merge leaves them in the trace too.
void NoteProblems(const char* operation, const BaseMerge::Report& report) {
    for (const auto& p : report.imageProblems)
        Note(std::string(operation) + ": image \"" + p.first + "\" not placed (" + p.second + ")");
    for (const auto& p : report.qrProblems)
        Note(std::string(operation) + ": no QR code for \"" + p.first + "\" (" + p.second + ")");
    for (int32 n : report.unknownRecords)
        Note(std::string(operation) + ": record " + std::to_string(n) + " does not exist");
    for (const std::string& name : report.framesWithoutColumn)
        Note(std::string(operation) + ": frame \"" + name + "\" names no column of the records");
    if (report.fillerCells > 0)
        Note(std::string(operation) + ": " + std::to_string(report.fillerCells) + " frames show the filler " +
             BaseMerge::kMissingCellFiller + " of a missing cell");
    if (report.oversetRecords > 0)
        Note(std::string(operation) + ": " + std::to_string(report.oversetRecords) +
             " records with text that runs out of its frame");
}

// The last merge that ran, for IDovaroDataMergeReport.
struct LastMerge {
    // The report may be read only while this is true; DataMerge clears it and KeepReport sets it.
    bool ran = false;
    DovaroDataMergeReport report;
};
// The one instance is made on first use and shared by all callers, so each successful merge
// replaces the account of the one before.
LastMerge& Last() {
    static LastMerge last;
    return last;
}

void KeepReport(const BaseMerge::Report& from) {
    DovaroDataMergeReport& to = Last().report;
    // Starts from a fresh report so that no value of an earlier merge remains.
    to = DovaroDataMergeReport();
    to.recordsMerged = from.recordsMerged;
    // The report carries only the number of unknown records; their numbers appear in the trace.
    to.recordsSkipped = int32(from.unknownRecords.size());
    to.qrCodesNotPlaced = from.qrCodesNotPlaced;
    to.imagesNotPlaced = from.imagesNotPlaced;
    to.framesWithoutColumn = int32(from.framesWithoutColumn.size());
    to.cellsWithFiller = from.fillerCells;
    to.recordsWithOversetText = from.oversetRecords;
    Last().ran = true;
}

}  // namespace

bool16 LastDataMergeReport(DovaroDataMergeReport& report) {
    // Leaves the caller's report as it was when there is no merge to tell of.
    if (!Last().ran) return kFalse;
    report = Last().report;
    return kTrue;
}

void SaveDataMergeInfo(DovaroDataMergeInfo* info) {
    int scripted = 0;
    if (Scripted("SaveDataMergeInfo", scripted)) return;
    IDataBase* db = FrontDataBase();
    hostdoc::Document* doc = StandInDocuments::Model(db);
    // Key 0 is the first record, the one the preview shows. It is checked here because at(0) below
    // would throw without it.
    if (!doc || !info || !info->recordValues.count(0)) {
        Note("SaveDataMergeInfo: nothing to preview");
        return;
    }
    BaseMerge::Report report;
    BaseMerge::FillFrames(*doc, ToRecord(info->recordValues.at(0)), SettingsFor(*doc), report);
    // A preview that fills no frame does not mark the document as changed.
    if (report.framesFilled > 0) doc->modified = true;
    NoteProblems("SaveDataMergeInfo", report);
    Note("SaveDataMergeInfo: " + std::to_string(report.framesFilled) + " frames show the record");
}

int32 DataMerge(const UIDRef& document, int32 mode, DovaroDataMergeInfo* info) {
    // Cleared ahead of the scripted answer and the checks, so that after a scripted or failed
    // merge no older report passes for the latest one.
    Last().ran = false;
    int scripted = 0;
    if (Scripted("DataMerge", scripted)) return scripted;
    IDataBase* db = document.GetDataBase();
    hostdoc::Document* doc = StandInDocuments::Model(db);
    if (!doc || !info || (mode != 0 && mode != 1)) {
        Note("DataMerge: no document, record or mode to merge with");
        return kFailure;
    }
    std::vector<int32> numbers(info->recordNumbers.begin(), info->recordNumbers.end());
    BaseMerge::Records records;
    records.count = numbers.size();
    // Captures this function's locals by reference, so records must not be used after DataMerge
    // returns.
    records.get = [&](size_t i, BaseMerge::Record& record, int32& number) {
        // Set before the lookup so that the merge learns the number even when the record is
        // missing.
        number = numbers[i];
        // Record numbers count from 1 and the map's keys from 0: number 3 looks up key 2. Numbers
        // below 1 go straight to "not found".
        auto found = number >= 1 ? info->recordValues.find(number - 1) : info->recordValues.end();
        if (found == info->recordValues.end()) return false;
        record = ToRecord(found->second);
        return true;
    };
    const BaseMerge::Settings settings = SettingsFor(*doc);
    BaseMerge::Report report;
    std::string error;
    ErrorCode result;
    if (mode == 0) {
        result = BaseMerge::MergeIntoDocument(*doc, info->pageCount, records, settings, report, &error);
        // Runs whatever the merge answered, so objects it added before failing are offered to the
        // database as well. A failure here fails the whole operation.
        if (!StandInDocuments::TakeInNewObjects(db, &error)) result = kFailure;
    } else {
        // Mode 1 writes to the output file, so there is no step that takes new objects into the
        // database.
        result =
            BaseMerge::MergeToPDF(*doc, info->pageCount, records, info->outputFile.GetPath(), settings, report, &error);
    }
    NoteProblems("DataMerge", report);
    if (result != kSuccess) {
        Note("DataMerge mode " + std::to_string(mode) + " failed: " + error);
        return kFailure;
    }
    // Reached only on success, which is why a failed merge leaves no report.
    KeepReport(report);
    Note("DataMerge mode " + std::to_string(mode) + ": " + std::to_string(report.recordsMerged) + " records" +
         (mode == 1 ? " into " + info->outputFile.GetPath() : std::string(" into the document")));
    return kSuccess;
}

bool16 HasOversetText() {
    int scripted = 0;
    if (Scripted("HasOversetText", scripted)) return bool16(scripted);
    hostdoc::Document* doc = StandInDocuments::Model(FrontDataBase());
    // Without a front document the count is 0 and the answer kFalse.
    const size_t overset = doc ? hostdoc::OversetTextFrames(*doc).size() : 0;
    Note("HasOversetText: " + std::to_string(overset) + " frames with overset text");
    return overset > 0 ? kTrue : kFalse;
}

bool16 HasMissingFonts() {
    int scripted = 0;
    if (Scripted("HasMissingFonts", scripted)) return bool16(scripted);
    hostdoc::Document* doc = StandInDocuments::Model(FrontDataBase());
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IFontMgr> fonts(session, UseDefaultIID());
    if (!doc || !fonts) {
        Note("HasMissingFonts: no document");
        return kFalse;
    }
    // A family counts as present when the font manager returns an object for it; the InterfacePtr
    // releases that object after each test.
    const std::vector<std::string> missing = BaseMerge::MissingFonts(*doc, [&](const std::string& family) {
        InterfacePtr<IFontFamily> found(fonts->QueryFontFamily(PMString(family)));
        return bool(found);
    });
    std::string names;
    // The first name gets a leading space and later ones a comma, so two fonts A and B make the
    // note end in "2 missing A, B"; with none, nothing follows "missing".
    for (const std::string& m : missing)
        names += (names.empty() ? " " : ", ") + m;
    Note("HasMissingFonts: " + std::to_string(missing.size()) + " missing" + names);
    return missing.empty() ? kFalse : kTrue;
}

// Answers 0 for success and 1 for failure. The text to encode comes in reserved1, while tag
// appears only in the trace.
int32 InsertQRCode(const UIDRef& item, const PMString& tag, const PMString& reserved1) {
    int scripted = 0;
    if (Scripted("InsertQRCode", scripted)) return scripted;
    hostdoc::Document* doc = StandInDocuments::Model(item.GetDataBase());
    // Without a document the iterator is an empty placeholder; the test below checks doc first, so
    // it is never compared.
    auto found = doc ? doc->items.find(item.GetUID()) : decltype(doc->items.end())();
    if (!doc || found == doc->items.end()) {
        Note("InsertQRCode: no such item");
        return 1;
    }
    const std::string text = reserved1.GetUTF8String();
    hostdoc::QRModules modules;
    std::string why;
    // Encoding comes before any change, so text that fits no QR code leaves the item and document
    // as they were.
    if (!hostdoc::EncodeQRCode(text, modules, &why)) {
        Note("InsertQRCode: " + why);
        return 1;
    }
    // The item keeps the text, not the modules, whose width serves only the note.
    found->second.qrCode = text;
    doc->modified = true;
    Note("InsertQRCode: item " + std::to_string(item.GetUID()) + " (" + tag.GetUTF8String() + ") holds a " +
         std::to_string(modules.width) + "-module QR code");
    return 0;
}

}  // namespace MergeStandIn

namespace {

// The base plug-in's account of its last merge, on the utilities object.
class DovaroDataMergeReportStandIn : public CPMUnknown<IDovaroDataMergeReport> {
public:
    explicit DovaroDataMergeReportStandIn(IPMUnknown* boss) : CPMUnknown<IDovaroDataMergeReport>(boss) {}
    bool16 GetLastDataMergeReport(DovaroDataMergeReport& report) override {
        // The object holds no report itself, so every instance answers from the same last merge.
        return MergeStandIn::LastDataMergeReport(report);
    }
};
CREATE_PMINTERFACE(DovaroDataMergeReportStandIn, kDovaroDataMergeReportStandInImpl);

}  // namespace
