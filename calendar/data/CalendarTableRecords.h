// Value records for the rows of the calendar data tables: holidays, lunar
// dates, solar terms and custom paper sizes. Tables keep them in ordered maps
// keyed by the row number and own them.
#pragma once

#include <map>

#include "HostTypes.h"
#include "PMString.h"

// One holiday of the holiday table.
class CalendarHolidaySet {
public:
    CalendarHolidaySet();
    CalendarHolidaySet(const CalendarHolidaySet& other);
    CalendarHolidaySet& operator=(const CalendarHolidaySet& other);
    virtual ~CalendarHolidaySet();

    PMString GetDescription() const { return fDescription; }
    void SetDescription(PMString description) { fDescription = description; }
    int32 GetYear() const { return fYear; }
    void SetYear(int32 year) { fYear = year; }
    int32 GetMonth() const { return fMonth; }
    void SetMonth(int32 month) { fMonth = month; }
    int32 GetDay() const { return fDay; }
    void SetDay(int32 day) { fDay = day; }
    // 1 a holiday, 0 not a holiday.
    int32 GetColor() const { return fColor; }
    void SetColor(int32 color) { fColor = color; }

private:
    PMString fDescription;
    int32 fYear;
    int32 fMonth;
    int32 fDay;
    int32 fColor;
};

// One day of the lunar table: a Gregorian date and its lunar date.
class CalendarLunarSet {
public:
    CalendarLunarSet();
    CalendarLunarSet(const CalendarLunarSet& other);
    CalendarLunarSet& operator=(const CalendarLunarSet& other);
    virtual ~CalendarLunarSet();

    PMString GetName() const { return fName; }
    void SetName(PMString name) { fName = name; }
    int32 GetSolarYear() const { return fSolarYear; }
    void SetSolarYear(int32 year) { fSolarYear = year; }
    int32 GetSolarMonth() const { return fSolarMonth; }
    void SetSolarMonth(int32 month) { fSolarMonth = month; }
    int32 GetSolarDay() const { return fSolarDay; }
    void SetSolarDay(int32 day) { fSolarDay = day; }
    int32 GetLunarYear() const { return fLunarYear; }
    void SetLunarYear(int32 year) { fLunarYear = year; }
    int32 GetLunarMonth() const { return fLunarMonth; }
    void SetLunarMonth(int32 month) { fLunarMonth = month; }
    int32 GetLunarDay() const { return fLunarDay; }
    void SetLunarDay(int32 day) { fLunarDay = day; }
    // Non-zero when the lunar month is a leap month.
    int32 GetLeapMonth() const { return fLeapMonth; }
    void SetLeapMonth(int32 leapMonth) { fLeapMonth = leapMonth; }
    PMString GetDescription() const { return fDescription; }
    void SetDescription(PMString description) { fDescription = description; }

private:
    PMString fName;
    int32 fSolarYear;
    int32 fSolarMonth;
    int32 fSolarDay;
    int32 fLunarYear;
    int32 fLunarMonth;
    int32 fLunarDay;
    int32 fLeapMonth;
    PMString fDescription;
};

// One solar term: its two names, its third text and its date.
class CalendarSolarTermSet {
public:
    CalendarSolarTermSet();
    CalendarSolarTermSet(const CalendarSolarTermSet& other);
    CalendarSolarTermSet& operator=(const CalendarSolarTermSet& other);
    virtual ~CalendarSolarTermSet();

    PMString GetFirstName() const { return fFirstName; }
    void SetFirstName(PMString name) { fFirstName = name; }
    PMString GetSecondName() const { return fSecondName; }
    void SetSecondName(PMString name) { fSecondName = name; }
    PMString GetTerm() const { return fTerm; }
    void SetTerm(PMString term) { fTerm = term; }
    int32 GetYear() const { return fYear; }
    void SetYear(int32 year) { fYear = year; }
    int32 GetMonth() const { return fMonth; }
    void SetMonth(int32 month) { fMonth = month; }
    int32 GetDay() const { return fDay; }
    void SetDay(int32 day) { fDay = day; }

private:
    PMString fFirstName;
    PMString fSecondName;
    PMString fTerm;
    int32 fYear;
    int32 fMonth;
    int32 fDay;
};

// One custom paper size; width and height stay as the user typed them.
class CalendarCustomPaperSize {
public:
    CalendarCustomPaperSize();
    CalendarCustomPaperSize(const CalendarCustomPaperSize& other);
    CalendarCustomPaperSize& operator=(const CalendarCustomPaperSize& other);
    virtual ~CalendarCustomPaperSize();

    PMString GetName() const { return fName; }
    void SetName(PMString name) { fName = name; }
    PMString GetWidth() const { return fWidth; }
    void SetWidth(PMString width) { fWidth = width; }
    PMString GetHeight() const { return fHeight; }
    void SetHeight(PMString height) { fHeight = height; }
    int16 GetFlag() const { return fFlag; }
    void SetFlag(int16 flag) { fFlag = flag; }

private:
    PMString fName;
    PMString fWidth;
    PMString fHeight;
    int16 fFlag;
};

// Tables keyed by row number (0, 1, 2 ... in file order). The map owns its
// records: whoever holds it deletes them with ClearOwnedTable.
typedef std::map<int32, CalendarHolidaySet*> CalendarHolidayTable;
typedef std::map<int32, CalendarLunarSet*> CalendarLunarTable;
typedef std::map<int32, CalendarSolarTermSet*> CalendarSolarTermTable;
typedef std::map<int32, CalendarCustomPaperSize*> CalendarPaperSizeTable;

// Deletes every record of an owned table and empties it.
template <class T>
void ClearOwnedTable(std::map<int32, T*>& table) {
    for (auto& entry : table) {
        delete entry.second;
        entry.second = nil;
    }
    table.clear();
}
