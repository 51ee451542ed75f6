#include "DovaroDataMergeSource.h"

#include <algorithm>

#include "CAlert.h"

namespace {

void AlertReadFailed() {
    CAlert::ModalAlert(PMString("0x1bfb00kDovaroCSVReadFailedKey"), PMString("OK"), kNullString, kNullString, 1, 1);
}

}  // namespace

bool DovaroDataMergeSource::Read(const IDFile& file) {
    auto reader = std::make_unique<DovaroDataMergeCSVFileHelper>();
    bool opened = false;
    const ErrorCode result = reader->ReadFile(file, &opened);
    // Rows read before a failure are still merged, so that reader is kept;
    // a file that could not be opened at all leaves the previous one in place.
    if (result != kSuccess) AlertReadFailed();
    if (!opened) return false;
    fReader = std::move(reader);
    return true;
}

bool DovaroDataMergeSource::Choose(const IDFile& file) {
    if (!Read(file)) return false;
    fPath = PMString(file.GetPath());
    fPath.SetTranslatable(kFalse);
    fFolder = FolderOf(fPath);
    fRecordIndex = 1;
    fRecordCount = fReader->RecordCount();
    return true;
}

bool DovaroDataMergeSource::Reload() {
    if (!fReader || fPath.IsEmpty()) return false;
    if (!Read(IDFile(fPath.GetUTF8String()))) return false;
    // The file may have lost or gained rows since it was chosen: the count
    // is what it holds now, and the position stays within it.
    fRecordCount = fReader->RecordCount();
    fRecordIndex = ClampedRecordIndex(fRecordIndex, fRecordCount);
    return true;
}

int32 DovaroDataMergeSource::ClampedRecordIndex(int32 index, int32 count) {
    return std::min(std::max(index, int32(1)), std::max(count, int32(1)));
}

void DovaroDataMergeSource::Remove() {
    fReader.reset();
    fPath.Clear();
    fFolder.Clear();
    fRecordIndex = 0;
    fRecordCount = 0;
}

const WideString* DovaroDataMergeSource::CurrentCell(int32 column) const {
    return fReader ? fReader->Cell(fRecordIndex - 1, column) : nil;
}

PMString DovaroDataMergeSource::SourceText(const PMString& caption) const {
    if (!fReader) return caption;
    PMString text(fReader->fFileName);
    text.Append(" ");
    text.Append(caption);
    text.SetTranslatable(kFalse);
    return text;
}

PMString DovaroDataMergeSource::PositionText() const {
    PMString text;
    text.AppendNumber(fRecordIndex);
    text.Append(" of ");
    text.AppendNumber(fRecordCount);
    text.SetTranslatable(kFalse);
    return text;
}

PMString DovaroDataMergeSource::FolderOf(const PMString& path) {
    int32 cut = -1;
    for (char16_t separator : {u'/', u'\\', u':'})
        cut = std::max(cut, path.LastIndexOf(separator));
    PMString folder = cut >= 0 ? path.Substring(0, cut) : PMString();
    folder.SetTranslatable(kFalse);
    return folder;
}
