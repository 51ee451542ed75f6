/*
 * Construction, copying and assignment of the four kinds of table row. The records hold their
 * texts and numbers by value and own no other records, so a copy is independent of its source and
 * the destructors have nothing to free by hand. Each class lists its fields in both the copy
 * constructor and operator=; a new field has to go into both, or copies drop it without any error.
 */
#include "CalendarTableRecords.h"

// Until it is filled, a record reads as 1 January 1974 with colour 0, not a holiday. The setters
// check no range, so whoever fills a row has to check its date.
CalendarHolidaySet::CalendarHolidaySet() : fDescription(""), fYear(1974), fMonth(1), fDay(1), fColor(0) {}

CalendarHolidaySet::CalendarHolidaySet(const CalendarHolidaySet& other)
    : fDescription(other.fDescription),
      fYear(other.fYear),
      fMonth(other.fMonth),
      fDay(other.fDay),
      fColor(other.fColor) {}

CalendarHolidaySet& CalendarHolidaySet::operator=(const CalendarHolidaySet& other) {
    if (this != &other) {
        fDescription = other.fDescription;
        fYear = other.fYear;
        fMonth = other.fMonth;
        fDay = other.fDay;
        fColor = other.fColor;
    }
    return *this;
}

CalendarHolidaySet::~CalendarHolidaySet() {}

// Both dates start with the same numbers and neither is worked out from the other, so a row has to
// set solar and lunar date alike. Leap month 0 stands for an ordinary month.
CalendarLunarSet::CalendarLunarSet()
    : fName(),
      fSolarYear(1974),
      fSolarMonth(1),
      fSolarDay(1),
      fLunarYear(1974),
      fLunarMonth(1),
      fLunarDay(1),
      fLeapMonth(0),
      fDescription() {}

CalendarLunarSet::CalendarLunarSet(const CalendarLunarSet& other)
    : fName(other.fName),
      fSolarYear(other.fSolarYear),
      fSolarMonth(other.fSolarMonth),
      fSolarDay(other.fSolarDay),
      fLunarYear(other.fLunarYear),
      fLunarMonth(other.fLunarMonth),
      fLunarDay(other.fLunarDay),
      fLeapMonth(other.fLeapMonth),
      fDescription(other.fDescription) {}

CalendarLunarSet& CalendarLunarSet::operator=(const CalendarLunarSet& other) {
    if (this != &other) {
        fName = other.fName;
        fSolarYear = other.fSolarYear;
        fSolarMonth = other.fSolarMonth;
        fSolarDay = other.fSolarDay;
        fLunarYear = other.fLunarYear;
        fLunarMonth = other.fLunarMonth;
        fLunarDay = other.fLunarDay;
        fLeapMonth = other.fLeapMonth;
        fDescription = other.fDescription;
    }
    return *this;
}

CalendarLunarSet::~CalendarLunarSet() {}

// The default is a valid date, so an unfilled term cannot be told by its date from one on 1
// January 1974.
CalendarSolarTermSet::CalendarSolarTermSet()
    : fFirstName(""), fSecondName(""), fTerm(""), fYear(1974), fMonth(1), fDay(1) {}

CalendarSolarTermSet::CalendarSolarTermSet(const CalendarSolarTermSet& other)
    : fFirstName(other.fFirstName),
      fSecondName(other.fSecondName),
      fTerm(other.fTerm),
      fYear(other.fYear),
      fMonth(other.fMonth),
      fDay(other.fDay) {}

CalendarSolarTermSet& CalendarSolarTermSet::operator=(const CalendarSolarTermSet& other) {
    if (this != &other) {
        fFirstName = other.fFirstName;
        fSecondName = other.fSecondName;
        fTerm = other.fTerm;
        fYear = other.fYear;
        fMonth = other.fMonth;
        fDay = other.fDay;
    }
    return *this;
}

CalendarSolarTermSet::~CalendarSolarTermSet() {}

// Width and height start as empty texts, not as "0", so code that turns them into numbers has to
// cope with an empty one.
CalendarCustomPaperSize::CalendarCustomPaperSize() : fName(""), fWidth(""), fHeight(""), fFlag(1) {}

CalendarCustomPaperSize::CalendarCustomPaperSize(const CalendarCustomPaperSize& other)
    : fName(other.fName), fWidth(other.fWidth), fHeight(other.fHeight), fFlag(other.fFlag) {}

CalendarCustomPaperSize& CalendarCustomPaperSize::operator=(const CalendarCustomPaperSize& other) {
    if (this != &other) {
        fName = other.fName;
        fWidth = other.fWidth;
        fHeight = other.fHeight;
        fFlag = other.fFlag;
    }
    return *this;
}

CalendarCustomPaperSize::~CalendarCustomPaperSize() {}
