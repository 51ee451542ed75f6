// The base plug-in's utilities as this stand-in gives them. The folder,
// login and upload operations answer from the settings; requests go to the
// print service through the transport (the fake service, answering from
// the settings' fixture folder). Operations not served yet record the call
// and report failure.
#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include <memory>

#include "BaseSettings.h"
#include "CAlert.h"
#include "OrderSettingsStore.h"
#include "CPMUnknown.h"
#include "DovaroBaseID.h"
#include "DovaroDataMergeInfo.h"
#include "Documents.h"
#include "DovaroTemplateRegInfo.h"
#include "FakePrintService.h"
#include "FileUtils.h"
#include "HostTrace.h"
#include "IDovaroUtils.h"
#include "LabelCommandsStandIn.h"
#include "LabelFiles.h"
#include "LabelTemplateStandIn.h"
#include "MenuPanStandIn.h"
#include "MergeStandIn.h"
#include "OrderCartStandIn.h"
#include "OrderPanelStandIn.h"
#include "OrderServiceStandIn.h"
#include "OrderTemplateStandIn.h"
#include "OrderSwatchesStandIn.h"
#include "PlugIn.h"
#include "ProductDocumentStandIn.h"
#include "ServiceCalls.h"

namespace {

// Asks the dynamic loader which file holds this very function, so the answer is the folder of this
// plug-in's module and not that of the host program.
std::string ModuleFolder() {
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&ModuleFolder), &info) && info.dli_fname) {
        std::string path = info.dli_fname;
        // The slash is kept, since the constructor appends "data/" directly: "/opt/x/base.so"
        // gives "/opt/x/". For a name without a slash, npos + 1 wraps to 0 and the result is
        // empty, which makes the later path relative.
        return path.substr(0, path.find_last_of('/') + 1);
    }
    return "./";
}

// The file a seeded calendar data folder carries, written after everything
// else: a folder with it is the user's and is never seeded again.
const char kSeededMark[] = ".dovaro-seeded";

// Only the mark's presence counts; its text is not read.
bool IsSeeded(const std::string& folder) { return FileUtils::DoesFileExist(IDFile(folder + "/" + kSeededMark)); }

bool WriteSeededMark(const std::string& folder) {
    FILE* mark = std::fopen((folder + "/" + kSeededMark).c_str(), "w");
    if (!mark) return false;
    const bool written = std::fputs("seeded from the shipped calendar data\n", mark) >= 0;
    // Output is buffered, so a full disk may show only when the file is closed. fclose stands
    // first so that the file is closed even when fputs failed.
    return std::fclose(mark) == 0 && written;
}

// Copies a file under a temporary name and renames it into place, so that a
// copy cut short (the disk filled up) leaves no part of a file behind.
bool CopyWhole(const IDFile& from, const IDFile& to) {
    // The temporary name lies in the target's own folder, so the rename stays within one file
    // system: "days.xml" is first written as "days.xml.seeding".
    const IDFile partial(to.GetPath() + ".seeding");
    if (FileUtils::CopyFileW(from, partial) && FileUtils::ReplaceFile(partial, to)) return true;
    // Reached when either the copy or the replacement failed; the partial file is removed in both
    // cases.
    FileUtils::DeleteFile(partial);
    return false;
}

// Copies into a folder every file of the seed folder (and its sub-folders)
// that the folder does not hold yet; files already there are kept as they
// are. False as soon as a folder or a file cannot be made.
bool CompleteFolder(const IDFile& from, const IDFile& to) {
    // The folder is made before its entries are copied, and the recursion relies on this for each
    // sub-folder.
    if (FileUtils::CreateFolderIfNeeded(to, kTrue) != kSuccess) return false;
    K2Vector<PMString> names;
    FileUtils::GetFolderEntries(from, names);
    for (const PMString& name : names) {
        // Following these two entries would send the recursion back into the same folder or up
        // into its parent.
        if (name == PMString(".") || name == PMString("..")) continue;
        IDFile src(from.GetPath() + "/" + name.GetUTF8String());
        IDFile dst(to.GetPath() + "/" + name.GetUTF8String());
        if (FileUtils::IsDirectory(src)) {
            // A sub-folder is entered even when the target already has it, because files may still
            // be missing further down.
            if (!CompleteFolder(src, dst)) return false;
        } else if (!FileUtils::DoesFileExist(dst) && !CopyWhole(src, dst)) {
            return false;
        }
    }
    // An empty seed folder also ends here: the target folder exists and nothing had to be copied.
    return true;
}

