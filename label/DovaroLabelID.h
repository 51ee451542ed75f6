// IDs of the label plug-in (range 0x1BFB00).
#pragma once

#include "HostTypes.h"

constexpr PluginID kDovaroLabelPluginID{0x1BFB00};

// Error of a data file that could not be opened or was not read to its end.
constexpr ErrorCode kDovaroLabelCSVReadError = 0x1BFB02;
