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

// Data merge: the merge dialog's run utility, data, controller and observer.
constexpr PMIID IID_IDOVARODATAMERGEDIALOGRUNUTILS{0x1BFB0A};
constexpr PMIID IID_IDOVARODATAMERGEDIALOGDATA{0x1BFB0B};
constexpr ImplementationID kDovaroDataMergeDialogRunUtilsImpl{0x1BFB19};
constexpr ImplementationID kDovaroDataMergeDialogDataImpl{0x1BFB1A};
constexpr ImplementationID kDovaroDataMergeUtilDialogControllerImpl{0x1BFB1B};
constexpr ImplementationID kDovaroDataMergeUtilDialogObserverImpl{0x1BFB1C};
