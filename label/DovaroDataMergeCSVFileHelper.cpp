/*
 * Loads a comma-separated file into memory and looks up its cells by record and column. ReadFile
 * takes the header row first, because its column count sets the width to which ReadRecords cuts or
 * pads each record. The cells lie row after row in the flat list fCells, which Cell indexes by
 * that same width.
 */
#include "DovaroDataMergeCSVFileHelper.h"

#include <string>

#include "DovaroLabelID.h"
#include "InterfacePtr.h"
#include "StreamUtil.h"

ErrorCode DovaroDataMergeCSVFileHelper::ReadFile(const IDFile& file, bool* opened) {
    InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamRead(file, kOpenIn, kAnyOSType, kAnyOSType));
    // Set before the early return, since a failed open and a failed read give the same error code.
    if (opened) *opened = bool(stream);
    if (!stream) return kDovaroLabelCSVReadError;
    const int32 columns = ReadHeaderRow(stream);
    ReadRecords(stream, columns);
    const bool atEnd = stream->GetStreamState() == IPMStream::kStreamStateEOF;
    SetFileNames(file);
    stream->Close();
    return atEnd ? kSuccess : kDovaroLabelCSVReadError;
}

void DovaroDataMergeCSVFileHelper::ReadRecords(IPMStream* stream, int32 columnCount) {
    if (!stream) return;
    const int32 columns = columnCount < 0 ? 0 : columnCount;
    const WideString filler("####");
    std::string field;  // grows past the usual buffer, so no cell is ever cut
    field.reserve(kFieldBufferSize);
    int32 column = 1;  // 1-based; stops one past the last column, where every cell is dropped
    bool quoted = false;

    auto storeCell = [&]() {
        if (column > columns) return;
        fCells.push_back(CellText(field.data(), field.size()));
        if (column == 1) fFirstColumn.push_back(fCells.back());
    };
    auto endRow = [&]() {
        if (column > 1 || !field.empty()) {  // an empty line gives no record
            if (column <= columns) {
                storeCell();
                // With 4 columns, the row "a,b" ends at column 2, so two fillers follow b and the
                // next record starts on a multiple of 4.
                for (int32 c = column; c < columns; ++c)
                    fCells.push_back(filler);
            }
        }
        field.clear();
        column = 1;
        quoted = false;
    };

    uchar b = 0;
    for (;;) {
        stream->XferByte(b);
        // The state is tested after the transfer and before b is used, so a failed read adds no
        // stray byte.
        if (stream->GetStreamState() != IPMStream::kStreamStateGood) break;
        switch (b) {
            case '\n':
                quoted = false;
                break;
            case '"':
                // A quote before any text opens quoting, one after text closes it: "x,y",z gives
                // x,y and z.
                quoted = field.empty();
                break;
            case ',':
                if (quoted) {
                    field.push_back(char(b));
                } else {
                    storeCell();
                    field.clear();
                    if (column <= columns) ++column;
                }
                break;
            case '\r':
                endRow();
                break;
            default:
                field.push_back(char(b));
                break;
        }
    }
    // At the end of the file the last row counts even without its line end;
    // after a failed read the unfinished row is dropped.
    if (stream->GetStreamState() == IPMStream::kStreamStateEOF) endRow();
}

const WideString* DovaroDataMergeCSVFileHelper::Cell(int32 record, int32 column) const {
    if (record < 0 || record >= RecordCount() || column < 0 || column >= ColumnCount()) return nil;
    // With 4 columns, record 2, column 1 is at 2 * 4 + 1 = 9.
    const size_t at = size_t(record) * size_t(ColumnCount()) + size_t(column);
    return at < fCells.size() ? &fCells[at] : nil;
}

int32 DovaroDataMergeCSVFileHelper::ColumnIndex(const WideString& name) const {
    for (int32 c = 0; c < ColumnCount(); ++c)
        if (fHeader[c] == name) return c;
    // Cell answers nil for this -1.
    return -1;
}
