// Calendar table records, the day record and the calendar description:
// defaults, copies, and ownership of the description's tables.
#include <gtest/gtest.h>

#include "CalendarObject.h"
#include "CalendarTableRecords.h"
#include "CalendarWizardDataInfo.h"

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

TEST(CalendarTableRecords, CopyAndAssignmentCopyEveryMember) {
    CalendarLunarSet lunar;
    lunar.SetName("n");
    lunar.SetSolarYear(2024);
    lunar.SetSolarMonth(2);
    lunar.SetSolarDay(10);
    lunar.SetLunarYear(2024);
    lunar.SetLunarMonth(1);
    lunar.SetLunarDay(1);
    lunar.SetLeapMonth(1);
    lunar.SetDescription("Seollal");
    CalendarLunarSet lunarCopy(lunar);
    CalendarLunarSet lunarAssigned;
    lunarAssigned = lunar;
    for (const CalendarLunarSet* r : {&lunarCopy, &lunarAssigned}) {
        EXPECT_EQ(r->GetName(), PMString("n"));
        EXPECT_EQ(r->GetSolarYear(), 2024);
        EXPECT_EQ(r->GetSolarMonth(), 2);
        EXPECT_EQ(r->GetSolarDay(), 10);
        EXPECT_EQ(r->GetLunarYear(), 2024);
        EXPECT_EQ(r->GetLunarMonth(), 1);
        EXPECT_EQ(r->GetLunarDay(), 1);
        EXPECT_EQ(r->GetLeapMonth(), 1);
        EXPECT_EQ(r->GetDescription(), PMString("Seollal"));
    }

    CalendarHolidaySet holiday;
    holiday.SetDescription("Christmas");
    holiday.SetYear(0);
    holiday.SetMonth(12);
    holiday.SetDay(25);
    holiday.SetColor(1);
    CalendarHolidaySet holidayAssigned;
    holidayAssigned = CalendarHolidaySet(holiday);
    EXPECT_EQ(holidayAssigned.GetDescription(), PMString("Christmas"));
    EXPECT_EQ(holidayAssigned.GetYear(), 0);
    EXPECT_EQ(holidayAssigned.GetMonth(), 12);
    EXPECT_EQ(holidayAssigned.GetDay(), 25);
    EXPECT_EQ(holidayAssigned.GetColor(), 1);

    CalendarSolarTermSet term;
    term.SetFirstName("a");
    term.SetSecondName("b");
    term.SetTerm("c");
    term.SetYear(2020);
    term.SetMonth(3);
    term.SetDay(20);
    CalendarSolarTermSet termAssigned;
    termAssigned = term;
    EXPECT_EQ(termAssigned.GetFirstName(), PMString("a"));
    EXPECT_EQ(termAssigned.GetSecondName(), PMString("b"));
    EXPECT_EQ(termAssigned.GetTerm(), PMString("c"));
    EXPECT_EQ(termAssigned.GetYear(), 2020);
    EXPECT_EQ(termAssigned.GetMonth(), 3);
    EXPECT_EQ(termAssigned.GetDay(), 20);

    CalendarCustomPaperSize paper;
    paper.SetName("A4");
    paper.SetWidth("210");
    paper.SetHeight("297");
    paper.SetFlag(7);
    CalendarCustomPaperSize paperCopy(paper);
    CalendarCustomPaperSize paperAssigned;
    paperAssigned = paper;
    for (const CalendarCustomPaperSize* r : {&paperCopy, &paperAssigned}) {
        EXPECT_EQ(r->GetName(), PMString("A4"));
        EXPECT_EQ(r->GetWidth(), PMString("210"));
        EXPECT_EQ(r->GetHeight(), PMString("297"));
        EXPECT_EQ(r->GetFlag(), 7);
    }
}

TEST(CalendarTableRecords, ClearOwnedTableDeletesAndEmpties) {
    CalendarHolidayTable table;
    table[0] = new CalendarHolidaySet;
    table[1] = new CalendarHolidaySet;
    ClearOwnedTable(table);
    EXPECT_TRUE(table.empty());
    ClearOwnedTable(table);  // clearing an empty table is harmless
}

