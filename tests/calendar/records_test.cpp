// Calendar table records, the day record and the calendar description:
// defaults, copies, and ownership of the description's tables.
#include <gtest/gtest.h>

#include "CalendarObject.h"
#include "CalendarTableRecords.h"
#include "CalendarWizardDataInfo.h"

// Every record is read straight after default construction, with no setter called, so these are
// the values a member keeps when nobody sets it. CopyAndAssignmentCopyEveryMember depends on them:
// it picks values that differ from each one. If a default changes here, check that the value set
// there still differs.
TEST(CalendarTableRecords, DefaultsAreFirstJanuary1974WithEmptyTexts) {
    CalendarHolidaySet holiday;
    EXPECT_EQ(holiday.GetDescription(), PMString(""));
    EXPECT_EQ(holiday.GetYear(), 1974);
    EXPECT_EQ(holiday.GetMonth(), 1);
    EXPECT_EQ(holiday.GetDay(), 1);
    EXPECT_EQ(holiday.GetColor(), 0);

    CalendarLunarSet lunar;
    EXPECT_EQ(lunar.GetName(), PMString(""));
    EXPECT_EQ(lunar.GetDescription(), PMString(""));
    EXPECT_EQ(lunar.GetSolarYear(), 1974);
    EXPECT_EQ(lunar.GetSolarMonth(), 1);
    EXPECT_EQ(lunar.GetSolarDay(), 1);
    EXPECT_EQ(lunar.GetLunarYear(), 1974);
    EXPECT_EQ(lunar.GetLunarMonth(), 1);
    EXPECT_EQ(lunar.GetLunarDay(), 1);
    EXPECT_EQ(lunar.GetLeapMonth(), 0);

    CalendarSolarTermSet term;
    EXPECT_EQ(term.GetFirstName(), PMString(""));
    EXPECT_EQ(term.GetSecondName(), PMString(""));
    EXPECT_EQ(term.GetTerm(), PMString(""));
    EXPECT_EQ(term.GetYear(), 1974);
    EXPECT_EQ(term.GetMonth(), 1);
    EXPECT_EQ(term.GetDay(), 1);

    CalendarCustomPaperSize paper;
    EXPECT_EQ(paper.GetName(), PMString(""));
    EXPECT_EQ(paper.GetWidth(), PMString(""));
    EXPECT_EQ(paper.GetHeight(), PMString(""));
    EXPECT_EQ(paper.GetFlag(), 1);
}

namespace {

// One helper per record: every member of b equals that of a.
void ExpectSame(const CalendarHolidaySet& a, const CalendarHolidaySet& b) {
    // Members are compared one at a time through their getters, so a failure names the member that
    // differs. A member added to the record needs a line here as well, or a copy that drops it
    // would still pass.
    EXPECT_EQ(a.GetDescription(), b.GetDescription());
    EXPECT_EQ(a.GetYear(), b.GetYear());
    EXPECT_EQ(a.GetMonth(), b.GetMonth());
    EXPECT_EQ(a.GetDay(), b.GetDay());
    EXPECT_EQ(a.GetColor(), b.GetColor());
}

// The overloads share one name so that the templates ExpectCopiesEqual and ExpectSameTable can
// call the one that fits their record type. An overload for a new type must stand above the
// template that uses it: the record types come from outside this unnamed namespace, so
// argument-dependent lookup would not find one declared later.
void ExpectSame(const CalendarLunarSet& a, const CalendarLunarSet& b) {
    EXPECT_EQ(a.GetName(), b.GetName());
    EXPECT_EQ(a.GetSolarYear(), b.GetSolarYear());
    EXPECT_EQ(a.GetSolarMonth(), b.GetSolarMonth());
    EXPECT_EQ(a.GetSolarDay(), b.GetSolarDay());
    EXPECT_EQ(a.GetLunarYear(), b.GetLunarYear());
    EXPECT_EQ(a.GetLunarMonth(), b.GetLunarMonth());
    EXPECT_EQ(a.GetLunarDay(), b.GetLunarDay());
    EXPECT_EQ(a.GetLeapMonth(), b.GetLeapMonth());
    EXPECT_EQ(a.GetDescription(), b.GetDescription());
}

void ExpectSame(const CalendarSolarTermSet& a, const CalendarSolarTermSet& b) {
    EXPECT_EQ(a.GetFirstName(), b.GetFirstName());
    EXPECT_EQ(a.GetSecondName(), b.GetSecondName());
    EXPECT_EQ(a.GetTerm(), b.GetTerm());
    EXPECT_EQ(a.GetYear(), b.GetYear());
    EXPECT_EQ(a.GetMonth(), b.GetMonth());
    EXPECT_EQ(a.GetDay(), b.GetDay());
}

void ExpectSame(const CalendarCustomPaperSize& a, const CalendarCustomPaperSize& b) {
    EXPECT_EQ(a.GetName(), b.GetName());
    EXPECT_EQ(a.GetWidth(), b.GetWidth());
    EXPECT_EQ(a.GetHeight(), b.GetHeight());
    EXPECT_EQ(a.GetFlag(), b.GetFlag());
}

// A copy and an assignment over a default record both equal the original,
// whose members all differ from the defaults.
template <class Record>
void ExpectCopiesEqual(const Record& original) {
    // Copy construction and copy assignment are separate functions and can go wrong separately, so
    // both are run against the same original.
    Record copy(original);
    ExpectSame(original, copy);
    // Declared on a line of its own on purpose: "Record assigned = original;" would call the copy
    // constructor a second time and leave operator= untested.
    Record assigned;
    assigned = original;
    ExpectSame(original, assigned);
}

}  // namespace

