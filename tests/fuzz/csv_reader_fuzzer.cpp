// Fuzz target of the CSV readers: the shared header line, cell text and file
// names, the calendar's data rows and the label plug-in's quoted data rows.
//
// The input is the file. Its last byte also picks how many bytes each block
// read of the stream hands out, so cells meet block boundaries anywhere.
// Besides what the sanitizers see, the target stops on a cell list that is
// not row by column, on a stream not read to its end, and on any difference
// from a plain byte-by-byte reading of the rows; for the label plug-in's rows,
// on a cell list that is not row by column, a stream not read to its end, a
// quote character inside a cell, or a whole-file reading that differs from
// the stream's for a file with a CR.
#include <cstdint>
#include <string>

#include "BytesReadStream.h"
#include "DovaroCSVFileHelper.h"
#include "DovaroDataMergeCSVFileHelper.h"
#include "FuzzCheck.h"

namespace {

// The rows read one byte at a time, the way the block reader must match.
void ReadRowsByteByByte(IPMStream* stream, int32 columns, K2Vector<WideString>& cells,
                        K2Vector<WideString>& firstColumn) {
    std::string field;
    int32 column = 1;
    auto storeCell = [&]() {
        if (column > columns) return;
        cells.push_back(DovaroCSVFileHelper::CellText(field.data(), field.size()));
        if (column == 1) firstColumn.push_back(cells.back());
    };
    auto endRow = [&]() {
        storeCell();
        for (int32 c = column; c < columns; ++c)
            cells.push_back(WideString("####"));
        field.clear();
        column = 1;
    };
    uchar b = 0;
    for (;;) {
        stream->XferByte(b);
        if (stream->GetStreamState() != IPMStream::kStreamStateGood) break;
        if (b == '\n') continue;
        if (b == ',') {
            storeCell();
            field.clear();
            if (column <= columns) ++column;
        } else if (b == '\r') {
            endRow();
        } else {
            field.push_back(char(b));
        }
    }
    if (!field.empty() || column > 1) endRow();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const uint8_t last = size > 0 ? data[size - 1] : 0;
    const size_t chunk = last < 0xC0 ? 1 + last % 61 : 64 * 1024;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    DovaroCSVFileHelper csv;
    BytesReadStream stream(bytes, IPMStream::kStreamStateEOF, chunk);
    const int32 columns = csv.ReadHeaderRow(&stream);
    CHECK(columns == int32(csv.fHeader.size()));
    csv.ReadDataRows(&stream, columns);
    CHECK(stream.GetStreamState() == IPMStream::kStreamStateEOF);
    CHECK(csv.fCells.size() == csv.fFirstColumn.size() * csv.fHeader.size());

    DovaroCSVFileHelper plain;
    BytesReadStream byteStream(bytes, IPMStream::kStreamStateEOF, 1);
    CHECK(plain.ReadHeaderRow(&byteStream) == columns);
    K2Vector<WideString> cells, firstColumn;
    ReadRowsByteByByte(&byteStream, columns, cells, firstColumn);
    CHECK(csv.fCells == cells);
    CHECK(csv.fFirstColumn == firstColumn);

    DovaroDataMergeCSVFileHelper merge;
    BytesReadStream mergeStream(bytes, IPMStream::kStreamStateEOF, chunk);
    CHECK(merge.ReadHeaderRow(&mergeStream) == columns);
    merge.ReadRecords(&mergeStream, columns);
    CHECK(mergeStream.GetStreamState() == IPMStream::kStreamStateEOF);
    CHECK(merge.fCells.size() == size_t(merge.RecordCount()) * size_t(merge.ColumnCount()));
    for (int32 r = 0; r < merge.RecordCount(); ++r)
        CHECK(merge.fFirstColumn[r] == *merge.Cell(r, 0));
    if (bytes.find('"') == std::string::npos) {
        // Without quotes the label reader's rows are the calendar reader's,
        // less the empty lines.
        CHECK(merge.RecordCount() <= int32(csv.fFirstColumn.size()));
    }
    for (const WideString& cell : merge.fCells)
        CHECK(cell.Utf16().find(u'"') == std::u16string::npos);

    // The whole file's bytes, as the label plug-in reads a data file: the
    // same rows as the stream reading when the file has a CR, else LF ends
    // the lines.
    DovaroDataMergeCSVFileHelper file;
    file.ReadText(bytes, true);
    CHECK(file.fCells.size() == size_t(file.RecordCount()) * size_t(file.ColumnCount()));
    if (bytes.find('\r') != std::string::npos) {
        CHECK(file.fHeader == merge.fHeader);
        CHECK(file.fCells == merge.fCells);
        CHECK(file.fFirstColumn == merge.fFirstColumn);
    }
    for (const WideString& cell : file.fCells)
        CHECK(cell.Utf16().find(u'"') == std::u16string::npos);

    // File names from the start of the input, as a path.
    csv.SetFileNames(IDFile(bytes.substr(0, bytes.find(','))));
    return 0;
}
