/*
 * Exchanges product templates with the print service and turns page measures into millimetre
 * texts. The requests go through IDovaroUtils, queried afresh for each step, and share
 * TheGlobalOrder for the selected maker, the chosen template and the taxonomy. A list request
 * replaces the product's template map and then fills the thumbnail cache; a download is checked,
 * fetched, renamed and opened in that order. Upload and deletion need a selected maker and a
 * successful login before anything is sent.
 */
#include "TemplateRequests.h"

#include <string>

#include "CAlert.h"
#include "Documents.h"
#include "DovaroQXTemplateDelete.h"
#include "DovaroQXTemplateRegInfo.h"
#include "FileUtils.h"
#include "GlobalOrder.h"
#include "IDovaroCategorySelectorUtil.h"
#include "IDovaroUtils.h"
#include "InterfacePtr.h"
#include "LoginRequest.h"
#include "ObjectModel.h"
#include "ProductLookups.h"
#include "ProgressBar.h"
#include "SDKFolderChooser.h"
#include "SDKLayoutHelper.h"
#include "TextFileHelpers.h"

namespace {

std::string U8(const PMString& s) { return s.GetUTF8String(); }

PMString Plain(const std::string& utf8) { return PMString(utf8.c_str(), PMString::kDontTranslateDuringCall); }

void Alert(const char* key) { CAlert::ModalAlert(PMString(key), PMString("OK"), kNullString, kNullString, 1, 1); }

// Without the utility interface the text is empty, and RequestAddress then yields the bare path.
PMString ServerURL() {
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    return utils ? utils->GetServerURL() : PMString();
}

PMString RequestAddress(const char* path) {
    PMString address = PMStringConcat(ServerURL(), PMString(path));
    address.SetTranslatable(kFalse);
    return address;
}

// A path with either separator as "/" steps, doubled separators as one, no
// trailing one.
std::string NormalPath(const PMString& path) {
    // Used only to compare two paths: "C:\a\\b/" and "C:/a/b" both give "C:/a/b". Working byte by
    // byte is sound in UTF-8, where no byte of a multi-byte character equals a separator.
    std::string out;
    for (char c : U8(path)) {
        if (c == '\\') c = '/';
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out += c;
    }
    // The size test keeps a lone "/" from becoming empty.
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

bool Exists(const PMString& path) { return FileUtils::DoesFileExist(FileUtils::PMStringToSysFile(path)); }

// Opens the file as a document in a layout window; 0 when no document results.
int32 OpenTemplateFile(const PMString& path) {
    SDKLayoutHelper helper;
    const UIDRef document = helper.OpenDocument(FileUtils::PMStringToSysFile(path), 2);
    if (document.GetDataBase() == nil) return kSuccess;
    return helper.OpenLayoutWindow(document);
}

}  // namespace

// ---- requests

void ClearProductTemplates(ProductItemQX& product) {
    GlobalOrder& global = TheGlobalOrder();
    // The global pointer is dropped before the map is cleared, since it would otherwise point to a
    // freed template.
    for (const auto& entry : product.Templates)
        if (entry.second.get() == global.CurrentProductTemplate) global.CurrentProductTemplate = nullptr;
    product.Templates.clear();
    global.ForgetTemplateNumbers();
}

void LoadTemplateList(ProductItemQX* product, DovaroQXTemplateSearch* search) {
    if (!product || !search) return;
    search->RequestURL = RequestAddress("/v1/plugin/request/");
    PMString reply, cache;
    {
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        // A failed request returns before the clearing below, so the templates fetched earlier
        // stay in the map.
        if (!utils || utils->RequestTemplateList(*search, reply) != kSuccess) return;
    }
    // The old templates go before the parse refills the same map; any pointer a caller still holds
    // to one of them is invalid from here on.
    ClearProductTemplates(*product);
    {
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        const bool parsed = utils && utils->ParseTemplateRequest(reply, product) == kSuccess;
        // The reply refilled the map, whatever became of the parse.
        TheGlobalOrder().ForgetTemplateNumbers();
        if (!parsed) return;
        // The cache folder is only asked for after a successful parse, so a failed one touches no
        // files.
        cache = utils->GetCacheFolder();
    }
    const PMString folder = JoinFolderAndName(cache, PMString("Thumbnail"));
    const IDFile folderFile = FileUtils::PMStringToSysFile(folder);
    if (!FileUtils::IsDirectory(folderFile)) FileUtils::CreateFolderIfNeeded(folderFile, kFalse);
    // Null entries are included in this count, although the loop skips them.
    const int32 n = int32(product->Templates.size());
    if (n <= 0) return;

    RangeProgressBar bar(PMString("0xeC400kTemplateLoadingTitleKey"), 0, n, kTrue, kFalse);
    PMString loading("0xeC400kDovaroLoadingKey");
    loading.Translate();
    bar.SetTaskText(loading);
    bar.SetPosition(0);
    int32 i = 1;
    for (const auto& entry : product->Templates) {
        ProductTemplateItem* record = entry.second.get();
        if (!record) continue;
        // The name depends only on the address, so an existing file means this address was fetched
        // before, and a changed address gets a new file.
        const PMString path = JoinFolderAndName(folder, ThumbnailCacheName(record->ThumbnailAddress));
        // Set before the existence test, so that records with a cached thumbnail get their file
        // too.
        record->ThumbnailFile = FileUtils::PMStringToSysFile(path);
        if (FileUtils::DoesFileExist(record->ThumbnailFile)) continue;
        {
            InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
            if (utils) utils->RequestGetToFile(record->ThumbnailAddress, path);
        }
        // Each round starts again from the translated text; appending to loading itself would pile
        // up the counters.
        PMString task = loading;
        task.SetTranslatable(kFalse);
        task.Append(Plain(" " + std::to_string(i) + "/" + std::to_string(n)));
        bar.SetTaskText(task, kFalse);
        bar.SetPosition(i);
        ++i;
    }
}

int32 DownloadAndOpenTemplate(ProductTemplateItem* record) {
    if (!record) return kFailure;
    // Everything needed from the record is copied here, and the record is not read again once the
    // dialog has opened.
    const PMString address = record->FileAddress;
    const PMString fileName = SafeFileName(GlobalOrder::GetLastPathSegment(address), "template");
    const PMString title = record->Name;

    SDKFolderChooser chooser;
    chooser.ShowDialog();
    // Leaving the chooser without a folder ends the call quietly, with no alert.
    if (!chooser.IsChosen()) return kFailure;
    PMString folder = chooser.GetPath();
    folder.SetTranslatable(kFalse);
    const PMString download = JoinFolderAndName(folder, fileName);
    if (!IsPathInsideFolder(download, folder)) return kFailure;
    // This must come before the download, which would otherwise write through a link of that name.
    if (!IsWritableTargetInFolder(download, folder)) {
        Alert("0xeC400kTemplateDownloadFailedMsgKey");
        return kFailure;
    }

    int32 result = kFailure;
    {
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        result = utils ? utils->DownloadTemplate(address, download) : kFailure;
    }
    if (result != kSuccess) {
        Alert("0xeC400kTemplateDownloadFailedMsgKey");
        return result;
    }
    // The service reported success but no file is there, so there is nothing to rename or open.
    if (!Exists(download)) return kSuccess;

    // The download takes the template's own name. Where that is the download
    // itself nothing is copied or deleted; a different file of that name is
    // replaced only when the user says so, by a whole copy made beside it and
    // renamed over it, so that it is never left half written; a link of that
    // name is refused. The download stays until its copy is in place.
    const std::string ext = U8(FileUtils::GetExtension(FileUtils::PMStringToSysFile(download)));
    // The title supplies the name and the download its extension: "Card A4" with a download
    // "x.indd" gives "Card A4.indd". A title such as "A/B" is not plain and becomes "template-", a
    // hash and ".indd".
    const PMString renamed =
        JoinFolderAndName(folder, SafeFileName(Plain(U8(title) + (ext.empty() ? "" : "." + ext)), "template"));
    // In either case the template is still opened, just under the name it was downloaded with.
    if (!IsPathInsideFolder(renamed, folder) || NormalPath(renamed) == NormalPath(download))
        return OpenTemplateFile(download);
    if (!IsWritableTargetInFolder(renamed, folder)) {
        Alert("0xeC400kTemplateDownloadFailedMsgKey");
        return kFailure;
    }
    if (Exists(renamed)) {
        const int16 answer = CAlert::ModalAlert(PMString("0xeC400kTemplateReplaceFileKey"), PMString("Yes"),
                                                PMString("No"), kNullString, 2, 2);
        // Only the first button, "Yes", allows replacing. Any other answer keeps both files and
        // opens the download.
        if (answer != 1) return OpenTemplateFile(download);
    }
    const IDFile from = FileUtils::PMStringToSysFile(download), to = FileUtils::PMStringToSysFile(renamed);
    const IDFile copy = MakeTemporaryBeside(to);
    // The order of the conditions matters: a failed copy stops the chain before the replacement,
    // so the existing file is untouched. The last test confirms that the target is really there
    // before the download is deleted.
    if (copy.IsEmpty() || !FileUtils::CopyFileW(from, copy) || !FileUtils::ReplaceFile(copy, to) ||
        !FileUtils::DoesFileExist(to)) {
        // Only the temporary copy is removed on failure; the download stays in the folder for the
        // user.
        if (!copy.IsEmpty() && FileUtils::DoesFileExist(copy)) FileUtils::DeleteFile(copy);
        Alert("0xeC400kTemplateDownloadFailedMsgKey");
        return kFailure;
    }
    FileUtils::DeleteFile(from);
    return OpenTemplateFile(renamed);
}

int32 UploadQXTemplateRequest(UIDRef document, DovaroMetaData* metadata) {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nil);
    InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
    if (!application || !doc) return 1;
    GlobalOrder& global = TheGlobalOrder();
    if (!global.SelectedMaker) return 1;
    PMString name;
    doc->GetName(name);
    const PMString documentName = FileUtils::GetBaseFileName(FileUtils::PMStringToSysFile(name));

