// The solar-term set editor: corrects the date on which each solar term of
// "SolarTerm.csv" falls, on the global calendar's solar-term table.
#include "CalendarRecordEditors.h"
#include "GlobalCalendar.h"
#include "PlugIn.h"

class CalendarSolarTermSetUtils
    : public RunDialogUtils<ICalendarSolarTermSetUtils, ICalendarSolarTermSetData, CalendarSolarTermSet,
                            kDovaroCalendarPluginID.Get(), kCalendarSolarTermSetDialogRsrcID> {
public:
    using RunDialogUtils::RunDialogUtils;
};

typedef RunDialogData<ICalendarSolarTermSetData, CalendarSolarTermSet> CalendarSolarTermSetData;

class CalendarSolarTermSetDialogController : public RunDialogController<ICalendarSolarTermSetData> {
public:
    using RunDialogController::RunDialogController;
};

class CalendarSolarTermSetDialogObserver : public RecordEditorObserver {
public:
    explicit CalendarSolarTermSetDialogObserver(IPMUnknown* boss)
        : RecordEditorObserver(boss, Options{{kSolarTermChangeWidgetID}, {}, true, true}) {}

    void AutoAttach() override {
        RecordEditorObserver::AutoAttach();
        gGlobalCalendar.LoadSolarTerms();
        fReadFailed = IsUnreadableTableFile(gGlobalCalendar.GetSolarTermFile());
    }
    void AutoDetach() override {
        gGlobalCalendar.ClearSolarTerms();
        RecordEditorObserver::AutoDetach();
    }

protected:
    void ButtonPressed(const WidgetID& id) override {
        if (id == kSolarTermChangeWidgetID) ChangeDay();
    }
    void OKPressed() override {
        WriteSolarTermFile();
        gGlobalCalendar.ClearSolarTerms();
    }
    // The changes are dropped: the file keeps the dates it had.
    void CancelPressed() override { gGlobalCalendar.ClearSolarTerms(); }

private:
    void ChangeDay();
    void WriteSolarTermFile();
    bool fReadFailed = false;
};

// Sets the month and day of the selected term (the last one selected, whose
// date the fields show) by its place in the list. The file keeps no year, so
// the year is checked but not kept.
void CalendarSolarTermSetDialogObserver::ChangeDay() {
    PMString year, month, day, name;
    if (!ReadField(kRecordYearWidgetID, year) || !ReadField(kRecordMonthWidgetID, month) ||
        !ReadField(kRecordDayWidgetID, day) || !ReadField(kRecordDescriptionWidgetID, name))
        return;
    if (year.IsEmpty() || year.GetAsNumber() <= 0 || month.IsEmpty() || month.GetAsNumber() < 1 ||
        month.GetAsNumber() > 12 || day.IsEmpty() || day.GetAsNumber() < 1 || day.GetAsNumber() > 31) {
        ShowEditorAlert(kCalendarSetDialogDataInvalidKey);
        return;
    }
    IControlView* list = FindListWidget(kSolarTermListWidgetID);
    if (!list) return;
    const std::vector<int32> rows = TakeSelectedRows(list);
    if (rows.empty()) return;
    CalendarSolarTermSet* term = RecordAtRow(gGlobalCalendar.GetSolarTermTable(), rows.back());
    if (!term || term->GetFirstName().IsEmpty()) return;
    term->SetMonth(month.GetAsNumber());
    term->SetDay(day.GetAsNumber());
    RefreshRecordList(list);
}

void CalendarSolarTermSetDialogObserver::WriteSolarTermFile() {
    if (fReadFailed) {
        ShowEditorAlert(kCalendarFileReadFailedKey);
        return;
    }
    const PMString text = SolarTermFileText(gGlobalCalendar.GetSolarTermTable());
    if (WriteTableFile(gGlobalCalendar.GetSolarTermFile(), text) != kSuccess)
        ShowEditorAlert(kCalendarFileWriteFailedKey);
}

CREATE_PMINTERFACE(CalendarSolarTermSetUtils, kCalendarSolarTermSetUtilsImpl);
CREATE_PMINTERFACE(CalendarSolarTermSetData, kCalendarSolarTermSetDataImpl);
CREATE_PMINTERFACE(CalendarSolarTermSetDialogController, kCalendarSolarTermSetDialogControllerImpl);
CREATE_PMINTERFACE(CalendarSolarTermSetDialogObserver, kCalendarSolarTermSetDialogObserverImpl);
