// Preparing a calendar description before the wizard opens or a calendar is
// built: the wizard's option lists, the paper-size choices, the font style
// sets and the description's own copies of the data folder's tables.
#pragma once

class CalendarFontObject;
class CalendarWizardDataInfo;

// The fixed option lists of the wizard (years, months, targets by kind,
// orientations, page orders, weekday headers, week starts, lunar and
// solar-term choices, month titles, row counts and the mini choices).
void FillCalendarOptionLists(CalendarWizardDataInfo& info);
// The names of the stored paper sizes of the global calendar data, then the
// custom-size item.
void AddCustomPaperSizeOptions(CalendarWizardDataInfo& info);

// Copy every setting of the seven text elements of font into one of the
// description's four font objects.
void SetMainFontObject(CalendarWizardDataInfo& info, const CalendarFontObject& font);
void SetMiniFontObject(CalendarWizardDataInfo& info, const CalendarFontObject& font);
void SetBigMiniFontObject(CalendarWizardDataInfo& info, const CalendarFontObject& font);
void SetLineFontObject(CalendarWizardDataInfo& info, const CalendarFontObject& font);

// Read the data folder's files (the paths of the global calendar data) into
// the description's tables, appending under keys 0, 1, 2 ... A file that
// cannot be read leaves its table as it was. Lunar rows outside the
// description's startYear..endYear are skipped; solar terms are dated in
// next year.
void LoadWizardHolidays(CalendarWizardDataInfo& info);
void LoadWizardLunarDates(CalendarWizardDataInfo& info);
void LoadWizardSolarTerms(CalendarWizardDataInfo& info);
void LoadWizardCustomPaperSizes(CalendarWizardDataInfo& info);