    DovaroQXTemplateRegInfo info;
    info.UploadURL = RequestAddress("/v1/plugin/post/");
    info.MakerCode = global.SelectedMaker->GetCode();
    info.MakerID = global.SelectedMaker->GetId();
    // Metadata is optional; without it the selector opens with no categories filled in from here.
    if (metadata) {
        info.Category1 = metadata->Category1;
        info.Category2 = metadata->Category2;
        info.Category3 = metadata->Category3;
    }
    info.TemplateName = documentName;
    info.FileType = Plain("INDD");
    info.Application = Plain("InDesign");
    info.ApplicationText = application->GetApplicationVersion();
    info.ApplicationNumber = Plain(std::to_string(application->GetVersionNumber()));

    {
        InterfacePtr<IDovaroCategorySelectorUtil> selector(UtilsBoss::QueryUtils<IDovaroCategorySelectorUtil>());
        if (!selector) return 1;
        // The selector starts from the values gathered so far, and its result replaces the whole
        // record, so whatever the dialog hands back is what gets sent.
        selector->SetInfo(info);
        selector->RunDialog();
        // Cancelling is checked before the login, so a user who backs out is not asked to log in.
        if (selector->IsCancelled()) return 1;
        info = selector->GetInfo();
    }
    if (LoginRequest() != kSuccess) return 1;
    int32 result = kFailure;
    {
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        PMString reply;
        result = utils ? utils->SendQXTemplateRegistration(document, info, reply) : kFailure;
    }
    // The alert is the only sign of a failed upload, as the return value is the same either way.
    if (result != kSuccess) Alert("0xeC400kTemplateUploadFailedKey");
    return 1;
}

