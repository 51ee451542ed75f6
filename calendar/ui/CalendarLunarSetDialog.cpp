#include "CalendarLunarSetDialog.h"

#include <map>
#include <memory>

#include "GlobalCalendar.h"
#include "PlugIn.h"
#include "TreeViews.h"

namespace {

// The record of list row n: the n-th entry of the lunar table in key order,
// or nil past its end.
const CalendarLunarSet* RecordOfRow(const NodeID& node) {
    TreeNodePtr<IntNodeID> item(node);
    if (!item) return nullptr;
    int32 count = 0;
    for (const auto& entry : gGlobalCalendar.GetLunarTable()) {
        if (count++ == item->Get()) return entry.second;
    }
    return nullptr;
}

PMString Shown(PMString text) {
    text.SetTranslatable(kFalse);
    return text;
}

PMString Number(int32 n) {
    PMString text;
    text.AppendNumber(n);
    return Shown(text);
}

PMString Date(const char* label, int32 year, int32 month, int32 day) {
    PMString text(label);
    text.Append(": ");
    text.AppendNumber(year);
    text.Append("-");
    text.AppendNumber(month);
    text.Append("-");
    text.AppendNumber(day);
    return Shown(text);
}

// A copy of the record without its name.
CalendarLunarSet* Copy(const CalendarLunarSet& record) {
    auto* copy = new CalendarLunarSet(record);
    copy->SetName(PMString());
    return copy;
}

}  // namespace

class CalendarLunarSetUtils : public RunDialogUtils<ICalendarLunarSetUtils, ICalendarLunarSetData, CalendarLunarSet,
                                                    kDovaroCalendarPluginID.Get(), kCalendarLunarSetDialogRsrcID> {
public:
    using RunDialogUtils::RunDialogUtils;
};

typedef RunDialogData<ICalendarLunarSetData, CalendarLunarSet> CalendarLunarSetData;

class CalendarLunarSetDialogController : public RunDialogController<ICalendarLunarSetData> {
public:
    using RunDialogController::RunDialogController;

    // The year drop-down lists ten years from last year on, with this year
    // chosen; the list is not filtered until the user picks a year.
    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<IStringListControlData> years(QueryListControlDataInterface(kCalendarLunarYearWidgetID));
        if (!years) return;
        years->Clear(kFalse, kFalse);
        const int32 current = GetCurrentYear();
        for (int32 year = current - 1; year <= current + 8; ++year)
            years->AddString(Number(year), IStringListControlData::kEnd, kFalse, kFalse);
        InterfacePtr<IDropDownListController> dropDown(QueryDropDownController(kCalendarLunarYearWidgetID));
        if (dropDown) dropDown->Select(1, kTrue, kFalse);
    }
    WidgetID ValidateDialogFields(IActiveContext*) override { return kDefaultWidgetId; }
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {}
};

// Holds every row of "Lunar.csv" while the dialog is open, so that the
// lunar table can be refilled with another year's rows.
class CalendarLunarSetDialogObserver : public RunDialogObserver {
public:
    explicit CalendarLunarSetDialogObserver(IPMUnknown* boss)
        : RunDialogObserver(boss, Options{{}, {kCalendarLunarYearWidgetID}, false, true}) {}
    ~CalendarLunarSetDialogObserver() override { Empty(); }

    void AutoAttach() override {
        RunDialogObserver::AutoAttach();
        gGlobalCalendar.LoadLunarTable();
        fSnapshot.clear();
        int32 key = 0;
        for (const auto& entry : gGlobalCalendar.GetLunarTable())
            if (entry.second) fSnapshot.emplace_hint(fSnapshot.end(), key++, Copy(*entry.second));
    }

    // A dialog closed through its window's close box gets neither OK nor
    // Cancel; the table must not stay loaded after it either.
    void AutoDetach() override {
        RunDialogObserver::AutoDetach();
        Empty();
    }

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override {
        RunDialogObserver::Update(theChange, theSubject, protocol, changedBy);
        if (theChange != kTrueStateMessage || protocol != IID_IBOOLEANCONTROLDATA) return;
        InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
        if (view && (view->GetWidgetID() == kOKButtonWidgetID || view->GetWidgetID() == kCancelButton_WidgetID))
            Empty();
    }

protected:
    void DropDownChanged(const WidgetID&) override { ShowYear(); }

private:
    void Empty() {
        gGlobalCalendar.ClearLunarTable();
        fSnapshot.clear();
    }

    void ShowYear() {
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        IControlView* list = panel ? panel->FindWidget(kCalendarLunarListWidgetID, 9999) : nil;
        IControlView* yearView = panel ? panel->FindWidget(kCalendarLunarYearWidgetID, 9999) : nil;
        InterfacePtr<IDropDownListController> dropDown(yearView, IID_IDROPDOWNLISTCONTROLLER);
        InterfacePtr<IStringListControlData> years(yearView, IID_ISTRINGLISTCONTROLDATA);
        if (!list || !dropDown || !years) return;
        const int32 selected = dropDown->GetSelected();
        if (selected < 0 || selected >= years->Length()) return;
        const PMString text = years->GetString(selected);
        if (text.IsEmpty()) return;
        const int32 year = text.GetAsNumber();
        if (fSnapshot.empty()) return;
        gGlobalCalendar.ClearLunarTable();
        CalendarLunarTable& table = gGlobalCalendar.GetLunarTable();
        int32 key = 0;
        for (const auto& entry : fSnapshot)
            if (entry.second->GetSolarYear() == year) table.emplace_hint(table.end(), key++, Copy(*entry.second));
        InterfacePtr<ITreeViewMgr> mgr(list, IID_ITREEVIEWMGR);
        if (mgr) mgr->ChangeRoot(kTrue);
    }

