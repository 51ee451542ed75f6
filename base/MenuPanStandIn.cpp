/*
 * Collects menu-board labels from the label stores of the front document's page items, and moves
 * the store record between memory, a settings file and the print service. Each lookup or upload
 * walks the document afresh through FrontDocumentMenuLabels, so no label list is kept between
 * calls. The operations that take pointers look for a scripted result first, then for null, and
 * then hand over to the functions that take references. The saved file and the registration
 * request share one pair of key and member tables.
 */
#include "MenuPanStandIn.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "BaseSettings.h"
#include "Documents.h"
#include "DovaroMakeMenuPanInfo.h"
#include "IDataBase.h"
#include "LabelStore.h"
#include "ObjectModel.h"
#include "PageItems.h"
#include "Selection.h"
#include "HostTrace.h"
#include "ServiceCalls.h"
#include "ServiceTransport.h"

namespace {

// Collect makes an entry only for an item whose kind is not empty; parent stays kInvalidUID when
// the label names no parent.
struct MenuLabel {
    UIDRef item;
    std::string kind, content;
    UID parent = kInvalidUID;
};

// Hands its reference to the caller, who must release it; FrontDocumentMenuLabels does so through
// its InterfacePtr.
IDocument* QueryFrontDocument() {
    InterfacePtr<IContextUtils> contextUtils(UtilsBoss::QueryUtils<IContextUtils>());
    if (!contextUtils) return nil;
    InterfacePtr<IPMUnknown> contextObject(contextUtils->QueryActiveContext());
    InterfacePtr<IActiveContext> context(contextObject.get(), IID_IACTIVECONTEXT);
    return context ? static_cast<IDocument*>(context->QueryContextInterface(IID_IDOCUMENT)) : nil;
}

// The store must not be nil; Collect checks that before it calls.
std::string Read(const ILabelStore* store, const char* key) {
    PMString value;
    store->ReadLabel(PMString(key), value);
    return value.GetUTF8String();
}

// The item and, for a group, the items inside it.
void Collect(IDataBase* db, UID uid, std::set<UID>& seen, std::vector<MenuLabel>& labels) {
    // An item can be reached both from the page's list and through its group. The set keeps it
    // from being listed twice and its children from being walked again.
    if (!seen.insert(uid).second) return;
    InterfacePtr<IHierarchy> hierarchy(db, uid, UseDefaultIID());
    if (!hierarchy) return;
    InterfacePtr<ILabelStore> store(static_cast<ILabelStore*>(hierarchy->QueryInterface(IID_ILABELSTORE)));
    // An item without a store or a kind adds no label itself, but its children are still visited
    // below.
    if (store) {
        MenuLabel label;
        label.kind = Read(store.get(), "MenuLabel_Property");
        if (!label.kind.empty()) {
            label.item = UIDRef(db, uid);
            label.content = Read(store.get(), "MenuLabel_Content");
            // strtol gives 0 for empty or non-numeric text, so such a label has no parent, and
            // neither has one with "0" or "-5"; "412" gives UID 412.
            const long parent = std::strtol(Read(store.get(), "MenuLabel_ParentOrgUID").c_str(), nullptr, 10);
            label.parent = parent > 0 ? static_cast<UID>(parent) : kInvalidUID;
            // Added before the children are walked, so a group's own label comes ahead of those
            // inside it.
            labels.push_back(label);
        }
    }
    for (int32 i = 0; i < hierarchy->GetChildCount(); ++i)
        Collect(db, hierarchy->GetChildUID(i), seen, labels);
}

// The menu-board labels of the front document's items, page by page.
std::vector<MenuLabel> FrontDocumentMenuLabels() {
    std::vector<MenuLabel> labels;
    InterfacePtr<IDocument> document(QueryFrontDocument());
    if (!document) return labels;
    IDataBase* db = ::GetDataBase(document.get());
    InterfacePtr<ISpreadList> spreads(document.get(), UseDefaultIID());
    if (!db || !spreads) return labels;
    // One set serves all spreads and pages, so an item that two pages both report stays at the
    // place where it was first met.
    std::set<UID> seen;
    for (int32 s = 0; s < spreads->GetSpreadCount(); ++s) {
        InterfacePtr<ISpread> spread(db, spreads->GetNthSpreadUID(s), UseDefaultIID());
        if (!spread) continue;
        for (int32 p = 0; p < spread->GetNumPages(); ++p) {
            UIDList items(db);
            spread->GetItemsOnPage(p, &items, kFalse, kFalse, kTrue);
            for (int32 i = 0; i < items.Length(); ++i)
                Collect(db, items[i], seen, labels);
        }
    }
    return labels;
}

// A name already in the map stays, so entries the caller put there are not overwritten.
void AddNamed(std::map<UIDRef, PMString>& names, const MenuLabel& label) {
    if (names.count(label.item) == 0) names[label.item] = PMString(label.content);
}

// The request address splits into a base and its last segment, so that the
// base is checked as every base is.
void SetAddress(ServiceRequest& r, const PMString& requestURL) {
    const std::string address = requestURL.GetUTF8String();
    const size_t slash = address.find_last_of('/');
    const size_t scheme = address.find("://");
    // scheme + 3 is the index just past "://". With the scheme mark at 5 the host starts at 8, so
    // a last slash at 7 belongs to the mark and the address goes whole into the base. An address
    // that ends in a slash after its host gives an empty last segment.
    if (slash == std::string::npos || scheme == std::string::npos || slash < scheme + 3) {
        r.base = address;
        return;
    }
    r.base = address.substr(0, slash);
    r.segments = {address.substr(slash + 1)};
}

// Runs parallel to kStoreFields: entry i of both tables means the same text, so they must change
// together, along with the loops that count to 7. The keys are also the names in the saved file;
// after a rename, ReadStore would read the old entry as missing and give an empty text.
const char* const kStoreKeys[] = {"storeID",    "storeText1", "storeNumber", "storeText2",
                                  "storeText3", "storeText4", "storeText5"};
PMString DovaroMakeMenuPanInfo::*const kStoreFields[] = {
    &DovaroMakeMenuPanInfo::storeID,    &DovaroMakeMenuPanInfo::storeText1, &DovaroMakeMenuPanInfo::storeNumber,
    &DovaroMakeMenuPanInfo::storeText2, &DovaroMakeMenuPanInfo::storeText3, &DovaroMakeMenuPanInfo::storeText4,
    &DovaroMakeMenuPanInfo::storeText5};

// Passes the result through unchanged, so a return statement can record and answer in one step.
int32 Recorded(const char* operation, int32 result) {
    HostTrace::Note(std::string("base: ") + operation + " " + std::to_string(result));
    return result;
}

}  // namespace

