// The record of one generated calendar day; the same record also carries the
// entries of the holiday, lunar-date and solar-term tables of a calendar
// description.
#pragma once

#include <map>

#include "HostTypes.h"
#include "PMString.h"

class CalendarObject {
public:
    CalendarObject() = default;
    CalendarObject(const CalendarObject&) = delete;
    CalendarObject& operator=(const CalendarObject&) = delete;
    virtual ~CalendarObject() = default;

    int32 year = 0;
    int32 month = 0;         // 1 to 12
    int32 day = 0;           // 1 to 31
    int32 weekday = 0;       // 1 = Sunday ... 7 = Saturday
    int32 colorKind = 0;     // 0 plain, 1 Sunday/holiday colour, 2 Saturday colour
    int32 weekdayIndex = 0;  // weekday - 1: 0 = Sunday ... 6 = Saturday
    PMString dayText;
    PMString holidayName;
    int32 lunarYear = 0;
    int32 lunarMonth = 0;
    int32 lunarDay = 0;
    int32 leapFlag = 0;  // 1 when the lunar month is a leap month
    PMString lunarText;
    PMString solarTermName;
    PMString secondSolarTermName;
};

// Days or table entries keyed 0, 1, 2 ... in insertion order. Whether the map
// owns its records depends on who holds it.
typedef std::map<int32, CalendarObject*> CalendarObjectMap;
