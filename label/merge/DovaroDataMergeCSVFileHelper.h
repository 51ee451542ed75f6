// The label plug-in's reader of a data-merge file. Construction, header line,
// cell text and file names are the shared CSV reader's; the rows are read the
// label plug-in's way: a cell that starts with '"' may hold commas, quote
// characters are never part of a cell, a cell written as "" is empty, and CR
// ends a row even inside quotes. A file without any CR (Unix line ends)
// takes LF as its line end.
// Every data row comes out with exactly as many cells as the header has
// (extra cells dropped, missing ones filled with "####"), which the record
// list and the data merge rely on.
#pragma once

#include <string>

#include "DovaroCSVFileHelper.h"

class DovaroDataMergeCSVFileHelper : public DovaroCSVFileHelper {
public:
    // Reads the whole file: 0 when it was read to its end, else
    // kDovaroLabelCSVReadError. When the file could not be opened the lists
    // stay empty and *opened (when asked for) is false; a read that fails
    // part-way keeps the rows read so far.
    ErrorCode ReadFile(const IDFile& file, bool* opened = nullptr);
    // Reads the header and the rows from a file's bytes; readToEnd false when
    // the read stopped on a failure, which drops the unfinished row.
    void ReadText(std::string bytes, bool readToEnd);
    // Reads only the file's header line, with the line ends ReadFile takes;
    // returns its cell count (0 when the file cannot be opened).
    int32 ReadHeaderOfFile(const IDFile& file);
    // Reads the data rows of the stream, each cut or filled to columnCount cells.
    void ReadRecords(IPMStream* stream, int32 columnCount);

    int32 RecordCount() const { return int32(fFirstColumn.size()); }
    int32 ColumnCount() const { return int32(fHeader.size()); }
    // The cell of a record and a column, both counted from 0; nil for a
    // record or column that does not exist.
    const WideString* Cell(int32 record, int32 column) const;
    // The column whose name is exactly this text, counted from 0; -1 when none.
    int32 ColumnIndex(const WideString& name) const;
};
