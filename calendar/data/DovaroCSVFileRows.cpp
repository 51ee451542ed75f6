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
    ReadDataRows(stream, columns);
    const bool atEnd = stream->GetStreamState() == IPMStream::kStreamStateEOF;
    SetFileNames(file);
    stream->Close();
    return atEnd ? kSuccess : kDovaroCalendarCSVReadError;
}

void DovaroCSVFileHelper::ReadDataRows(IPMStream* stream, int32 columnCount) {
    if (!stream) return;
    const int32 columns = columnCount < 0 ? 0 : columnCount;
    const WideString filler("####");
    std::string field;
    field.reserve(kFieldBufferSize);
    int32 column = 1;  // 1-based column of the cell being gathered

    // Stores the gathered cell when the row still has room for it.
    auto storeCell = [&]() {
        if (column > columns) return;
        fCells.push_back(CellText(field.data(), field.size()));
        if (column == 1) fFirstColumn.push_back(fCells.back());
    };
    // Ends the row with the gathered cell and fills it to the column count.
    auto endRow = [&]() {
        storeCell();
        for (int32 c = column; c < columns; ++c)
            fCells.push_back(filler);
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
            if (column <= columns) ++column;  // past the last column every cell is dropped
        } else if (b == '\r') {
            endRow();
        } else {
            field.push_back(char(b));
        }
    }
    // A last row without a line end, including one that ends right after ','
    // (its empty last cell), still comes out with every column.
    if (!field.empty() || column > 1) endRow();
}
