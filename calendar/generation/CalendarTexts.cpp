/*
 * Turns months, weekdays and day records into the short strings that a generated calendar shows.
 * Names come from constant tables behind range checks that answer with a blank, while titles,
 * lunar texts and solar-term texts are put together from numbers and record fields by a choice
 * index. Nothing here keeps state or changes a day record, so the functions can be called in any
 * order. The lunar and solar-term texts do need a record whose lunar or term fields have already
 * been filled in.
 */
#include "CalendarTexts.h"

#include "CalendarTextFormat.h"

namespace CalendarTexts {

namespace {

// Rows follow the values of MonthNameForm, so the enum and this table must change together. The
// blank in slot 0 lets a month number 1..12 be the index without subtracting one.
const char* const kMonthNames[4][13] = {
    {" ", "JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER",
     "DECEMBER"},
    {" ", "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"},
    {" ", "January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
     "December"},
    {" ", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
};

// Weekday names by header style 1..7, Sunday first.
const char* const kWeekdayNames[7][7] = {
    {"S", "M", "T", "W", "T", "F", "S"},
    {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"},
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"},
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"일", "월", "화", "수", "목", "금", "토"},
    {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"},
};

// The leap-month mark as the plug-in keeps it, in the Korean code page.
const char kLeapMonthMarkCP949[] = "\xC0\xB1";

// Marks the text as not translatable, so the host shows it as it stands and does not look it up as
// a string key.
PMString Fixed(const char* utf8) {
    PMString text(utf8);
    text.SetTranslatable(kFalse);
    return text;
}

// "month.day" of a lunar date.
PMString LunarMonthDay(const CalendarObject& day) {
    PMString text;
    text.SetTranslatable(kFalse);
    text.AppendNumber(day.lunarMonth);
    text.Append(".");
    text.AppendNumber(day.lunarDay);
    return text;
}

}  // namespace

PMString MonthName(MonthNameForm form, int32 month) {
    // Both indexes are checked before the table is read. Month 0 passes the check and gets the
    // blank from slot 0, the same text as an out-of-range month.
    if (form < kMonthUpper || form > kMonthShort || month < 0 || month > 12) return BlankText();
    return Fixed(kMonthNames[form][month]);
}

PMString WeekdayName(int32 style, int32 weekdayIndex) {
    if (style < 1 || style > 7 || weekdayIndex < 0 || weekdayIndex > 6) return BlankText();
    // Styles count from 1 and weekdays from 0, so only the style is shifted: style 3 with index 0
    // reads row 2, slot 0, "Sun".
    return Fixed(kWeekdayNames[style - 1][weekdayIndex]);
}

bool FormatSmallMonthTitle(int32 type, int32 year, int32 month, PMString& title) {
    using CalendarTextFormat::Arg;
    // The caller's title is emptied before the type is looked at, which is why a false return
    // leaves no earlier title behind.
    title = PMString();
    title.SetTranslatable(kFalse);
    const PMString S = MonthName(kMonthShort, month);
    const PMString US = MonthName(kMonthUpperShort, month);
    const PMString T = MonthName(kMonthTitle, month);
    const PMString U = MonthName(kMonthUpper, month);
    // Types 1 to 8 give the month alone or put the year first, and 9 to 13 put the month first and
    // the year last. For March 2024, type 5 gives "2024 3 Mar" and type 13 gives "3 MARCH 2024".
    // The arguments must stand in the order of the directives, because Format skips an argument
    // whose kind does not match.
    switch (type) {
        case 1:
            title = CalendarTextFormat::Format("%d", {Arg(month)});
            break;
        case 2:
            title = CalendarTextFormat::Format("%d %s", {Arg(month), Arg(S)});
            break;
        case 3:
            title = CalendarTextFormat::Format("%d %s", {Arg(month), Arg(US)});
            break;
        case 4:
            title = CalendarTextFormat::Format("%d %d", {Arg(year), Arg(month)});
            break;
        case 5:
            title = CalendarTextFormat::Format("%d %d %s", {Arg(year), Arg(month), Arg(S)});
            break;
        case 6:
            title = CalendarTextFormat::Format("%d %d %s", {Arg(year), Arg(month), Arg(T)});
            break;
        case 7:
            title = CalendarTextFormat::Format("%d %d %s", {Arg(year), Arg(month), Arg(US)});
            break;
        case 8:
            title = CalendarTextFormat::Format("%d %d %s", {Arg(year), Arg(month), Arg(U)});
            break;
        case 9:
            title = CalendarTextFormat::Format("%d %d", {Arg(month), Arg(year)});
            break;
        case 10:
            title = CalendarTextFormat::Format("%d %s %d", {Arg(month), Arg(S), Arg(year)});
            break;
        case 11:
            title = CalendarTextFormat::Format("%d %s %d", {Arg(month), Arg(T), Arg(year)});
            break;
        case 12:
            title = CalendarTextFormat::Format("%d %s %d", {Arg(month), Arg(US), Arg(year)});
            break;
        case 13:
            title = CalendarTextFormat::Format("%d %s %d", {Arg(month), Arg(U), Arg(year)});
            break;
        default:
            return false;
    }
    return true;
}

PMString BlankText() { return Fixed(" "); }

PMString LeapMonthMark() {
    PMString mark;
    mark.SetCString(kLeapMonthMarkCP949, -1);
    mark.SetTranslatable(kFalse);
    return mark;
}

PMString DayNumber(int32 day) {
    PMString text;
    text.SetTranslatable(kFalse);
    text.AppendNumber(day);
    return text;
}

PMString FoldMonthEnd(const PMString& text, int32 first, int32 days, int32 column) {
    PMString folded(text);
    // A five-week grid has 35 cells. A 31-day month starting at index 5 needs 36, so the 31st
    // would fall in column 0 of a sixth row, under the 24th, which becomes "24/31". Starting at
    // index 6, the 30th falls under the 23rd in column 0 and the 31st under the 24th in column 1.
    // The row is not checked here, so the caller must pass only cells of the fold row.
    if (first == 5 && column == 0 && days >= 31)
        folded.Append("/31");
    else if (first == 6 && column == 0 && days >= 30)
        folded.Append("/30");
    else if (first == 6 && column == 1 && days >= 31)
        folded.Append("/31");
    return folded;
}

bool LunarDayGetsText(const CalendarObject& day, int32 counter, int16 byLunarDay, int32 intervalIndex) {
    // Tested before the interval, so the start of a lunar month is labelled even when the interval
    // index is unknown.
    if (day.lunarDay == 1) return true;
    // The interval choices: every 5, 10 or 15 days, or every day.
    static const int32 kIntervals[3] = {5, 10, 15};
    if (intervalIndex == 3) return true;
    if (intervalIndex < 0 || intervalIndex > 2) return false;
    const int32 interval = kIntervals[intervalIndex];
    if (byLunarDay == 1) return day.lunarDay % interval == 0;
    // The counter starts at 0, so the remainder is compared with interval - 1: with interval 5,
    // counters 4, 9 and 14 match, which are the 5th, 10th and 15th of the month.
    if (byLunarDay == 0) return counter % interval == interval - 1;
    return false;
}

PMString LunarLayerText(const CalendarObject& day, int32 displayIndex) {
    PMString text;
    text.SetTranslatable(kFalse);
    // The mark is added before the display choice is made, so the text-only form also starts with
    // it on a leap-month day.
    if (day.leapFlag > 0) text.Append(LeapMonthMark());
    switch (displayIndex) {
        case 0:
            text.Append(LunarMonthDay(day));
            break;
        case 1:
            text.Append(LunarMonthDay(day));
            text.Append(day.lunarText);
            break;
        case 2:
            text.Append(LunarMonthDay(day));
            text.Append("(");
            text.Append(day.lunarText);
            text.Append(")");
            break;
        case 3:
            text.Append(day.lunarText);
            break;
        default:
            break;
    }
    return text;
}

PMString TemplateLunarText(const CalendarObject& day) {
    PMString text;
    text.SetTranslatable(kFalse);
    if (day.leapFlag > 0) text.Append(LeapMonthMark());
    // Unlike LunarLayerText there is no display choice: lunar month 4, day 8 always gives "4.8", a
    // space and the lunar text.
    text.Append(LunarMonthDay(day));
    text.Append(" ");
    text.Append(day.lunarText);
    return text;
}

PMString SolarTermLayerText(const CalendarObject& day, int32 nameIndex) {
    PMString text;
    text.SetTranslatable(kFalse);
    // Choice 1 joins the two names with nothing between them, so any separator has to be part of
    // the names themselves.
    switch (nameIndex) {
        case 0:
            text.Append(day.solarTermName);
            break;
        case 1:
            text.Append(day.solarTermName);
            text.Append(day.secondSolarTermName);
            break;
        case 2:
            text.Append(day.solarTermName);
            text.Append("(");
            text.Append(day.secondSolarTermName);
            text.Append(")");
            break;
        case 3:
            text.Append(day.secondSolarTermName);
            break;
        default:
            break;
    }
    return text;
}

}  // namespace CalendarTexts