int32 DeleteQXTemplateRequest(ProductTemplateItem* record) {
    GlobalOrder& global = TheGlobalOrder();
    // Checked before the login, so that no login is requested when there is nothing to delete.
    if (!global.SelectedMaker || !record) return 1;
    if (LoginRequest() != kSuccess) return 1;
    DovaroQXTemplateDelete info;
    info.RequestURL = RequestAddress("/v1/plugin/delete/");
    info.MakerID = global.SelectedMaker->GetId();
    info.TemplateKey = record->Key;
    info.TemplateNumber = record->Number;
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    PMString reply;
    // No alert is shown here, so the caller has to act on the result. The record also stays in the
    // product's template map; this function does not remove it.
    return utils ? utils->DeleteQXTemplate(info, reply) : kFailure;
}

// Forwards to the look-up that takes a registry. The global registry owns the product returned,
// and a null registry finds nothing.
ProductTaxonomyProduct* FindTaxonomyEntry(PMString name1, PMString name2, PMString name3) {
    return FindTaxonomyEntry(TheGlobalOrder().ProductRegistry.get(), name1, name2, name3);
}

namespace {

PMString Millimetres(PMReal points) {
    PMString text;
    // An inch is 72 points or 25.4 mm, so 36 points become 12.7. The precision passed is three
    // decimals.
    text.AppendNumber(PMReal(points * 25.4 / 72.0), 3, kTrue, kTrue);
    text.SetTranslatable(kFalse);
    return text;
}

}  // namespace

void SetMetaDataPageSize(PMPageSize size, DovaroMetaData* metadata) {
    if (!metadata) return;
    metadata->PaperWidth = Millimetres(size.OutputWidth());
    metadata->PaperHeight = Millimetres(size.OutputHeight());
}

void SetMetaDataBleeds(PMRect bleeds, DovaroMetaData* metadata) {
    if (!metadata) return;
    // These numbers serve only the comparison at the end; the texts are converted separately from
    // the points.
    const PMReal top = bleeds.Top() * 25.4 / 72.0, bottom = bleeds.Bottom() * 25.4 / 72.0;
    const PMReal inside = bleeds.Left() * 25.4 / 72.0, outside = bleeds.Right() * 25.4 / 72.0;
    metadata->BleedTop = Millimetres(bleeds.Top());
    metadata->BleedBottom = Millimetres(bleeds.Bottom());
    metadata->BleedInside = Millimetres(bleeds.Left());
    metadata->BleedOutside = Millimetres(bleeds.Right());
    // One matching pair is enough. With top and inside at 9 points, bottom 0 and outside 18,
    // Reserved10 gets the text for 3.175 mm. When neither pair matches, it keeps its earlier text.
    if (top == inside || bottom == outside) metadata->Reserved10 = metadata->BleedTop;
}