namespace MenuPanStandIn {

int32 GetStore(const BaseSettings& settings, DovaroMakeMenuPanInfo* store) {
    int scripted = 0;
    if (HostTrace::ScriptedResult("GetMenuPanStore", scripted)) return Recorded("GetMenuPanStore", scripted);
    // A null store is recorded as kFailure without the file being touched.
    return Recorded("GetMenuPanStore", store ? ReadStore(settings.menuPanStoreFile, *store) : kFailure);
}

int32 SendStore(ServiceTransport& transport, DovaroMakeMenuPanInfo* store) {
    int scripted = 0;
    if (HostTrace::ScriptedResult("SendMenuPanStore", scripted)) return Recorded("SendMenuPanStore", scripted);
    return Recorded("SendMenuPanStore", store ? CallService(transport, StoreRegistrationRequest(*store)) : kFailure);
}

int32 SaveStore(const BaseSettings& settings, DovaroMakeMenuPanInfo* store) {
    int scripted = 0;
    if (HostTrace::ScriptedResult("SaveMenuPanStore", scripted)) return Recorded("SaveMenuPanStore", scripted);
    // The inner call takes a file path and a reference, so it resolves to the overload that writes
    // the file and does not come back here.
    return Recorded("SaveMenuPanStore", store ? SaveStore(settings.menuPanStoreFile, *store) : kFailure);
}

int32 SendList(ServiceTransport& transport, DovaroMakeMenuPanInfo* store) {
    int scripted = 0;
    if (HostTrace::ScriptedResult("SendMenuPanList", scripted)) return Recorded("SendMenuPanList", scripted);
    // Without a front document the menu list is empty, and the request is still sent.
    return Recorded("SendMenuPanList", store ? CallService(transport, MenuListRequest(*store)) : kFailure);
}

int32 GetGroupMenus(std::map<UIDRef, PMString>* groups) {
    int scripted = 0;
    if (HostTrace::ScriptedResult("GetMenuPanGroupMenus", scripted)) return scripted;
    if (!groups) return kFailure;
    // Adds to the map without clearing it, and the answer is kSuccess even when no group menu is
    // found.
    FindGroupMenus(*groups);
    return kSuccess;
}

int32 GetMenus(const UIDRef& group, std::map<UIDRef, PMString>* menus) {
    int scripted = 0;
    if (HostTrace::ScriptedResult("GetMenuPanMenus", scripted)) return scripted;
    if (!menus) return kFailure;
    FindMenus(group, *menus);
    return kSuccess;
}

void FindGroupMenus(std::map<UIDRef, PMString>& groups) {
    for (const MenuLabel& label : FrontDocumentMenuLabels())
        if (label.kind == "groupmenu") AddNamed(groups, label);
}

void FindMenus(const UIDRef& group, std::map<UIDRef, PMString>& menus) {
    for (const MenuLabel& label : FrontDocumentMenuLabels()) {
        if (label.kind != "menu") continue;
        // UIDs are unique only within one database, so the databases must match as well. A group
        // with UID 412 takes the menus of its own document whose parent label reads "412".
        const bool belongs = group == UIDRef::gNull
                                 ? label.parent == kInvalidUID
                                 : label.item.GetDataBase() == group.GetDataBase() && label.parent == group.GetUID();
        if (belongs) AddNamed(menus, label);
    }
}

ServiceRequest StoreRegistrationRequest(const DovaroMakeMenuPanInfo& store) {
    ServiceRequest r;
    r.method = "POST";
    SetAddress(r, store.requestURL);
    for (size_t i = 0; i < 7; ++i)
        r.fields.push_back({kStoreKeys[i], (store.*kStoreFields[i]).GetUTF8String()});
    return r;
}

ServiceRequest MenuListRequest(const DovaroMakeMenuPanInfo& store) {
    ServiceRequest r;
    r.method = "POST";
    SetAddress(r, store.requestURL);
    nlohmann::json list = nlohmann::json::array();
    for (const MenuLabel& label : FrontDocumentMenuLabels())
        list.push_back({{"id", uint32(label.item.GetUID())},
                        {"kind", label.kind},
                        {"content", label.content},
                        {"parent", label.parent == kInvalidUID ? 0u : uint32(label.parent)}});
    // The fields carry text, so the array goes in as one dumped JSON string, "[]" when there are
    // no labels.
    r.fields = {{"storeID", store.storeID.GetUTF8String()},
                {"storeNumber", store.storeNumber.GetUTF8String()},
                {"menuList", list.dump()}};
    return r;
}

int32 SaveStore(const std::string& file, const DovaroMakeMenuPanInfo& store) {
    nlohmann::json j = nlohmann::json::object();
    for (size_t i = 0; i < 7; ++i)
        j[kStoreKeys[i]] = (store.*kStoreFields[i]).GetUTF8String();
    // Lies in the same folder as the target, so the rename stays within one file system and the
    // old file remains whole until then.
    const std::string temporary = file + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return kFailure;
        out << j.dump(2) << "\n";
        // Closed by hand so that a failed flush shows in the stream's state before the rename; the
        // destructor would not report it.
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            return kFailure;
        }
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        std::remove(temporary.c_str());
        return kFailure;
    }
    return kSuccess;
}

int32 ReadStore(const std::string& file, DovaroMakeMenuPanInfo& store) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return kFailure;
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(in);
    } catch (const std::exception&) {
        return kFailure;
    }
    if (!j.is_object()) return kFailure;
    // Works on a copy, so members outside the table, such as requestURL, keep the caller's values
    // when the record is assigned back.
    DovaroMakeMenuPanInfo read(store);
    for (size_t i = 0; i < 7; ++i) {
        const auto it = j.find(kStoreKeys[i]);
        // A missing or mistyped entry becomes an empty text rather than leaving the caller's old
        // one beside newly read values.
        read.*kStoreFields[i] = PMString(it != j.end() && it->is_string() ? it->get<std::string>() : std::string());
    }
    store = read;
    return kSuccess;
}

}  // namespace MenuPanStandIn
