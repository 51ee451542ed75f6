/*
 * Pairs each cell of the loaded data file with its column's key. Headers give the key and the
 * element type, and the two BuildRecordKeyValues overloads share one routine that fills either all
 * records or a single one.
 */
#include "DataMergeRecords.h"

#include <algorithm>

#include "DovaroCSVFileHelper.h"
#include "LabelGlobal.h"

// "@photo" gives "photo", and a header without either mark is kept whole.
PMString DataMergeColumnKey(const WideString& header) {
    PMString name(header);
    name.SetTranslatable(kFalse);
    if (name.Contains(PMString("@")) || name.Contains(PMString("#"))) name.Remove(0, 1);
    return name;
}

PMString DataMergeColumnType(const WideString& header) {
    const PMString name(header);
    const char* type = name.Contains(PMString("@")) ? "image" : name.Contains(PMString("#")) ? "qrcode" : "text";
    return PMString(type, PMString::kDontTranslateDuringCall);
}

void BuildRecordKeyValues(const DovaroCSVFileHelper* reader, DovaroDataMergeInfo& info, int32 position) {
    if (!reader) return;
    // With 3 columns and 7 cells, at most 2 records count.
    const int32 columns = reader->fHeader.Length();
    // Every data row holds exactly one cell per column; count only whole rows
    // so no cell past the list is ever read.
    const int32 records =
        columns > 0 ? int32(std::min<size_t>(reader->fFirstColumn.size(), reader->fCells.size() / size_t(columns))) : 0;
    K2Vector<PMString> keys;
    for (int32 j = 0; j < columns; ++j)
        keys.push_back(DataMergeColumnKey(reader->fHeader[j]));
    auto build = [&](int32 r) {
        DovaroDataMergeInfo::RecordValues pairs;
        pairs.reserve(size_t(columns));
        for (int32 j = 0; j < columns; ++j) {
            // Cells lie row by row: with 3 columns, column 1 of record 2 is cell 7.
            PMString cell(reader->fCells[size_t(r) * size_t(columns) + size_t(j)]);
            cell.SetTranslatable(kFalse);
            pairs.push_back(KeyValuePair<PMString, PMString>(keys[j], cell));
        }
        return pairs;
    };
    // The map is not cleared first, so info should arrive without old entries.
    if (position < 0) {
        for (int32 r = 0; r < records; ++r)
            info.recordValues[r] = build(r);
        info.recordCount = records;
        return;
    }
    if (position < records) info.recordValues[0] = build(position);
    // Set even when no entry was made, so callers must look for entry 0.
    info.recordCount = 1;
}

void BuildRecordKeyValues(DovaroDataMergeInfo& info, int32 position) {
    BuildRecordKeyValues(TheGlobalLabel().GetCSVReader(), info, position);
}
