// Reader of the comma-separated files of the data folder: text in the system
// ANSI code page, cells separated by ',', rows ended by CR (the LF after it is
// skipped), no quoting. The first line is the header; only its cell count
// matters to the readers. Every data row comes out with exactly as many cells
// as the header has: extra cells are dropped, missing ones are filled with
// "####".
//
// The calendar reads its data folder with it; the label plug-in's data-merge
// reader derives from it for the construction, the header line, the cell
// text and the file names, and reads its rows (and reports its errors) its
// own way.
#pragma once

#include <functional>
#include <string>

#include "IDFile.h"
#include "IPMStream.h"
#include "K2Vector.h"
#include "PMString.h"
#include "WindowsShim.h"

// What ReadFile and ReadFileRows give for a file that could not be opened or
// read to its end. It is the calendar's CSV read error
// (kDovaroCalendarCSVReadError, the same number), which the calendar passes
// on from its data-folder reads.
constexpr ErrorCode kDovaroCSVFileReadError = 0x1BF502;

class DovaroCSVFileHelper {
public:
    DovaroCSVFileHelper();
    virtual ~DovaroCSVFileHelper();

    // Reads the whole file: 0 when it was read to its end,
    // kDovaroCSVFileReadError when it could not be opened (lists untouched)
    // or did not reach its end (lists keep what was read). The lists are
    // appended to, so one reader object serves one file.
    ErrorCode ReadFile(const IDFile& file);
    // Reads the first line into the header list; returns its cell count.
    int32 ReadHeaderRow(IPMStream* stream);
    // Reads the rest of the stream into the cell and first-column lists, each
    // row cut or filled to columnCount cells.
    void ReadDataRows(IPMStream* stream, int32 columnCount);

    // One cell of a data row as the file's bytes (a filler cell: "####").
    struct CellBytes {
        const char* data;
        size_t size;
    };
    using RowSink = std::function<void(const CellBytes* cells, size_t count)>;
    // Reads the file as ReadFile does, with the same results, but hands each
    // data row to onRow (its cells cut or filled to the header's count, valid
    // during the call) instead of keeping the cells: only the header list and
    // the file names are filled.
    ErrorCode ReadFileRows(const IDFile& file, const RowSink& onRow);
    // The rows of the rest of the stream, as ReadDataRows reads them.
    void ScanDataRows(IPMStream* stream, int32 columnCount, const RowSink& onRow);
    // The file name (last path component, not translatable) and the base name
    // (cut before the first '.', then before the first '_', unless that
    // character starts the name).
    void SetFileNames(const IDFile& file);

    // The text of one cell's bytes, converted from the ANSI code page as one run.
    static WideString CellText(const char* bytes, size_t length);

    // Cell bytes are gathered in a buffer that starts at this size and grows
    // for longer cells, so a cell of any length is kept whole.
    enum : size_t { kFieldBufferSize = 1024 };

    K2Vector<WideString> fFirstColumn;  // first cell of every data row
    K2Vector<WideString> fHeader;       // cells of the first line; its size is the column count
    K2Vector<WideString> fCells;        // data cells row after row: row r, column c at r * columns + c
    WideString fBaseName;
    PMString fFileName;
    // Data rows that did not come whole: rows short of the header's cells
    // (filled with "####") and a last row without its line end; a header cut
    // before its line end counts as one too.
    int32 fIncompleteRows = 0;
};

inline WideString DovaroCSVFileHelper::CellText(const char* bytes, size_t length) {
    if (length == 0) return WideString();
    // Bytes below 0x80 are the same characters in every ANSI code page, so a
    // short cell of them (most cells: numbers, keys) is widened in place.
    enum { kShortCell = 7 };
    if (length <= size_t(kShortCell)) {
        WideString text;
        size_t i = 0;
        for (; i < length && uchar(bytes[i]) < 0x80; ++i)
            text.Append(char16_t(uchar(bytes[i])));
        if (i == length) return text;
    }
    // A code page character takes at least one byte, so a cell that fits the
    // field buffer fits here.
    enum { kStackUnits = kFieldBufferSize };
    WCHAR units[kStackUnits];
    int n = length <= size_t(kStackUnits) ? MultiByteToWideChar(CP_ACP, 0, bytes, int(length), units, kStackUnits) : 0;
    if (n > 0) return WideString(units, n);
    int needed = MultiByteToWideChar(CP_ACP, 0, bytes, int(length), nil, 0);
    if (needed <= 0) return WideString();
    std::u16string wide(size_t(needed), u'\0');
    n = MultiByteToWideChar(CP_ACP, 0, bytes, int(length), &wide[0], needed);
    wide.resize(n > 0 ? size_t(n) : 0);
    return WideString(wide);
}
