// IDs of the base plug-in stand-in (range 0x1BF400).
#pragma once

#include "HostTypes.h"

constexpr PluginID kDovaroBasePluginID{0x1BF400};
constexpr ImplementationID kDovaroUtilsStandInImpl{0x1BF480};
constexpr ImplementationID kDovaroPageItemLabelUtilsStandInImpl{0x1BF481};
constexpr ImplementationID kDovaroLabelSuiteStandInImpl{0x1BF482};

// The document's data of the base plug-in and its command.
constexpr ImplementationID kDovaroDocDataSourceInfoImpl{0x1BF438};
constexpr ImplementationID kDovaroDocDataSourceInfoCmdDataImpl{0x1BF439};
constexpr ImplementationID kDovaroDocDataSourceInfoCmdImpl{0x1BF43A};
