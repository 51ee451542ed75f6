// The record choices of the data-merge dialog as the user types them: one
// record number, or a range text such as "1-5, 8,10-12".
#pragma once

#include "DovaroDataMergeInfo.h"
#include "PMString.h"

// A number as the user typed it: leading blanks and an optional '+', then
// the leading decimal digits; 0 when the text does not begin with a number.
// A number too large for int32 gives -1, so that every range check refuses
// it like any other bad number.
int32 ReadRecordNumber(const std::string& text);
int32 ReadRecordNumber(const PMString& text);

// Whether every part of the range text names records 1 to recordCount.
// Blanks are dropped; parts are separated by "," and a part is a number or
// two numbers a-b with a <= b, a run of separators counting as one. An empty
// part (a comma at either end, or no text at all) reads as 0 and is refused.
bool16 ParseRecordRanges(int32 recordCount, const PMString& text);

// Appends the records a valid range text names to info's record numbers, in
// the order they first appear; a number already there is not added again.
void AppendRecordRanges(DovaroDataMergeInfo& info, const PMString& text);
