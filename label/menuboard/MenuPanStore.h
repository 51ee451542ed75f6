// The store a menu board is made for: registering it with the print service
// (with the make-menu-board dialog, 'VIEW' 5908) and uploading the menu list
// of the document for the store registered before.
#pragma once

#include "DovaroLabelID.h"
#include "DovaroMakeMenuPanInfo.h"
#include "RunDialogUtils.h"

class IDovaroMakeMenuPanDialogRunUtils : public IRunDialogUtilsT<DovaroMakeMenuPanInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROMAKEMENUPANDIALOGRUNUTILS;
};

class IDovaroMakeMenuPanDialogData : public IRunDialogDataT<DovaroMakeMenuPanInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROMAKEMENUPANDIALOGDATA;
};

constexpr WidgetID kMakeMenuPanStoreText1WidgetID{0x1BFB9E};
constexpr WidgetID kMakeMenuPanStoreIDWidgetID{0x1BFBA0};
constexpr WidgetID kMakeMenuPanStoreText2WidgetID{0x1BFBA2};
constexpr WidgetID kMakeMenuPanStoreText3WidgetID{0x1BFBA6};
constexpr WidgetID kMakeMenuPanStoreNumberWidgetID{0x1BFBA8};
constexpr WidgetID kMakeMenuPanStoreText4WidgetID{0x1BFBAA};
constexpr WidgetID kMakeMenuPanStoreText5WidgetID{0x1BFBAC};

// The two requests' pages on the menu-board server.
extern const char* const kMenuPanStorePage;  // "/setStore.jsp"
extern const char* const kMenuPanListPage;   // "/uploadMenu.jsp"

// Menu action 0x1BFB09: shows the store (the saved one, when there is one)
// in the dialog, registers and saves it and offers to upload the menu list.
void RegisterMenuPanStore();
// Menu action 0x1BFB0A: uploads the menu list for the saved store.
void UploadMenuPanList();
