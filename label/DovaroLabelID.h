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

// Menu boards (labels, store and menu upload) and the template upload.
constexpr PMIID IID_IMENUPANLABELDIALOGDATA{0x1BFB0E};
constexpr PMIID IID_IMENUPANLABELDIALOGRUNUTILS{0x1BFB0F};
constexpr PMIID IID_IDOVAROMAKEMENUPANDIALOGRUNUTILS{0x1BFB10};
constexpr PMIID IID_IDOVAROMAKEMENUPANDIALOGDATA{0x1BFB11};
constexpr PMIID IID_ILABELTEMPLATEUPLOADDIALOGRUNUTILS{0x1BFB04};
constexpr PMIID IID_ILABELTEMPLATEUPLOADDIALOGDATA{0x1BFB05};
constexpr PMIID IID_ILOGINDIALOGDATA{0x1BFB03};
constexpr PMIID IID_ILOGINDIALOGRUNUTILS{0x1BFC00};

constexpr ImplementationID kMenuPanLabelDialogDataImpl{0x1BFB28};
constexpr ImplementationID kMenuPanLabelDialogRunUtilsImpl{0x1BFB29};
constexpr ImplementationID kDovaroMenuPanLabelDialogControllerImpl{0x1BFB2A};
constexpr ImplementationID kDovaroMenuPanLabelDialogObserverImpl{0x1BFB2B};
constexpr ImplementationID kDovaroMakeMenuPanDialogRunUtilsImpl{0x1BFB2D};
constexpr ImplementationID kDovaroMakeMenuPanDialogDataImpl{0x1BFB2E};
constexpr ImplementationID kDovaroMakeMenuPanDialogControllerImpl{0x1BFB2F};
constexpr ImplementationID kDovaroMakeMenuPanDialogObserverImpl{0x1BFB30};
constexpr ImplementationID kLabelTemplateUploadDialogRunUtilsImpl{0x1BFB11};
constexpr ImplementationID kLabelTemplateUploadDialogDataImpl{0x1BFB12};
constexpr ImplementationID kDovaroLabelTemplateUploadDialogControllerImpl{0x1BFB13};
constexpr ImplementationID kDovaroLabelTemplateUploadDialogObserverImpl{0x1BFB14};
constexpr ImplementationID kLoginDialogRunUtilsImpl{0x1BFB0F};
constexpr ImplementationID kLoginDialogDataImpl{0x1BFB10};

constexpr RsrcID kLoginDialogRsrcID = 5881;
constexpr RsrcID kLabelTemplateUploadDialogRsrcID = 5882;
constexpr RsrcID kMenuPanLabelDialogRsrcID = 5907;
constexpr RsrcID kDovaroMakeMenuPanDialogRsrcID = 5908;
