// The data-merge dialog: all records, one record by number, or record
// ranges. The caller sets a record holding the record count, runs the
// dialog and, when it was not cancelled, takes the record back with the
// numbers of the records to merge.
#pragma once

#include "DovaroDataMergeInfo.h"
#include "DovaroLabelID.h"
#include "RunDialogUtils.h"

class IDovaroDataMergeDialogRunUtils : public IRunDialogUtilsT<DovaroDataMergeInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVARODATAMERGEDIALOGRUNUTILS;
};

class IDovaroDataMergeDialogData : public IRunDialogDataT<DovaroDataMergeInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVARODATAMERGEDIALOGDATA;
};

constexpr RsrcID kDovaroDataMergeDialogRsrcID = 5885;

constexpr WidgetID kDataMergeAllRecordsWidgetID{0x1BFB40};
constexpr WidgetID kDataMergeRecordCountWidgetID{0x1BFB41};
constexpr WidgetID kDataMergeOneRecordWidgetID{0x1BFB42};
constexpr WidgetID kDataMergeRecordNumberLabelWidgetID{0x1BFB43};
constexpr WidgetID kDataMergeRecordNumberWidgetID{0x1BFB44};
constexpr WidgetID kDataMergeRecordRangesWidgetID{0x1BFB45};
constexpr WidgetID kDataMergeRecordRangeTextWidgetID{0x1BFB46};

// Which records the user chose.
enum class DataMergeChoice { kNone, kAllRecords, kOneRecord, kRecordRanges };

// What the user typed into the dialog's fields.
struct DataMergeChoiceTexts {
    PMString recordCount;
    PMString recordNumber;
    PMString rangeText;
};

// The field the user must correct before the choice can be taken, or
// kDefaultWidgetId when it is valid for recordCount records. Without a
// choice the all-records button is the one to set.
WidgetID CheckDataMergeChoice(DataMergeChoice choice, int32 recordCount, const DataMergeChoiceTexts& texts);
// Replaces info's record numbers with those of a valid choice: 1 to the
// record count, the one number, or the ranges in the order typed.
void FillRecordNumbers(DovaroDataMergeInfo& info, DataMergeChoice choice, const DataMergeChoiceTexts& texts);