// SeedNewFolder appends a suffix to the result, and a slash left at the end would put the
// temporary folder inside the target instead of beside it. "/data/cal//" becomes "/data/cal", and
// the size test keeps the root "/" as it is.
std::string WithoutSeparator(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// Makes a new data folder from the seed in one step: the copy and its mark
// are made in a temporary folder beside it and renamed into place only when
// whole. A copy that fails or is cut short leaves no data folder, so the next
// call seeds again. False when there is no data folder after all.
bool SeedNewFolder(const std::string& seed, const std::string& folder) {
    const std::string target = WithoutSeparator(folder);
    // mkdtemp makes only the last folder of its path, so the parent has to be there. The result is
    // not looked at because a missing parent makes mkdtemp fail just below.
    FileUtils::CreateFolderIfNeeded(FileUtils::GetParentDirectory(IDFile(target)), kTrue);
    // The six X are required by mkdtemp, which overwrites them in place with a unique ending; that
    // is why it gets the string's own buffer. Two processes seeding at once therefore work in
    // different folders.
    std::string temporary = target + ".seeding-XXXXXX";
    if (!::mkdtemp(&temporary[0])) return false;
    // mkdtemp gives access to the owner alone (0700). The process's mask can only be read by
    // setting it, so it is set to 0 and put back at once; a mask of 022 then leads to mode 0755.
    const mode_t mask = ::umask(0);  // the mode a plain new folder would get
    ::umask(mask);
    ::chmod(temporary.c_str(), 0777 & ~mask);
    // The order matters: the mark is written only after every file is copied, and the rename comes
    // last, so the target name appears with complete, marked contents. The rename fails when a
    // folder with files has appeared at the target in the meantime.
    const bool whole = CompleteFolder(IDFile(seed), IDFile(temporary)) && WriteSeededMark(temporary) &&
                       ::rename(temporary.c_str(), target.c_str()) == 0;
    // After a successful rename the temporary name is gone, so it is deleted only on failure.
    if (!whole) FileUtils::DeleteFolder(IDFile(temporary));
    return whole || IsSeeded(target);  // another process may have seeded it meanwhile
}

// Seeds a data folder that carries no mark yet: a new one whole, one that is
// there (a seeding cut short, or a folder the panel made) by completing it
// from the seed, keeping every file it holds, and marking it last. False
// when the folder is not seeded after all.
bool SeedFolder(const std::string& seed, const std::string& folder) {
    // The same trimmed path is used for the existence test, the copying and the mark.
    const std::string target = WithoutSeparator(folder);
    if (!FileUtils::DoesFileExist(IDFile(target))) return SeedNewFolder(seed, folder);
    // When completing stops at a failure no mark is written, so the next call comes here again and
    // copies just the files still missing.
    return CompleteFolder(IDFile(seed), IDFile(target)) && WriteSeededMark(target);
}

// One line telling what a merge operation was handed: the document, the
// mode, the page and record counts, the record numbers in order, each map
// entry's pairs and the output file.
void NoteMergeCall(const char* operation, const UIDRef* document, int32 mode, const DovaroDataMergeInfo* info) {
    std::string line = std::string("base: ") + operation;
    // SaveDataMergeInfo has no document and passes null, which leaves the document and mode out of
    // the line.
    if (document) {
        InterfacePtr<IDocument> doc(*document, IID_IDOCUMENT);
        PMString name;
        if (doc) doc->GetName(name);
        // A reference that yields no document interface is written as "none", and the rest of the
        // line still follows.
        line += " document " + (doc ? name.GetUTF8String() : std::string("none")) + " mode " + std::to_string(mode);
    }
    // Everything below reads from info, so a null one ends the line here.
    if (!info) {
        HostTrace::Note(line + " without a record");
        return;
    }
    line += " pages " + std::to_string(info->pageCount) + " records " + std::to_string(info->recordCount) + " numbers";
    for (int32 n : info->recordNumbers)
        line += " " + std::to_string(n);
    line += " entries";
    // One entry with two pairs reads " 1{name=Kim|tel=5}". The bar is put before every pair but
    // the first, and an entry without pairs gives "{}".
    for (const auto& entry : info->recordValues) {
        line += " " + std::to_string(entry.first) + "{";
        for (size_t i = 0; i < entry.second.size(); ++i)
            line +=
                (i ? "|" : "") + entry.second[i].Key().GetUTF8String() + "=" + entry.second[i].Value().GetUTF8String();
        line += "}";
    }
    line += " output " + (info->outputFile.IsEmpty() ? std::string("none") : info->outputFile.GetPath());
    HostTrace::Note(line);
}

// Answers the utilities interface from settings loaded once at construction. Simple getters read
// fSettings directly, operations that talk to the print service hand on fTransport, and merge,
// product document, order and menu work goes to helper namespaces and functions. Settings changed
// on disk later are not seen by fSettings until a new object is made.
class DovaroUtilsStandIn : public CPMUnknown<IDovaroUtils> {
public:
    explicit DovaroUtilsStandIn(IPMUnknown* boss)
        : CPMUnknown<IDovaroUtils>(boss),
          fSettings(BaseSettings::Load(ModuleFolder() + "data/")),
          fTransport(std::make_unique<FakePrintService>(fSettings.serviceFixtureFolder)) {
        // The two tests are separate: any problem text goes to the trace, while the user is
        // alerted only when the settings are marked unreadable.
        if (!fSettings.problem.empty()) HostTrace::Note("base: " + fSettings.problem);
        if (fSettings.unreadable) AlertUnreadableSettings(fSettings.settingsFile);
    }

    void GetCalendarLabelCatalogueFile(IDFile& file) override { file = IDFile(fSettings.calendarLabelCatalogueFile); }
    void GetUploadAccount(PMString& first, PMString& second) override {
        first = PMString(fSettings.firstUploadAccount);
        second = PMString(fSettings.secondUploadAccount);
    }
    // Entries are put into the caller's map without clearing it: a key already there gets the
    // settings' value, and other keys stay.
    void GetUploadCategoryMap(std::map<PMString, PMString>& categories) override {
        for (const auto& c : fSettings.uploadCategories)
            categories[PMString(c.first)] = PMString(c.second);
    }
    // Appends to the caller's list, so a caller that wants only the settings' tags passes an empty
    // one.
    void GetUploadTagList(K2Vector<PMString>& tags) override {
        for (const std::string& t : fSettings.uploadTags)
            tags.push_back(PMString(t));
    }
    int32 IsUploadBlocked() override { return fSettings.uploadBlocked ? 1 : 0; }
    void GetLoginUserID(PMString& userID) override { userID = PMString(fSettings.loginUserID); }
    // The click is only recorded, and success is returned for every value.
    int32 PictureWidgetClicked(int32 which, int32 stateBeforeClick) override {
        HostTrace::Note("base: PictureWidgetClicked " + std::to_string(which) + " " + std::to_string(stateBeforeClick));
        return kSuccess;
    }
    int32 NotifyPanelButton(int32 which) override {
        HostTrace::Note("base: NotifyPanelButton " + std::to_string(which));
        return kSuccess;
    }
    int32 SendCalendarTemplateRegistration(const DovaroTemplateRegInfo& info, PMString folder1,
                                           PMString folder2) override {
        // The request is built from the registration and both folder names, and the service call's
        // result is traced and returned unchanged.
        const int32 result = CallService(
            *fTransport, CalendarTemplateRegistrationRequest(info, folder1.GetUTF8String(), folder2.GetUTF8String()));
        HostTrace::Note("base: SendCalendarTemplateRegistration " + std::to_string(result));
        return result;
    }

    // Seeds the data folder on first use and then gives its path. The path is given even when
    // seeding failed, so callers cannot read success from it; the outcome is told in the trace.
    void GetCalendarDataFolder(PMString& folder) override {
        const std::string& data = fSettings.calendarDataFolder;
        const std::string& seed = fSettings.calendarDataSeed;
        // A marked folder skips the whole block, so the seed folder need not exist once the data
        // has been seeded.
        if (!IsSeeded(WithoutSeparator(data))) {
            // Without shipped data there is nothing to copy, so this case is told apart from a
            // failed copy and is the one that also alerts the user.
            if (!FileUtils::IsDirectory(IDFile(seed))) {
                HostTrace::Note("base: calendar data folder " + data + " cannot be made: no shipped data in " + seed);
                CAlert::ModalAlert(PMString("0x1bf500kCalendarDataFolderMissingKey"), PMString("OK"), PMString(),
                                   PMString(), 1, 1);
            } else if (SeedFolder(seed, data)) {
                HostTrace::Note("base: calendar data folder " + data + " made from " + seed);
            } else {
                HostTrace::Note("base: calendar data folder " + data + " could not be made from " + seed);
            }
        }
        // The path is returned as the settings hold it, with its trailing separator if it has one;
        // only the seeding works on the trimmed form.
        folder = PMString(data);
    }
    PMString GetWorkFolder() override { return PMString(fSettings.workFolder); }
    PMString GetCacheFolder() override { return PMString(fSettings.cacheFolder); }
    PMString GetFirstUploadFolder() override { return PMString(fSettings.firstUploadFolder); }
    PMString GetSecondUploadFolder() override { return PMString(fSettings.secondUploadFolder); }

    // Operations not served yet: each records its call and reports failure.
    // clang-format off
    int32 Reserved3() override { NotYet("Reserved3"); return kFailure; }
    PMString GetServerURL() override { return ServeServerURL(fSettings); }
    int32 RequestGetToFile(PMString address, PMString localPath) override { return ServeRequestGetToFile(*fTransport, address, localPath); }
    int32 Reserved6() override { NotYet("Reserved6"); return kFailure; }
    int32 RequestGet(PMString base, const K2Vector<PMString>& segments, PMString& reply) override { return ServeRequestGet(*fTransport, base, segments, reply); }
    int32 ParseMakerList(PMString reply, DovaroMakerList* makers) override { return ServeParseMakerList(reply, makers); }
    int32 ParseProductRegistry(PMString reply, DovaroProductRegistry* registry) override { return ServeParseProductRegistry(reply, registry); }
    int32 ParseProductItem(PMString reply, ProductItemQX* product) override { return ServeParseProductItem(reply, product); }
    int32 ParseSwatchList(PMString reply, DovaroSwatchQXList* swatches) override { return ServeParseSwatchList(reply, swatches); }
    int32 Reserved12() override { NotYet("Reserved12"); return kFailure; }
    int32 Reserved13() override { NotYet("Reserved13"); return kFailure; }
    int32 Reserved14() override { NotYet("Reserved14"); return kFailure; }
    void GetLabelCatalogueFile(IDFile& file) override { file = LabelCatalogueFile(fSettings); }
    void GetModifiedDateText(PMString& text) override { ServeModifiedDateText(text); }
    int32 Reserved21() override { NotYet("Reserved21"); return kFailure; }
    int32 Reserved22() override { NotYet("Reserved22"); return kFailure; }
    int32 Reserved23() override { NotYet("Reserved23"); return kFailure; }
    PMString GetLabelConfigFilePath() override { return LabelConfigFilePath(fSettings); }
    PMString GetLabelFolder() override { return LabelFolder(fSettings); }
    int32 Reserved26() override { NotYet("Reserved26"); return kFailure; }
    int32 Reserved29() override { NotYet("Reserved29"); return kFailure; }
    int32 Reserved30() override { NotYet("Reserved30"); return kFailure; }
    int32 Reserved31() override { NotYet("Reserved31"); return kFailure; }
    int32 Reserved32() override { NotYet("Reserved32"); return kFailure; }
    int32 Reserved33() override { NotYet("Reserved33"); return kFailure; }
    int32 Reserved35() override { NotYet("Reserved35"); return kFailure; }
    PMString GetMakerLogoFolder() override { return ServeMakerLogoFolder(fSettings); }
    int32 Reserved37() override { NotYet("Reserved37"); return kFailure; }
    int32 Reserved40() override { NotYet("Reserved40"); return kFailure; }
    void SaveDataMergeInfo(DovaroDataMergeInfo* info) override {
        // Noted before the call because info is not const: the trace shows what the caller handed
        // over, whatever the operation does with it.
        NoteMergeCall("SaveDataMergeInfo", nullptr, 0, info);
        MergeStandIn::SaveDataMergeInfo(info);
    }
    int32 DataMerge(const UIDRef& document, int32 mode, DovaroDataMergeInfo* info) override {
        // As with saving, the arguments are traced first, so the line is there even when the merge
        // fails.
        NoteMergeCall("DataMerge", &document, mode, info);
        return MergeStandIn::DataMerge(document, mode, info);
    }
    int32 Reserved43() override { NotYet("Reserved43"); return kFailure; }
    // Both label commands run through the same function, and the name passed is what tells them
    // apart.
    int32 RunLabelCommandA() override { return RunLabelCommandStandIn("RunLabelCommandA"); }
    bool16 HasOversetText() override { return MergeStandIn::HasOversetText(); }
    bool16 HasMissingFonts() override { return MergeStandIn::HasMissingFonts(); }
    int32 AssignLabelLayer(PMString layerWord) override { return AssignLabelLayerStandIn(layerWord); }
    int32 ApplyMetaData(int32 phase) override { return ProductDocuments::ApplyMetaData(phase); }
    int32 Reserved51() override { NotYet("Reserved51"); return kFailure; }
    int32 Reserved52() override { NotYet("Reserved52"); return kFailure; }
    int32 Reserved53() override { NotYet("Reserved53"); return kFailure; }
    // The cart and the price export share one function; true selects the cart and false the price.
    int32 ExportOrderPDFCart(DovaroOrderRegInfo& order, IDFile pdf, PMString& reply) override { return ServeExportOrderPDF(*fTransport, true, order, pdf, reply); }
    int32 ExportOrderPDFPrice(DovaroOrderRegInfo& order, IDFile pdf, PMString& reply) override { return ServeExportOrderPDF(*fTransport, false, order, pdf, reply); }
    int32 Reserved56() override { NotYet("Reserved56"); return kFailure; }
    // Label templates have their own request function here; calendar templates go through
    // SendCalendarTemplateRegistration instead.
    int32 SendTemplateRegistration(const DovaroTemplateRegInfo& info, PMString folder1, PMString folder2) override { return SendLabelTemplateRegistration(*fTransport, info, folder1, folder2); }
    int32 RunLabelCommandB() override { return RunLabelCommandStandIn("RunLabelCommandB"); }
    int32 CreateProductDocument(DovaroMetaData& description) override { return ProductDocuments::CreateProductDocument(description); }
    int32 ApplyProductToDocument(const UIDRef& document, DovaroMetaData& description) override { return ProductDocuments::ApplyProductToDocument(document, description); }
    int32 ApplyProductToTemplateDocument(DovaroMetaData& description) override { return ProductDocuments::ApplyProductToTemplateDocument(description); }
    int32 Reserved63() override { NotYet("Reserved63"); return kFailure; }
    int32 Reserved64() override { NotYet("Reserved64"); return kFailure; }
    int32 Reserved65() override { NotYet("Reserved65"); return kFailure; }
    int32 Reserved66() override { NotYet("Reserved66"); return kFailure; }
    void ApplySwatchMap(std::map<PMString, DovaroSwatchQXItem*>& swatches) override { ServeApplySwatchMap(swatches); }
    int32 Reserved68() override { NotYet("Reserved68"); return kFailure; }
    int32 UpdateDocMetaData(UIDRef document) override { return ProductDocuments::UpdateDocMetaData(document); }
    int32 PutDocMetaData(UIDRef document, const DovaroMetaData& description) override { return ProductDocuments::PutDocMetaData(document, description); }
    int32 Reserved71() override { NotYet("Reserved71"); return kFailure; }
    int32 Reserved72() override { NotYet("Reserved72"); return kFailure; }
    int32 GetDocMetaData(const UIDRef& document, DovaroMetaData& description) override { return ProductDocuments::GetDocMetaData(document, description); }
    int32 Reserved74() override { NotYet("Reserved74"); return kFailure; }
    int32 Reserved75() override { NotYet("Reserved75"); return kFailure; }
    int32 Reserved76() override { NotYet("Reserved76"); return kFailure; }
    int32 Reserved77() override { NotYet("Reserved77"); return kFailure; }
    int32 Reserved78() override { NotYet("Reserved78"); return kFailure; }
    PMString GetDocInfoText(const UIDRef& document) override { return DocInfoText(document); }
    int32 Reserved80() override { NotYet("Reserved80"); return kFailure; }
    int32 Reserved81() override { NotYet("Reserved81"); return kFailure; }
    int32 Reserved82() override { NotYet("Reserved82"); return kFailure; }
    int32 Reserved83() override { NotYet("Reserved83"); return kFailure; }
    int32 CompleteProductDocument(DovaroMetaData& description) override { return ProductDocuments::CompleteProductDocument(description); }
    int32 Reserved85() override { NotYet("Reserved85"); return kFailure; }
    int32 Reserved86() override { NotYet("Reserved86"); return kFailure; }
    int32 Reserved87() override { NotYet("Reserved87"); return kFailure; }
    // All three arguments are passed on to the merge code as they came.
    int32 InsertQRCode(UIDRef item, PMString tag, PMString reserved1) override { return MergeStandIn::InsertQRCode(item, tag, reserved1); }
    PMString GetMenuPanServerURL() override { return PMString(fSettings.menuPanServer); }
    int32 GetMenuPanStore(DovaroMakeMenuPanInfo* info) override { return MenuPanStandIn::GetStore(fSettings, info); }
    int32 SendMenuPanStore(DovaroMakeMenuPanInfo* info) override { return MenuPanStandIn::SendStore(*fTransport, info); }
    int32 SaveMenuPanStore(DovaroMakeMenuPanInfo* info) override { return MenuPanStandIn::SaveStore(fSettings, info); }
    int32 SendMenuPanList(DovaroMakeMenuPanInfo* info) override { return MenuPanStandIn::SendList(*fTransport, info); }
    int32 GetMenuPanGroupMenus(std::map<UIDRef, PMString>* groups) override { return MenuPanStandIn::GetGroupMenus(groups); }
    int32 GetMenuPanMenus(const UIDRef& group, std::map<UIDRef, PMString>* menus) override { return MenuPanStandIn::GetMenus(group, menus); }
    PMString GetShortURLHost() override { return OrderPanelStandIn::GetShortURLHost(fSettings); }
    PMString GetRegisterServerURL() override { return OrderPanelStandIn::GetRegisterServerURL(fSettings); }
    // The panel code gets the metadata reader as a function that calls this object's own
    // GetDocMetaData. The function holds this, so it may be used only while the object lives.
    PMString GetDocProductInfo(UIDRef document) override { return OrderPanelStandIn::GetDocProductInfo(document, [this](const UIDRef& d, DovaroMetaData& m) { return GetDocMetaData(d, m); }); }
    int32 ExportPDF(IDFile pdf, int32 flag) override { return OrderPanelStandIn::ExportPDF(pdf); }
    int32 OpenTemplateDocument(IDFile file) override { return OrderPanelStandIn::OpenTemplateDocument(file); }
    int32 RegisterShortURL(UIDRef document, DovaroOrderRegInfo& order, ShortURLMetaData& shortURL, IDFile pdf) override { return OrderPanelStandIn::RegisterShortURL(*fTransport, document, order, shortURL, pdf); }
    int32 OnDocumentEvent() override { return OrderPanelStandIn::OnDocumentEvent(); }
    int32 ClearDocMetaData(UIDRef document) override { return OrderPanelStandIn::ClearDocMetaData(document); }
    int32 Authenticate(const DovaroAuthenticateInfo& login, PMString& reply) override { return ServeAuthenticate(*fTransport, login, reply); }
    int32 RequestTemplateList(DovaroQXTemplateSearch& search, PMString& reply) override { return ServeRequestTemplateList(*fTransport, search, reply); }
    int32 ParseTemplateRequest(PMString reply, ProductItemQX* product) override { return ServeParseTemplateRequest(reply, product); }
    int32 DownloadTemplate(PMString address, PMString path) override { return ServeDownloadTemplate(*fTransport, address, path); }
    int32 SendQXTemplateRegistration(UIDRef& document, DovaroQXTemplateRegInfo& info, PMString& reply) override { return ServeSendQXTemplateRegistration(*fTransport, document, info, reply); }
    int32 DeleteQXTemplate(DovaroQXTemplateDelete& info, PMString& reply) override { return ServeDeleteQXTemplate(*fTransport, info, reply); }
    int32 RemovePostPress(PMString groupName) override { return ServeRemovePostPress(groupName); }
    // clang-format on

private:
    // A product document's information text: its product, category and code
    // from the order description it keeps; "" for any other document.
    PMString DocInfoText(const UIDRef& document) {
        int scripted = 0;
        // Any scripted result, whatever its number, makes the text empty before the document is
        // read.
        if (HostTrace::ScriptedResult("GetDocInfoText", scripted)) return PMString();
        DovaroMetaData description;
        // A document whose description cannot be read gives empty text and no trace line.
        if (ProductDocuments::GetDocMetaData(document, description) != kSuccess) return PMString();
        std::string text = description.ProductName.GetUTF8String();
        const std::string category = description.Category3.GetUTF8String();
        const std::string code = description.ProductCode.GetUTF8String();
        // The separator is added only between two parts that are there. "Card", "Flat" and "C1"
        // give "Card · Flat (C1)"; without a product name the text is "Flat (C1)".
        if (!category.empty()) text += (text.empty() ? "" : " · ") + category;
        if (!code.empty()) text += " (" + code + ")";
        // The text is document data and not a string key, so it is marked to be left untranslated.
        PMString info(text.c_str(), PMString::kDontTranslateDuringCall);
        HostTrace::Note("base: GetDocInfoText \"" + text + "\"");
        return info;
    }
    // Writes the trace line only; the failure code comes from each operation that calls it.
    void NotYet(const char* operation) { HostTrace::Note(std::string("base: ") + operation + " is not served"); }
    // Must stay declared before fTransport: members are initialised in declaration order, and the
    // transport is built from the fixture folder held here.
    BaseSettings fSettings;
    // Owned by this object and lent by reference to the functions that send requests. They see
    // only the ServiceTransport interface, so the constructor is the one place that names the
    // concrete service.
    std::unique_ptr<ServiceTransport> fTransport;
};
CREATE_PMINTERFACE(DovaroUtilsStandIn, kDovaroUtilsStandInImpl);

}  // namespace
