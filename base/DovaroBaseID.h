// IDs of the base plug-in stand-in (range 0x1BF400).
#pragma once

#include "HostTypes.h"

constexpr PluginID kDovaroBasePluginID{0x1BF400};
constexpr ImplementationID kDovaroUtilsStandInImpl{0x1BF480};
constexpr ImplementationID kDovaroPageItemLabelUtilsStandInImpl{0x1BF481};
constexpr ImplementationID kDovaroLabelSuiteStandInImpl{0x1BF482};
constexpr ImplementationID kDovaroOrderSettingsUtilsStandInImpl{0x1BF48F};
