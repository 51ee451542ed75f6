// The line layout dialog: where the strip of a line calendar goes on the
// page and its two lengths. The position chosen is remembered in
// "calendar.pref" for the next line calendar.
#pragma once

#include "DovaroCalendarID.h"
#include "RunDialogUtils.h"

class CalendarLineLayoutSet {
public:
    CalendarLineLayoutSet() {
        firstSizeText.SetTranslatable(kFalse);
        secondSizeText.SetTranslatable(kFalse);
    }
    int32 position = 0;  // 0 bottom, 1 middle, 2 top, 3 left, 4 center, 5 right
    PMString firstSizeText{"10"};
    PMString secondSizeText{"10"};
};

class ICalendarLineLayoutUtil : public IRunDialogUtilsT<CalendarLineLayoutSet> {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARLINELAYOUTUTIL;
};

class ICalendarLineLayoutData : public IRunDialogDataT<CalendarLineLayoutSet> {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARLINELAYOUTDATA;
};

constexpr WidgetID kLineLayoutPositionWidgetID{0x1BF671};
constexpr WidgetID kLineLayoutFirstSizeWidgetID{0x1BF674};
constexpr WidgetID kLineLayoutSecondSizeWidgetID{0x1BF677};
constexpr int32 kLineLayoutPositionCount = 6;
