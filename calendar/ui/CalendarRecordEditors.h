// The editors of the calendar's data tables: holidays ("Holiday.csv"), solar
// terms ("SolarTerm.csv") and custom paper sizes ("CustomPaperSize.csv").
// Each is a modal run-utility dialog over one of the global calendar's
// tables, shown in a record list. An editor reads its file when it opens and
// writes it only on OK; Cancel writes nothing. A file that exists but could
// not be read is never overwritten, and every rewrite replaces the file whole
// or leaves it as it was.
#pragma once

#include <vector>

#include "CalendarRecordLists.h"
#include "CalendarTableRecords.h"
#include "DovaroCalendarID.h"
#include "IDFile.h"
#include "RunDialogUtils.h"

class ICalendarHolidaySetUtils : public IRunDialogUtilsT<CalendarHolidaySet> {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARHOLIDAYSETUTILS;
};
class ICalendarHolidaySetData : public IRunDialogDataT<CalendarHolidaySet> {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARHOLIDAYSETDATA;
};
class ICalendarSolarTermSetUtils : public IRunDialogUtilsT<CalendarSolarTermSet> {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARSOLARTERMSETUTILS;
};
class ICalendarSolarTermSetData : public IRunDialogDataT<CalendarSolarTermSet> {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARSOLARTERMSETDATA;
};
class ICustomPaperSizeUtils : public IRunDialogUtilsT<CalendarCustomPaperSize> {
public:
    static constexpr PMIID kDefaultIID = IID_ICUSTOMPAPERSIZEUTILS;
};
class ICustomPaperSizeData : public IRunDialogDataT<CalendarCustomPaperSize> {
public:
    static constexpr PMIID kDefaultIID = IID_ICUSTOMPAPERSIZEDATA;
};

// Buttons of the editors.
constexpr WidgetID kHolidayAddWidgetID{0x1BF614};
constexpr WidgetID kHolidayDeleteWidgetID{0x1BF615};
constexpr WidgetID kSolarTermChangeWidgetID{0x1BF640};
constexpr WidgetID kPaperSizeAddWidgetID{0x1BF5F4};
constexpr WidgetID kPaperSizeDeleteWidgetID{0x1BF5F5};

// Alerts of the editors.
#define kCalendarSetDialogDataInvalidKey "0x1bf500kCalendarSetDialogDataInvalidKey"
#define kCalendarFileReadFailedKey "0x1bf500kCalendarFileReadFailedKey"
#define kCalendarFileWriteFailedKey "0x1bf500kCalendarFileWriteFailedKey"

// False for a text that a CSV data file cannot hold as one cell: one with a
// ',', a CR or an LF, or a character the platform code page cannot write.
bool IsWritableCsvText(const PMString& text);
// True for a number greater than 0 with nothing after it ("210", "297.5").
bool IsPositiveNumber(const PMString& text);
// True for a file that is there but cannot be read to its end.
bool IsUnreadableTableFile(const IDFile& file);

// The files' texts, with LF line ends (written as CR LF).
PMString HolidayFileText(const CalendarHolidayTable& table);
PMString SolarTermFileText(const CalendarSolarTermTable& table);
PMString PaperSizeFileText(const CalendarPaperSizeTable& table);
// Replaces the file by the text in the ANSI code page; on failure the old
// file stays whole and kFailure comes back.
ErrorCode WriteTableFile(const IDFile& file, const PMString& text);

// Removes the records on the given rows (positions in key order) and gives
// the number removed; the others keep their keys and order.
template <class T>
int32 DeleteRecordsAtRows(std::map<int32, T*>& table, const std::vector<int32>& rows) {
    std::vector<int32> keys;
    for (int32 row : rows) {
        int32 count = 0;
        for (const auto& entry : table) {
            if (count++ != row) continue;
            keys.push_back(entry.first);
            break;
        }
    }
    int32 removed = 0;
    for (int32 key : keys) {
        auto it = table.find(key);
        if (it == table.end()) continue;  // a row selected twice
        delete it->second;
        table.erase(it);
        ++removed;
    }
    return removed;
}

// Puts a record after every record already in the table.
template <class T>
void AppendRecord(std::map<int32, T*>& table, T* record) {
    const int32 key = table.empty() ? 0 : table.rbegin()->first + 1;
    table[key] = record;
}

// Copies every record of from, in key order, into to (emptied first) under
// the keys 0, 1, 2 ...
template <class T>
void CopyRecordsRenumbered(const std::map<int32, T*>& from, std::map<int32, T*>& to) {
    ClearOwnedTable(to);
    int32 key = 0;
    for (const auto& entry : from)
        if (entry.second) to[key++] = new T(*entry.second);
}

// OK alert and Yes/No question of the editors; the question is true for Yes.
void ShowEditorAlert(const char* key);
bool AskEditorQuestion(const char* key);

// Base of the editors' observers: the dialog's own buttons as in every run
// dialog, and OK and Cancel handed on after the host has taken them (the
// dialog closes when Update returns). The editors' fields are never refused
// on OK, so an OK that arrives here always closes the dialog.
class RecordEditorObserver : public RunDialogObserver {
public:
    RecordEditorObserver(IPMUnknown* boss, Options options) : RunDialogObserver(boss, std::move(options)) {}
    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;

protected:
    virtual void OKPressed() = 0;
    virtual void CancelPressed() = 0;
    // The list widget of the open dialog (no reference), or nil.
    IControlView* FindListWidget(const WidgetID& id) const;
    // The text of a field, or false when the field is missing.
    bool ReadField(const WidgetID& id, PMString& text) const;
    // The selected rows of the list, handed to its tree view manager as the
    // rows before the change; an empty list when nothing is selected.
    std::vector<int32> TakeSelectedRows(IControlView* list) const;
};
