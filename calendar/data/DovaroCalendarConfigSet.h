// The full configuration record of a font style set: the work path, the
// month title and week header heights, and the seven text elements of a
// calendar. The first three elements also carry the font size used in mini
// calendars.
#pragma once

#include "HostTypes.h"
#include "PMString.h"

// Font settings of one calendar text element. Indents are millimetres.
struct DovaroCalendarConfigElement {
    WideString fontName;
    WideString fontFace;
    UID colorUID = kInvalidUID;
    int32 fontSize = 12;
    int32 xScale = 100;  // per cent
    int32 yScale = 100;
    int32 miniFontSize = 5;  // used by the month title, week header and day date
    int32 leftIndent = 0;
    int32 topIndent = 0;
};

class DovaroCalendarConfigSet {
public:
    // The defaults, with every font name and face set to the family and style
    // of the session's default font (left empty when there is none).
    DovaroCalendarConfigSet();
    virtual ~DovaroCalendarConfigSet();

    WideString workPath;
    int32 monthTitleHeight = 20;
    int32 weekHeaderHeight = 10;
    DovaroCalendarConfigElement monthTitle;
    DovaroCalendarConfigElement weekHeader;
    DovaroCalendarConfigElement dayDate;
    DovaroCalendarConfigElement dayText;
    DovaroCalendarConfigElement dayLunar;
    DovaroCalendarConfigElement dayHoliday;
    DovaroCalendarConfigElement daySolarTerm;
};
