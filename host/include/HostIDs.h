// Interface IDs, message IDs and widget IDs of the host. The numbers the
// plug-ins use are the host's; the 0xF00-0xFFF interface range and the
// 0x100000 class range are the stand-in's own.
#pragma once

#include "HostTypes.h"

// Interfaces
constexpr PMIID IID_IHOSTOBJECT{0xF00};  // the object (boss) itself, stand-in only
constexpr PMIID IID_ISESSION{0xF01};
constexpr PMIID IID_IAPPLICATION{0xF02};
constexpr PMIID IID_IDIALOG{0xF03};
constexpr PMIID IID_IWINDOW{0x112};
constexpr PMIID IID_ISUBJECT{0x119};
constexpr PMIID IID_IOBSERVER{0x11A};
constexpr PMIID IID_IDIALOGMGR{0x11C};
constexpr PMIID IID_ISERVICEREGISTRY{0x120};
constexpr PMIID IID_IACTIVECONTEXT{0x122};
constexpr PMIID IID_IPANELMGR{0x158};
constexpr PMIID IID_ISELECTIONMANAGER{0x182};
constexpr PMIID IID_ICONTROLVIEW{0x601};
constexpr PMIID IID_IBOOLEANCONTROLDATA{0x602};
constexpr PMIID IID_ITEXTCONTROLDATA{0x603};
constexpr PMIID IID_IPANELCONTROLDATA{0x607};
constexpr PMIID IID_IWIDGETPARENT{0x60B};
constexpr PMIID IID_ICOUNTERCONTROLDATA{0x60E};
constexpr PMIID IID_IDIALOGCONTROLLER{0x62A};
constexpr PMIID IID_ITRISTATECONTROLDATA{0x62B};
constexpr PMIID IID_IDROPDOWNLISTCONTROLLER{0x636};
constexpr PMIID IID_ISTRINGLISTCONTROLDATA{0x637};
constexpr PMIID IID_IPICTURECONTROLDATA{0x656};
constexpr PMIID IID_ITREEVIEWCONTROLLER{0x66A};
constexpr PMIID IID_ITREEVIEWMGR{0x66B};
constexpr PMIID IID_ITREENODEIDDATA{0x671};
constexpr PMIID IID_ITREEVIEWHIERARCHYADAPTER{0x673};
constexpr PMIID IID_IDOCUMENT{0xE02};
constexpr PMIID IID_ILISTSTRINGDATA{0x102B};
constexpr PMIID IID_IMEASUREMENTSYSTEM{0x1203};
constexpr PMIID IID_IFONTMGR{0x3E01};
constexpr PMIID IID_ITEXTVALUE{0xF04};             // real value of a number edit box, stand-in only
constexpr PMIID IID_ILISTBOXCONTROLLER{0xF60};     // row selection of a list box, stand-in only
constexpr PMIID IID_ICOLORLISTCONTROLDATA{0xF61};  // swatches of a colour drop-down, stand-in only
constexpr PMIID IID_IEVENTHANDLER{0xF62};          // a widget's event handler, stand-in only

// Messages (change IDs)
constexpr ClassID kFalseStateMessage{0x767};
constexpr ClassID kTrueStateMessage{0x768};
constexpr ClassID kCounterChangedMessage{0x76A};
constexpr ClassID kListSelectionChangedMessage{0x76B};
constexpr ClassID kTextChangedMessage{0xF10};       // stand-in's own
constexpr ClassID kPopupChangeStateMessage{0xF11};  // a drop-down choice changed, stand-in's own

// The host's OK and Cancel buttons of a dialog.
constexpr WidgetID kOKButtonWidgetID{0x602};
constexpr WidgetID kCancelButton_WidgetID{0x603};

// Host object classes
constexpr ClassID kSessionBoss{0x100001};
constexpr ClassID kApplicationBoss{0x100002};
constexpr ClassID kUtilsBoss{0x100003};
constexpr ClassID kDialogWindowBoss{0x100004};
constexpr ClassID kDialogBoss{0x100005};  // root panel of a dialog
constexpr ClassID kGenericPanelWidgetBoss{0x100006};
constexpr ClassID kButtonWidgetBoss{0x100007};
constexpr ClassID kStaticTextWidgetBoss{0x100008};
constexpr ClassID kEditBoxWidgetBoss{0x100009};
constexpr ClassID kNumberEditBoxWidgetBoss{0x10000A};
constexpr ClassID kDropDownListWidgetBoss{0x10000B};
constexpr ClassID kCheckBoxWidgetBoss{0x10000C};
constexpr ClassID kRadioButtonWidgetBoss{0x10000D};
constexpr ClassID kActiveContextBoss{0x10000E};
constexpr ClassID kFontFamilyDropDownWidgetBoss{0x10000F};
// A panel whose children's frames are relative to its own top-left corner.
constexpr ClassID kPanelViewWidgetBoss{0x1000F0};
constexpr ClassID kListBoxWidgetBoss{0x100400};
constexpr ClassID kCounterWidgetBoss{0x100401};
constexpr ClassID kPictureWidgetBoss{0x100402};
constexpr ClassID kPictureToggleWidgetBoss{0x100403};
constexpr ClassID kColorDropDownWidgetBoss{0x100404};
// An edit box that shows a dot for each character typed (passwords).
constexpr ClassID kPasswordEditBoxWidgetBoss{0x100405};
