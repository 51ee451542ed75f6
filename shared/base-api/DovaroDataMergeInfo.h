// One data merge as the label plug-in hands it to the base plug-in: the
// (column, cell) pairs of the records, the 1-based numbers of the records to
// merge in the order chosen, the document's page count, the record count and,
// for a merge to PDF, the file to write. A plain value: the actions keep it on
// the stack for one call, the merge dialog's utility and data hold copies.
#pragma once

#include <map>

#include "HostTypes.h"
#include "IDFile.h"
#include "K2Vector.h"
#include "PMString.h"

class DovaroDataMergeInfo {
public:
    using RecordValues = K2Vector<KeyValuePair<PMString, PMString>>;

    DovaroDataMergeInfo() = default;
    DovaroDataMergeInfo(const DovaroDataMergeInfo&) = default;
    DovaroDataMergeInfo& operator=(const DovaroDataMergeInfo&) = default;
    virtual ~DovaroDataMergeInfo() = default;

    // Record position (from 0) -> that record's pairs in column order. After
    // building one record's values its pairs are entry 0.
    std::map<int32, RecordValues> recordValues;
    K2Vector<int32> recordNumbers;
    int32 pageCount = 0;
    // The data file's record count, or 1 after building one record's values.
    int32 recordCount = 0;
    IDFile outputFile;
};
