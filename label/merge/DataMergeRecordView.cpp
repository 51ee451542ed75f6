#include "DataMergeRecordView.h"

#include <algorithm>

#include "DataMergeRecords.h"
#include "DovaroCSVFileHelper.h"
#include "DovaroLabelPanel.h"
#include "IDovaroUtils.h"
#include "InterfacePtr.h"
#include "LabelGlobal.h"
#include "ObjectModel.h"
#include "TreeViews.h"
#include "Widgets.h"

namespace {

// The number of whole records of the reader: every data row holds one cell
// per column, so no cell past the list is ever counted.
int32 WholeRecords(const DovaroCSVFileHelper& reader) {
    const size_t columns = reader.fHeader.size();
    if (columns == 0) return 0;
    return int32(std::min(reader.fFirstColumn.size(), reader.fCells.size() / columns));
}

// The record (from 0) the record list shows, or -1 when it shows none.
int32 ListedRecord() {
    const DovaroCSVFileHelper* reader = TheGlobalLabel().GetCSVReader();
    const int32 record = TheGlobalLabel().GetRecordIndex() - 1;
    if (!reader || record < 0 || record >= WholeRecords(*reader)) return -1;
    return record;
}

}  // namespace

void ShowDataMergeRecord(int32 position) {
    GlobalLabel& global = TheGlobalLabel();
    // Only a record that exists: a negative position would build every record.
    if (position < 0 || position > global.GetRecordCount() - 1) return;
    DovaroDataMergeInfo info;
    BuildRecordKeyValues(info, position);
    if (info.recordCount < 1) return;

    IControlView* positionText = FindLabelPanelWidget(kLabelPanelRecordPositionWidgetID);
    InterfacePtr<ITextControlData> text(positionText, IID_ITEXTCONTROLDATA);
    if (text) {
        PMString shown;
        shown.AppendNumber(position + 1);
        shown.Append(" of ");
        shown.AppendNumber(global.GetRecordCount());
        shown.SetTranslatable(kFalse);
        text->SetString(shown, kTrue, kFalse);
        positionText->Invalidate();
    }

    InterfacePtr<ITriStateControlData> preview(FindLabelPanelWidget(kLabelPanelPreviewCheckBoxWidgetID),
                                               IID_ITRISTATECONTROLDATA);
    // A record past the rows read (after a reload) has no values to preview.
    if (!preview || !preview->IsSelected() || info.recordValues.count(0) == 0) return;
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    if (utils) utils->SaveDataMergeInfo(&info);
}

int32 RecordListItemCount() { return ListedRecord() < 0 ? 0 : int32(TheGlobalLabel().GetCSVReader()->fHeader.size()); }

bool RecordListRow(int32 row, PMString& name, PMString& cell) {
    const int32 record = ListedRecord();
    if (record < 0) return false;
    DovaroDataMergeInfo info;
    BuildRecordKeyValues(info, record);
    const auto found = info.recordValues.find(0);
    if (found == info.recordValues.end() || row < 0 || row >= int32(found->second.size())) return false;
    name = found->second[size_t(row)].Key();
    cell = found->second[size_t(row)].Value();
    return true;
}

void RefreshTreeView(IControlView* tree) {
    InterfacePtr<ITreeViewMgr> mgr(tree, IID_ITREEVIEWMGR);
    if (!mgr) return;
    mgr->ClearTree(kFalse);
    mgr->ChangeRoot(kTrue);
}
