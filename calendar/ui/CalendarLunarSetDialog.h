// The lunar table viewer: a read-only dialog over "Lunar.csv" that lists the
// lunar dates of one Gregorian year at a time. Its record is never read; the
// dialog loads the lunar table when it opens and empties it when it closes.
#pragma once

#include "CalendarTableRecords.h"
#include "DovaroCalendarID.h"
#include "RunDialogUtils.h"

class ICalendarLunarSetUtils : public IRunDialogUtilsT<CalendarLunarSet> {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARLUNARSETUTILS;
};

class ICalendarLunarSetData : public IRunDialogDataT<CalendarLunarSet> {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARLUNARSETDATA;
};

constexpr WidgetID kCalendarLunarYearWidgetID{0x1BF62C};
constexpr WidgetID kCalendarLunarListWidgetID{0x1BF61A};
// The row texts of the list.
constexpr WidgetID kCalendarLunarRowSolarWidgetID{0x1BF61C};
constexpr WidgetID kCalendarLunarRowLunarWidgetID{0x1BF61D};
constexpr WidgetID kCalendarLunarRowDescriptionWidgetID{0x1BF61E};
// The texts that show the selected row.
constexpr WidgetID kCalendarSetYearWidgetID{0x1BF646};
constexpr WidgetID kCalendarSetMonthWidgetID{0x1BF648};
constexpr WidgetID kCalendarSetDayWidgetID{0x1BF64A};
constexpr WidgetID kCalendarSetLunarYearWidgetID{0x1BF64C};
constexpr WidgetID kCalendarSetLunarMonthWidgetID{0x1BF64E};
constexpr WidgetID kCalendarSetLunarDayWidgetID{0x1BF650};
constexpr WidgetID kCalendarSetDescriptionWidgetID{0x1BF655};

constexpr RsrcID kCalendarLunarRowRsrcID = 1628;

