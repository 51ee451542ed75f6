// The order plug-in's plug-in object and its one exported function.
#include "DovaroOrderID.h"
#include "PlugIn.h"

static PlugIn gPlugIn(kDovaroOrderPluginID, "DovaroOrder", "order");

DOVARO_EXPORT IPlugIn* GetPlugIn() { return &gPlugIn; }
