// The base plug-in's utility interface (on the utilities object). One
// declaration for the plug-ins and for the base plug-in; operations keep
// their slot order (slot 3 is the first after the reference counting).
// Results are 32-bit codes (0 = success) unless a slot says otherwise.
#pragma once

#include <map>

#include "DovaroRecordsFwd.h"
#include "IDFile.h"
#include "IPMUnknown.h"
#include "K2Vector.h"
#include "PMString.h"
#include "UIDRef.h"

constexpr PMIID IID_IDOVAROUTILS{0x1BF405};

class IDovaroUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROUTILS;

    // slot 3: no caller uses it
    virtual int32 Reserved3() = 0;
    // slot 4
    virtual PMString GetServerURL() = 0;
    // slot 5
    virtual int32 RequestGetToFile(PMString address, PMString localPath) = 0;
    // slot 6: no caller uses it
    virtual int32 Reserved6() = 0;
    // slot 7
    virtual int32 RequestGet(PMString base, const K2Vector<PMString>& segments, PMString& reply) = 0;
    // slot 8
    virtual int32 ParseMakerList(PMString reply, DovaroMakerList* makers) = 0;
    // slot 9
    virtual int32 ParseProductRegistry(PMString reply, DovaroProductRegistry* registry) = 0;
    // slot 10
    virtual int32 ParseProductItem(PMString reply, ProductItemQX* product) = 0;
    // slot 11
    virtual int32 ParseSwatchList(PMString reply, DovaroSwatchQXList* swatches) = 0;
    // slot 12: no caller uses it
    virtual int32 Reserved12() = 0;
    // slot 13: no caller uses it
    virtual int32 Reserved13() = 0;
    // slot 14: no caller uses it
    virtual int32 Reserved14() = 0;
    // slot 15
    virtual void GetLabelCatalogueFile(IDFile& file) = 0;
    // slot 16
    virtual void GetCalendarLabelCatalogueFile(IDFile& file) = 0;
    // slot 17
    virtual void GetUploadAccount(PMString& first, PMString& second) = 0;
    // slot 18
    virtual void GetUploadCategoryMap(std::map<PMString, PMString>& categories) = 0;
    // slot 19
    virtual void GetUploadTagList(K2Vector<PMString>& tags) = 0;
    // slot 20
    virtual void GetModifiedDateText(PMString& text) = 0;
    // slot 21: no caller uses it
    virtual int32 Reserved21() = 0;
    // slot 22: no caller uses it
    virtual int32 Reserved22() = 0;
    // slot 23: no caller uses it
    virtual int32 Reserved23() = 0;
    // slot 24
    virtual PMString GetLabelConfigFilePath() = 0;
    // slot 25
    virtual PMString GetLabelFolder() = 0;
    // slot 26: no caller uses it
    virtual int32 Reserved26() = 0;
    // slot 27
    virtual PMString GetFirstUploadFolder() = 0;
    // slot 28
    virtual PMString GetSecondUploadFolder() = 0;
    // slot 29: no caller uses it
    virtual int32 Reserved29() = 0;
    // slot 30: no caller uses it
    virtual int32 Reserved30() = 0;
    // slot 31: no caller uses it
    virtual int32 Reserved31() = 0;
    // slot 32: no caller uses it
    virtual int32 Reserved32() = 0;
    // slot 33: no caller uses it
    virtual int32 Reserved33() = 0;
    // slot 34
    virtual void GetCalendarDataFolder(PMString& folder) = 0;
    // slot 35: no caller uses it
    virtual int32 Reserved35() = 0;
    // slot 36
    virtual PMString GetMakerLogoFolder() = 0;
    // slot 37: no caller uses it
    virtual int32 Reserved37() = 0;
    // slot 38
    virtual int32 IsUploadBlocked() = 0;
    // slot 39
    virtual void GetLoginUserID(PMString& userID) = 0;
    // slot 40: no caller uses it
    virtual int32 Reserved40() = 0;
    // slot 41
    virtual void SaveDataMergeInfo(DovaroDataMergeInfo* info) = 0;
    // slot 42
    virtual int32 DataMerge(const UIDRef& document, int32 mode, DovaroDataMergeInfo* info) = 0;
    // slot 43: no caller uses it
    virtual int32 Reserved43() = 0;
    // slot 44
    virtual int32 RunLabelCommandA() = 0;
    // slot 45
    virtual int32 PictureWidgetClicked(int32 which, int32 stateBeforeClick) = 0;
    // slot 46
    virtual int32 NotifyPanelButton(int32 which) = 0;
    // slot 47
    virtual bool16 HasOversetText() = 0;
    // slot 48
    virtual bool16 HasMissingFonts() = 0;
    // slot 49
    virtual int32 AssignLabelLayer(PMString layerWord) = 0;
    // slot 50
    virtual int32 ApplyMetaData(int32 phase) = 0;
    // slot 51: no caller uses it
    virtual int32 Reserved51() = 0;
    // slot 52: no caller uses it
    virtual int32 Reserved52() = 0;
    // slot 53: no caller uses it
    virtual int32 Reserved53() = 0;
    // slot 54
    virtual int32 ExportOrderPDFCart(DovaroOrderRegInfo& order, IDFile pdf, PMString& reply) = 0;
    // slot 55
    virtual int32 ExportOrderPDFPrice(DovaroOrderRegInfo& order, IDFile pdf, PMString& reply) = 0;
    // slot 56: no caller uses it
    virtual int32 Reserved56() = 0;
    // slot 57
    virtual int32 SendTemplateRegistration(const DovaroTemplateRegInfo& info, PMString folder1, PMString folder2) = 0;
    // slot 58
    virtual int32 SendCalendarTemplateRegistration(const DovaroTemplateRegInfo& info, PMString folder1,
                                                   PMString folder2) = 0;
    // slot 59
    virtual int32 RunLabelCommandB() = 0;
    // slot 60
    virtual int32 CreateProductDocument(DovaroMetaData& description) = 0;
    // slot 61
    virtual int32 ApplyProductToDocument(const UIDRef& document, DovaroMetaData& description) = 0;
    // slot 62
    virtual int32 ApplyProductToTemplateDocument(DovaroMetaData& description) = 0;
    // slot 63: no caller uses it
    virtual int32 Reserved63() = 0;
    // slot 64: no caller uses it
    virtual int32 Reserved64() = 0;
    // slot 65: no caller uses it
    virtual int32 Reserved65() = 0;
    // slot 66: no caller uses it
    virtual int32 Reserved66() = 0;
    // slot 67
    virtual void ApplySwatchMap(std::map<PMString, DovaroSwatchQXItem*>& swatches) = 0;
    // slot 68: no caller uses it
    virtual int32 Reserved68() = 0;
    // slot 69
    virtual int32 UpdateDocMetaData(UIDRef document) = 0;
    // slot 70
    virtual int32 PutDocMetaData(UIDRef document, const DovaroMetaData& description) = 0;
    // slot 71: no caller uses it
    virtual int32 Reserved71() = 0;
    // slot 72: no caller uses it
    virtual int32 Reserved72() = 0;
    // slot 73
    virtual int32 GetDocMetaData(const UIDRef& document, DovaroMetaData& description) = 0;
    // slot 74: no caller uses it
    virtual int32 Reserved74() = 0;
    // slot 75: no caller uses it
    virtual int32 Reserved75() = 0;
    // slot 76: no caller uses it
    virtual int32 Reserved76() = 0;
    // slot 77: no caller uses it
    virtual int32 Reserved77() = 0;
    // slot 78: no caller uses it
    virtual int32 Reserved78() = 0;
    // slot 79
    virtual PMString GetDocInfoText(const UIDRef& document) = 0;
    // slot 80: no caller uses it
    virtual int32 Reserved80() = 0;
    // slot 81: no caller uses it
    virtual int32 Reserved81() = 0;
    // slot 82: no caller uses it
    virtual int32 Reserved82() = 0;
    // slot 83: no caller uses it
    virtual int32 Reserved83() = 0;
    // slot 84
    virtual int32 CompleteProductDocument(DovaroMetaData& description) = 0;
    // slot 85: no caller uses it
    virtual int32 Reserved85() = 0;
    // slot 86: no caller uses it
    virtual int32 Reserved86() = 0;
    // slot 87: no caller uses it
    virtual int32 Reserved87() = 0;
    // slot 88
    virtual int32 InsertQRCode(UIDRef item, PMString tag, PMString reserved1) = 0;
    // slot 89
    virtual PMString GetMenuPanServerURL() = 0;
    // slot 90
    virtual int32 GetMenuPanStore(DovaroMakeMenuPanInfo* info) = 0;
    // slot 91
    virtual int32 SendMenuPanStore(DovaroMakeMenuPanInfo* info) = 0;
    // slot 92
    virtual int32 SaveMenuPanStore(DovaroMakeMenuPanInfo* info) = 0;
    // slot 93
    virtual int32 SendMenuPanList(DovaroMakeMenuPanInfo* info) = 0;
    // slot 94
    virtual int32 GetMenuPanGroupMenus(std::map<UIDRef, PMString>* groups) = 0;
    // slot 95
    virtual int32 GetMenuPanMenus(const UIDRef& group, std::map<UIDRef, PMString>* menus) = 0;
    // slot 96
    virtual PMString GetWorkFolder() = 0;
    // slot 97
    virtual PMString GetCacheFolder() = 0;
    // slot 98
    virtual PMString GetShortURLHost() = 0;
    // slot 99
    virtual PMString GetRegisterServerURL() = 0;
    // slot 100
    virtual PMString GetDocProductInfo(UIDRef document) = 0;
    // slot 101
    virtual int32 ExportPDF(IDFile pdf, int32 flag) = 0;
    // slot 102
    virtual int32 OpenTemplateDocument(IDFile file) = 0;
    // slot 103
    virtual int32 RegisterShortURL(UIDRef document, DovaroOrderRegInfo& order, ShortURLMetaData& shortURL,
                                   IDFile pdf) = 0;
    // slot 104
    virtual int32 OnDocumentEvent() = 0;
    // slot 105
    virtual int32 ClearDocMetaData(UIDRef document) = 0;
    // slot 106
    virtual int32 Authenticate(const DovaroAuthenticateInfo& login, PMString& reply) = 0;
    // slot 107
    virtual int32 RequestTemplateList(DovaroQXTemplateSearch& search, PMString& reply) = 0;
    // slot 108
    virtual int32 ParseTemplateRequest(PMString reply, ProductItemQX* product) = 0;
    // slot 109
    virtual int32 DownloadTemplate(PMString address, PMString path) = 0;
    // slot 110
    virtual int32 SendQXTemplateRegistration(UIDRef& document, DovaroQXTemplateRegInfo& info, PMString& reply) = 0;
    // slot 111
    virtual int32 DeleteQXTemplate(DovaroQXTemplateDelete& info, PMString& reply) = 0;
    // slot 112
    virtual int32 RemovePostPress(PMString groupName) = 0;
};
