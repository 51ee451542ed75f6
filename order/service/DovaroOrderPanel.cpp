/*
 * Runs the order palette. Button messages arrive at the observer's Update, which picks a handler;
 * a handler may read the front document, ask the server, and pass the work on through the slots of
 * TheOrderPanelHandlers. The chosen maker is shared through TheGlobalOrder: InitializePanel sets
 * it from the saved settings or asks for the maker list, and opening a product, ordering and
 * uploading a template stop without it. Lists fetched for one click are parked in the same global
 * object and dropped when the handler returns. The buttons are observed from AutoAttach until
 * AutoDetach.
 */
#include "DovaroOrderPanel.h"

#include "CAlert.h"
#include "Documents.h"
#include "DovaroMaker.h"
#include "DovaroMakerList.h"
#include "DovaroMetaData.h"
#include "DovaroOrderRegInfo.h"
#include "DovaroPanelHelpers.h"
#include "DovaroProductRegistry.h"
#include "DovaroSwatchQXList.h"
#include "FileUtils.h"
#include "GlobalOrder.h"
#include "IDovaroOrderSettingsUtils.h"
#include "IDovaroShortURLDialogRunUtil.h"
#include "IDovaroUtils.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "ObjectModel.h"
#include "OrderPanelHandlers.h"
#include "PlugIn.h"
#include "SDKFileOpenChooser.h"
#include "SDKFileSaveChooser.h"
#include "ShortURLMetaData.h"
#include "Widgets.h"

namespace {

constexpr int32 kHostPDFFileTypeInfo = 0x101;

InterfacePtr<IDovaroUtils> Utils() { return InterfacePtr<IDovaroUtils>(UtilsBoss::QueryUtils<IDovaroUtils>()); }

void Alert(const char* key) { CAlert::ModalAlert(PMString(key), PMString("OK"), PMString(), PMString(), 1, 1); }

// ModalAlert returns the number of the button pressed: Yes gives 1 and so kTrue, No gives 2 and so
// kFalse.
bool16 AskYes(const char* key) {
    return CAlert::ModalAlert(PMString(key), PMString("Yes"), PMString("No"), PMString(), 1, 2) == 1;
}

// Skips an empty slot, since calling an empty std::function throws. Args is deduced from the slot
// and from the arguments, and the two must agree; a slot that takes a reference therefore needs
// its types spelled out, as in Run<const PMString&>.
template <class... Args>
void Run(const std::function<void(Args...)>& handler, Args... args) {
    if (handler) handler(args...);
}

PMString DocumentName(const UIDRef& document) {
    PMString name;
    InterfacePtr<IDocument> doc(document.GetDataBase() ? static_cast<IDocument*>(document.GetDataBase()->Instantiate(
                                                             document.GetUID(), IID_IDOCUMENT))
                                                       : nil);
    if (doc) doc->GetName(name);
    return name;
}

void EnsureFolder(const PMString& folder) {
    if (folder.empty()) return;
    const IDFile path = FileUtils::PMStringToSysFile(folder);
    if (!FileUtils::IsDirectory(path)) FileUtils::CreateFolderIfNeeded(path, kFalse);
}

// Drops what a handler fetched, on every way out of it.
template <class T>
struct ReleaseOnExit {
    // Refers to the owning pointer, not to the object, so it also deletes what is put there after
    // the guard was made, as the handlers below do.
    explicit ReleaseOnExit(std::unique_ptr<T>& held) : fHeld(held) {}
    ~ReleaseOnExit() { fHeld.reset(); }
    std::unique_ptr<T>& fHeld;
};

// Built once and used for both attaching and detaching, so the two match. Each button is paired
// with the interface whose changes are observed, five with tri-state and three with boolean data;
// a case in Update is reached only if its button is listed here.
const AttachedWidgetList& ObservedButtons() {
    static const AttachedWidgetList buttons = [] {
        AttachedWidgetList list;
        for (WidgetID id : {kOrderPanelOpenProductButtonWidgetID, kOrderPanelRegisterPDFButtonWidgetID,
                            kOrderPanelOpenTemplateButtonWidgetID, kOrderPanelUploadTemplateButtonWidgetID,
                            kOrderPanelPutInCartButtonWidgetID})
            list.emplace_back(id, IID_ITRISTATECONTROLDATA);
        for (WidgetID id : {kOrderPanelCopyValueButtonWidgetID, kOrderPanelExportPDFButtonWidgetID,
                            kOrderPanelLoadSwatchesButtonWidgetID})
            list.emplace_back(id, IID_IBOOLEANCONTROLDATA);
        return list;
    }();
    return buttons;
}

}  // namespace

