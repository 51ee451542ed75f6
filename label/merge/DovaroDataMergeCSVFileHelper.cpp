#include "DovaroDataMergeCSVFileHelper.h"

#include <string>

#include "BytesReadStream.h"
#include "DovaroLabelID.h"
#include "InterfacePtr.h"
#include "StreamUtil.h"

namespace {

// The whole file's bytes; false when it cannot be opened. *atEnd tells
// whether the read reached the end (false: it stopped on a failure).
bool ReadWholeFile(const IDFile& file, std::string& bytes, bool& atEnd) {
    InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamRead(file, kOpenIn, kAnyOSType, kAnyOSType));
    if (!stream) return false;
    uchar block[64 * 1024];
    while (stream->GetStreamState() == IPMStream::kStreamStateGood) {
        const int32 n = stream->XferByte(block, int32(sizeof block));
        if (n <= 0) break;  // the stream has told its end (or failed) by now
        bytes.append(reinterpret_cast<const char*>(block), size_t(n));
    }
    atEnd = stream->GetStreamState() == IPMStream::kStreamStateEOF;
    stream->Close();
    return true;
}

// Files written with Unix line ends hold no CR at all: their LF ends a line
// where the others' CR does.
void TakeLineEnds(std::string& bytes) {
    if (bytes.find('\r') == std::string::npos) std::replace(bytes.begin(), bytes.end(), '\n', '\r');
}

}  // namespace

ErrorCode DovaroDataMergeCSVFileHelper::ReadFile(const IDFile& file, bool* opened) {
    // The whole file is read first: whether it holds a CR anywhere decides
    // its line ends.
    std::string bytes;
    bool atEnd = false;
    const bool read = ReadWholeFile(file, bytes, atEnd);
    if (opened) *opened = read;
    if (!read) return kDovaroLabelCSVReadError;
    ReadText(std::move(bytes), atEnd);
    SetFileNames(file);
    return atEnd ? kSuccess : kDovaroLabelCSVReadError;
}

void DovaroDataMergeCSVFileHelper::ReadText(std::string bytes, bool readToEnd) {
    TakeLineEnds(bytes);
    BytesReadStream stream(bytes, readToEnd ? IPMStream::kStreamStateEOF : IPMStream::kStreamStateFailure);
    const int32 columns = ReadHeaderRow(&stream);
    ReadRecords(&stream, columns);
}

int32 DovaroDataMergeCSVFileHelper::ReadHeaderOfFile(const IDFile& file) {
    std::string bytes;
    bool atEnd = false;
    if (!ReadWholeFile(file, bytes, atEnd)) return 0;
    TakeLineEnds(bytes);
    BytesReadStream stream(bytes, atEnd ? IPMStream::kStreamStateEOF : IPMStream::kStreamStateFailure);
    return ReadHeaderRow(&stream);
}

void DovaroDataMergeCSVFileHelper::ReadRecords(IPMStream* stream, int32 columnCount) {
    if (!stream) return;
    const int32 columns = columnCount < 0 ? 0 : columnCount;
    const WideString filler("####");
    std::string field;  // grows past the usual buffer, so no cell is ever cut
    field.reserve(kFieldBufferSize);
    int32 column = 1;  // 1-based; stops one past the last column, where every cell is dropped
    bool quoted = false;
    // Quote characters met while the cell is still empty: a cell that is
    // exactly "" (two of them, nothing else) is an empty cell, as
    // spreadsheets write an empty cell of a fully quoted row.
    int32 openingQuotes = 0;

    auto storeCell = [&]() {
        if (column > columns) return;
        fCells.push_back(CellText(field.data(), field.size()));
        if (column == 1) fFirstColumn.push_back(fCells.back());
    };
    auto endRow = [&]() {
        if (column > 1 || !field.empty()) {  // an empty line gives no record
            if (column <= columns) {
                storeCell();
                for (int32 c = column; c < columns; ++c)
                    fCells.push_back(filler);
            }
        }
        field.clear();
        column = 1;
        quoted = false;
        openingQuotes = 0;
    };

    uchar b = 0;
    for (;;) {
        stream->XferByte(b);
        if (stream->GetStreamState() != IPMStream::kStreamStateGood) break;
        switch (b) {
            case '\n':
                quoted = false;
                openingQuotes = 0;
                break;
            case '"':
                quoted = field.empty();
                if (field.empty()) ++openingQuotes;
                break;
            case ',':
                if (quoted && !(field.empty() && openingQuotes == 2)) {
                    field.push_back(char(b));
                } else {
                    storeCell();
                    field.clear();
                    if (column <= columns) ++column;
                    quoted = false;
                    openingQuotes = 0;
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
    const size_t at = size_t(record) * size_t(ColumnCount()) + size_t(column);
    return at < fCells.size() ? &fCells[at] : nil;
}

int32 DovaroDataMergeCSVFileHelper::ColumnIndex(const WideString& name) const {
    for (int32 c = 0; c < ColumnCount(); ++c)
        if (fHeader[c] == name) return c;
    return -1;
}