// A member that a copy forgets comes out with its default, such as 1974, 1 or an empty text.
// Setting any member to its default would therefore hide the loss, which is why the paper flag is
// 7 and not 1, and the holiday's colour 1 and not 0.
TEST(CalendarTableRecords, CopyAndAssignmentCopyEveryMember) {
    CalendarHolidaySet holiday;
    holiday.SetDescription("Christmas");
    holiday.SetYear(0);
    holiday.SetMonth(12);
    holiday.SetDay(25);
    holiday.SetColor(1);
    ExpectCopiesEqual(holiday);

    CalendarLunarSet lunar;
    lunar.SetName("n");
    lunar.SetSolarYear(2024);
    lunar.SetSolarMonth(2);
    lunar.SetSolarDay(10);
    // Each part of the lunar date differs from the matching solar part (2023 and 2024, 12 and 2,
    // 30 and 10), so a copy that mixes up the two dates fails too.
    lunar.SetLunarYear(2023);
    lunar.SetLunarMonth(12);
    lunar.SetLunarDay(30);
    lunar.SetLeapMonth(1);
    lunar.SetDescription("Seollal");
    ExpectCopiesEqual(lunar);

    CalendarSolarTermSet term;
    term.SetFirstName("a");
    term.SetSecondName("b");
    term.SetTerm("c");
    term.SetYear(2020);
    term.SetMonth(3);
    term.SetDay(20);
    ExpectCopiesEqual(term);

    CalendarCustomPaperSize paper;
    paper.SetName("A4");
    paper.SetWidth("210");
    paper.SetHeight("297");
    paper.SetFlag(7);
    ExpectCopiesEqual(paper);
}

TEST(CalendarTableRecords, ClearOwnedTableDeletesAndEmpties) {
    CalendarHolidayTable table;
    // The table holds plain pointers, so a map's own clear() would drop them without deleting the
    // records. The assertion below sees only that the table is empty; whether both records were
    // deleted shows only when the test runs under a leak checker.
    table[0] = new CalendarHolidaySet;
    table[1] = new CalendarHolidaySet;
    ClearOwnedTable(table);
    EXPECT_TRUE(table.empty());
    ClearOwnedTable(table);  // clearing an empty table is harmless
}

TEST(CalendarObject, NewRecordHasZeroNumbersAndEmptyTexts) {
    CalendarObject r;
    // The loop takes the numbers by value, so a failure prints the wrong value but not the member
    // it came from.
    for (int32 v : {r.year, r.month, r.day, r.weekday, r.colorKind, r.weekdayIndex, r.lunarYear, r.lunarMonth,
                    r.lunarDay, r.leapFlag})
        EXPECT_EQ(v, 0);
    // Pointers are listed because a braced list of PMString values would hold copies; this way the
    // record's own members are tested.
    for (const PMString* t : {&r.dayText, &r.holidayName, &r.lunarText, &r.solarTermName, &r.secondSolarTermName})
        EXPECT_TRUE(t->IsEmpty());
}

