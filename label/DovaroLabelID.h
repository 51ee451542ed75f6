// IDs of the label plug-in (range 0x1BFB00).
#pragma once

#include "HostTypes.h"

constexpr PluginID kDovaroLabelPluginID{0x1BFB00};
