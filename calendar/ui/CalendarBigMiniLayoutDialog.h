// The big/mini layout dialog: how many month calendars go across and down
// the selected frame, and the gaps between them in millimetres. The panel
// runs it after the wizard and converts the four texts into the calendar
// description.
#pragma once

#include "DovaroCalendarID.h"
#include "RunDialogUtils.h"

class CalendarBigMiniLayoutSet {
public:
    CalendarBigMiniLayoutSet() {
        for (PMString* text : {&rowsText, &columnsText, &rowGapText, &columnGapText})
            text->SetTranslatable(kFalse);
    }
    PMString rowsText{"3"};
    PMString columnsText{"4"};
    PMString rowGapText{"5"};     // between the neighbours of a row
    PMString columnGapText{"5"};  // between the rows
};

class ICalendarBigMiniLayoutUtil : public IRunDialogUtilsT<CalendarBigMiniLayoutSet> {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARBIGMINILAYOUTUTIL;
};

class ICalendarBigMiniLayoutData : public IRunDialogDataT<CalendarBigMiniLayoutSet> {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARBIGMINILAYOUTDATA;
};

constexpr WidgetID kBigMiniColumnsWidgetID{0x1BF663};
constexpr WidgetID kBigMiniRowsWidgetID{0x1BF666};
constexpr WidgetID kBigMiniRowGapWidgetID{0x1BF66A};
constexpr WidgetID kBigMiniColumnGapWidgetID{0x1BF66D};

// The first field the layout cannot be made from, or kDefaultWidgetId:
// columns and rows must be whole numbers of at least 1 and the gaps numbers
// of at least 0, since the frame is divided by the counts.
WidgetID InvalidBigMiniLayoutField(const CalendarBigMiniLayoutSet& set);