TEST(CalendarWizardDataInfo, DefaultsAskForJanuary2017WithFiveBareRows) {
    CalendarWizardDataInfo info;
    EXPECT_EQ(info.kind, 0);
    EXPECT_EQ(info.templateYear, 1970);
    EXPECT_EQ(info.startYear, 2017);
    EXPECT_EQ(info.startMonth, 1);
    EXPECT_EQ(info.endYear, 2017);
    EXPECT_EQ(info.endMonth, 1);
    // These are the bare rows of the test's name: five week rows with the month title and the week
    // header both hidden (1 means hidden). Their heights, 20 and 10, are set all the same.
    EXPECT_EQ(info.weekRows, 5);
    EXPECT_EQ(info.hideMonthTitle, 1);
    EXPECT_EQ(info.hideWeekHeader, 1);
    EXPECT_EQ(info.monthTitleIndex, 1);
    EXPECT_EQ(info.weekHeaderTypeIndex, 1);
    // Four layers start switched on, while the picture and background layers and the mini
    // calendars start off. Fill turns each of these flags round, so a default changed here must be
    // changed round there as well.
    EXPECT_EQ(info.addTextLayer, 1);
    EXPECT_EQ(info.addHolidayLayer, 1);
    EXPECT_EQ(info.addLunarLayer, 1);
    EXPECT_EQ(info.addSolarTermLayer, 1);
    EXPECT_EQ(info.addPictureLayer, 0);
    EXPECT_EQ(info.addBackgroundLayer, 0);
    EXPECT_EQ(info.showMiniCalendars, 0);
    EXPECT_EQ(info.lunarIntervalByLunarDay, 1);
    EXPECT_EQ(info.miniMonthTitleIndex, 1);
    EXPECT_EQ(info.bigMiniColumns, 4);
    EXPECT_EQ(info.bigMiniRows, 3);
    EXPECT_DOUBLE_EQ(info.bigMiniRowGap, 5.0);
    EXPECT_DOUBLE_EQ(info.lineSize1, 10.0);
    EXPECT_EQ(info.monthTitleHeight, 20);
    EXPECT_EQ(info.weekHeaderHeight, 10);
    EXPECT_EQ(info.holidayColorUID, kInvalidUID);
    // A new description has read no data: its option lists and record tables start empty, and
    // these three stand for the rest.
    EXPECT_TRUE(info.startYearOptions.empty());
    EXPECT_TRUE(info.holidays.empty());
    EXPECT_TRUE(info.paperSizes.empty());

    // Month title 20 pt, every other element 12 pt, scales 100 %, no indents.
    const CalendarFontObject& font = info.mainFont;
    EXPECT_EQ(font.monthTitle.fontSize, 20);
    for (const CalendarFontElement* e :
         {&font.weekHeader, &font.dayDate, &font.dayText, &font.dayHoliday, &font.dayLunar, &font.daySolarTerm})
        EXPECT_EQ(e->fontSize, 12);
    for (const CalendarFontElement* e : {&font.monthTitle, &font.weekHeader, &font.dayDate, &font.dayText,
                                         &font.dayHoliday, &font.dayLunar, &font.daySolarTerm}) {
        EXPECT_EQ(e->xScale, 100);
        EXPECT_EQ(e->yScale, 100);
    }
    // Indent, colour and font name are sampled on one element only; the loops above cover sizes
    // and scales for all seven.
    EXPECT_EQ(font.dayLunar.leftIndent, 0);
    EXPECT_EQ(font.dayLunar.colorUID, kInvalidUID);
    EXPECT_TRUE(font.dayLunar.fontName.empty());

    CalendarAnnotationLayoutInfo layout;
    // The search number is the one text here that does not start empty. The template-tool dialog
    // tests begin with a default layout record and expect to see this "2" in the dialog.
    EXPECT_EQ(layout.searchNumberText, PMString("2"));
    EXPECT_TRUE(layout.kindName.IsEmpty());
    EXPECT_EQ(layout.frameKind, 0);
    EXPECT_EQ(layout.sizeThresholdIndex, 0);
}

