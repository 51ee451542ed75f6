// The fixed vocabulary of generated calendars: month and weekday names, the
// title formats of the small calendars, the marks the fillers write, and the
// texts the layer tables show for a day (lunar dates, solar terms) and the
// folding of a sixth week into a five-week grid.
#pragma once

#include "CalendarObject.h"
#include "HostTypes.h"
#include "PMString.h"

namespace CalendarTexts {

// The four month-name forms; every table has 13 slots, slot 0 a single space.
enum MonthNameForm {
    kMonthUpper = 0,       // "JANUARY"
    kMonthUpperShort = 1,  // "JAN"
    kMonthTitle = 2,       // "January"
    kMonthShort = 3,       // "Jan"
};

// The month's name in a form; " " for a month outside 0..12.
PMString MonthName(MonthNameForm form, int32 month);

// The weekday name of weekday index 0 (Sunday) .. 6 in weekday-header style
// 1 ("S") .. 7 ("일요일"); " " for a style or index outside those ranges.
PMString WeekdayName(int32 style, int32 weekdayIndex);

// The title of a small calendar or big/mini grid month in one of the small
// title types 1..13. Type 0 (only the merge) and unknown types give false
// and an empty text.
bool FormatSmallMonthTitle(int32 type, int32 year, int32 month, PMString& title);

// " ", the text of a blank cell.
PMString BlankText();
// The leap-month mark "윤".
PMString LeapMonthMark();
// The day number in decimal.
PMString DayNumber(int32 day);

// The month-end folding of a five-week grid: the text T of a cell in the fold
// row becomes T + "/31" or T + "/30" when the days that have no cell of their
// own share it. first is the weekday index of the month's first day, days
// the number of days of the month.
PMString FoldMonthEnd(const PMString& text, int32 first, int32 days, int32 column);

// Whether a day of the lunar layer gets a lunar text: lunar first days always;
// else by the interval choice, counted by lunar day (byLunarDay 1) or by the
// day's place in the month (counter, 0 for the month's first day).
bool LunarDayGetsText(const CalendarObject& day, int32 counter, int16 byLunarDay, int32 intervalIndex);
// The lunar layer's text of a day by the display choice: the leap mark, then
// "month.day", "month.day" + text, "month.day(" + text + ")" or the text.
PMString LunarLayerText(const CalendarObject& day, int32 displayIndex);
// The lunar text of a template's text-data table: the leap mark,
// "month.day", " " and the lunar text.
PMString TemplateLunarText(const CalendarObject& day);
// The solar-term layer's text of a day by the name choice: the first name,
// both names, first(second), or the second name; "" for other choices.
PMString SolarTermLayerText(const CalendarObject& day, int32 nameIndex);

}  // namespace CalendarTexts