// --- view --------------------------------------------------------------------

PMPoint ConstrainOrderPanelSize(const PMPoint& proposed) {
    PMReal width = proposed.X(), height = proposed.Y();
    // The limits are tested with a tiny tolerance, so a width that misses 250 by a rounding error
    // is left as it is. A proposed 1200 x 280 becomes 1024 x 300.
    if (width < 249.99999999) width = 250;
    if (width > 1024.00000001) width = 1024;
    if (height < 299.99999999) height = 300;
    if (height > 800.00000001) height = 800;
    return PMPoint(width, height);
}

// Passes the size on unclamped; the limits are applied in ConstrainDimensions.
void DovaroOrderPanelView::Resize(const PMPoint& dimensions, bool16 invalidate) {
    PalettePanelView::Resize(dimensions, invalidate);
}

PMPoint DovaroOrderPanelView::ConstrainDimensions(const PMPoint& proposed) const {
    return ConstrainOrderPanelSize(proposed);
}

PMString RegistrationPDFPath(const PMString& workFolder, const PMString& documentName) {
    const PMString base = FileUtils::GetBaseFileName(FileUtils::PMStringToSysFile(documentName));
    // A folder text without a closing separator would otherwise put the PDF
    // beside the folder, under a name that runs folder and document together.
    PMString folder = workFolder;
    // Looking at the last byte is enough: in UTF-8 a byte equal to a slash or backslash is never
    // part of a longer character. Folder C:\Work and base name Flyer give C:\Work\Flyer.pdf, with
    // or without a closing backslash on the folder; an empty folder gives just Flyer.pdf.
    const std::string text = folder.GetUTF8String();
    if (!text.empty() && text.back() != '\\' && text.back() != '/') folder = PMStringConcat(folder, PMString("\\"));
    return PMStringConcat(PMStringConcat(folder, base), PMString(".pdf"));
}

// --- observer ----------------------------------------------------------------

DovaroOrderPanelObserver::DovaroOrderPanelObserver(IPMUnknown* boss) : ActiveSelectionObserver(boss, IID_IOBSERVER) {}

DovaroOrderPanelObserver::~DovaroOrderPanelObserver() {}

void DovaroOrderPanelObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                      void* changedBy) {
    ActiveSelectionObserver::Update(theChange, theSubject, protocol, changedBy);
    // Only a change to the true state counts as a click, so the button's return to its normal
    // state does not run the handler again.
    if (theChange != kTrueStateMessage) return;
    InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
    if (!view) return;
    switch (view->GetWidgetID().Get()) {
        case kOrderPanelOpenProductButtonWidgetID.Get():
            return HandleOpenProduct();
        case kOrderPanelRegisterPDFButtonWidgetID.Get():
            return HandleRegisterPDF();
        case kOrderPanelPutInCartButtonWidgetID.Get():
            return HandlePutInCart();
        case kOrderPanelCopyValueButtonWidgetID.Get():
            return HandleCopyMetaDataValue();
        case kOrderPanelExportPDFButtonWidgetID.Get():
            return HandleExportPDF();
        case kOrderPanelOpenTemplateButtonWidgetID.Get():
            return HandleOpenTemplate();
        case kOrderPanelUploadTemplateButtonWidgetID.Get():
            return HandleUploadTemplate();
        case kOrderPanelLoadSwatchesButtonWidgetID.Get():
            return HandleLoadSwatches();
        default:
            return;
    }
}

void DovaroOrderPanelObserver::AttachToButtons(bool16 attach) { AttachToWidgets(this, ObservedButtons(), attach); }

// Attaches to the panel's own subject and to the buttons, then sets the panel up. The IsAttached
// test keeps a repeated call from attaching twice to the panel's subject. Without panel data
// neither the buttons nor the set-up are reached.
void DovaroOrderPanelObserver::AutoAttach() {
    ActiveSelectionObserver::AutoAttach();
    InterfacePtr<ISubject> own(this, IID_ISUBJECT);
    if (own && !own->IsAttached(this, IID_IPANELCONTROLDATA, IID_IOBSERVER))
        own->AttachObserver(this, IID_IPANELCONTROLDATA, IID_IOBSERVER);
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!panel) return;
    AttachToButtons(kTrue);
    InitializePanel();
}