namespace {

// Returns a heap record that the caller must own. Storing it in a description's table hands it
// over, and the description then has to free it. Members not set here keep their zero or empty
// defaults.
CalendarObject* Holiday(int32 month, int32 day, const char* name) {
    CalendarObject* r = new CalendarObject;
    r->month = month;
    r->day = day;
    r->colorKind = 1;
    r->holidayName = name;
    return r;
}

// The same ownership rule holds as for Holiday; only the name is set, so width, height and flag
// stay at their defaults until the caller sets them.
CalendarCustomPaperSize* Paper(const char* name) {
    CalendarCustomPaperSize* p = new CalendarCustomPaperSize;
    p->SetName(name);
    return p;
}

// A day record whose every member differs from the defaults and from the
// other records made with another seed.
CalendarObject* Day(int32 seed) {
    // The remainders keep the values in range for any seed from 0 up: month 1 to 12, day 1 to 28
    // (valid in every month), lunar month 2 to 12, lunar day 3 to 29. Seed 3 gives 2003-4-4 and
    // the lunar date 2002-5-6. Avoid multiples of 7, which would set weekdayIndex to 0, its
    // default; Fill uses seeds 1 to 4.
    CalendarObject* r = new CalendarObject;
    r->year = 2000 + seed;
    r->month = 1 + seed % 12;
    r->day = 1 + seed % 28;
    r->weekday = 1 + seed % 7;
    r->colorKind = 1 + seed % 2;
    r->weekdayIndex = seed % 7;
    r->dayText = PMString(("day " + std::to_string(seed)).c_str());
    r->holidayName = PMString(("holiday " + std::to_string(seed)).c_str());
    r->lunarYear = 1999 + seed;
    r->lunarMonth = 2 + seed % 11;
    r->lunarDay = 3 + seed % 27;
    r->leapFlag = 1;
    r->lunarText = PMString(("lunar " + std::to_string(seed)).c_str());
    r->solarTermName = PMString(("term " + std::to_string(seed)).c_str());
    r->secondSolarTermName = PMString(("second " + std::to_string(seed)).c_str());
    return r;
}

// Serves three of the description's tables, since holidays, lunar dates and solar terms all hold
// CalendarObject records.
void ExpectSame(const CalendarObject& a, const CalendarObject& b) {
    EXPECT_EQ(a.year, b.year);
    EXPECT_EQ(a.month, b.month);
    EXPECT_EQ(a.day, b.day);
    EXPECT_EQ(a.weekday, b.weekday);
    EXPECT_EQ(a.colorKind, b.colorKind);
    EXPECT_EQ(a.weekdayIndex, b.weekdayIndex);
    EXPECT_EQ(a.dayText, b.dayText);
    EXPECT_EQ(a.holidayName, b.holidayName);
    EXPECT_EQ(a.lunarYear, b.lunarYear);
    EXPECT_EQ(a.lunarMonth, b.lunarMonth);
    EXPECT_EQ(a.lunarDay, b.lunarDay);
    EXPECT_EQ(a.leapFlag, b.leapFlag);
    EXPECT_EQ(a.lunarText, b.lunarText);
    EXPECT_EQ(a.solarTermName, b.solarTermName);
    EXPECT_EQ(a.secondSolarTermName, b.secondSolarTermName);
}

// Gives every field of every element a value of its own, none a default.
void FillFonts(CalendarFontObject& f, int32 seed) {
    CalendarFontElement* elements[] = {&f.monthTitle, &f.weekHeader, &f.dayDate,     &f.dayText,
                                       &f.dayHoliday, &f.dayLunar,   &f.daySolarTerm};
    // Each element takes a block of ten numbers and each seed a block of a hundred. Seed 1 gives
    // monthTitle 101 to 106, weekHeader 111 to 116 and so on up to daySolarTerm with 161 to 166;
    // seed 2 starts at 201. No number occurs twice, so a copy that swaps fields, elements or whole
    // font sets is caught.
    int32 n = seed * 100;
    for (CalendarFontElement* e : elements) {
        e->fontName = WideString(("font " + std::to_string(n)).c_str());
        e->fontFace = WideString(("face " + std::to_string(n)).c_str());
        e->colorUID = UID(n + 1);
        e->fontSize = n + 2;
        e->xScale = n + 3;
        e->yScale = n + 4;
        e->leftIndent = n + 5;
        e->topIndent = n + 6;
        n += 10;
    }
}

// The numbers from FillFonts tell which element failed, though the message names only the field: a
// leftIndent of 125 belongs to seed 1, third element, which is dayDate.
void ExpectSame(const CalendarFontElement& a, const CalendarFontElement& b) {
    EXPECT_EQ(a.fontName, b.fontName);
    EXPECT_EQ(a.fontFace, b.fontFace);
    EXPECT_EQ(a.colorUID, b.colorUID);
    EXPECT_EQ(a.fontSize, b.fontSize);
    EXPECT_EQ(a.xScale, b.xScale);
    EXPECT_EQ(a.yScale, b.yScale);
    EXPECT_EQ(a.leftIndent, b.leftIndent);
    EXPECT_EQ(a.topIndent, b.topIndent);
}

// These seven calls must cover the same elements as the array in FillFonts; an element missing
// from either place would go unchecked.
void ExpectSame(const CalendarFontObject& a, const CalendarFontObject& b) {
    ExpectSame(a.monthTitle, b.monthTitle);
    ExpectSame(a.weekHeader, b.weekHeader);
    ExpectSame(a.dayDate, b.dayDate);
    ExpectSame(a.dayText, b.dayText);
    ExpectSame(a.dayHoliday, b.dayHoliday);
    ExpectSame(a.dayLunar, b.dayLunar);
    ExpectSame(a.daySolarTerm, b.daySolarTerm);
}

// The second entry is the same in each list, so the word has to be different for each call: it is
// what exposes a copy that puts one list in the place of another.
K2Vector<PMString> Options(const char* word) { return {PMString(word), PMString("2")}; }

// A description whose every member differs from the defaults, with records
// in all four tables.
void Fill(CalendarWizardDataInfo& info) {
    // Expects a description whose tables are still empty, because the records below are stored
    // without freeing what a slot held before. A new member of the description has to be set here
    // and compared in ExpectSame; with only one of the two, a copy that loses it would pass.
    info.kind = 2;
    info.fontStyleSetIndex = 3;
    info.templateYear = 2030;
    info.startYear = 2024;
    info.startMonth = 3;
    info.endYear = 2025;
    info.endMonth = 12;
    info.startYearOptions = Options("start years");
    info.startMonthOptions = Options("start months");
    info.endYearOptions = Options("end years");
    info.endMonthOptions = Options("end months");
    info.pageShift = 1;
    info.targetIndex = 2;
    info.targetOptions = Options("targets");
    info.pageOrderIndex = 1;
    info.pageOrderOptions = Options("page orders");
    info.orientationIndex = 2;
    info.orientationOptions = Options("orientations");
    info.initialPaperSizeIndex = 4;
    info.paperSizeIndex = 5;
    info.paperSizeOptions = Options("paper sizes");
    info.weekHeaderTypeIndex = 6;
    info.hideWeekHeader = 0;
    info.weekHeaderTypeOptions = Options("week header types");
    info.weekStartIndex = 2;
    info.weekStartOptions = Options("week starts");
    info.holidayColorUID = 11;
    info.weekdayColorUID = 12;
    info.saturdayColorUID = 13;
    info.lunarIntervalIndex = 3;
    info.lunarIntervalByLunarDay = 0;
    info.lunarIntervalOptions = Options("lunar intervals");
    info.lunarDisplayIndex = 2;
    info.lunarDisplayOptions = Options("lunar displays");
    info.solarTermNameIndex = 3;
    info.solarTermNameOptions = Options("solar term names");
    info.monthTitleIndex = 37;
    info.hideMonthTitle = 0;
    info.monthTitleOptions = Options("month titles");
    info.weekRows = 6;
    info.weekRowsOptions = Options("week rows");
    info.monthTitleHeight = 25;
    info.weekHeaderHeight = 15;
    // Four different seeds give the font sets number ranges from 100, 200, 300 and 400, so a copy
    // that puts one set in the place of another is noticed.
    FillFonts(info.mainFont, 1);
    FillFonts(info.miniFont, 2);
    FillFonts(info.bigMiniFont, 3);
    FillFonts(info.lineFont, 4);
    info.addTextLayer = 0;
    info.addHolidayLayer = 0;
    info.addLunarLayer = 0;
    info.addSolarTermLayer = 0;
    info.addPictureLayer = 1;
    info.addBackgroundLayer = 1;
    info.showMiniCalendars = 1;
    info.addMiniCalendarLayer = 1;
    info.miniFontStyleSetIndex = 7;
    info.miniPlacementIndex = 1;
    info.miniPlacementOptions = Options("mini placements");
    info.miniMonthTitleIndex = 13;
    info.miniMonthTitleOptions = Options("mini month titles");
    info.miniWeekdayIndex = 1;
    info.miniWeekdayOptions = Options("mini weekdays");
    info.miniWeekRows = 6;
    info.miniWeekRowsOptions = Options("mini week rows");
    info.bigMiniColumns = 2;
    info.bigMiniRows = 6;
    // The gaps and line sizes have fractions, so a copy that passes them through a whole number
    // would turn 1.5 into 1 and fail.
    info.bigMiniRowGap = 1.5;
    info.bigMiniColumnGap = 2.5;
    info.linePosition = 5;
    info.lineSize1 = 12.5;
    info.lineSize2 = 7.25;
    // The tables take ownership of these records. The keys have gaps on purpose, 4 alone in
    // solarTerms and 0 and 2 in paperSizes, so a copy that numbers the records afresh instead of
    // keeping their keys fails.
    info.holidays[0] = Day(1);
    info.holidays[1] = Day(2);
    info.lunarDates[0] = Day(3);
    info.solarTerms[4] = Day(4);
    info.paperSizes[0] = Paper("A4");
    info.paperSizes[0]->SetWidth("210");
    info.paperSizes[0]->SetHeight("297");
    info.paperSizes[0]->SetFlag(3);
    // The key exists and counts towards the table's size, but there is no record behind it. A copy
    // that follows each pointer without testing it would crash here, and one that skips the slot
    // would end up with one entry instead of two.
    info.paperSizes[2] = nil;  // an empty slot stays empty
}

// Same keys, records of their own with the same members.
template <class Record>
void ExpectSameTable(const std::map<int32, Record*>& a, const std::map<int32, Record*>& b) {
    // This has to stop the function: the loop tests only i against its end, so with fewer entries
    // in b, j would run past the end. ASSERT leaves this function alone, and the caller goes on to
    // the next table.
    ASSERT_EQ(a.size(), b.size());
    // A std::map runs in key order, so with equal sizes the two iterators meet the same keys in
    // step unless the keys themselves differ.
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        EXPECT_EQ(i->first, j->first);
        // Two empty slots are equal; an empty slot against a record fails in the comparison of
        // pointers. Either way the loop goes on, since the code below follows both pointers.
        if (!i->second || !j->second) {
            EXPECT_EQ(i->second, j->second);
            continue;
        }
        // Equal contents are not enough: two tables sharing one record would both delete it. For
        // the same reason a description with records cannot be compared with itself here.
        EXPECT_NE(i->second, j->second);
        ExpectSame(*i->second, *j->second);
    }
}

