// The calendar table generator, one per generation request: the grid of each
// calendar kind, the day lists of the requested months, copies of the
// description's holiday, lunar-date and solar-term tables, the lookups in
// them and the per-month collections that the table fillers walk.
#pragma once

#include "CalendarObject.h"
#include "HostTypes.h"
#include "IDTime.h"
#include "PMString.h"

class CalendarWizardDataInfo;

class CalendarVeliModel {
public:
    CalendarVeliModel();
    CalendarVeliModel(const CalendarVeliModel&) = delete;
    CalendarVeliModel& operator=(const CalendarVeliModel&) = delete;
    virtual ~CalendarVeliModel();

    // Date arithmetic; every date is the day at 00:00:01.
    static IDTime MakeDate(int32 year, int32 month, int32 day);
    // The following calendar day; an unset date (or one past 9999-12-31)
    // gives an unset date.
    static IDTime NextDay(const IDTime& date);

    // Range and grid.
    void SetMonthRange(int32 startYear, int32 startMonth, int32 endYear, int32 endMonth);
    void SetupGrid(const CalendarWizardDataInfo& info);

    // Day lists. A range with a month outside 1..12, a year outside 1..9999
    // or a start after its end lists nothing.
    void BuildMonthDays();
    void BuildOneMonthDays(int32 year, int32 month);
    void BuildMiniRangeDays(int32 startYear, int32 startMonth, int32 endYear, int32 endMonth);
    void BuildMiniMonthDays(int32 year, int32 month);
    void ClearMiniDays();

    // Copies of the description's tables.
    void CopyHolidayTable(const CalendarWizardDataInfo& info);
    void CopyLunarTable(const CalendarWizardDataInfo& info);
    void CopySolarTermTable(const CalendarWizardDataInfo& info);

    // Lookups; the first match in key order wins, no match gives nil.
    CalendarObject* FindHoliday(int32 year, int32 month, int32 day) const;  // any year
    CalendarObject* FindLunarDate(int32 year, int32 month, int32 day) const;
    CalendarObject* FindSolarTerm(int32 year, int32 month, int32 day) const;  // any year
    void FindDayText(int32 year, int32 month, int32 day, PMString& text) const;

    // Marking and collecting. A collection holds pointers to records owned
    // by the generator and deletes nothing.
    void ApplyHolidayColours();
    void CollectMonthDays(int32 year, int32 month, CalendarObjectMap& collection) const;
    void CollectOneMonthDays(int32 year, int32 month, CalendarObjectMap& collection) const;
    void CollectMiniMonthDays(int32 year, int32 month, CalendarObjectMap& collection) const;
    void AttachHolidays(int32 year, int32 month, CalendarObjectMap& collection);
    void AttachLunarDates(int32 year, int32 month, CalendarObjectMap& collection);
    void AttachSolarTerms(int32 year, int32 month, CalendarObjectMap& collection);

    // Range and grid parameters.
    int32 GetStartYear() const { return fStartYear; }
    int32 GetStartMonth() const { return fStartMonth; }
    int32 GetEndYear() const { return fEndYear; }
    int32 GetEndMonth() const { return fEndMonth; }
    int32 GetRowCount() const { return fRowCount; }
    void SetRowCount(int32 rows) { fRowCount = rows; }
    int32 GetColumnCount() const { return fColumnCount; }
    void SetColumnCount(int32 columns) { fColumnCount = columns; }
    int32 GetTitleRow() const { return fTitleRow; }
    int32 GetHeaderRow() const { return fHeaderRow; }
    int32 GetWeekHeaderType() const { return fWeekHeaderType; }
    int32 GetMonthTitleType() const { return fMonthTitleType; }
    int32 GetMiniPlacement() const { return fMiniPlacement; }
    int32 GetMiniMonthTitleType() const { return fMiniMonthTitleType; }
    int32 GetMiniWeekHeaderStyle() const { return fMiniWeekHeaderStyle; }
    int32 GetBigMiniMonthTitleType() const { return fBigMiniMonthTitleType; }
    int32 GetBigMiniWeekHeaderType() const { return fBigMiniWeekHeaderType; }
    int32 GetLineWeekHeaderType() const { return fLineWeekHeaderType; }

    // The generator's own maps (read only).
    const CalendarObjectMap& GetRunDays() const { return fRunDays; }
    const CalendarObjectMap& GetMonthDays() const { return fMonthDays; }
    const CalendarObjectMap& GetMiniDays() const { return fMiniDays; }
    const CalendarObjectMap& GetHolidays() const { return fHolidays; }
    const CalendarObjectMap& GetLunarDates() const { return fLunarDates; }
    const CalendarObjectMap& GetSolarTerms() const { return fSolarTerms; }
    const CalendarObjectMap& GetDayTexts() const { return fDayTexts; }

private:
    static void BuildDays(CalendarObjectMap& days, int32 startYear, int32 startMonth, int32 endYear, int32 endMonth);
    static void InsertOwned(CalendarObjectMap& map, int32 key, CalendarObject* record);
    static void ClearOwned(CalendarObjectMap& map);

    // The range is 0 (unset) until SetupGrid or SetMonthRange gives it.
    int32 fStartYear;
    int32 fStartMonth;
    int32 fEndYear;
    int32 fEndMonth;
    int32 fRowCount;
    int32 fColumnCount;
    int32 fTitleRow;   // -1 for none
    int32 fHeaderRow;  // the row just above the first day row, -1 for none
    int32 fWeekHeaderType;
    int32 fMonthTitleType;
    int32 fMiniPlacement;  // 0 or 1 place the small calendars, other values none
    int32 fMiniMonthTitleType;
    int32 fMiniWeekHeaderStyle;
    int32 fBigMiniMonthTitleType;
    int32 fBigMiniWeekHeaderType;
    int32 fLineWeekHeaderType;
    // All seven maps own their records; keys are insertion counts from 0.
    CalendarObjectMap fRunDays;
    CalendarObjectMap fMonthDays;
    CalendarObjectMap fMiniDays;
    CalendarObjectMap fHolidays;
    CalendarObjectMap fLunarDates;
    CalendarObjectMap fSolarTerms;
    CalendarObjectMap fDayTexts;
};
