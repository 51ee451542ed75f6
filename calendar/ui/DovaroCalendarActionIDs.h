// The calendar plug-in's menu actions and the component that serves them.
#pragma once

#include "DovaroCalendarID.h"

constexpr ImplementationID kDovaroCalendarActionComponentImpl{0x1BF500};
constexpr ClassID kDovaroCalendarActionComponentBoss{0x1BF781};
constexpr ClassID kDovaroCalendarPanelBoss{0x1BF780};

// The value 0x1BF500 is also used by the component's implementation ID above, which is another
// kind of ID. A new action needs an entry in IsCalendarAction and a branch in DoAction as well.
constexpr ActionID kDovaroCalendarAboutActionID{0x1BF500};
constexpr ActionID kDovaroCalendarAbout2ActionID{0x1BF503};
constexpr ActionID kDovaroCalendarFontStyleActionID{0x1BF505};
constexpr ActionID kDovaroCalendarHolidayActionID{0x1BF507};
constexpr ActionID kDovaroCalendarLunarActionID{0x1BF508};
constexpr ActionID kDovaroCalendarSolarTermActionID{0x1BF509};
