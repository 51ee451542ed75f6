// IDs of the order plug-in (range 0xEC400).
#pragma once

#include "HostTypes.h"

constexpr PluginID kDovaroOrderPluginID{0xEC400};

// The document metadata tree of the order panel.
constexpr PMIID IID_IMETADATATREEMODEL{0xEC400};
// The host's standard row handling, bound on each row beside the row's own
// handler, which hands every event on to it.
constexpr PMIID IID_IMETADATATREESTANDARDNODEEH{0xEC401};
constexpr ImplementationID kMetaDataTreeViewWidgetMgrImpl{0xEC403};
constexpr ImplementationID kMetaDataTreeViewHierarchyAdapterImpl{0xEC404};
constexpr ImplementationID kMetaDataTreeViewObserverImpl{0xEC405};
constexpr ImplementationID kMetaDataTreeViewNodeEHImpl{0xEC406};
constexpr ImplementationID kMetaDataTreeModelImpl{0xEC407};
constexpr WidgetID kDovaroOrderPanelWidgetID{0xEC400};
constexpr WidgetID kDocumentInfoTextWidgetID{0xEC405};
constexpr WidgetID kMetaDataTreeViewWidgetID{0xEC406};
constexpr WidgetID kMetaDataTreeRowWidgetID{0xEC407};
constexpr WidgetID kMetaDataTreeNameWidgetID{0xEC408};
constexpr WidgetID kMetaDataTreeValueWidgetID{0xEC409};
constexpr RsrcID kMetaDataTreeRowRsrcID = 5785;
// The tree widget's and the row's classes ("kMetaDataTreeViewWidgetBoss",
// "kMetaDataTreeNodeWidgetBoss" in the resources).
constexpr ClassID kMetaDataTreeViewWidgetBoss{0xEC640};
constexpr ClassID kMetaDataTreeNodeWidgetBoss{0xEC641};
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