    std::map<int32, std::unique_ptr<CalendarLunarSet>> fSnapshot;
};

// The lunar list: one row per record of the lunar table, in key order.
class CalendarLunarTreeViewAdpater : public ListTreeViewAdapter {
public:
    using ListTreeViewAdapter::ListTreeViewAdapter;
    // The host asks for the count for every row it makes; over 55,000
    // records a count by walking the table would cost more than loading it.
    // The loader and this dialog put a record under every key, so the
    // table's size is the number of its records.
    int32 GetNumListItems() const override { return int32(gGlobalCalendar.GetLunarTable().size()); }
};

class CalendarLunarTreeViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit CalendarLunarTreeViewWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 0) {}
    void RegisterStyles() override {
        RegisterStyleWidget(kDefaultStyle, kCalendarLunarRowRsrcID, kDovaroCalendarPluginID);
    }
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32) const override {
        const CalendarLunarSet* record = RecordOfRow(node);
        if (!record || !row) return kTrue;
        const std::pair<WidgetID, PMString> texts[] = {
            {kCalendarLunarRowSolarWidgetID,
             Date("Solar", record->GetSolarYear(), record->GetSolarMonth(), record->GetSolarDay())},
            {kCalendarLunarRowLunarWidgetID,
             Date("Lunar", record->GetLunarYear(), record->GetLunarMonth(), record->GetLunarDay())},
            {kCalendarLunarRowDescriptionWidgetID, Shown(record->GetDescription())},
        };
        for (const auto& text : texts) {
            InterfacePtr<ITextControlData> data(row->FindWidget(text.first, 9999), IID_ITEXTCONTROLDATA);
            if (!data) break;
            data->SetString(text.second, kTrue, kTrue);
        }
        return kTrue;
    }
};

// Shows the selected row in the dialog's texts (the last one of several).
class CalendarLunarTreeViewObserver : public CObserver {
public:
    explicit CalendarLunarTreeViewObserver(IPMUnknown* boss) : CObserver(boss, IID_IOBSERVER) {}
    void AutoAttach() override {
        InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
        if (subject) subject->AttachObserver(this, IID_ITREEVIEWCONTROLLER, IID_IOBSERVER);
    }
    void AutoDetach() override {
        InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
        if (subject) subject->DetachObserver(this, IID_ITREEVIEWCONTROLLER, IID_IOBSERVER);
    }
    void Update(const ClassID& theChange, ISubject*, const PMIID& protocol, void*) override {
        if (protocol != IID_ITREEVIEWCONTROLLER || theChange != kListSelectionChangedMessage) return;
        InterfacePtr<ITreeViewController> controller(this, IID_ITREEVIEWCONTROLLER);
        InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
        if (!controller || !parent) return;
        InterfacePtr<IPanelControlData> panel(
            static_cast<IPanelControlData*>(parent->QueryParentFor(IID_IPANELCONTROLDATA)));
        if (!panel) return;
        const WidgetID ids[] = {kCalendarSetYearWidgetID,       kCalendarSetMonthWidgetID,
                                kCalendarSetDayWidgetID,        kCalendarSetLunarYearWidgetID,
                                kCalendarSetLunarMonthWidgetID, kCalendarSetLunarDayWidgetID,
                                kCalendarSetDescriptionWidgetID};
        std::vector<InterfacePtr<ITextControlData>> fields;
        for (const WidgetID& id : ids) {
            fields.emplace_back(panel->FindWidget(id, 9999), IID_ITEXTCONTROLDATA);
            if (!fields.back()) return;
        }
        NodeIDList selected;
        controller->GetSelectedItems(selected);
        for (const NodeID& node : selected) {
            const CalendarLunarSet* record = RecordOfRow(node);
            if (!record) continue;
            const PMString texts[] = {Number(record->GetSolarYear()),  Number(record->GetSolarMonth()),
                                      Number(record->GetSolarDay()),   Number(record->GetLunarYear()),
                                      Number(record->GetLunarMonth()), Number(record->GetLunarDay()),
                                      Shown(record->GetDescription())};
            for (size_t i = 0; i < fields.size(); ++i)
                fields[i]->SetString(texts[i], kTrue, kTrue);
        }
    }
};

CREATE_PMINTERFACE(CalendarLunarSetUtils, kCalendarLunarSetUtilsImpl);
CREATE_PMINTERFACE(CalendarLunarSetData, kCalendarLunarSetDataImpl);
CREATE_PMINTERFACE(CalendarLunarSetDialogController, kCalendarLunarSetDialogControllerImpl);
CREATE_PMINTERFACE(CalendarLunarSetDialogObserver, kCalendarLunarSetDialogObserverImpl);
CREATE_PMINTERFACE(CalendarLunarTreeViewAdpater, kCalendarLunarTreeViewAdpaterImpl);
CREATE_PMINTERFACE(CalendarLunarTreeViewWidgetMgr, kCalendarLunarTreeViewWidgetMgrImpl);
CREATE_PMINTERFACE(CalendarLunarTreeViewObserver, kCalendarLunarTreeViewObserverImpl);
