// The label plug-in's plug-in object and its one exported function.
#include "DovaroLabelID.h"
#include "PlugIn.h"

static PlugIn gPlugIn(kDovaroLabelPluginID, "DovaroLabel", "label");

DOVARO_EXPORT IPlugIn* GetPlugIn() { return &gPlugIn; }
