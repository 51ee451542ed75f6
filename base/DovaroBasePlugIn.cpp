// The base plug-in stand-in's plug-in object.
#include "DovaroBaseID.h"
#include "PlugIn.h"

static PlugIn gPlugIn(kDovaroBasePluginID, "DovaroBase", "base");

DOVARO_EXPORT IPlugIn* GetPlugIn() { return &gPlugIn; }
