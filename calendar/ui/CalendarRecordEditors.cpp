/*
 * Turns the calendar's tables into CSV text, checks texts and files for the editors, and does the
 * dialog work their observers share. A save goes from a table through one of the FileText
 * functions to WriteTableFile. Cells are joined without quotes, so a text has to pass
 * IsWritableCsvText before it is saved. RecordEditorObserver turns the OK and Cancel buttons into
 * the two calls its subclasses fill in.
 */
#include "CalendarRecordEditors.h"

#include <algorithm>

#include "AnsiTextWriter.h"
#include "CAlert.h"
#include "DovaroCSVFileHelper.h"
#include "FileUtils.h"
#include "TextFileHelpers.h"

namespace {

// Writes the separator after the cell, so a row stays whole only if its final cell, and no other,
// is passed with last set.
void AppendCell(PMString& line, const PMString& cell, bool last = false) {
    line += cell;
    line += last ? "\n" : ",";
}

void AppendCell(PMString& line, int32 n, bool last = false) {
    line.AppendNumber(n);
    line += last ? "\n" : ",";
}

}  // namespace

bool IsWritableCsvText(const PMString& text) {
    for (int32 i = 0; i < text.CharCount(); ++i) {
        // GetChar gives the Unicode character and text[i] its code page form. A typed '?' is
        // therefore accepted, while a character that only turns into '?' is refused.
        const char16_t c = text.GetChar(i);
        if (c == u',' || c == u'\r' || c == u'\n') return false;
        // A character the code page lacks comes out as '?'.
        if (c != u'?' && text[i].GetValue() == '?') return false;
    }
    return true;
}

bool IsPositiveNumber(const PMString& text) {
    // Starts as a failure, so the text counts as a number only when GetAsDouble itself sets 0.
    int32 error = 1;
    const PMReal value = text.GetAsDouble(&error);
    return error == 0 && value > 0;
}

bool IsUnreadableTableFile(const IDFile& file) {
    // A missing file is not an unreadable one: there is nothing in it that a later save could
    // destroy.
    if (!FileUtils::DoesFileExist(file)) return false;
    DovaroCSVFileHelper csv;
    return csv.ReadFile(file) != kSuccess;
}

// A holiday on 1 May with color 1 and the description "Labour" gives the line "0,5,1,1,Labour".
PMString HolidayFileText(const CalendarHolidayTable& table) {
    PMString text("YEAR,MONTH,DAY,COLOR,DESCRIPTION\n");
    for (const auto& entry : table) {
        if (!entry.second) continue;
        // The year column stays 0: a holiday falls on its day every year.
        AppendCell(text, 0);
        AppendCell(text, entry.second->GetMonth());
        AppendCell(text, entry.second->GetDay());
        AppendCell(text, entry.second->GetColor());
        AppendCell(text, entry.second->GetDescription(), true);
    }
    return text;
}

PMString SolarTermFileText(const CalendarSolarTermTable& table) {
    PMString text("SOLAR_TERM_NAME1,SOLAR_TERM_NAME2,SOLAR_TERM,SOLAR_MONTH,SOLAR_DAY\n");
    for (const auto& entry : table) {
        if (!entry.second) continue;
        AppendCell(text, entry.second->GetFirstName());
        AppendCell(text, entry.second->GetSecondName());
        AppendCell(text, entry.second->GetTerm());
        AppendCell(text, entry.second->GetMonth());
        AppendCell(text, entry.second->GetDay(), true);
    }
    return text;
}

// Width and height are stored as texts and go out as typed, as in "A4,210,297".
PMString PaperSizeFileText(const CalendarPaperSizeTable& table) {
    PMString text("NAME,WIDTH,HEIGHT\n");
    for (const auto& entry : table) {
        if (!entry.second) continue;
        AppendCell(text, entry.second->GetName());
        AppendCell(text, entry.second->GetWidth());
        AppendCell(text, entry.second->GetHeight(), true);
    }
    return text;
}

ErrorCode WriteTableFile(const IDFile& file, const PMString& text) {
    return WriteFileReplacing(file, [&text](IPMStream* stream) {
        WriteAnsiString(text, stream);
        return kTrue;
    });
}

void ShowEditorAlert(const char* key) {
    CAlert::ModalAlert(PMString(key), PMString("OK"), kNullString, kNullString, 1, 1);
}

bool AskEditorQuestion(const char* key) {
    // ModalAlert gives the number of the button pressed, so 1 is Yes and every other answer counts
    // as No.
    return CAlert::ModalAlert(PMString(key), PMString("Yes"), PMString("No"), kNullString, 1, 2) == 1;
}

void RecordEditorObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                  void* changedBy) {
    // The base class goes first, so the host has dealt with the button before OKPressed or
    // CancelPressed runs.
    RunDialogObserver::Update(theChange, theSubject, protocol, changedBy);
    if (theChange != kTrueStateMessage || protocol != IID_IBOOLEANCONTROLDATA) return;
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (!controller) return;
    InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
    if (!view) return;
    if (view->GetWidgetID() == kOKButtonWidgetID)
        OKPressed();
    else if (view->GetWidgetID() == kCancelButton_WidgetID)
        CancelPressed();
}

IControlView* RecordEditorObserver::FindListWidget(const WidgetID& id) const {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    return panel ? panel->FindWidget(id, 9999) : nil;
}

bool RecordEditorObserver::ReadField(const WidgetID& id, PMString& text) const {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<ITextControlData> data(panel ? panel->FindWidget(id, 9999) : nil, IID_ITEXTCONTROLDATA);
    if (!data) return false;
    text = data->GetString();
    return true;
}

std::vector<int32> RecordEditorObserver::TakeSelectedRows(IControlView* list) const {
    InterfacePtr<ITreeViewMgr> mgr(list, IID_ITREEVIEWMGR);
    InterfacePtr<ITreeViewController> controller(list, IID_ITREEVIEWCONTROLLER);
    if (!mgr || !controller) return {};
    NodeIDList selected;
    controller->GetSelectedItems(selected);
    if (selected.empty()) return {};
    // The manager gets the selection while the nodes still match the table; the caller may delete
    // records right after.
    mgr->SelectedRowsBeforeChange(selected);
    return SelectedRows(selected);
}