void DovaroOrderPanelObserver::AutoDetach() {
    ActiveSelectionObserver::AutoDetach();
    InterfacePtr<ISubject> own(this, IID_ISUBJECT);
    if (own && own->IsAttached(this, IID_IPANELCONTROLDATA, IID_IOBSERVER))
        own->DetachObserver(this, IID_IPANELCONTROLDATA, IID_IOBSERVER);
    AttachToButtons(kFalse);
    CleanUpFolders();
}

void DovaroOrderPanelObserver::InitializePanel() {
    if (auto utils = Utils()) WorkFolder = utils->GetWorkFolder();
    EnsureFolder(WorkFolder);

    InterfacePtr<IDovaroOrderSettingsUtils> settings(UtilsBoss::QueryUtils<IDovaroOrderSettingsUtils>());
    if (!settings) return;
    GlobalOrder& global = TheGlobalOrder();
    // Saved values are used as they stand, without asking for the maker list: 0 is the logo path,
    // 2 the code, 3 the server address and 4 the id. The new maker replaces and deletes the
    // previous one, so no pointer to the old object may be kept.
    if (settings->HasValues(0)) {
        PMString values[5];
        for (int32 i = 0; i < 5; ++i)
            values[i] = settings->GetValue(i);
        // Value 1 (whether the maker list is skipped) is the product
        // request's business, not the panel's.
        auto maker = std::make_unique<DovaroMaker>();
        maker->LogoFile = FileUtils::PMStringToSysFile(values[0]);
        maker->ServerAddress = values[3];
        maker->Code = values[2];
        maker->Id = values[4];
        global.SelectedMaker = std::move(maker);
    } else {
        Run(TheOrderPanelHandlers().fetchMakerList, int32(1));
    }

    const UIDRef document = OrderFrontDocument();
    if (!document.GetDataBase()) return;
    PMString info;
    if (auto utils = Utils()) info = utils->GetDocInfoText(document);
    Run<const PMString&>(TheOrderPanelHandlers().setDocumentInfoText, info);
    Run(TheOrderPanelHandlers().buildDocumentMetaDataTree);
}

void DovaroOrderPanelObserver::CleanUpFolders() {
    PMString cache, work;
    if (auto utils = Utils()) cache = utils->GetCacheFolder();
    Run<const PMString&>(TheOrderPanelHandlers().deleteFolderFiles, PMStringConcat(cache, PMString("\\Thumbnail")));
    if (auto utils = Utils()) work = utils->GetWorkFolder();
    Run<const PMString&>(TheOrderPanelHandlers().deleteFolderTwoLevels, PMStringConcat(work, PMString("\\Temp")));
}

bool16 DovaroOrderPanelObserver::CheckDocument(const UIDRef& document) {
    InterfacePtr<IDocumentUtils> documents(UtilsBoss::QueryUtils<IDocumentUtils>());
    InterfacePtr<IDocFileHandler> file(documents ? documents->QueryDocFileHandler(document) : nil);
    if (!file) return kFalse;
    // CanSave is true while there are changes to save, so the request ends until the user has
    // saved.
    if (file->CanSave(document)) {
        Alert("0xeC400kDocumentSaveCheckKey");
        return kFalse;
    }
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!panel) return kFalse;
    auto utils = Utils();
    if (!utils) return kFalse;
    // Ends the request without a message from this method, unlike the font check below.
    if (utils->HasOversetText()) return kFalse;
    if (utils->HasMissingFonts()) {
        Alert("0xeC400kDovaroOrderDocumentHasMissingFontKey");
        return kFalse;
    }
    return kTrue;
}

// Missing product information only brings up a message here and the request goes on, while a
// missing maker ends it. The slot gets flag 1 and the front document; the menu's route to the same
// function uses 0 and a null reference.
void DovaroOrderPanelObserver::HandleOpenProduct() {
    const UIDRef document = OrderFrontDocument();
    if (!document.GetDataBase()) return;
    PMString info;
    if (auto utils = Utils()) info = utils->GetDocProductInfo(document);
    // Without product information the product is chosen afresh.
    if (info.empty()) Alert("0xeC400kInputProductInfoMsgKey");
    if (!TheGlobalOrder().SelectedMaker) {
        Alert("0xeC400kDovaroMakerSelectMsgKey");
        return;
    }
    Run<int32, const UIDRef&>(TheOrderPanelHandlers().openProduct, 1, document);
}

