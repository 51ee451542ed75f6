// The calendar plug-in's plug-in object and its one exported function.
#include "DovaroCalendarID.h"
#include "PlugIn.h"

static PlugIn gPlugIn(kDovaroCalendarPluginID, kDovaroCalendarPluginName, "calendar");

DOVARO_EXPORT IPlugIn* GetPlugIn() { return &gPlugIn; }
