#include "DovaroCSVFileHelper.h"

#include <cstdint>
#include <string>
#include <vector>

#include "FileUtils.h"
#include "InterfacePtr.h"
#include "StreamUtil.h"

DovaroCSVFileHelper::DovaroCSVFileHelper() = default;

DovaroCSVFileHelper::~DovaroCSVFileHelper() = default;

int32 DovaroCSVFileHelper::ReadHeaderRow(IPMStream* stream) {
    int32 count = 0;
    if (!stream) return count;
    std::string field;
    field.reserve(kFieldBufferSize);
    uchar b = 0;
    stream->XferByte(b);
    // A cell still open when the stream ends is not stored: the header line
    // must end with CR.
    while (stream->GetStreamState() == IPMStream::kStreamStateGood) {
        if (b == '\r' || b == ',') {
            fHeader.push_back(CellText(field.data(), field.size()));
            field.clear();
            ++count;
            if (b == '\r') break;
        } else {
            field.push_back(char(b));
        }
        stream->XferByte(b);
    }
    return count;
}

void DovaroCSVFileHelper::SetFileNames(const IDFile& file) {
    fFileName = FileUtils::GetFileName(file);
    fFileName.SetTranslatable(kFalse);
    PMString base(fFileName);
    int32 dot = base.IndexOf(u'.');
    if (dot > 0) base = base.Substring(0, dot);
    int32 underscore = base.IndexOf(u'_');
    if (underscore > 0) base = base.Substring(0, underscore);
    fBaseName = WideString(base);
}

ErrorCode DovaroCSVFileHelper::ReadFile(const IDFile& file) {
    InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamRead(file, kOpenIn, kAnyOSType, kAnyOSType));
    if (!stream) return kDovaroCSVFileReadError;
    int32 columns = ReadHeaderRow(stream);
    if (stream->GetStreamState() != IPMStream::kStreamStateGood) ++fIncompleteRows;  // no line end after the header
    ReadDataRows(stream, columns);
    const bool atEnd = stream->GetStreamState() == IPMStream::kStreamStateEOF;
    SetFileNames(file);
    stream->Close();
    return atEnd ? kSuccess : kDovaroCSVFileReadError;
}

ErrorCode DovaroCSVFileHelper::ReadFileRows(const IDFile& file, const RowSink& onRow) {
    InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamRead(file, kOpenIn, kAnyOSType, kAnyOSType));
    if (!stream) return kDovaroCSVFileReadError;
    int32 columns = ReadHeaderRow(stream);
    if (stream->GetStreamState() != IPMStream::kStreamStateGood) ++fIncompleteRows;  // no line end after the header
    ScanDataRows(stream, columns, onRow);
    const bool atEnd = stream->GetStreamState() == IPMStream::kStreamStateEOF;
    SetFileNames(file);
    stream->Close();
    return atEnd ? kSuccess : kDovaroCSVFileReadError;
}

namespace {

inline bool IsRowByte(uchar b) { return b == ',' || b == '\r' || b == '\n'; }

// What a byte is to the row scanner: 0 a cell's own byte, else ',', CR or LF.
enum : uint8_t { kCellByte = 0, kComma = 1, kCarriageReturn = 2, kLineFeed = 3 };
struct ByteKinds {
    uint8_t kind[256] = {};
    constexpr ByteKinds() {
        kind[uchar(',')] = kComma;
        kind[uchar('\r')] = kCarriageReturn;
        kind[uchar('\n')] = kLineFeed;
    }
};
constexpr ByteKinds kByteKinds;

// The rest of the stream is taken in blocks. The cells are those of a
// byte-by-byte reading: LF is skipped wherever it stands, ',' ends a cell, CR
// a cell and its row. A row's cells are gathered in one buffer, so a row may
// span blocks; a cell that a block boundary or an LF splits is gathered in
// the field buffer first. Rows that do not come whole (short of cells, or
// the last one without its line end) are counted in incomplete.
template <class OnRow>
void ScanRows(IPMStream* stream, int32 columnCount, int32& incomplete, OnRow&& onRow) {
    using CellBytes = DovaroCSVFileHelper::CellBytes;
    if (!stream) return;
    const size_t columns = columnCount < 0 ? 0 : size_t(columnCount);
    static const char kFiller[] = "####";
    std::string field, rowBytes;
    field.reserve(DovaroCSVFileHelper::kFieldBufferSize);
    std::vector<size_t> ends;  // where each stored cell of the row ends in rowBytes
    std::vector<CellBytes> cells(columns);  // the row handed over: always the column count
    size_t column = 1;                      // 1-based column of the cell being gathered

    // Stores a cell when the row still has room for it.
    auto storeCell = [&](const char* bytes, size_t length) {
        if (column > columns) return;
        rowBytes.append(bytes, length);
        ends.push_back(rowBytes.size());
    };
    // Ends the row with its last cell, fills it to the column count and
    // hands it over.
    auto endRow = [&](const char* bytes, size_t length) {
        if (column < columns) ++incomplete;
        storeCell(bytes, length);
        size_t count = 0, begin = 0;
        for (size_t e : ends) {
            cells[count++] = CellBytes{rowBytes.data() + begin, e - begin};
            begin = e;
        }
        for (; count < columns; ++count)
            cells[count] = CellBytes{kFiller, 4};
        onRow(cells.data(), columns);
        rowBytes.clear();
        ends.clear();
        column = 1;
    };

    enum { kBlockSize = 16 * 1024 };
    uchar block[kBlockSize + 1];  // and an LF after the bytes read, where every scan for a row byte stops
    const uint8_t* const kind = kByteKinds.kind;
    for (;;) {
        const int32 n = stream->XferByte(block, kBlockSize);
        block[n > 0 ? n : 0] = '\n';
        const char* at = reinterpret_cast<const char*>(block);
        const char* const end = at + (n > 0 ? n : 0);
        while (at < end) {
            // A whole row inside the block, without LF: its cells are handed
            // over where they lie.
            if (column == 1 && field.empty()) {
                if (*at == '\n') {  // the LF of a CR LF line end
                    ++at;
                    continue;
                }
                const char* stop = at;
                const char* cell = at;
                size_t count = 0;
                for (;;) {
                    uint8_t k;
                    while ((k = kind[uchar(*stop)]) == kCellByte)
                        ++stop;
                    if (k != kComma) break;
                    if (count < columns) cells[count++] = CellBytes{cell, size_t(stop - cell)};
                    cell = ++stop;
                }
                if (*stop == '\r') {  // never the stop after the block: that one is an LF
                    if (count < columns) cells[count++] = CellBytes{cell, size_t(stop - cell)};
                    if (count < columns) ++incomplete;
                    for (; count < columns; ++count)
                        cells[count] = CellBytes{kFiller, 4};
                    onRow(cells.data(), columns);
                    at = stop + 1;
                    continue;
                }
            }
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
        if (column >= columns) ++incomplete;  // whole but for its line end: the file may be cut in its last cell
        endRow(field.data(), field.size());
    }
}

}  // namespace

void DovaroCSVFileHelper::ScanDataRows(IPMStream* stream, int32 columnCount, const RowSink& onRow) {
    ScanRows(stream, columnCount, fIncompleteRows, onRow);
}

void DovaroCSVFileHelper::ReadDataRows(IPMStream* stream, int32 columnCount) {
    ScanRows(stream, columnCount, fIncompleteRows, [this](const CellBytes* cells, size_t count) {
        for (size_t c = 0; c < count; ++c) {
            fCells.push_back(CellText(cells[c].data, cells[c].size));
            if (c == 0) fFirstColumn.push_back(fCells.back());
        }
    });
}
