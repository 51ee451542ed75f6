// IDs of the base plug-in stand-in (range 0x1BF400).
#pragma once

#include "HostTypes.h"

constexpr PluginID kDovaroBasePluginID{0x1BF400};
constexpr ImplementationID kDovaroUtilsStandInImpl{0x1BF480};
constexpr ImplementationID kDovaroPageItemLabelUtilsStandInImpl{0x1BF481};
constexpr ImplementationID kDovaroLabelSuiteStandInImpl{0x1BF482};
constexpr ImplementationID kDovaroDataMergeReportStandInImpl{0x1BF490};

// The document's data of the base plug-in and its command.
constexpr ImplementationID kDovaroDocDataSourceInfoImpl{0x1BF438};
constexpr ImplementationID kDovaroDocDataSourceInfoCmdDataImpl{0x1BF439};
constexpr ImplementationID kDovaroDocDataSourceInfoCmdImpl{0x1BF43A};
constexpr ImplementationID kDovaroOrderSettingsUtilsStandInImpl{0x1BF48F};

// The metadata lists of a product document.
constexpr ImplementationID kDovaroCIP4MetaDataImpl{0x1BF458};
constexpr ImplementationID kDovaroOrderMetaDataImpl{0x1BF459};
constexpr ImplementationID kDovaroPostPressMetaDataImpl{0x1BF45A};
constexpr ImplementationID kDovaroShortURLMetaDataImpl{0x1BF45B};
constexpr ImplementationID kDovaroSpotColorMetaDataImpl{0x1BF45C};
