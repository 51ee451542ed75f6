// Copies between the product's records and the order description's: a
// post-press choice into a post-press entry, and an NCR sheet into an order
// description's sheet and back. Members are copied by name, so the two
// sheet records' member order never decides what lands where.
#pragma once

#include "NCRPaperMetaData.h"
#include "NCRPaperQX.h"
#include "PostPressInfo.h"
#include "PostPressMetaData.h"

// The entry's colour text stays empty (the swatch step writes it).
PostPressMetaData PostPressEntryFromChoice(const PostPressInfo& choice);
// Reserved12 stays empty.
NCRPaperMetaData NCRSheetEntryFromSheet(const NCRPaperQX& sheet);
NCRPaperQX NCRSheetFromSheetEntry(const NCRPaperMetaData& entry);
