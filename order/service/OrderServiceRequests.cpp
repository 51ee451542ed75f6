/*
 * Fetches makers, products, taxonomies and swatches with a GET and turns each reply into a record
 * through the base plug-in's parsers. Products, taxonomies and swatch lists go back to the caller,
 * while the maker list is kept in GlobalOrder for as long as its dialog needs it. The swatch
 * functions send no request: they read the swatch list already in GlobalOrder, so it must have
 * been stored there first.
 */
#include "OrderServiceRequests.h"

#include <map>

#include "DovaroMakerListDialog.h"
#include "FileUtils.h"
#include "GlobalOrder.h"
#include "HostIDs.h"
#include "IDovaroOrderSettingsUtils.h"
#include "IDovaroUtils.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "Panels.h"
#include "SafeFileNames.h"

namespace {

// The base plug-in's utilities, queried afresh for every call.
InterfacePtr<IDovaroUtils> Utils() { return InterfacePtr<IDovaroUtils>(UtilsBoss::QueryUtils<IDovaroUtils>()); }

K2Vector<PMString> Segments(std::initializer_list<PMString> parts) {
    K2Vector<PMString> segments;
    for (const PMString& part : parts)
        segments.push_back(part);
    return segments;
}

// The reply of a GET of the service's base address and segments.
bool Get(const K2Vector<PMString>& segments, PMString& reply) {
    PMString base;
    {
        // This pointer is released at the end of the block, before the request queries the
        // utilities again.
        InterfacePtr<IDovaroUtils> utils = Utils();
        if (!utils) return false;
        base = utils->GetServerURL();
    }
    InterfacePtr<IDovaroUtils> utils = Utils();
    return utils && utils->RequestGet(base, segments, reply) == kSuccess;
}

// Shared path of the single-record requests: GET, create the record, parse into it. The unique_ptr
// destroys a partly filled record when parsing fails, so callers get a complete record or null.
template <class Record, class Parse>
std::unique_ptr<Record> Fetch(const K2Vector<PMString>& segments, Parse parse) {
    PMString reply;
    if (!Get(segments, reply)) return nullptr;
    auto record = std::make_unique<Record>();
    InterfacePtr<IDovaroUtils> utils = Utils();
    if (!utils || parse(utils.get(), reply, record.get()) != kSuccess) return nullptr;
    return record;
}

void ShowSwatchesPanel() {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nil);
    InterfacePtr<IPanelMgr> panels(application.get(), IID_IPANELMGR);
    // The panel is shown only when it is not visible yet.
    if (panels && !panels->IsPanelWithWidgetIDShown(kHostPanel4001WidgetID))
        panels->ShowPanelByWidgetID(kHostPanel4001WidgetID);
}

// The map holds plain pointers to items owned by GlobalOrder's swatch list. Clearing it drops the
// pointers, not the swatches.
int32 HandOver(std::map<PMString, DovaroSwatchQXItem*>& swatches) {
    InterfacePtr<IDovaroUtils> utils = Utils();
    if (utils) utils->ApplySwatchMap(swatches);
    swatches.clear();
    ShowSwatchesPanel();
    return kSuccess;
}

void DownloadLogos(DovaroMakerList& makers) {
    PMString folder;
    {
        InterfacePtr<IDovaroUtils> utils = Utils();
        if (!utils) return;
        folder = utils->GetMakerLogoFolder();
    }
    for (auto& entry : makers.Makers) {
        DovaroMaker* maker = entry.second.get();
        // A maker without an entry, a usable address or a valid path is skipped, and a failed
        // download does not stop the others. LogoFile is set only after its file has been written.
        if (!maker) continue;
        // The reply may carry JSON's escaped slashes ("\/").
        std::u16string address;
        // Every backslash is dropped, so "a\/b" becomes "a/b".
        for (char16_t c : maker->LogoAddress.Utf16())
            if (c != u'\\') address += c;
        const PMString path = MakerLogoPath(folder, maker->Id);
        if (address.empty() || path.IsEmpty()) continue;
        InterfacePtr<IDovaroUtils> utils = Utils();
        if (utils && utils->RequestGetToFile(PMString(WideString(address)), path) == kSuccess)
            maker->LogoFile = FileUtils::PMStringToSysFile(path);
    }
}

void RunMakerListDialog() {
    InterfacePtr<IDovaroMakerListDialogUtils> dialog(UtilsBoss::QueryUtils<IDovaroMakerListDialogUtils>());
    if (!dialog) return;
    dialog->SetInfo(DovaroMakerListInfo());
    dialog->RunDialog();
    // What the user chose is already in GlobalOrder and the saved settings.
    (void)dialog->IsCancelled();
}

}  // namespace

