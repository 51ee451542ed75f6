// IDs of the label plug-in (range 0x1BFB00).
#pragma once

#include "HostTypes.h"

// Gives the plug-in's objects, interfaces, widgets and dialog resources the numbers by which the
// host and the resources find them. Each kind of ID is a number space of its own, so the same
// value can appear once as a plug-in, an interface, an implementation and a widget without a
// clash. Within one kind a number must stay unique, and the constants are grouped by feature, not
// sorted, so search the whole list before adding one. Changing a value here means changing the
// resources that use it as well.
constexpr PluginID kDovaroLabelPluginID{0x1BFB00};

// Error of a data file that could not be opened or was not read to its end.
constexpr ErrorCode kDovaroLabelCSVReadError = 0x1BFB02;

// Interface and implementation numbers are assigned independently and need not match:
// IID_IDOVAROLABELUTILS is 0x1BFB08, but the class that implements it is registered as 0x1BFB16.
constexpr PMIID IID_ILABELELEMENTDATAMODEL{0x1BFB00};

// CREATE_PMINTERFACE ties an implementation ID to its C++ class; this one belongs to
// DovaroLabelActionComponent.
constexpr ImplementationID kDovaroLabelActionComponentImpl{0x1BFB00};
constexpr ImplementationID kLabelElementDataModelImpl{0x1BFB08};

// The label panel's widget ID.
constexpr WidgetID kDovaroLabelPanelWidgetID{0x1BFB00};

constexpr ImplementationID kLabelElementTreeViewHierarchyAdapterImpl{0x1BFB06};
constexpr ImplementationID kLabelElementTreeViewWidgetMgrImpl{0x1BFB07};