TEST(CalendarObject, NewRecordHasZeroNumbersAndEmptyTexts) {
    CalendarObject r;
    for (int32 v : {r.year, r.month, r.day, r.weekday, r.colorKind, r.weekdayIndex, r.lunarYear, r.lunarMonth,
                    r.lunarDay, r.leapFlag})
        EXPECT_EQ(v, 0);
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
    EXPECT_EQ(info.weekRows, 5);
    EXPECT_EQ(info.hideMonthTitle, 1);
    EXPECT_EQ(info.hideWeekHeader, 1);
    EXPECT_EQ(info.monthTitleIndex, 1);
    EXPECT_EQ(info.weekHeaderTypeIndex, 1);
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
    EXPECT_EQ(font.dayLunar.leftIndent, 0);
    EXPECT_EQ(font.dayLunar.colorUID, kInvalidUID);
    EXPECT_TRUE(font.dayLunar.fontName.empty());

    CalendarAnnotationLayoutInfo layout;
    EXPECT_EQ(layout.searchNumberText, PMString("2"));
    EXPECT_TRUE(layout.kindName.IsEmpty());
    EXPECT_EQ(layout.frameKind, 0);
    EXPECT_EQ(layout.sizeThresholdIndex, 0);
}

namespace {

CalendarObject* Holiday(int32 month, int32 day, const char* name) {
    CalendarObject* r = new CalendarObject;
    r->month = month;
    r->day = day;
    r->colorKind = 1;
    r->holidayName = name;
    return r;
}

CalendarCustomPaperSize* Paper(const char* name) {
    CalendarCustomPaperSize* p = new CalendarCustomPaperSize;
    p->SetName(name);
    return p;
}

// A description with records in all four tables and a few changed scalars.
void Fill(CalendarWizardDataInfo& info) {
    info.kind = 2;
    info.endMonth = 12;
    info.startYearOptions.push_back("2015");
    info.miniFont.dayDate.fontName = WideString("Serif");
    info.holidays[0] = Holiday(12, 25, "Christmas");
    info.holidays[1] = Holiday(1, 1, "New Year");
    CalendarObject* lunar = new CalendarObject;
    lunar->lunarText = "1.1";
    info.lunarDates[0] = lunar;
    CalendarObject* term = new CalendarObject;
    term->solarTermName = "Ipchun";
    info.solarTerms[0] = term;
    info.paperSizes[0] = Paper("A4");
}

}  // namespace

// Run under AddressSanitizer: each description must own records of its own,
// so destroying copies and originals frees every record exactly once.
TEST(CalendarWizardDataInfo, CopyAndAssignmentDeepCopyTheTables) {
    CalendarWizardDataInfo original;
    Fill(original);

    CalendarWizardDataInfo copy(original);
    EXPECT_EQ(copy.kind, 2);
    EXPECT_EQ(copy.endMonth, 12);
    ASSERT_EQ(copy.startYearOptions.size(), 1u);
    EXPECT_EQ(copy.miniFont.dayDate.fontName, WideString("Serif"));
    ASSERT_EQ(copy.holidays.size(), 2u);
    EXPECT_NE(copy.holidays[0], original.holidays[0]);
    EXPECT_EQ(copy.holidays[0]->holidayName, PMString("Christmas"));
    EXPECT_EQ(copy.holidays[0]->month, 12);
    EXPECT_EQ(copy.holidays[0]->colorKind, 1);
    EXPECT_EQ(copy.holidays[1]->holidayName, PMString("New Year"));
    ASSERT_EQ(copy.lunarDates.size(), 1u);
    EXPECT_NE(copy.lunarDates[0], original.lunarDates[0]);
    EXPECT_EQ(copy.lunarDates[0]->lunarText, PMString("1.1"));
    EXPECT_EQ(copy.solarTerms[0]->solarTermName, PMString("Ipchun"));
    ASSERT_EQ(copy.paperSizes.size(), 1u);
    EXPECT_NE(copy.paperSizes[0], original.paperSizes[0]);
    EXPECT_EQ(copy.paperSizes[0]->GetName(), PMString("A4"));

    // Changing the copy leaves the original alone.
    copy.holidays[0]->holidayName = "changed";
    EXPECT_EQ(original.holidays[0]->holidayName, PMString("Christmas"));

    // Assignment over a filled description frees its old records first.
    CalendarWizardDataInfo assigned;
    assigned.holidays[0] = Holiday(5, 5, "old");
    assigned.paperSizes[3] = Paper("old");
    assigned = original;
    ASSERT_EQ(assigned.holidays.size(), 2u);
    EXPECT_EQ(assigned.holidays[0]->holidayName, PMString("Christmas"));
    EXPECT_EQ(assigned.paperSizes.size(), 1u);
    EXPECT_EQ(assigned.paperSizes.count(3), 0u);

    const CalendarWizardDataInfo& same = assigned;
    assigned = same;  // self-assignment keeps the records
    EXPECT_EQ(assigned.holidays[1]->holidayName, PMString("New Year"));

    CalendarWizardDataInfo defaults;
    CalendarWizardDataInfo defaultsCopy(defaults);
    EXPECT_TRUE(defaultsCopy.holidays.empty());
}
