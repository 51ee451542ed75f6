// IDs of the label plug-in (range 0x1BFB00).
#pragma once

#include "HostTypes.h"

// The number 0x1BFB00 comes back below as an interface, an implementation and a widget ID. These
// kinds are separate ID spaces, so a number has to be unique only within its own kind. The string
// keys of the alerts begin with the same number in lower case, as in
// 0x1bfb00kDovaroFrameInvalidKey.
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

// User, group and numbering labels: their dialogs and the label panel's field that shows a label.
constexpr PMIID IID_IUSERLABELDIALOGRUNUTILS{0x1BFB06};
constexpr PMIID IID_IUSERLABELDIALOGDATA{0x1BFB07};
constexpr PMIID IID_IGROUPLABELDIALOGRUNUTILS{0x1BFB0C};
constexpr PMIID IID_IGROUPLABELDIALOGDATA{0x1BFB0D};
constexpr PMIID IID_INUMBERINGLABELDIALOGDATA{0x1BFB12};
constexpr PMIID IID_INUMBERINGLABELDIALOGRUNUTILS{0x1BFB13};
// Despite their general names, this controller and the observer after it are registered for the
// user-label dialog. The group and numbering dialogs have controllers of their own.
constexpr ImplementationID kDovaroLabelDialogControllerImpl{0x1BFB02};
constexpr ImplementationID kDovaroLabelDialogObserverImpl{0x1BFB03};
constexpr ImplementationID kUserLabelDialogRunUtilsImpl{0x1BFB04};
constexpr ImplementationID kUserLabelDialogDataImpl{0x1BFB05};
constexpr ImplementationID kGroupLabelDialogRunUtilsImpl{0x1BFB23};
constexpr ImplementationID kGroupLabelDialogDataImpl{0x1BFB24};
constexpr ImplementationID kDovaroGroupLabelDialogControllerImpl{0x1BFB25};
constexpr ImplementationID kNumberingLabelDialogControllerImpl{0x1BFB31};
constexpr ImplementationID kNumberingLabelDialogObserverImpl{0x1BFB32};
constexpr ImplementationID kNumberingLabelDialogDataImpl{0x1BFB33};
constexpr ImplementationID kNumberingLabelDialogRunUtilsImpl{0x1BFB34};
// Dialog resource IDs are plain numbers outside the plug-in's range. A run utility takes one
// together with kDovaroLabelPluginID to name its dialog, so the number must match the resource.
constexpr RsrcID kUserLabelDialogRsrcID = 5883;
constexpr RsrcID kGroupLabelDialogRsrcID = 5886;
constexpr RsrcID kNumberingLabelDialogRsrcID = 5915;
// The dialog controllers reach their fields through these widget IDs alone. A value changed here
// must change in the dialog resource too, or the controller no longer finds the field.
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
constexpr WidgetID kNumberingLabelColor1WidgetID{0x1BFBD0};
constexpr WidgetID kNumberingLabelSizeWidgetID{0x1BFBD2};
constexpr WidgetID kNumberingLabelColor2WidgetID{0x1BFBD4};
constexpr WidgetID kNumberingLabelStartNumberWidgetID{0x1BFBD6};
constexpr WidgetID kNumberingLabelSameNumberWidgetID{0x1BFBD7};
constexpr WidgetID kLabelPanelShownLabelWidgetID{0x1BFB4D};
