// The label panel's record list (widget 0x1BFBC1): one row per column of the
// current record, each showing the column's name and the record's cell. The
// rows come from 'VIEW' 5876; a record that does not exist shows no rows.
#include "DataMergeRecordView.h"
#include "DovaroLabelID.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "TreeViews.h"
#include "Widgets.h"

namespace {

class RecordTreeViewAdpater : public ListTreeViewAdapter {
public:
    using ListTreeViewAdapter::ListTreeViewAdapter;
    int32 GetNumListItems() const override { return RecordListItemCount(); }
};

class RecordTreeViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit RecordTreeViewWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 0) {}
    void RegisterStyles() override { RegisterStyleWidget(kDefaultStyle, kRecordRowRsrcID, kDovaroLabelPluginID); }

    // A row without its record or column is left as it is.
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32) const override {
        TreeNodePtr<IntNodeID> item(node);
        PMString name, cell;
        if (!item || !row || !RecordListRow(item->Get(), name, cell)) return kTrue;
        InterfacePtr<ITextControlData> nameText(row->FindWidget(kRecordRowNameWidgetID, 9999), IID_ITEXTCONTROLDATA);
        InterfacePtr<ITextControlData> cellText(row->FindWidget(kRecordRowValueWidgetID, 9999), IID_ITEXTCONTROLDATA);
        name.SetTranslatable(kFalse);
        cell.SetTranslatable(kFalse);
        if (nameText) nameText->SetString(name, kTrue, kFalse);
        if (cellText) cellText->SetString(cell, kTrue, kFalse);
        return kTrue;
    }
};

}  // namespace

CREATE_PMINTERFACE(RecordTreeViewAdpater, kRecordTreeViewAdpaterImpl);
CREATE_PMINTERFACE(RecordTreeViewWidgetMgr, kRecordTreeViewWidgetMgrImpl);
