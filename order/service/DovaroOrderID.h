// IDs of the order plug-in (range 0xEC400).
#pragma once

#include "HostTypes.h"

constexpr PluginID kDovaroOrderPluginID{0xEC400};

// --- the order panel, the PDF registration, document events, option page ---
// Interfaces
constexpr PMIID IID_IDOVAROSHORTURLDATA{0xEC40A};
constexpr PMIID IID_IDOVAROSHORTURLDIALOGRUNUTIL{0xEC40B};
constexpr PMIID IID_IDOVAROORDEROPTIONOBSERVER{0xEC410};
constexpr PMIID IID_IDOVAROORDERDOCOBSERVER{0xEC419};
// Implementations
constexpr ImplementationID kDovaroOrderPanelObserverImpl{0xEC401};
constexpr ImplementationID kDovaroOrderPanelViewImpl{0xEC402};
constexpr ImplementationID kBleedPictureWidgetEventImpl{0xEC415};
constexpr ImplementationID kDovaroShortURLDialogRunUtilImpl{0xEC41D};
constexpr ImplementationID kDovaroShortURLDataImpl{0xEC41E};
constexpr ImplementationID kDovaroShortURLDialogControllerImpl{0xEC41F};
constexpr ImplementationID kDovaroShortURLDialogObserverImpl{0xEC420};
constexpr ImplementationID kDovaroOrderDocResponderImpl{0xEC421};
constexpr ImplementationID kDovaroOrderDocServiceProviderImpl{0xEC422};
constexpr ImplementationID kDovaroOrderOptionDialogControllerImpl{0xEC432};
constexpr ImplementationID kDovaroOrderOptionDialogObserverImpl{0xEC433};
constexpr ImplementationID kDovaroOrderOptionPanelCreatorImpl{0xEC434};
constexpr ImplementationID kDovaroOrderDocObserverImpl{0xEC449};
// Classes
constexpr ClassID kDovaroOrderPanelBoss{0xEC630};
constexpr ClassID kDovaroShortURLDialogBoss{0xEC631};
constexpr ClassID kDovaroOrderDocResponderBoss{0xEC632};
constexpr ClassID kDovaroOrderOptionDialogBoss{0xEC633};
constexpr ClassID kBleedPictureWidgetBoss{0xEC634};
constexpr ClassID kDovaroOrderOptionPanelCreatorBoss{0xEC635};
// Resources
constexpr RsrcID kDovaroOrderPanelRsrcID{5780};
constexpr RsrcID kDovaroShortURLDialogRsrcID{5790};
constexpr RsrcID kDovaroOrderOptionPanelRsrcID{850};
// Widgets of the order panel
constexpr WidgetID kDovaroOrderPanelWidgetID{0xEC400};
constexpr WidgetID kOrderPanelOpenProductButtonWidgetID{0xEC402};
constexpr WidgetID kOrderPanelRegisterPDFButtonWidgetID{0xEC403};
constexpr WidgetID kOrderPanelPutInCartButtonWidgetID{0xEC404};
constexpr WidgetID kOrderPanelDocInfoTextWidgetID{0xEC405};
constexpr WidgetID kOrderPanelMetaDataTreeWidgetID{0xEC406};
constexpr WidgetID kOrderPanelCopyValueButtonWidgetID{0xEC40A};
constexpr WidgetID kOrderPanelExportPDFButtonWidgetID{0xEC40B};
constexpr WidgetID kOrderPanelOpenTemplateButtonWidgetID{0xEC40C};
constexpr WidgetID kOrderPanelUploadTemplateButtonWidgetID{0xEC40D};
constexpr WidgetID kOrderPanelLoadSwatchesButtonWidgetID{0xEC40E};
// Widgets of the short-address dialog
constexpr WidgetID kShortURLText1WidgetID{0xEC50C};
constexpr WidgetID kShortURLText2WidgetID{0xEC50E};
constexpr WidgetID kShortURLAllWidgetID{0xEC510};
constexpr WidgetID kShortURLNotAllWidgetID{0xEC511};
constexpr WidgetID kShortURLOption0WidgetID{0xEC513};
constexpr WidgetID kShortURLOption1WidgetID{0xEC514};
// Widgets of the option page and the creator's bleed toggle
constexpr WidgetID kOrderOptionPanelWidgetID{0xEC53F};
constexpr WidgetID kOrderOptionMakerCodeWidgetID{0xEC543};
constexpr WidgetID kOrderOptionMakerLogoWidgetID{0xEC544};
constexpr WidgetID kOrderOptionMakerServerWidgetID{0xEC546};
constexpr WidgetID kOrderOptionShowMakersWidgetID{0xEC548};
constexpr WidgetID kBleedPictureWidgetID{0xEC473};
