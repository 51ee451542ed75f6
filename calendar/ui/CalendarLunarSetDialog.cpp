#include "CalendarLunarSetDialog.h"

#include <map>
#include <memory>

#include "GlobalCalendar.h"
#include "PlugIn.h"
#include "TreeViews.h"

namespace {

PMString Shown(PMString text) {
    text.SetTranslatable(kFalse);
    return text;
}

PMString Number(int32 n) {
    PMString text;
    text.AppendNumber(n);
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

// The lunar list: one row per record of the lunar table, in key order. Its
// rows and the fields a selected row fills are made as in the other record
// lists (CalendarRecordLists.cpp); only the count is its own.
class CalendarLunarTreeViewAdpater : public ListTreeViewAdapter {
public:
    using ListTreeViewAdapter::ListTreeViewAdapter;
    // The host asks for the count for every row it makes; over 55,000
    // records a count by walking the table would cost more than loading it.
    // The loader and this dialog put a record under every key, so the
    // table's size is the number of its records.
    int32 GetNumListItems() const override { return int32(gGlobalCalendar.GetLunarTable().size()); }
};

CREATE_PMINTERFACE(CalendarLunarSetUtils, kCalendarLunarSetUtilsImpl);
CREATE_PMINTERFACE(CalendarLunarSetData, kCalendarLunarSetDataImpl);
CREATE_PMINTERFACE(CalendarLunarSetDialogController, kCalendarLunarSetDialogControllerImpl);
CREATE_PMINTERFACE(CalendarLunarSetDialogObserver, kCalendarLunarSetDialogObserverImpl);
CREATE_PMINTERFACE(CalendarLunarTreeViewAdpater, kCalendarLunarTreeViewAdpaterImpl);
