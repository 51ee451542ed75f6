// The data-merge side of the base plug-in's utilities: the record preview,
// the merge into the document or into one PDF, the overset-text and
// missing-font checks of the front document and the QR code of a labelled
// item. Each honours a result scripted for its operation first and says
// what it did in the transcript; the work itself is BaseMerge's.
#pragma once

#include "DovaroDataMergeInfo.h"
#include "IDovaroDataMergeReport.h"
#include "HostTypes.h"
#include "PMString.h"
#include "UIDRef.h"

namespace MergeStandIn {

void SaveDataMergeInfo(DovaroDataMergeInfo* info);
// 0 on success; 1 without a document, without records, or when the PDF
// cannot be written.
int32 DataMerge(const UIDRef& document, int32 mode, DovaroDataMergeInfo* info);
// What the last merge that ran did (false when none has run since the last
// call of DataMerge: a failed or scripted merge keeps no report).
bool16 LastDataMergeReport(DovaroDataMergeReport& report);
bool16 HasOversetText();
bool16 HasMissingFonts();
// 0 when the item holds a QR code of reserved1 afterwards; 1 when there is
// no such item or the text cannot be a QR code.
int32 InsertQRCode(const UIDRef& item, const PMString& tag, const PMString& reserved1);

}  // namespace MergeStandIn
