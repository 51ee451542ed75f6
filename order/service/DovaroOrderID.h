// IDs of the order plug-in (range 0xEC400).
#pragma once

#include "HostTypes.h"

constexpr PluginID kDovaroOrderPluginID{0xEC400};

// The login dialog ('VIEW' 5794) and its run utility; the order plug-in's
// test stand-ins take their IDs from 0xEC650 on.
constexpr PMIID IID_IDOVAROAUTHENTICATEDATA{0xEC414};
constexpr PMIID IID_IDOVAROAUTHENTICATEDIALOGRUNUTIL{0xEC415};
constexpr ImplementationID kDovaroAuthenticateDialogControllerImpl{0xEC43F};
constexpr ImplementationID kDovaroAuthenticateDataImpl{0xEC441};
constexpr ImplementationID kDovaroAuthenticateDialogRunUtilImpl{0xEC442};
constexpr ImplementationID kDovaroAuthenticateDialogObserverImpl{0xEC650};
constexpr ClassID kDovaroAuthenticateDialogBoss{0xEC651};
constexpr RsrcID kDovaroAuthenticateDialogRsrcID = 5794;
constexpr WidgetID kDovaroLoginLogoWidgetID{0xEC59C};
constexpr WidgetID kDovaroLoginUserIDWidgetID{0xEC59D};
constexpr WidgetID kDovaroLoginPasswordWidgetID{0xEC59F};
