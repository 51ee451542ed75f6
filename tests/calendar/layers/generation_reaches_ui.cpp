// Compiled with the include folders of calendar_generation: a generation file
// that reaches up to the panel must not find its header.
#include "CalendarVeliModel.h"
#include "DovaroCalendarPanelObserver.h"
