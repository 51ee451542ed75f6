// The custom paper size editor: adds and deletes the user's paper sizes on
// a copy of the paper-size table (the edit list); OK makes the copy the table
// and writes "CustomPaperSize.csv", Cancel drops it.
#include "CalendarPageUtils.h"
#include "CalendarRecordEditors.h"
#include "GlobalCalendar.h"
#include "PlugIn.h"

class CustomPaperSizeUtils : public RunDialogUtils<ICustomPaperSizeUtils, ICustomPaperSizeData, CalendarCustomPaperSize,
                                                   kDovaroCalendarPluginID.Get(), kCustomPaperSizeDialogRsrcID> {
public:
    using RunDialogUtils::RunDialogUtils;
};

typedef RunDialogData<ICustomPaperSizeData, CalendarCustomPaperSize> CustomPaperSizeData;

class CustomPaperSizeDialogController : public RunDialogController<ICustomPaperSizeData> {
public:
    using RunDialogController::RunDialogController;

    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<ICustomPaperSizeData> data(this, ICustomPaperSizeData::kDefaultIID);
        if (!data) return;
        const CalendarCustomPaperSize size = *data->GetInfo();
        for (const WidgetText& field : PaperSizeFieldTexts(size))
            SetTextControlData(field.widget, field.text, nil, kTrue, kTrue);
        data->SetCancelled(kFalse);
        data->SetInfo(size);
    }
};

class CustomPaperSizeDialogObserver : public RecordEditorObserver {
public:
    explicit CustomPaperSizeDialogObserver(IPMUnknown* boss)
        : RecordEditorObserver(boss, Options{{kPaperSizeAddWidgetID, kPaperSizeDeleteWidgetID}, {}, true, false}) {}

    void AutoAttach() override {
        RecordEditorObserver::AutoAttach();
        fReadFailed = IsUnreadableTableFile(gGlobalCalendar.GetCustomPaperSizeFile());
        const CalendarPaperSizeTable& table = gGlobalCalendar.GetPaperSizeTable();
        if (!table.empty()) CopyRecordsRenumbered(table, gGlobalCalendar.GetPaperSizeEditList());
    }
    void AutoDetach() override {
        gGlobalCalendar.ClearPaperSizeEditList();
        RecordEditorObserver::AutoDetach();
    }

protected:
    void ButtonPressed(const WidgetID& id) override {
        if (id == kPaperSizeAddWidgetID)
            Add();
        else if (id == kPaperSizeDeleteWidgetID)
            Delete();
    }
    void OKPressed() override;
    void CancelPressed() override { gGlobalCalendar.ClearPaperSizeEditList(); }

private:
    void Add();
    void Delete();
    bool fReadFailed = false;
};

void CustomPaperSizeDialogObserver::Add() {
    PMString name, width, height;
    if (!ReadField(kPaperSizeNameWidgetID, name) || !ReadField(kPaperSizeWidthWidgetID, width) ||
        !ReadField(kPaperSizeHeightWidgetID, height))
        return;
    if (name.IsEmpty() || width.IsEmpty() || height.IsEmpty()) return;
    // The pages are made from the width and height read as numbers, so
    // anything but a positive number would make an empty page.
    if (!IsWritableCsvText(name) || !IsPositiveNumber(width) || !IsPositiveNumber(height)) {
        ShowEditorAlert(kCalendarSetDialogDataInvalidKey);
        return;
    }
    // A size the calendar builder would refuse (no room inside the page
    // margins, larger than a document keeps, "1e9") is refused here too.
    if (!IsUsablePaperSize(width, height)) {
        ShowEditorAlert("0x1bf500kCalendarWizardCustomPaperSizeInvalidMsgKey");
        return;
    }
    IControlView* list = FindListWidget(kPaperSizeListWidgetID);
    if (!list) return;
    CalendarPaperSizeTable& edits = gGlobalCalendar.GetPaperSizeEditList();
    for (const auto& entry : edits) {
        if (entry.second && entry.second->GetName().Compare(kFalse, name) == 0) {
            ShowEditorAlert("0x1bf500kCalendarWizardCustomPaperSizeExistSameNameMsgKey");
            return;
        }
    }
    auto* size = new CalendarCustomPaperSize;
    for (PMString* text : {&name, &width, &height})
        text->SetTranslatable(kFalse);
    size->SetName(name);
    size->SetWidth(width);
    size->SetHeight(height);
    AppendRecord(edits, size);
    RefreshRecordList(list);
}

// Deletes the selected rows, every one of them, by their place in the list.
void CustomPaperSizeDialogObserver::Delete() {
    if (!AskEditorQuestion("0x1bf500kCalendarWizardCustomPaperSizeDeleteMsgKey")) return;
    IControlView* list = FindListWidget(kPaperSizeListWidgetID);
    if (!list) return;
    const std::vector<int32> rows = TakeSelectedRows(list);
    if (DeleteRecordsAtRows(gGlobalCalendar.GetPaperSizeEditList(), rows) > 0) RefreshRecordList(list);
}

// The edit list becomes the table, which replaces the file. A file that
// could not be read is left alone, and so is the table; when the file cannot
// be replaced it keeps its sizes, and the table is read back from it so that
// the wizard offers what the file holds.
void CustomPaperSizeDialogObserver::OKPressed() {
    if (fReadFailed) {
        ShowEditorAlert(kCalendarFileReadFailedKey);
    } else {
        CopyRecordsRenumbered(gGlobalCalendar.GetPaperSizeEditList(), gGlobalCalendar.GetPaperSizeTable());
        const PMString text = PaperSizeFileText(gGlobalCalendar.GetPaperSizeTable());
        if (WriteTableFile(gGlobalCalendar.GetCustomPaperSizeFile(), text) != kSuccess) {
            ShowEditorAlert(kCalendarFileWriteFailedKey);
            gGlobalCalendar.ClearCustomPaperSizes();
            gGlobalCalendar.LoadCustomPaperSizes();
        }
    }
    gGlobalCalendar.ClearPaperSizeEditList();
}

CREATE_PMINTERFACE(CustomPaperSizeUtils, kCustomPaperSizeUtilsImpl);
CREATE_PMINTERFACE(CustomPaperSizeData, kCustomPaperSizeDataImpl);
CREATE_PMINTERFACE(CustomPaperSizeDialogController, kCustomPaperSizeDialogControllerImpl);
CREATE_PMINTERFACE(CustomPaperSizeDialogObserver, kCustomPaperSizeDialogObserverImpl);
