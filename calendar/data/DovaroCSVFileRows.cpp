// The calendar's reading of a whole CSV file and of its data rows.

#include <string>

#include "DovaroCSVFileHelper.h"
#include "DovaroCalendarID.h"
#include "InterfacePtr.h"
#include "StreamUtil.h"

ErrorCode DovaroCSVFileHelper::ReadFile(const IDFile& file) {
    InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamRead(file, kOpenIn, kAnyOSType, kAnyOSType));
    if (!stream) return kDovaroCalendarCSVReadError;
    int32 columns = ReadHeaderRow(stream);
    if (stream->GetStreamState() != IPMStream::kStreamStateGood) ++fIncompleteRows;  // no line end after the header
    ReadDataRows(stream, columns);
    const bool atEnd = stream->GetStreamState() == IPMStream::kStreamStateEOF;
    SetFileNames(file);
    stream->Close();
    return atEnd ? kSuccess : kDovaroCalendarCSVReadError;
}

namespace {

inline bool IsRowByte(uchar b) { return b == ',' || b == '\r' || b == '\n'; }

}  // namespace

// The rest of the stream is taken in blocks, and a cell's bytes are converted
// straight from the block; only a cell that a block boundary or an LF splits
// is gathered in the field buffer first. The cells are those of a byte-by-byte
// reading: LF is skipped wherever it stands, ',' ends a cell, CR a cell and
// its row.
void DovaroCSVFileHelper::ReadDataRows(IPMStream* stream, int32 columnCount) {
    if (!stream) return;
    const int32 columns = columnCount < 0 ? 0 : columnCount;
    const WideString filler("####");
    std::string field;
    field.reserve(kFieldBufferSize);
    int32 column = 1;  // 1-based column of the cell being gathered

    // Stores a cell when the row still has room for it.
    auto storeCell = [&](const char* bytes, size_t length) {
        if (column > columns) return;
        fCells.push_back(CellText(bytes, length));
        if (column == 1) fFirstColumn.push_back(fCells.back());
    };
    // Ends the row with its last cell and fills it to the column count.
    auto endRow = [&](const char* bytes, size_t length) {
        if (column < columns) ++fIncompleteRows;
        storeCell(bytes, length);
        for (int32 c = column; c < columns; ++c)
            fCells.push_back(filler);
        column = 1;
    };

    enum { kBlockSize = 16 * 1024 };
    uchar block[kBlockSize];
    for (;;) {
        const int32 n = stream->XferByte(block, kBlockSize);
        const char* at = reinterpret_cast<const char*>(block);
        const char* const end = at + (n > 0 ? n : 0);
        while (at < end) {
            const char* stop = at;
            while (stop < end && !IsRowByte(uchar(*stop)))
                ++stop;
            if (stop == end || *stop == '\n') {
                field.append(at, size_t(stop - at));
                at = stop == end ? end : stop + 1;
                continue;
            }
            const char* bytes = at;
            size_t length = size_t(stop - at);
            if (!field.empty()) {
                field.append(at, length);
                bytes = field.data();
                length = field.size();
            }
            if (*stop == ',') {
                storeCell(bytes, length);
                if (column <= columns) ++column;  // past the last column every cell is dropped
            } else {
                endRow(bytes, length);
            }
            field.clear();
            at = stop + 1;
        }
        if (n <= 0 || stream->GetStreamState() != IPMStream::kStreamStateGood) break;
    }
    // A last row without a line end, including one that ends right after ','
    // (its empty last cell), still comes out with every column.
    if (!field.empty() || column > 1) {
        if (column >= columns) ++fIncompleteRows;  // whole but for its line end: the file may be cut in its last cell
        endRow(field.data(), field.size());
    }
}