PMString MakerLogoPath(const PMString& logoFolder, const PMString& makerId) {
    if (logoFolder.IsEmpty()) return PMString();
    // The id comes from the service's reply, so it is turned into a plain file name before it is
    // joined to the folder, and the finished path is checked once more. An id of "M7" gives
    // "M7.png" in the logo folder.
    PMString name = SafeFileNameComponent(makerId);
    name.Append(PMString(".png"));
    const PMString path = JoinFolderAndName(logoFolder, name);
    return IsPathInsideFolder(path, logoFolder) ? path : PMString();
}

void FetchMakerList(int16 force) {
    GlobalOrder& global = TheGlobalOrder();
    InterfacePtr<IDovaroOrderSettingsUtils> settings(UtilsBoss::QueryUtils<IDovaroOrderSettingsUtils>());
    if (settings) {
        bool fetch = true;
        // Without saved values the makers are fetched whatever force says. Otherwise, with force
        // 0, a set skip flag avoids the request only if a maker is already selected, and a list
        // still in memory is shown again without a request. A nonzero force passes both of these
        // cases and fetches.
        if (!settings->HasValues(0)) {
            force = 1;
        } else if (!force && settings->IsSkipSet(1)) {
            if (global.SelectedMaker) fetch = false;
            force = 1;
        } else if (!force && global.MakerList) {
            fetch = false;
            RunMakerListDialog();
        }
        PMString reply;
        if (fetch && Get(Segments({PMString("/v1"), PMString("/maker/")}), reply)) {
            if (force) global.MakerList.reset();
            // The new list is put into GlobalOrder before it is parsed, and the dialog runs only
            // if parsing succeeds.
            global.MakerList = std::make_unique<DovaroMakerList>();
            InterfacePtr<IDovaroUtils> utils = Utils();
            if (utils && utils->ParseMakerList(reply, global.MakerList.get()) == kSuccess) {
                // The utilities are released before the downloads and the dialog, which query
                // their own.
                utils.reset();
                DownloadLogos(*global.MakerList);
                RunMakerListDialog();
            }
        }
    }
    // This runs on every path, including failures, so no pointer into the maker list may be kept
    // after the call.
    global.MakerList.reset();
}

ProductItemQX* FetchProductItem(PMString productCode) {
    GlobalOrder& global = TheGlobalOrder();
    // The chosen template points into the product's template map.
    global.CurrentProductTemplate = nullptr;
    global.CurrentProduct.reset();
    global.ForgetTemplateNumbers();
    if (!global.SelectedMaker) return nil;
    auto product =
        Fetch<ProductItemQX>(Segments({PMString("/v1"), PMString("/product/"), productCode, global.SelectedMaker->Id}),
                             [](IDovaroUtils* utils, const PMString& reply, ProductItemQX* record) {
                                 return utils->ParseProductItem(reply, record);
                             });
    // Ownership passes to the caller. The product is not stored as CurrentProduct here.
    return product.release();
}

std::unique_ptr<DovaroProductRegistry> FetchProductRegistry(const PMString& makerId) {
    return Fetch<DovaroProductRegistry>(Segments({PMString("/v1"), PMString("/taxonomy/"), makerId}),
                                        [](IDovaroUtils* utils, const PMString& reply, DovaroProductRegistry* record) {
                                            return utils->ParseProductRegistry(reply, record);
                                        });
}

std::unique_ptr<DovaroSwatchQXList> FetchSwatchList() {
    return Fetch<DovaroSwatchQXList>(Segments({PMString("/v1"), PMString("/swatch/")}),
                                     [](IDovaroUtils* utils, const PMString& reply, DovaroSwatchQXList* record) {
                                         return utils->ParseSwatchList(reply, record);
                                     });
}

int32 ApplyPostPressSwatches(DovaroMetaData& order) {
    const DovaroSwatchQXList* list = TheGlobalOrder().SwatchList.get();
    if (order.PostPressList.empty() || !list || list->Swatches.empty()) return 1;
    std::map<PMString, DovaroSwatchQXItem*> swatches;
    for (const PostPressMetaData& entry : order.PostPressList)
        for (const auto& swatch : list->Swatches) {
            DovaroSwatchQXItem* item = swatch.second.get();
            if (!item) continue;
            // Names are compared without regard to case, and the first swatch that fits either
            // column is taken for the entry. The break leaves only the inner loop, so the next
            // entry is still searched. Two entries naming the same swatch give one item, because
            // the map is keyed by the swatch's name.
            if (item->Name.Compare(kFalse, entry.PostPressColumn1) == 0 ||
                item->Name.Compare(kFalse, entry.PostPressColumn2) == 0) {
                swatches[item->Name] = item;
                break;
            }
        }
    return HandOver(swatches);
}

int32 ApplySwatches() {
    const DovaroSwatchQXList* list = TheGlobalOrder().SwatchList.get();
    if (!list || list->Swatches.empty()) return 1;
    std::map<PMString, DovaroSwatchQXItem*> swatches;
    for (const auto& swatch : list->Swatches)
        if (swatch.second) swatches[swatch.second->Name] = swatch.second.get();
    return HandOver(swatches);
}
