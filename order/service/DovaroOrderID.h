// IDs of the order plug-in (range 0xEC400).
#pragma once

#include "HostTypes.h"

constexpr PluginID kDovaroOrderPluginID{0xEC400};

// The order dialog ('VIEW' 5786): its interfaces, implementations, boss and widgets.
constexpr PMIID IID_IDOVAROORDERDIALOGRUNUTILS{0xEC408};
constexpr PMIID IID_IDOVAROORDERDIALOGDATA{0xEC409};
constexpr ImplementationID kDovaroOrderDialogRunUtilsImpl{0xEC409};
constexpr ImplementationID kDovaroOrderDialogDataImpl{0xEC40A};
constexpr ImplementationID kDovaroOrderDialogControllerImpl{0xEC40B};
constexpr ImplementationID kDovaroOrderDialogObserverImpl{0xEC40C};
constexpr ClassID kDovaroOrderDialogBoss{0xEC620};
constexpr RsrcID kDovaroOrderDialogRsrcID = 5786;
constexpr WidgetID kOrderMakerWidgetID{0xEC412};
constexpr WidgetID kOrderServerWidgetID{0xEC414};
constexpr WidgetID kOrderCategory1WidgetID{0xEC418};
constexpr WidgetID kOrderCategory2WidgetID{0xEC419};
constexpr WidgetID kOrderCategory3WidgetID{0xEC41A};
constexpr WidgetID kOrderProductNameWidgetID{0xEC41C};
constexpr WidgetID kOrderPersonNameWidgetID{0xEC41E};
constexpr WidgetID kOrderCountWidgetID{0xEC420};
constexpr WidgetID kOrderQuantityPresetWidgetID{0xEC421};
constexpr WidgetID kOrderUnitWidgetID{0xEC423};
constexpr WidgetID kOrderUnitHintWidgetID{0xEC424};
constexpr WidgetID kOrderPriceButtonWidgetID{0xEC425};
constexpr WidgetID kOrderPriceWidgetID{0xEC426};
constexpr WidgetID kOrderCostWidgetID{0xEC427};
