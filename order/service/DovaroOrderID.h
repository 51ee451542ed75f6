// IDs of the order plug-in (range 0xEC400).
#pragma once

#include "HostTypes.h"

constexpr PluginID kDovaroOrderPluginID{0xEC400};