void DovaroOrderPanelObserver::HandlePutInCart() {
    GlobalOrder& global = TheGlobalOrder();
    // Made before the first return, so the fetched maker list is dropped on each way out, also
    // when the user cancels the dialog.
    ReleaseOnExit<DovaroMakerList> dropMakers(global.MakerList);
    const UIDRef document = OrderFrontDocument();
    if (!document.GetDataBase() || !CheckDocument(document)) return;
    auto utils = Utils();
    if (!utils) return;
    if (utils->GetDocProductInfo(document).empty()) {
        Alert("0xeC400kInputProductInfoMsgKey");
        return;
    }
    if (!global.SelectedMaker) {
        Alert("0xeC400kDovaroMakerSelectMsgKey");
        return;
    }
    K2Vector<PMString> segments;
    segments.push_back(PMString("/v1"));
    segments.push_back(PMString("/maker/"));
    PMString reply;
    if (utils->RequestGet(utils->GetServerURL(), segments, reply) != kSuccess) return;
    // The parser fills the list through a raw pointer; the global object stays its owner. The
    // order takes its maker code from SelectedMaker, not from this list.
    global.MakerList = std::make_unique<DovaroMakerList>();
    if (utils->ParseMakerList(reply, global.MakerList.get()) != kSuccess) return;

    DovaroMetaData description;
    if (utils->GetDocMetaData(document, description) != kSuccess) return;
    DovaroOrderRegInfo order;
    order.MakerCode = global.SelectedMaker->Code;
    order.Category1 = description.Category1;
    order.Category2 = description.Category2;
    order.Category3 = description.Category3;
    order.ProductCode = description.ProductCode;
    order.ProductName = description.ProductName;

    OrderPanelHandlers& handlers = TheOrderPanelHandlers();
    // The dialog edits the order in place through the reference, so the later steps work on what
    // the user entered. An empty slot counts as a cancel.
    if (!handlers.runOrderDialog || !handlers.runOrderDialog(order)) return;
    if (!AskYes("0xeC400kDovaroOrderProcessingStringKey")) return;
    // Runs only after the user has said Yes, and on the edited order. This slot may be empty,
    // whereas an empty addToCart ends the request.
    if (handlers.collectOrderMetaData) handlers.collectOrderMetaData(order);
    // A cart that did not take the order leaves the document as it was.
    if (!handlers.addToCart || handlers.addToCart(order) != kSuccess) return;
    Run(handlers.buildDocumentMetaDataTree);
}

void DovaroOrderPanelObserver::HandleCopyMetaDataValue() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (panel) Run(TheOrderPanelHandlers().copyMetaDataValueToClipboard);
}

void DovaroOrderPanelObserver::HandleExportPDF() {
    // Tested before the chooser opens, so no file name is asked for with nothing to export.
    // CheckDocument is not called: unsaved changes do not stop an export here.
    if (!OrderFrontDocument().GetDataBase()) return;
    SDKFileSaveChooser chooser;
    chooser.AddFilter(GetHostFileCreator(kHostPDFFileTypeInfo), MakeOSType('P', 'D', 'F', ' '), PMString("pdf"),
                      PMString("Adobe PDF (Print)"));
    chooser.ShowDialog();
    if (!chooser.IsChosen()) return;
    if (auto utils = Utils()) utils->ExportPDF(chooser.GetIDFile(), 0);
}

void DovaroOrderPanelObserver::HandleOpenTemplate() {
    SDKFileOpenChooser chooser;
    chooser.AddFilter(MakeOSType('I', 'N', 'D', 'D'), PMString("indd"), PMString("0xeC400kTemplateFileSelectKey"));
    chooser.ShowDialog();
    if (!chooser.IsChosen()) return;
    if (auto utils = Utils()) utils->OpenTemplateDocument(chooser.GetIDFile());
}

