// The holiday set editor: lists, adds and deletes the holidays of
// "Holiday.csv" on the global calendar's holiday table.
#include "CalendarRecordEditors.h"
#include "GlobalCalendar.h"
#include "PlugIn.h"

// Ties the generic dialog runner to this dialog's interfaces, record type and resource ID. Nothing
// is overridden, so how the dialog is opened and closed is decided in RunDialogUtils.
class CalendarHolidaySetUtils
    : public RunDialogUtils<ICalendarHolidaySetUtils, ICalendarHolidaySetData, CalendarHolidaySet,
                            kDovaroCalendarPluginID.Get(), kCalendarHolidaySetDialogRsrcID> {
public:
    using RunDialogUtils::RunDialogUtils;
};

typedef RunDialogData<ICalendarHolidaySetData, CalendarHolidaySet> CalendarHolidaySetData;

// Fills only the kind drop-down. The list and the buttons are served by
// CalendarHolidaySetDialogObserver.
class CalendarHolidaySetDialogController : public RunDialogController<ICalendarHolidaySetData> {
public:
    using RunDialogController::RunDialogController;

    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<IStringListControlData> kinds(QueryListControlDataInterface(kHolidayKindWidgetID));
        if (!kinds) return;
        kinds->Clear(kFalse, kFalse);
        // The order of these two rows carries meaning: Add() looks only at the selected position,
        // storing colour 1 for row 0 and colour 0 otherwise. Swapping the rows would turn holidays
        // into ordinary days without any error.
        kinds->AddString(PMString("0x1bf500kCalendarSetDialogIsHolidayKey"), IStringListControlData::kEnd, kFalse,
                         kFalse);
        kinds->AddString(PMString("0x1bf500kCalendarSetDialogNotHolidayKey"), IStringListControlData::kEnd, kFalse,
                         kFalse);
        InterfacePtr<IDropDownListController> dropDown(QueryDropDownController(kHolidayKindWidgetID));
        if (dropDown) dropDown->Select(0, kTrue, kFalse);
    }
};

// Edits go straight into the global calendar's table, and the file changes only on OK. Cancel
// therefore has nothing to undo on disk: emptying the table is enough.
class CalendarHolidaySetDialogObserver : public RecordEditorObserver {
public:
    explicit CalendarHolidaySetDialogObserver(IPMUnknown* boss)
        : RecordEditorObserver(boss, Options{{kHolidayAddWidgetID, kHolidayDeleteWidgetID}, {}, true, true}) {}
    ~CalendarHolidaySetDialogObserver() override { ClearOwnedTable(fSnapshot); }

    void AutoAttach() override {
        RecordEditorObserver::AutoAttach();
        gGlobalCalendar.LoadHolidays();
        // A file that is there but could not be read must not be replaced by
        // what the table holds.
        fReadFailed = IsUnreadableTableFile(gGlobalCalendar.GetHolidayFile());
        CopyRecordsRenumbered(gGlobalCalendar.GetHolidayTable(), fSnapshot);
    }
    // Covers a dialog that goes away without OK or Cancel. After either button the table has
    // already been emptied, and this second Close() just finds nothing left.
    void AutoDetach() override {
        Close();
        RecordEditorObserver::AutoDetach();
    }

protected:
    void ButtonPressed(const WidgetID& id) override {
        if (id == kHolidayAddWidgetID)
            Add();
        else if (id == kHolidayDeleteWidgetID)
            Delete();
    }
    // The file must be written before Close(), because Close() empties the table from which the
    // file's text is made. In the other order OK would write out a list without holidays.
    void OKPressed() override {
        WriteHolidayFile();
        Close();
    }
    void CancelPressed() override { Close(); }

private:
    void Add();
    void Delete();
    void WriteHolidayFile();
    // The table and the snapshot are empty while the dialog is closed.
    void Close() {
        gGlobalCalendar.ClearHolidays();
        ClearOwnedTable(fSnapshot);
    }

    CalendarHolidayTable fSnapshot;
    // Set on each AutoAttach and read only by WriteHolidayFile(), so a failed read blocks saving
    // for as long as this dialog is open.
    bool fReadFailed = false;
};

