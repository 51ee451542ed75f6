// The make-menu-board dialog and the two menu-board store actions.
#include "MenuPanStore.h"

#include "CAlert.h"
#include "DovaroLabelActionComponent.h"
#include "IDovaroLabelSuite.h"
#include "IDovaroUtils.h"
#include "PlugIn.h"
#include "Selection.h"
#include "Widgets.h"

// Both pages begin with a slash because RequestAddress joins base and page as they are; a base
// that ended in a slash would give two in a row.
const char* const kMenuPanStorePage = "/setStore.jsp";
const char* const kMenuPanListPage = "/uploadMenu.jsp";

namespace {

void ShowOKAlert(const char* key) { CAlert::ModalAlert(PMString(key), PMString("OK"), kNullString, kNullString, 1, 1); }

// ModalAlert returns the number of the button pressed, counted from 1, so only the first button,
// Yes, gives true.
bool AskYesNo(const char* key) {
    return CAlert::ModalAlert(PMString(key), PMString("Yes"), PMString("No"), kNullString, 1, 2) == 1;
}

// Works on a copy, so the caller's string keeps its own flag. Text the user typed must not be
// looked up as a string key, or a store name that happened to match one would be shown translated.
PMString Untranslatable(const PMString& text) {
    PMString t(text);
    t.SetTranslatable(kFalse);
    return t;
}

// The dialog's widgets and the store texts they show, in the record's order.
struct StoreField {
    WidgetID widget;
    // A pointer to member, so that one table serves both directions: AutoAttach reads the record
    // through it and Update writes the record through it.
    PMString DovaroMakeMenuPanInfo::*field;
};
// A new text needs just a row here to be shown and read back. ValidateDialogFields names its
// widgets itself, so a required one must be added there as well.
const StoreField kStoreFields[] = {
    {kMakeMenuPanStoreIDWidgetID, &DovaroMakeMenuPanInfo::storeID},
    {kMakeMenuPanStoreText1WidgetID, &DovaroMakeMenuPanInfo::storeText1},
    {kMakeMenuPanStoreNumberWidgetID, &DovaroMakeMenuPanInfo::storeNumber},
    {kMakeMenuPanStoreText2WidgetID, &DovaroMakeMenuPanInfo::storeText2},
    {kMakeMenuPanStoreText3WidgetID, &DovaroMakeMenuPanInfo::storeText3},
    {kMakeMenuPanStoreText4WidgetID, &DovaroMakeMenuPanInfo::storeText4},
    {kMakeMenuPanStoreText5WidgetID, &DovaroMakeMenuPanInfo::storeText5},
};

InterfacePtr<IDovaroUtils> QueryDovaroUtils() {
    return InterfacePtr<IDovaroUtils>(UtilsBoss::QueryUtils<IDovaroUtils>());
}

// The actions work on the front document with a selection; the selection's
// label suite is taken as the other label actions take it.
bool HasDocumentAndSelection() {
    InterfacePtr<IContextUtils> contextUtils(UtilsBoss::QueryUtils<IContextUtils>());
    if (!contextUtils) return false;
    InterfacePtr<IPMUnknown> contextObject(contextUtils->QueryActiveContext());
    InterfacePtr<IActiveContext> context(contextObject.get(), IID_IACTIVECONTEXT);
    if (!context) return false;
    InterfacePtr<IPMUnknown> document(context->QueryContextInterface(IID_IDOCUMENT));
    InterfacePtr<IPMUnknown> selection(context->QueryContextInterface(IID_ISELECTIONMANAGER));
    if (!document || !selection) return false;
    InterfacePtr<IPMUnknown> suite(selection->QueryInterface(IID_IDOVAROLABELSUITE));
    return true;
}

// The address of a request: the server's base and the request's page.
PMString RequestAddress(const PMString& base, const char* page) {
    PMString address(base);
    address.SetTranslatable(kFalse);
    address.Append(PMString(page));
    return address;
}

// Overwrites the request address in the caller's record; after a registration it still holds the
// address of the store page.
void SendMenuList(const PMString& base, DovaroMakeMenuPanInfo& store) {
    store.requestURL = RequestAddress(base, kMenuPanListPage);
    InterfacePtr<IDovaroUtils> utils(QueryDovaroUtils());
    // A missing utility interface counts as a failed upload, so the user gets an answer in either
    // case.
    const int32 result = utils ? utils->SendMenuPanList(&store) : kFailure;
    ShowOKAlert(result == kSuccess ? "0x1bfb00kDovaroRegisterMenuPanListSuccessKey"
                                   : "0x1bfb00kDovaroRegisterMenuPanListFailedKey");
}

}  // namespace