// User, group and numbering labels: their dialogs.
constexpr PMIID IID_IUSERLABELDIALOGRUNUTILS{0x1BFB06};
// The order within a pair varies. User and group labels have the run utility first and the data
// next, while numbering labels have the data at 0x1BFB12 and the run utility at 0x1BFB13, so do
// not derive one from the other by adding 1.
constexpr PMIID IID_IUSERLABELDIALOGDATA{0x1BFB07};
constexpr PMIID IID_IGROUPLABELDIALOGRUNUTILS{0x1BFB0C};
constexpr PMIID IID_IGROUPLABELDIALOGDATA{0x1BFB0D};
constexpr PMIID IID_INUMBERINGLABELDIALOGDATA{0x1BFB12};
constexpr PMIID IID_INUMBERINGLABELDIALOGRUNUTILS{0x1BFB13};
constexpr ImplementationID kDovaroLabelDialogControllerImpl{0x1BFB02};
constexpr ImplementationID kDovaroLabelDialogObserverImpl{0x1BFB03};
constexpr ImplementationID kUserLabelDialogRunUtilsImpl{0x1BFB04};
constexpr ImplementationID kUserLabelDialogDataImpl{0x1BFB05};
constexpr ImplementationID kGroupLabelDialogRunUtilsImpl{0x1BFB23};
constexpr ImplementationID kGroupLabelDialogDataImpl{0x1BFB24};
// The group label dialog has a controller ID but no observer ID in this list, unlike the user and
// numbering label dialogs.
constexpr ImplementationID kDovaroGroupLabelDialogControllerImpl{0x1BFB25};
constexpr ImplementationID kNumberingLabelDialogControllerImpl{0x1BFB31};
constexpr ImplementationID kNumberingLabelDialogObserverImpl{0x1BFB32};
constexpr ImplementationID kNumberingLabelDialogDataImpl{0x1BFB33};
constexpr ImplementationID kNumberingLabelDialogRunUtilsImpl{0x1BFB34};
// Resource IDs are plain numbers outside the 0x1BFB00 scheme. They are passed together with the
// plug-in ID, as CreateDialog does with CreateRunDialog.
constexpr RsrcID kUserLabelDialogRsrcID = 5883;
constexpr RsrcID kGroupLabelDialogRsrcID = 5886;
constexpr RsrcID kNumberingLabelDialogRsrcID = 5915;
// The numbers skipped between these widgets, such as 0x1BFB58, have no constant here. That does
// not show they are free, so check the dialog resource before using one.
constexpr WidgetID kUserLabelTextWidgetID{0x1BFB57};
constexpr WidgetID kUserLabelPositionWidgetID{0x1BFB59};
constexpr WidgetID kUserLabelSizeWidgetID{0x1BFB5B};
constexpr WidgetID kUserLabelMultilineWidgetID{0x1BFB5C};
constexpr WidgetID kUserLabelCSVUsageWidgetID{0x1BFB5D};
constexpr WidgetID kUserLabelColor1WidgetID{0x1BFB5F};
constexpr WidgetID kUserLabelColor2WidgetID{0x1BFB61};
constexpr WidgetID kGroupLabelTextWidgetID{0x1BFB6B};
constexpr WidgetID kGroupLabelPositionWidgetID{0x1BFB6D};
constexpr WidgetID kNumberingLabelTextWidgetID{0x1BFBCC};
constexpr WidgetID kNumberingLabelPositionWidgetID{0x1BFBCE};
// The layout differs from the user label dialog, so offsets cannot be carried over: size is the
// text widget plus 4 there (0x1BFB57 to 0x1BFB5B) but plus 6 here (0x1BFBCC to 0x1BFBD2).
constexpr WidgetID kNumberingLabelColor1WidgetID{0x1BFBD0};
constexpr WidgetID kNumberingLabelSizeWidgetID{0x1BFBD2};
constexpr WidgetID kNumberingLabelColor2WidgetID{0x1BFBD4};
constexpr WidgetID kNumberingLabelStartNumberWidgetID{0x1BFBD6};
constexpr WidgetID kNumberingLabelSameNumberWidgetID{0x1BFBD7};
// Menu boards (labels, store and menu upload) and the template upload.
constexpr PMIID IID_IMENUPANLABELDIALOGDATA{0x1BFB0E};
constexpr PMIID IID_IMENUPANLABELDIALOGRUNUTILS{0x1BFB0F};
constexpr PMIID IID_IDOVAROMAKEMENUPANDIALOGRUNUTILS{0x1BFB10};
constexpr PMIID IID_IDOVAROMAKEMENUPANDIALOGDATA{0x1BFB11};
constexpr PMIID IID_ILABELTEMPLATEUPLOADDIALOGRUNUTILS{0x1BFB04};
constexpr PMIID IID_ILABELTEMPLATEUPLOADDIALOGDATA{0x1BFB05};
constexpr PMIID IID_ILOGINDIALOGDATA{0x1BFB03};
// This interface ID lies outside 0x1BFB00 to 0x1BFBFF, so a search limited to that block does not
// find it.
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
// The label panel: its objects, widgets, views and classes.
constexpr ImplementationID kDovaroLabelPanelObserverImpl{0x1BFB01};
constexpr ImplementationID kRecordTreeViewWidgetMgrImpl{0x1BFB0B};
constexpr ImplementationID kRecordTreeViewAdpaterImpl{0x1BFB0C};
constexpr ImplementationID kDovaroLabelPanelViewImpl{0x1BFB0D};
constexpr ImplementationID kPictureWidgetEventImpl{0x1BFB15};
constexpr RsrcID kDovaroLabelPanelRsrcID = 5870;
constexpr RsrcID kRecordRowRsrcID = 5876;
constexpr WidgetID kLabelPanelTreeWidgetID{0x1BFB01};
constexpr WidgetID kLabelPanelGroupButtonWidgetID{0x1BFB0A};
constexpr WidgetID kLabelPanelRemoveButtonWidgetID{0x1BFB0B};
// This button, 0x1BFB0E and 0x1BFB11 share the runCommandButton handler, which receives the widget
// ID to tell them apart. The value also occurs as an action ID, but the two are different types
// and unrelated.
constexpr WidgetID kLabelPanelCommandAButtonWidgetID{0x1BFB0C};
constexpr WidgetID kLabelPanelPictureToggleWidgetID{0x1BFB0D};
constexpr WidgetID kLabelPanelCommandButtonWidgetID{0x1BFB0E};
constexpr WidgetID kLabelPanelLayerButtonWidgetID{0x1BFB0F};
constexpr WidgetID kLabelPanelUploadButtonWidgetID{0x1BFB10};
constexpr WidgetID kLabelPanelCommandBButtonWidgetID{0x1BFB11};
constexpr WidgetID kLabelPanelFittingButtonWidgetID{0x1BFB12};
constexpr WidgetID kLabelPanelLabelNameWidgetID{0x1BFB4D};
constexpr WidgetID kLabelPanelNoSourceGroupWidgetID{0x1BFB4B};
constexpr WidgetID kLabelPanelPrefixTextWidgetID{0x1BFB4F};
constexpr WidgetID kLabelPanelUserLabelButtonWidgetID{0x1BFB50};
constexpr WidgetID kLabelPanelSourceTextWidgetID{0x1BFB56};
constexpr WidgetID kLabelPanelSourceGroupWidgetID{0x1BFBB4};
constexpr WidgetID kLabelPanelPreviewCheckBoxWidgetID{0x1BFBB6};
// First, previous, next and last take consecutive numbers, 0x1BFBB7 to 0x1BFBBA.
constexpr WidgetID kLabelPanelFirstButtonWidgetID{0x1BFBB7};
constexpr WidgetID kLabelPanelPreviousButtonWidgetID{0x1BFBB8};
constexpr WidgetID kLabelPanelNextButtonWidgetID{0x1BFBB9};
constexpr WidgetID kLabelPanelLastButtonWidgetID{0x1BFBBA};
constexpr WidgetID kLabelPanelRecordNumberWidgetID{0x1BFBBF};
constexpr WidgetID kLabelPanelRecordPositionWidgetID{0x1BFBC0};
constexpr WidgetID kLabelPanelRecordListWidgetID{0x1BFBC1};
constexpr WidgetID kRecordRowNameWidgetID{0x1BFBC3};
constexpr WidgetID kRecordRowValueWidgetID{0x1BFBC4};
constexpr WidgetID kLabelPanelNumberingButtonWidgetID{0x1BFBC8};
constexpr WidgetID kRecordRowWidgetID{0x1BFBE3};
// Data merge: the merge dialog's run utility, data, controller and observer.
constexpr PMIID IID_IDOVARODATAMERGEDIALOGRUNUTILS{0x1BFB0A};
constexpr PMIID IID_IDOVARODATAMERGEDIALOGDATA{0x1BFB0B};
constexpr ImplementationID kDovaroDataMergeDialogRunUtilsImpl{0x1BFB19};
constexpr ImplementationID kDovaroDataMergeDialogDataImpl{0x1BFB1A};
constexpr ImplementationID kDovaroDataMergeUtilDialogControllerImpl{0x1BFB1B};
constexpr ImplementationID kDovaroDataMergeUtilDialogObserverImpl{0x1BFB1C};

// Catalogue labels on page items, the typed parameter prompt and the label
// panel's direct calls into the base plug-in.
constexpr PMIID IID_ILABELELEMENTSTANDARDNODEEH{0x1BFB01};
// This is the kDefaultIID of IDovaroLabelUtils, as the next one is of IDovaroLabelUtilDialogData.
constexpr PMIID IID_IDOVAROLABELUTILS{0x1BFB08};
constexpr PMIID IID_IDOVAROLABELUTILDIALOGDATA{0x1BFB09};
constexpr ImplementationID kLabelElementTreeViewObserverImpl{0x1BFB09};
constexpr ImplementationID kLabelElementTreeViewNodeEHImpl{0x1BFB0A};
constexpr ImplementationID kDovaroLabelUtilsImpl{0x1BFB16};
constexpr ImplementationID kDovaroLabelUtilDialogDataImpl{0x1BFB17};
// The prompt's controller queries the dialog data from its own object, so both implementations
// have to be on the same dialog.
constexpr ImplementationID kDovaroLabelUtilDialogControllerImpl{0x1BFB18};
constexpr RsrcID kDovaroLabelUtilDialogRsrcID = 5884;