void ExpectSame(const CalendarWizardDataInfo& a, const CalendarWizardDataInfo& b) {
    // Plain members and option lists are compared by value, font sets through their own overload,
    // and the tables last through ExpectSameTable, which also demands separate records. The macros
    // are EXPECT, so one run reports every member that differs.
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.fontStyleSetIndex, b.fontStyleSetIndex);
    EXPECT_EQ(a.templateYear, b.templateYear);
    EXPECT_EQ(a.startYear, b.startYear);
    EXPECT_EQ(a.startMonth, b.startMonth);
    EXPECT_EQ(a.endYear, b.endYear);
    EXPECT_EQ(a.endMonth, b.endMonth);
    EXPECT_EQ(a.startYearOptions, b.startYearOptions);
    EXPECT_EQ(a.startMonthOptions, b.startMonthOptions);
    EXPECT_EQ(a.endYearOptions, b.endYearOptions);
    EXPECT_EQ(a.endMonthOptions, b.endMonthOptions);
    EXPECT_EQ(a.pageShift, b.pageShift);
    EXPECT_EQ(a.targetIndex, b.targetIndex);
    EXPECT_EQ(a.targetOptions, b.targetOptions);
    EXPECT_EQ(a.pageOrderIndex, b.pageOrderIndex);
    EXPECT_EQ(a.pageOrderOptions, b.pageOrderOptions);
    EXPECT_EQ(a.orientationIndex, b.orientationIndex);
    EXPECT_EQ(a.orientationOptions, b.orientationOptions);
    EXPECT_EQ(a.initialPaperSizeIndex, b.initialPaperSizeIndex);
    EXPECT_EQ(a.paperSizeIndex, b.paperSizeIndex);
    EXPECT_EQ(a.paperSizeOptions, b.paperSizeOptions);
    EXPECT_EQ(a.weekHeaderTypeIndex, b.weekHeaderTypeIndex);
    EXPECT_EQ(a.hideWeekHeader, b.hideWeekHeader);
    EXPECT_EQ(a.weekHeaderTypeOptions, b.weekHeaderTypeOptions);
    EXPECT_EQ(a.weekStartIndex, b.weekStartIndex);
    EXPECT_EQ(a.weekStartOptions, b.weekStartOptions);
    EXPECT_EQ(a.holidayColorUID, b.holidayColorUID);
    EXPECT_EQ(a.weekdayColorUID, b.weekdayColorUID);
    EXPECT_EQ(a.saturdayColorUID, b.saturdayColorUID);
    EXPECT_EQ(a.lunarIntervalIndex, b.lunarIntervalIndex);
    EXPECT_EQ(a.lunarIntervalByLunarDay, b.lunarIntervalByLunarDay);
    EXPECT_EQ(a.lunarIntervalOptions, b.lunarIntervalOptions);
    EXPECT_EQ(a.lunarDisplayIndex, b.lunarDisplayIndex);
    EXPECT_EQ(a.lunarDisplayOptions, b.lunarDisplayOptions);
    EXPECT_EQ(a.solarTermNameIndex, b.solarTermNameIndex);
    EXPECT_EQ(a.solarTermNameOptions, b.solarTermNameOptions);
    EXPECT_EQ(a.monthTitleIndex, b.monthTitleIndex);
    EXPECT_EQ(a.hideMonthTitle, b.hideMonthTitle);
    EXPECT_EQ(a.monthTitleOptions, b.monthTitleOptions);
    EXPECT_EQ(a.weekRows, b.weekRows);
    EXPECT_EQ(a.weekRowsOptions, b.weekRowsOptions);
    EXPECT_EQ(a.monthTitleHeight, b.monthTitleHeight);
    EXPECT_EQ(a.weekHeaderHeight, b.weekHeaderHeight);
    ExpectSame(a.mainFont, b.mainFont);
    ExpectSame(a.miniFont, b.miniFont);
    ExpectSame(a.bigMiniFont, b.bigMiniFont);
    ExpectSame(a.lineFont, b.lineFont);
    EXPECT_EQ(a.addTextLayer, b.addTextLayer);
    EXPECT_EQ(a.addHolidayLayer, b.addHolidayLayer);
    EXPECT_EQ(a.addLunarLayer, b.addLunarLayer);
    EXPECT_EQ(a.addSolarTermLayer, b.addSolarTermLayer);
    EXPECT_EQ(a.addPictureLayer, b.addPictureLayer);
    EXPECT_EQ(a.addBackgroundLayer, b.addBackgroundLayer);
    EXPECT_EQ(a.showMiniCalendars, b.showMiniCalendars);
    EXPECT_EQ(a.addMiniCalendarLayer, b.addMiniCalendarLayer);
    EXPECT_EQ(a.miniFontStyleSetIndex, b.miniFontStyleSetIndex);
    EXPECT_EQ(a.miniPlacementIndex, b.miniPlacementIndex);
    EXPECT_EQ(a.miniPlacementOptions, b.miniPlacementOptions);
    EXPECT_EQ(a.miniMonthTitleIndex, b.miniMonthTitleIndex);
    EXPECT_EQ(a.miniMonthTitleOptions, b.miniMonthTitleOptions);
    EXPECT_EQ(a.miniWeekdayIndex, b.miniWeekdayIndex);
    EXPECT_EQ(a.miniWeekdayOptions, b.miniWeekdayOptions);
    EXPECT_EQ(a.miniWeekRows, b.miniWeekRows);
    EXPECT_EQ(a.miniWeekRowsOptions, b.miniWeekRowsOptions);
    EXPECT_EQ(a.bigMiniColumns, b.bigMiniColumns);
    EXPECT_EQ(a.bigMiniRows, b.bigMiniRows);
    // Exact comparison is right for these floating-point members: a copy does no arithmetic, so no
    // rounding tolerance is needed, unlike the EXPECT_DOUBLE_EQ used for the defaults.
    EXPECT_EQ(a.bigMiniRowGap, b.bigMiniRowGap);
    EXPECT_EQ(a.bigMiniColumnGap, b.bigMiniColumnGap);
    EXPECT_EQ(a.linePosition, b.linePosition);
    EXPECT_EQ(a.lineSize1, b.lineSize1);
    EXPECT_EQ(a.lineSize2, b.lineSize2);
    ExpectSameTable(a.holidays, b.holidays);
    ExpectSameTable(a.lunarDates, b.lunarDates);
    ExpectSameTable(a.solarTerms, b.solarTerms);
    ExpectSameTable(a.paperSizes, b.paperSizes);
}

}  // namespace