void DovaroOrderPanelObserver::HandleUploadTemplate() {
    GlobalOrder& global = TheGlobalOrder();
    ReleaseOnExit<DovaroProductRegistry> dropRegistry(global.ProductRegistry);
    // Nothing of the upload's product choice outlives the upload.
    struct ClearProduct {
        // Declared after dropRegistry, so it is destroyed first: the template pointer is cleared
        // and the product released while the registry still exists.
        GlobalOrder& g;
        ~ClearProduct() {
            g.CurrentProductTemplate = nullptr;
            g.CurrentProduct.reset();
        }
    } clearProduct{global};
    const UIDRef document = OrderFrontDocument();
    if (!document.GetDataBase() || !CheckDocument(document)) return;
    if (!global.SelectedMaker) {
        Alert("0xeC400kDovaroMakerSelectMsgKey");
        return;
    }
    global.ProductRegistry.reset();
    auto utils = Utils();
    if (!utils) return;
    K2Vector<PMString> segments;
    segments.push_back(PMString("/v1"));
    segments.push_back(PMString("/taxonomy/"));
    // The taxonomy is asked for by the maker's Id, whereas an order carries its Code. An Id of 12
    // makes the segments /v1, /taxonomy/ and 12.
    segments.push_back(global.SelectedMaker->Id);
    PMString reply;
    if (utils->RequestGet(utils->GetServerURL(), segments, reply) != kSuccess) return;
    global.ProductRegistry = std::make_unique<DovaroProductRegistry>();
    if (utils->ParseProductRegistry(reply, global.ProductRegistry.get()) != kSuccess) return;
    DovaroMetaData description;
    // The result does not decide anything here, in contrast to the cart handler, where a failure
    // ends the request.
    utils->GetDocMetaData(document, description);
    Run<UIDRef, DovaroMetaData&>(TheOrderPanelHandlers().uploadQXTemplateRequest, document, description);
}

void DovaroOrderPanelObserver::HandleLoadSwatches() {
    GlobalOrder& global = TheGlobalOrder();
    ReleaseOnExit<DovaroSwatchQXList> dropSwatches(global.SwatchList);
    global.SwatchList.reset();
    if (!OrderFrontDocument().GetDataBase()) return;
    auto utils = Utils();
    if (!utils) return;
    K2Vector<PMString> segments;
    segments.push_back(PMString("/v1"));
    segments.push_back(PMString("/swatch/"));
    PMString reply;
    if (utils->RequestGet(utils->GetServerURL(), segments, reply) != kSuccess) return;
    global.SwatchList = std::make_unique<DovaroSwatchQXList>();
    utils->ParseSwatchList(reply, global.SwatchList.get());
    // The slot takes no argument; the list is left in SwatchList for the length of this call and
    // dropped by the guard straight after.
    Run(TheOrderPanelHandlers().applySwatches);
}

void DovaroOrderPanelObserver::HandleRegisterPDF() {
    const UIDRef document = OrderFrontDocument();
    if (!document.GetDataBase()) return;
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!panel) return;
    auto utils = Utils();
    if (!utils) return;
    // This handler tests for missing fonts itself and does not call CheckDocument, so unsaved
    // changes and overset text do not stop a registration here.
    if (utils->HasMissingFonts()) {
        Alert("0xeC400kDovaroOrderDocumentHasMissingFontKey");
        return;
    }
    const PMString name = DocumentName(document);

    DovaroOrderRegInfo order;
    order.ServerURL = utils->GetRegisterServerURL();
    order.RequestURL = PMString("/registerPDF");
    order.PersonName = PMString("anyperson");
    const PMString info = utils->GetDocProductInfo(document);
    if (info.empty()) {
        Alert("0xeC400kInputProductInfoMsgKey");
        return;
    }
    order.ProductCode = info;

    ShortURLMetaData shortURL;
    InterfacePtr<IDovaroShortURLDialogRunUtil> dialog(UtilsBoss::QueryUtils<IDovaroShortURLDialogRunUtil>());
    if (!dialog) return;
    // SetInfo has to come before RunDialog and GetInfo after it: the empty record goes in and the
    // user's entries come back. A cancel returns before a folder is made or anything is
    // registered.
    dialog->SetInfo(shortURL);
    dialog->RunDialog();
    if (dialog->IsCancelled()) return;
    shortURL = dialog->GetInfo();

    // Uses the folder found when the panel was set up and asks again only if that is empty.
    // EnsureFolder then recreates it if it was removed since.
    if (WorkFolder.empty()) WorkFolder = utils->GetWorkFolder();
    if (WorkFolder.empty()) {
        Alert("0xeC400kInvalidWorkFolderMsgKey");
        return;
    }
    EnsureFolder(WorkFolder);
    const IDFile pdf = FileUtils::PMStringToSysFile(RegistrationPDFPath(WorkFolder, name));
    utils->RegisterShortURL(document, order, shortURL, pdf);
    Run(TheOrderPanelHandlers().buildDocumentMetaDataTree);
}

CREATE_PMINTERFACE(DovaroOrderPanelView, kDovaroOrderPanelViewImpl);
CREATE_PMINTERFACE(DovaroOrderPanelObserver, kDovaroOrderPanelObserverImpl);
