/*
 * Prepares what a template upload dialog starts from and checks what it hands back.
 * HasUnsavedChanges tells whether the document still needs saving, DocumentBaseName yields the
 * name that ReadTemplateUploadRecord puts in both name fields, and the dealer ID in that record is
 * what ProposedUploadServer picks an address by. Nothing is kept between calls: results go out by
 * return value or reference.
 */
#include "TemplateUploadDialog.h"

#include "Documents.h"
#include "FileUtils.h"
#include "IDovaroUtils.h"
#include "K2Vector.h"

const char* const kTemplateUploadDevelopmentServer = "https://dev.print.dovaro.example";
const char* const kTemplateUploadProductionServer = "https://print.dovaro.example";

PMString ProposedUploadServer(const PMString& dealerID) {
    return PMString(dealerID.Contains(PMString("test")) ? kTemplateUploadDevelopmentServer
                                                        : kTemplateUploadProductionServer);
}

bool IsAcceptedUploadServerAddress(const PMString& address) {
    return address.GetUTF8String().compare(0, 8, "https://") == 0;
}

PMString CategoryKeyAt(const std::map<PMString, PMString>& categories, int32 position) {
    int32 i = 0;
    // The position is compared before it is counted up: with keys A, B, C, position 1 skips A and
    // returns B.
    for (const auto& c : categories)
        if (i++ == position) return c.first;
    return PMString();
}

bool HasUnsavedChanges(IDocument* document, bool& unsaved) {
    unsaved = false;
    InterfacePtr<IDocumentUtils> documentUtils(UtilsBoss::QueryUtils<IDocumentUtils>());
    if (!document || !documentUtils) return false;
    const UIDRef ref = GetUIDRef(document);
    InterfacePtr<IDocFileHandler> handler(documentUtils->QueryDocFileHandler(ref));
    if (!handler) return false;
    unsaved = handler->CanSave(ref);
    return true;
}

PMString DocumentBaseName(IDocument* document) {
    PMString name;
    document->GetName(name);
    return FileUtils::GetBaseFileName(FileUtils::PMStringToSysFile(name));
}

bool ReadTemplateUploadRecord(IDovaroUtils* utils, const PMString& baseName, DovaroTemplateRegInfo& record) {
    if (!utils) return false;
    PMString loginUserID;
    utils->GetLoginUserID(loginUserID);
    if (loginUserID.IsEmpty()) return false;
    PMString firstAccount, secondAccount;
    utils->GetUploadAccount(firstAccount, secondAccount);
    std::map<PMString, PMString> categories;
    utils->GetUploadCategoryMap(categories);
    if (categories.empty()) return false;
    // The tag list is read too; the dialog does not show it.
    K2Vector<PMString> tags;
    utils->GetUploadTagList(tags);

    // The reset comes after the last early return, so a false result leaves the caller's record
    // untouched.
    record = DovaroTemplateRegInfo();
    record.dealerID = loginUserID;
    record.firstAccountText = firstAccount;
    record.secondAccountText = secondAccount;
    record.categories = categories;
    record.firstName = baseName;
    record.secondName = baseName;
    return true;
}
