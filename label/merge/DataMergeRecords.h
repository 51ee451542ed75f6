// The (column, cell) pairs of the loaded data file's records, as the merge,
// the record preview and the record list use them.
#pragma once

#include "DovaroDataMergeInfo.h"
#include "PMString.h"

class DovaroCSVFileHelper;

// The name a column's header gives its labels: a header holding "@" (image),
// or else "#" (QR code), loses its first character, whatever that is. The
// label tree names its column elements by the same rule, so labels made from
// the tree match the merge's keys.
PMString DataMergeColumnKey(const WideString& header);
// The element type of such a column: "image", "qrcode" or "text".
PMString DataMergeColumnType(const WideString& header);

// Fills info's record values from the data file the label plug-in has loaded.
// Position -1 builds every record, each under its own position, and sets the
// record count to the file's; a position from 0 up builds just that record as
// entry 0 and sets the record count to 1 (a position past the last record
// leaves the map without an entry). Without a loaded file nothing changes.
void BuildRecordKeyValues(DovaroDataMergeInfo& info, int32 position);
// The same over a given reader (nil: nothing changes).
void BuildRecordKeyValues(const DovaroCSVFileHelper* reader, DovaroDataMergeInfo& info, int32 position);