TEST(CalendarFontObject, CopyAndAssignmentCopyEveryElementWhole) {
    CalendarFontObject original;
    FillFonts(original, 1);
    CalendarFontObject copy(original);
    ExpectSame(original, copy);
    CalendarFontObject assigned;
    // The target is filled with other values first, so each field has to be overwritten: the month
    // title's size must go from 202 to 102. A field that operator= misses would keep its number
    // from the 200s.
    FillFonts(assigned, 2);
    assigned = original;
    ExpectSame(original, assigned);
    // The reference lets the object be assigned to itself without writing "assigned = assigned",
    // which compilers may warn about. The result is compared with original, as comparing the
    // object with itself would prove nothing.
    const CalendarFontObject& same = assigned;
    assigned = same;
    ExpectSame(original, assigned);
}

// Run under AddressSanitizer: each description must own records of its own,
// so destroying copies and originals frees every record exactly once.
TEST(CalendarWizardDataInfo, CopyAndAssignmentCopyEveryMemberAndOwnTheirTables) {
    CalendarWizardDataInfo original;
    Fill(original);

    CalendarWizardDataInfo copy(original);
    ExpectSame(original, copy);

    // Changing the copy leaves the original alone.
    copy.holidays[0]->holidayName = "changed";
    // Key 0 holds Day(1), hence the name "holiday 1". If the copy shared its record, this would
    // read "changed".
    EXPECT_EQ(original.holidays[0]->holidayName, PMString("holiday 1"));

    // Assignment over a filled description frees its old records first.
    CalendarWizardDataInfo assigned;
    // The two old records test different things. Key 0 also exists in original, so its old record
    // would leak if the pointer were just overwritten. Key 3 does not, so an assignment that
    // merged the tables would leave three paper sizes instead of two.
    assigned.holidays[0] = Holiday(5, 5, "old");
    assigned.paperSizes[3] = Paper("old");
    assigned = original;
    ExpectSame(original, assigned);

    const CalendarWizardDataInfo& same = assigned;
    // An assignment that frees its old records before reading the source would destroy the source
    // here, as both are the same object.
    assigned = same;  // self-assignment keeps the records
    ExpectSame(original, assigned);

    // Copying a description with empty tables must work as well; ExpectSameTable then compares
    // only the sizes, 0 and 0.
    CalendarWizardDataInfo defaults;
    CalendarWizardDataInfo defaultsCopy(defaults);
    ExpectSame(defaults, defaultsCopy);
}