// Runs through all the checks first and touches the table last, so a refused entry leaves both the
// table and the list as they were.
void CalendarHolidaySetDialogObserver::Add() {
    PMString year, month, day, description;
    if (!ReadField(kRecordYearWidgetID, year) || !ReadField(kRecordMonthWidgetID, month) ||
        !ReadField(kRecordDayWidgetID, day) || !ReadField(kRecordDescriptionWidgetID, description))
        return;
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDropDownListController> kind(panel ? panel->FindWidget(kHolidayKindWidgetID, 9999) : nil,
                                               IID_IDROPDOWNLISTCONTROLLER);
    if (!kind) return;
    // The day is not held against the month's length: a holiday of day 31
    // simply does not show in a shorter month.
    if (year.IsEmpty() || year.GetAsNumber() <= 0 || month.IsEmpty() || month.GetAsNumber() < 1 ||
        month.GetAsNumber() > 12 || day.IsEmpty() || day.GetAsNumber() < 1 || day.GetAsNumber() > 31) {
        ShowEditorAlert(kCalendarSetDialogDataInvalidKey);
        return;
    }
    // An empty description ends the attempt without an alert, unlike the invalid values above.
    if (description.IsEmpty()) return;
    if (!IsWritableCsvText(description)) {
        ShowEditorAlert(kCalendarSetDialogDataInvalidKey);
        return;
    }
    // The list is looked up before the record is made, so a missing widget cannot leave a new
    // record in the table that no row shows.
    IControlView* list = FindListWidget(kHolidayListWidgetID);
    if (!list) return;
    CalendarHolidayTable& table = gGlobalCalendar.GetHolidayTable();
    for (const auto& entry : table) {
        // Descriptions are unique over the whole table, whatever the date, and kFalse makes the
        // comparison ignore case. An existing "Labour Day" of 2024 thus blocks "labour day" of
        // 2025.
        if (entry.second && entry.second->GetDescription().Compare(kFalse, description) == 0) {
            ShowEditorAlert("0x1bf500kCalendarSetDialogDataExistSameNameMsgKey");
            return;
        }
    }
    // Allocated only after the last check, so no early return has to free it. AppendRecord() then
    // puts it in the table.
    auto* holiday = new CalendarHolidaySet;
    holiday->SetYear(year.GetAsNumber());
    holiday->SetMonth(month.GetAsNumber());
    holiday->SetDay(day.GetAsNumber());
    // Row 0, the holiday kind, gives 1. Row 1 gives 0, and so would a drop-down with no selection.
    holiday->SetColor(kind->GetSelected() == 0 ? 1 : 0);
    description.SetTranslatable(kFalse);
    holiday->SetDescription(description);
    AppendRecord(table, holiday);
    RefreshRecordList(list);
}

// Deletes the selected rows, every one of them, by their place in the list.
void CalendarHolidaySetDialogObserver::Delete() {
    if (!AskEditorQuestion("0x1bf500kCalendarSetDialogDataDeleteMsgKey")) return;
    IControlView* list = FindListWidget(kHolidayListWidgetID);
    if (!list) return;
    // All selected rows are collected before the first deletion, because removing a record moves
    // the ones after it up: once row 2 is gone, the old row 3 is shown as row 2.
    const std::vector<int32> rows = TakeSelectedRows(list);
    if (DeleteRecordsAtRows(gGlobalCalendar.GetHolidayTable(), rows) > 0) RefreshRecordList(list);
}

void CalendarHolidaySetDialogObserver::WriteHolidayFile() {
    // After a failed read the table may lack what the file holds, so OK shows the alert and leaves
    // the file untouched.
    if (fReadFailed) {
        ShowEditorAlert(kCalendarFileReadFailedKey);
        return;
    }
    const PMString text = HolidayFileText(gGlobalCalendar.GetHolidayTable());
    if (WriteTableFile(gGlobalCalendar.GetHolidayFile(), text) != kSuccess)
        ShowEditorAlert(kCalendarFileWriteFailedKey);
}

// These lines bind the classes to the implementation IDs by which the host creates them, so an ID
// used here has to agree with the plug-in's resources.
CREATE_PMINTERFACE(CalendarHolidaySetUtils, kCalendarHolidaySetUtilsImpl);
CREATE_PMINTERFACE(CalendarHolidaySetData, kCalendarHolidaySetDataImpl);
CREATE_PMINTERFACE(CalendarHolidaySetDialogController, kCalendarHolidaySetDialogControllerImpl);
CREATE_PMINTERFACE(CalendarHolidaySetDialogObserver, kCalendarHolidaySetDialogObserverImpl);
