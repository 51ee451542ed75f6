// The calendar table generator, one per generation request: the grid of each
// calendar kind, the day lists of the requested months, copies of the
// description's holiday, lunar-date and solar-term tables, the lookups in
// them and the per-month collections that the table fillers walk.
#pragma once

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "CalendarObject.h"
#include "HostTypes.h"
#include "IDTime.h"
#include "PMString.h"

class CalendarWizardDataInfo;
class IDataBase;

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

    // Table fillers. Each takes the database and UID of a table (the table
    // model's reference), does nothing without a table model, and walks the
    // cells row by row. clear 1 clears the visited cells that are filled (see
    // each filler) before they are written; new tables get 0.
    void FillMonthTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year, int32 month,
                        int16 clear);
    void FillBigMiniMonthTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                               int32 month, int16 clear);
    void FillMiniMonthTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year, int32 month,
                            int16 clear);
    // Small calendars of the previous and next month inside the main month
    // table, beside the title or in day cells by the mini placement.
    void PlaceMiniCalendars(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year, int32 month,
                            int16 clear);
    void PlaceMiniCalendarsBesideTitle(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                                       int32 month);
    void PlaceMiniCalendarsInDayCells(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                                      int32 month);
    void FillMiniMonthInCell(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                             int32 month, int16 clear);
    // Line calendars: one month in a row or a column.
    void FillLineTableInFrame(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                              int32 month, int16 clear);
    void FillLineTableTopBottom(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                                int32 month, int16 clear);
    void FillLineTableMiddle(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                             int32 month, int16 clear);
    void FillLineTableLeft(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year, int32 month,
                           int16 clear);
    void FillLineTableCentreRight(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                                  int32 month, int16 clear);
    // Layer tables over the main month table; their day cells start at the
    // first day row.
    void FillTextLayerTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                            int32 month);
    void FillHolidayLayerTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                               int32 month);
    void FillLunarLayerTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                             int32 month);
    void FillSolarTermLayerTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                                 int32 month);
    // Tables that already stand in a template: texts change, and the day
    // numbers take the description's template colours. With clear 1 every
    // cell of the day rows that holds any text is cleared first; a title or
    // header row whose type is 0 is left alone.
    void FillTemplateMonthTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                                int32 month, int16 clear);
    void FillTemplateLineTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                               int32 month, int16 clear);
    void FillTemplateLunarTable(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                                int32 month, int16 clear);
    // Appends text to the cell of one day of the month.
    void AddDayText(IDataBase* database, UID table, int32 year, int32 month, int32 day, const PMString& text,
                    int16 clear);
    // The description's holiday, weekday and Saturday colours from a template
    // table; all three are reset to kInvalidUID first.
    void ReadTemplateColoursByDay(IDataBase* database, UID table, int32 year, int32 month,
                                  CalendarWizardDataInfo& info);
    void ReadTemplateColours(IDataBase* database, UID table, CalendarWizardDataInfo& info);
    // The weekday-header row of a template table (0 or 1); row is written
    // only when one is found.
    static void FindWeekHeaderRow(IDataBase* database, UID table, int32& row);

    // Title rows.
    void FillMiniMonthTitle(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                            int32 month);
    void FillBigMiniMonthTitle(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year,
                               int32 month);
    void FillMonthTitleRow(IDataBase* database, UID table, const CalendarWizardDataInfo& info, int32 year, int32 month);

    // Cell insets of the day cells from the font set's indents (millimetres).
    void ApplyDayCellInsets(IDataBase* database, UID table, const CalendarWizardDataInfo& info);
    void ApplyHolidayCellInsets(IDataBase* database, UID table, const CalendarWizardDataInfo& info);
    void ApplyLunarCellInsets(IDataBase* database, UID table, const CalendarWizardDataInfo& info);
    void ApplySolarTermCellInsets(IDataBase* database, UID table, const CalendarWizardDataInfo& info);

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
    void SetTitleRow(int32 row) { fTitleRow = row; }
    int32 GetHeaderRow() const { return fHeaderRow; }
    void SetHeaderRow(int32 row) { fHeaderRow = row; }
    // The first row of day cells: the row after the header row (0 without
    // title and header rows).
    int32 GetFirstDayRow() const { return fHeaderRow + 1; }
    int32 GetWeekHeaderType() const { return fWeekHeaderType; }
    int32 GetMonthTitleType() const { return fMonthTitleType; }
    int32 GetMiniPlacement() const { return fMiniPlacement; }
    int32 GetMiniMonthTitleType() const { return fMiniMonthTitleType; }
    int32 GetMiniWeekHeaderStyle() const { return fMiniWeekHeaderStyle; }
    int32 GetBigMiniMonthTitleType() const { return fBigMiniMonthTitleType; }
    int32 GetBigMiniWeekHeaderType() const { return fBigMiniWeekHeaderType; }
    int32 GetLineWeekHeaderType() const { return fLineWeekHeaderType; }
    void SetLineWeekHeaderType(int32 type) { fLineWeekHeaderType = type; }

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

    // Lookups by month and by date, so a month of a long run costs what a
    // month of a short one does: the run days of each month in run order,
    // and the first lunar record of each date. The maps above only grow, so
    // an index is made again whenever its map's size has changed.
    const std::vector<CalendarObject*>& RunDaysOf(int32 year, int32 month) const;
    mutable std::map<std::pair<int32, int32>, std::vector<CalendarObject*>> fRunDaysByMonth;
    mutable size_t fRunDaysIndexed = 0;
    mutable std::map<std::tuple<int32, int32, int32>, CalendarObject*> fLunarByDate;
    mutable size_t fLunarIndexed = 0;
};

// Preparation of a new calendar table; each does nothing without a table model.
// Title row of a layer table: the seven cells of row 0 merged into one.
void MergeTitleRow(IDataBase* database, UID table);
// Table insets of 1 mm.
void ApplyTableInsets(IDataBase* database, UID table);
// A 0.5 pt stroke on every cell, or no stroke on any.
void ApplyTableStrokes(IDataBase* database, UID table);
void ClearTableStrokes(IDataBase* database, UID table);
// Row 0 the title height, row 1 the header height, the other rows share the
// rest of the frame height (points).
void SetMonthRowHeights(IDataBase* database, UID table, PMReal frameHeight, PMReal titleHeight, PMReal headerHeight);
// Scales the rows so that the table is 1 pt less high than the frame; does
// nothing when the first column has no height.
void SetEqualRowHeights(IDataBase* database, UID table, PMReal frameHeight);
// The picture layer: a frame of its own size anchored in every cell from
// firstDayRow on (pass the generator's GetFirstDayRow()).
void FillPictureCells(IDataBase* database, UID table, int32 firstDayRow = 0);
// Clears every cell from firstDayRow on that holds a text (a layer table
// about to be filled for another month).
void ClearDayRows(IDataBase* database, UID table, int32 firstDayRow);
// The line calendar's column widths (positions 3, 4, 5) or row heights.
void SetLineTableSizes(IDataBase* database, UID table, int32 linePosition, PMReal width, PMReal height,
                       PMReal firstSize, PMReal secondSize);
