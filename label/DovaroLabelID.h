// IDs of the label plug-in (range 0x1BFB00).
#pragma once

#include "HostTypes.h"

constexpr PluginID kDovaroLabelPluginID{0x1BFB00};

// Error of a data file that could not be opened or was not read to its end.
constexpr ErrorCode kDovaroLabelCSVReadError = 0x1BFB02;

constexpr PMIID IID_ILABELELEMENTDATAMODEL{0x1BFB00};

constexpr ImplementationID kDovaroLabelActionComponentImpl{0x1BFB00};
constexpr ImplementationID kLabelElementDataModelImpl{0x1BFB08};

// The label panel's widget ID.
constexpr WidgetID kDovaroLabelPanelWidgetID{0x1BFB00};

constexpr ImplementationID kLabelElementTreeViewHierarchyAdapterImpl{0x1BFB06};
constexpr ImplementationID kLabelElementTreeViewWidgetMgrImpl{0x1BFB07};
