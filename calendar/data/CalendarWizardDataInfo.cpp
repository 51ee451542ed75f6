/*
 * Deep copying and clean-up for the calendar wizard's choices. The record owns the entries of four
 * tables, holidays, lunar dates, solar terms and paper sizes, through raw pointers, and the copy
 * constructor, operator= and destructor see to it that no two records share an entry. Both ways of
 * copying go through CopyFrom, which needs empty tables; assignment gets them with ClearTables.
 */
#include "CalendarWizardDataInfo.h"

CalendarFontObject::CalendarFontObject() {}

// The same seven members are listed again in operator=. A member left out here would keep its
// default in the copy, and one left out there would keep the target's old value.
CalendarFontObject::CalendarFontObject(const CalendarFontObject& other)
    : monthTitle(other.monthTitle),
      weekHeader(other.weekHeader),
      dayDate(other.dayDate),
      dayText(other.dayText),
      dayHoliday(other.dayHoliday),
      dayLunar(other.dayLunar),
      daySolarTerm(other.daySolarTerm) {}

CalendarFontObject& CalendarFontObject::operator=(const CalendarFontObject& other) {
    if (this != &other) {
        monthTitle = other.monthTitle;
        weekHeader = other.weekHeader;
        dayDate = other.dayDate;
        dayText = other.dayText;
        dayHoliday = other.dayHoliday;
        dayLunar = other.dayLunar;
        daySolarTerm = other.daySolarTerm;
    }
    return *this;
}

CalendarFontObject::~CalendarFontObject() {}

namespace {

// CalendarObject's own copy operations are deleted, so its fifteen fields are carried over by
// hand. A field added to the class but not here arrives in each copy with its default value.
void CopyCalendarObjectFields(const CalendarObject& from, CalendarObject& to) {
    to.year = from.year;
    to.month = from.month;
    to.day = from.day;
    to.weekday = from.weekday;
    to.colorKind = from.colorKind;
    to.weekdayIndex = from.weekdayIndex;
    to.dayText = from.dayText;
    to.holidayName = from.holidayName;
    to.lunarYear = from.lunarYear;
    to.lunarMonth = from.lunarMonth;
    to.lunarDay = from.lunarDay;
    to.leapFlag = from.leapFlag;
    to.lunarText = from.lunarText;
    to.solarTermName = from.solarTermName;
    to.secondSolarTermName = from.secondSolarTermName;
}

// Each copy gets records of its own; empty slots stay empty.
void CopyDayTable(const std::map<int32, CalendarObject*>& from, std::map<int32, CalendarObject*>& to) {
    // A table {0: A, 1: nil} becomes {0: A', 1: nil}, where A' is a new record with A's fields.
    // The nil slot keeps its key, so the row numbers stay the same.
    for (const auto& entry : from) {
        CalendarObject* record = nil;
        if (entry.second != nil) {
            record = new CalendarObject;
            CopyCalendarObjectFields(*entry.second, *record);
        }
        // This would overwrite a pointer already stored under the key without deleting its record,
        // which is why the target has to be empty.
        to[entry.first] = record;
    }
}

void CopyPaperSizeTable(const std::map<int32, CalendarCustomPaperSize*>& from,
                        std::map<int32, CalendarCustomPaperSize*>& to) {
    // Paper sizes have a copy constructor of their own, so no field list is needed here; nil slots
    // are kept as in CopyDayTable.
    for (const auto& entry : from)
        to[entry.first] = entry.second != nil ? new CalendarCustomPaperSize(*entry.second) : nil;
}

}  // namespace

CalendarWizardDataInfo::CalendarWizardDataInfo() {}

// The tables have just been constructed empty, so CopyFrom can run without ClearTables.
CalendarWizardDataInfo::CalendarWizardDataInfo(const CalendarWizardDataInfo& other) { CopyFrom(other); }

CalendarWizardDataInfo& CalendarWizardDataInfo::operator=(const CalendarWizardDataInfo& other) {
    // Without this test, assigning a record to itself would delete its entries before CopyFrom
    // could read them.
    if (this != &other) {
        ClearTables();
        CopyFrom(other);
    }
    return *this;
}

CalendarWizardDataInfo::~CalendarWizardDataInfo() { ClearTables(); }

// Each map ends up empty, not filled with pointers to deleted records, so CopyFrom can refill it
// and a second call does no harm. Nil slots are fine, as deleting nil does nothing.
void CalendarWizardDataInfo::ClearTables() {
    ClearOwnedTable(holidays);
    ClearOwnedTable(lunarDates);
    ClearOwnedTable(solarTerms);
    ClearOwnedTable(paperSizes);
}