// --- run utility and data ----------------------------------------------------

typedef RunDialogUtils<IDovaroMakeMenuPanDialogRunUtils, IDovaroMakeMenuPanDialogData, DovaroMakeMenuPanInfo,
                       kDovaroLabelPluginID.Get(), kDovaroMakeMenuPanDialogRsrcID>
    DovaroMakeMenuPanDialogRunUtils;
typedef RunDialogData<IDovaroMakeMenuPanDialogData, DovaroMakeMenuPanInfo> DovaroMakeMenuPanDialogData;

// --- controller: checks the required fields; the observer moves the texts ----

class DovaroMakeMenuPanDialogController : public RunDialogController<IDovaroMakeMenuPanDialogData> {
public:
    using RunDialogController::RunDialogController;

    // Clears the cancelled mark before the user acts, so that one left in the data object cannot
    // count for this run.
    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<IDovaroMakeMenuPanDialogData> data(this, IDovaroMakeMenuPanDialogData::kDefaultIID);
        if (data) data->SetCancelled(kFalse);
    }

    // The failing field keeps the dialog open; it says enough by itself.
    WidgetID ValidateDialogFields(IActiveContext*) override {
        // The order of the checks decides which field is reported when several are empty. Texts 4
        // and 5 are not checked and may stay empty.
        for (const WidgetID& id : {kMakeMenuPanStoreText1WidgetID, kMakeMenuPanStoreIDWidgetID}) {
            if (GetTextControlData(id).IsEmpty()) return id;
        }
        const PMString number = GetTextControlData(kMakeMenuPanStoreNumberWidgetID);
        int32 error = 0;
        // The operands must stay in this order: GetAsNumber sets error, which is read after it. A
        // "0" fails the comparison with 1. The number is only tested here; the record keeps it as
        // text.
        if (number.IsEmpty() || number.GetAsNumber(&error) < 1 || error != 0) return kMakeMenuPanStoreNumberWidgetID;
        for (const WidgetID& id : {kMakeMenuPanStoreText2WidgetID, kMakeMenuPanStoreText3WidgetID}) {
            if (GetTextControlData(id).IsEmpty()) return id;
        }
        return kDefaultWidgetId;
    }
};

// --- observer ------------------------------------------------------------------

class DovaroMakeMenuPanDialogObserver : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    // Fills the widgets from the data object once the base class has attached. A widget that the
    // panel does not have is skipped.
    void AutoAttach() override {
        CDialogObserver::AutoAttach();
        InterfacePtr<IDovaroMakeMenuPanDialogData> data(this, IDovaroMakeMenuPanDialogData::kDefaultIID);
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        if (!data || !panel) return;
        const DovaroMakeMenuPanInfo store = *data->GetInfo();
        for (const StoreField& f : kStoreFields) {
            InterfacePtr<ITextControlData> text(panel->FindWidget(f.widget, 9999), IID_ITEXTCONTROLDATA);
            // The last two arguments redraw the widget but send no change message, so filling the
            // dialog does not look like typing to observers.
            if (text) text->SetString(Untranslatable(store.*f.field), kTrue, kFalse);
        }
    }

    // Runs for each change the observer hears of; only a press of the OK button gets past the
    // test. Without that press the data object keeps the texts the dialog started with.
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
        if (!view || view->GetWidgetID() != kOKButtonWidgetID || change != kTrueStateMessage) return;
        InterfacePtr<IDovaroMakeMenuPanDialogData> data(this, IDovaroMakeMenuPanDialogData::kDefaultIID);
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        if (!data || !panel) return;
        // Starts from the stored record instead of an empty one, so that members without a widget,
        // such as requestURL, survive the write-back below.
        DovaroMakeMenuPanInfo store = *data->GetInfo();
        for (const StoreField& f : kStoreFields) {
            InterfacePtr<ITextControlData> text(panel->FindWidget(f.widget, 9999), IID_ITEXTCONTROLDATA);
            if (text) store.*f.field = Untranslatable(text->GetString());
        }
        data->SetInfo(store);
    }
};

