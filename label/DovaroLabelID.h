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

// Catalogue labels on page items, the typed parameter prompt and the label
// panel's direct calls into the base plug-in.
constexpr PMIID IID_ILABELELEMENTSTANDARDNODEEH{0x1BFB01};
constexpr PMIID IID_IDOVAROLABELUTILS{0x1BFB08};
constexpr PMIID IID_IDOVAROLABELUTILDIALOGDATA{0x1BFB09};
constexpr PMIID IID_IMENUPANLABELDIALOGDATA{0x1BFB0E};
constexpr PMIID IID_IMENUPANLABELDIALOGRUNUTILS{0x1BFB0F};
constexpr ImplementationID kLabelElementTreeViewObserverImpl{0x1BFB09};
constexpr ImplementationID kLabelElementTreeViewNodeEHImpl{0x1BFB0A};
constexpr ImplementationID kDovaroLabelUtilsImpl{0x1BFB16};
constexpr ImplementationID kDovaroLabelUtilDialogDataImpl{0x1BFB17};
constexpr ImplementationID kDovaroLabelUtilDialogControllerImpl{0x1BFB18};
constexpr RsrcID kDovaroLabelUtilDialogRsrcID = 5884;