// The four tables must be empty on entry.
void CalendarWizardDataInfo::CopyFrom(const CalendarWizardDataInfo& other) {
    // Members are assigned one by one, so a new member of the class needs a line here. Without it
    // a copy-constructed record would hold the member's initial value, and an assigned one would
    // keep what it had before.
    kind = other.kind;
    fontStyleSetIndex = other.fontStyleSetIndex;
    templateYear = other.templateYear;
    startYear = other.startYear;
    startMonth = other.startMonth;
    endYear = other.endYear;
    endMonth = other.endMonth;
    startYearOptions = other.startYearOptions;
    startMonthOptions = other.startMonthOptions;
    endYearOptions = other.endYearOptions;
    endMonthOptions = other.endMonthOptions;
    pageShift = other.pageShift;
    targetIndex = other.targetIndex;
    targetOptions = other.targetOptions;
    pageOrderIndex = other.pageOrderIndex;
    pageOrderOptions = other.pageOrderOptions;
    orientationIndex = other.orientationIndex;
    orientationOptions = other.orientationOptions;
    initialPaperSizeIndex = other.initialPaperSizeIndex;
    paperSizeIndex = other.paperSizeIndex;
    paperSizeOptions = other.paperSizeOptions;
    weekHeaderTypeIndex = other.weekHeaderTypeIndex;
    hideWeekHeader = other.hideWeekHeader;
    weekHeaderTypeOptions = other.weekHeaderTypeOptions;
    weekStartIndex = other.weekStartIndex;
    weekStartOptions = other.weekStartOptions;
    holidayColorUID = other.holidayColorUID;
    weekdayColorUID = other.weekdayColorUID;
    saturdayColorUID = other.saturdayColorUID;
    lunarIntervalIndex = other.lunarIntervalIndex;
    lunarIntervalByLunarDay = other.lunarIntervalByLunarDay;
    lunarIntervalOptions = other.lunarIntervalOptions;
    lunarDisplayIndex = other.lunarDisplayIndex;
    lunarDisplayOptions = other.lunarDisplayOptions;
    solarTermNameIndex = other.solarTermNameIndex;
    solarTermNameOptions = other.solarTermNameOptions;
    monthTitleIndex = other.monthTitleIndex;
    hideMonthTitle = other.hideMonthTitle;
    monthTitleOptions = other.monthTitleOptions;
    weekRows = other.weekRows;
    weekRowsOptions = other.weekRowsOptions;
    monthTitleHeight = other.monthTitleHeight;
    weekHeaderHeight = other.weekHeaderHeight;
    mainFont = other.mainFont;
    miniFont = other.miniFont;
    bigMiniFont = other.bigMiniFont;
    lineFont = other.lineFont;
    addTextLayer = other.addTextLayer;
    addHolidayLayer = other.addHolidayLayer;
    addLunarLayer = other.addLunarLayer;
    addSolarTermLayer = other.addSolarTermLayer;
    addPictureLayer = other.addPictureLayer;
    addBackgroundLayer = other.addBackgroundLayer;
    showMiniCalendars = other.showMiniCalendars;
    addMiniCalendarLayer = other.addMiniCalendarLayer;
    miniFontStyleSetIndex = other.miniFontStyleSetIndex;
    miniPlacementIndex = other.miniPlacementIndex;
    miniPlacementOptions = other.miniPlacementOptions;
    miniMonthTitleIndex = other.miniMonthTitleIndex;
    miniMonthTitleOptions = other.miniMonthTitleOptions;
    miniWeekdayIndex = other.miniWeekdayIndex;
    miniWeekdayOptions = other.miniWeekdayOptions;
    miniWeekRows = other.miniWeekRows;
    miniWeekRowsOptions = other.miniWeekRowsOptions;
    bigMiniColumns = other.bigMiniColumns;
    bigMiniRows = other.bigMiniRows;
    bigMiniRowGap = other.bigMiniRowGap;
    bigMiniColumnGap = other.bigMiniColumnGap;
    linePosition = other.linePosition;
    lineSize1 = other.lineSize1;
    lineSize2 = other.lineSize2;
    // The tables cannot be assigned like the members above: that would copy only the pointers, and
    // both destructors would then delete the same entries. The three day tables share one copier
    // because they hold the same record type.
    CopyDayTable(other.holidays, holidays);
    CopyDayTable(other.lunarDates, lunarDates);
    CopyDayTable(other.solarTerms, solarTerms);
    CopyPaperSizeTable(other.paperSizes, paperSizes);
}