// These bind each class to the implementation ID by which the object model creates it; the IDs
// have to agree with the plug-in's resources.
CREATE_PMINTERFACE(DovaroMakeMenuPanDialogRunUtils, kDovaroMakeMenuPanDialogRunUtilsImpl);
CREATE_PMINTERFACE(DovaroMakeMenuPanDialogData, kDovaroMakeMenuPanDialogDataImpl);
CREATE_PMINTERFACE(DovaroMakeMenuPanDialogController, kDovaroMakeMenuPanDialogControllerImpl);
CREATE_PMINTERFACE(DovaroMakeMenuPanDialogObserver, kDovaroMakeMenuPanDialogObserverImpl);

// --- the actions -----------------------------------------------------------------

void RegisterMenuPanStore() {
    // The steps run from dialog to service to local save to menu list, and each one that fails or
    // is declined ends the action, so nothing is saved that the service did not accept.
    if (!HasDocumentAndSelection()) return;
    InterfacePtr<IDovaroUtils> utils(QueryDovaroUtils());
    if (!utils) return;
    const PMString base = utils->GetMenuPanServerURL();
    DovaroMakeMenuPanInfo store;
    // The result is not tested, unlike in UploadMenuPanList: a first registration has no saved
    // store yet, and the store ID below tells the two cases apart.
    utils->GetMenuPanStore(&store);
    // Only a notice: the action goes on, and the user can change the saved store in the dialog and
    // register it again.
    if (!store.storeID.IsEmpty()) ShowOKAlert("0x1bfb00kDovaroAlreadyRegisteredMenuPanStoreKey");
    store.requestURL = RequestAddress(base, kMenuPanStorePage);

    // The same record goes in as the starting values and comes back with the edited ones. A
    // cancelled dialog ends the action without an alert.
    if (!RunRecordDialog<IDovaroMakeMenuPanDialogRunUtils>(store, store)) return;

    if (utils->SendMenuPanStore(&store) != kSuccess) {
        ShowOKAlert("0x1bfb00kDovaroRegisterMenuPanStoreFailedKey");
        return;
    }
    // The service knows the store now; one that is not saved here cannot
    // have its menu list uploaded later, so the user has to know.
    if (utils->SaveMenuPanStore(&store) != kSuccess) {
        ShowOKAlert("0x1bfb00kDovaroMenuPanStoreSaveFailedKey");
        return;
    }
    ShowOKAlert("0x1bfb00kDovaroRegisterMenuPanStoreSuccessKey");
    // Answering No loses nothing: the store is already registered and saved, so UploadMenuPanList
    // can send the list later.
    if (!AskYesNo("0x1bfb00kDovaroRegisterMenuPanListMsgKey")) return;
    SendMenuList(base, store);
}

// Shows no dialog and needs a store saved earlier; without one it ends silently before any request
// is sent.
void UploadMenuPanList() {
    if (!HasDocumentAndSelection()) return;
    InterfacePtr<IDovaroUtils> utils(QueryDovaroUtils());
    if (!utils) return;
    const PMString base = utils->GetMenuPanServerURL();
    DovaroMakeMenuPanInfo store;
    if (utils->GetMenuPanStore(&store) != kSuccess) return;
    SendMenuList(base, store);
}

namespace {
// The initialiser runs while the plug-in's static objects are set up, which puts both actions in
// the handler table before a menu can call them. The table must therefore be usable at that time,
// whatever the order in which source files are initialised.
const bool kRegistered = [] {
    LabelActionHandlers().registerMenuPanStore = &RegisterMenuPanStore;
    LabelActionHandlers().uploadMenuPanList = &UploadMenuPanList;
    return true;
}();
}  // namespace
