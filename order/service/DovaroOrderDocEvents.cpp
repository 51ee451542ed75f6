/*
 * Keeps the order panel and the base plug-in in step with the documents the user opens, saves,
 * switches and closes. The provider lists the signals wanted, and the responder receives each one
 * and picks the work by its service ID. For most signals that means attaching the document's
 * observer, telling the base plug-in, refreshing the panel, or a mix of these in that order.
 * Between signals the attached observer listens for finished page commands and has the metadata
 * cleared and the tree rebuilt. The panel is reached only through TheOrderPanelHandlers(), whose
 * handlers may be unset.
 */
#include "DovaroOrderDocEvents.h"

#include "Commands.h"
#include "Documents.h"
#include "IDataBase.h"
#include "IDovaroUtils.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "OrderPanelHandlers.h"
#include "PlugIn.h"
#include "Selection.h"

namespace {

// The first entry is also the single ID GetServiceID returns. A signal added here needs its own
// case in Respond, or it falls to the default and does nothing.
const ServiceID kOrderDocServices[] = {
    kAfterNewDocSignalResponderService,           kAfterOpenDocSignalResponderService,
    kBeforeSaveDocSignalResponderService,         kAfterSaveDocSignalResponderService,
    kAfterSaveAsDocSignalResponderService,        kAfterRevertDocSignalResponderService,
    kBeforeCloseDocSignalResponderService,        kAfterFrontDocChangedSignalResponderService,
    kAfterOpenLayoutWindowSignalResponderService, kDuringCloseDocSignalResponderService,
    kAfterCloseDocSignalResponderService};

const ClassID kWatchedCommands[] = {kPageCmdBoss505, kPageCmdBoss506, kNewPageCmdBoss, kPageCmdBoss509,
                                    kPageCmdBoss512};

InterfacePtr<IDovaroUtils> Utils() { return InterfacePtr<IDovaroUtils>(UtilsBoss::QueryUtils<IDovaroUtils>()); }

// Only tests that the document's UID still yields an IDocument; the interface is let go again on
// return.
bool Instantiate(const UIDRef& document) {
    IDataBase* db = document.GetDataBase();
    InterfacePtr<IDocument> doc(db ? static_cast<IDocument*>(db->Instantiate(document.GetUID(), IID_IDOCUMENT)) : nil);
    return doc;
}

// Asks the document for the observer under the plug-in's own IID, so the host's other observers on
// it are not touched. A document without that observer is passed over.
void AttachObserver(const UIDRef& document, bool attach) {
    IDataBase* db = document.GetDataBase();
    InterfacePtr<IObserver> observer(
        db ? static_cast<IObserver*>(db->Instantiate(document.GetUID(), IID_IDOVAROORDERDOCOBSERVER)) : nil);
    if (!observer) return;
    if (attach)
        observer->AutoAttach();
    else
        observer->AutoDetach();
}

void TellBase() {
    if (auto utils = Utils()) utils->OnDocumentEvent();
}

// Without the base utility the text is set to empty, so the panel does not go on showing the
// previous document's information.
void Refresh(const UIDRef& document) {
    PMString info;
    if (auto utils = Utils()) info = utils->GetDocInfoText(document);
    OrderPanelHandlers& handlers = TheOrderPanelHandlers();
    if (handlers.setDocumentInfoText) handlers.setDocumentInfoText(info);
    if (handlers.buildDocumentMetaDataTree) handlers.buildDocumentMetaDataTree();
}

bool HasActiveContext() {
    InterfacePtr<IContextUtils> contexts(UtilsBoss::QueryUtils<IContextUtils>());
    InterfacePtr<IPMUnknown> context(contexts ? contexts->QueryActiveContext() : nil);
    return context;
}

}  // namespace

// --- provider ----------------------------------------------------------------

DovaroOrderDocServiceProvider::DovaroOrderDocServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {
    for (const ServiceID& id : kOrderDocServices)
        fServiceIDs.push_back(id);
}

void DovaroOrderDocServiceProvider::GetName(PMString*) {}

ServiceID DovaroOrderDocServiceProvider::GetServiceID() {
    return fServiceIDs.empty() ? kInvalidService : fServiceIDs[0];
}

// Appends to the caller's list and leaves what is already in it.
void DovaroOrderDocServiceProvider::GetServiceIDs(K2Vector<ServiceID>& serviceIDs) {
    serviceIDs.insert(serviceIDs.end(), fServiceIDs.begin(), fServiceIDs.end());
}

// --- responder ---------------------------------------------------------------

void DovaroOrderDocResponder::Respond(ISignalMgr* signalMgr) {
    if (!signalMgr) return;
    const ServiceID service = signalMgr->GetServiceID();
    if (service == kBeforeCloseDocSignalResponderService) return;
    // Handled before the signal's document data is asked for, because this branch works on the
    // panel alone.
    if (service == kAfterCloseDocSignalResponderService) {
        // The last document is gone: the panel shows that none is open.
        if (HasActiveContext()) return;
        OrderPanelHandlers& handlers = TheOrderPanelHandlers();
        if (handlers.setDocumentInfoText) handlers.setDocumentInfoText(PMString());
        if (handlers.clearDocumentMetaDataTree) handlers.clearDocumentMetaDataTree();
        return;
    }
    InterfacePtr<IDocumentSignalData> data(signalMgr, IID_IDOCUMENTSIGNALDATA);
    if (!data) return;
    const UIDRef document = data->GetDocument();
    const bool hasDocument = document.GetDataBase() != nil;
    switch (service.Get()) {
        // A new document only gets its observer and an opened one also tells the base plug-in; the
        // panel refresh is left to the layout window and front document cases.
        case kAfterNewDocSignalResponderService.Get():
            if (!hasDocument || !Instantiate(document)) return;
            return AttachObserver(document, true);
        case kAfterOpenDocSignalResponderService.Get():
            if (!hasDocument) return;
            AttachObserver(document, true);
            if (!Instantiate(document)) return;
            return TellBase();
        // Attaching again on each save adds no second attachment, since AutoAttach asks IsAttached
        // first.
        case kBeforeSaveDocSignalResponderService.Get():
        case kAfterSaveDocSignalResponderService.Get():
            if (!Instantiate(document)) return;
            return AttachObserver(document, true);
        case kAfterSaveAsDocSignalResponderService.Get():
            if (!Instantiate(document)) return;
            AttachObserver(document, true);
            TellBase();
            return Refresh(document);
        // The base plug-in is told first, so the text Refresh fetches from it is read after it has
        // handled the event.
        case kAfterRevertDocSignalResponderService.Get():
        case kAfterOpenLayoutWindowSignalResponderService.Get():
            if (!hasDocument || !Instantiate(document)) return;
            TellBase();
            return Refresh(document);
        case kAfterFrontDocChangedSignalResponderService.Get():
            if (hasDocument) Refresh(document);
            return;
        // The observer is detached here, while the document can still be instantiated; the
        // after-close signal deals only with the panel.
        case kDuringCloseDocSignalResponderService.Get():
            if (!Instantiate(document)) return;
            return AttachObserver(document, false);
        default:
            return;
    }
}

// --- document observer -------------------------------------------------------

bool16 IsWatchedCommandChange(const ClassID& change, const PMIID& protocol, const void* command) {
    // Protocol and message are checked before the cast, because only for that pair is the pointer
    // treated as a command.
    if (!command || protocol != IID_ICOMMANDMGR_PROTOCOL || change != kCommandDoneMessage) return kFalse;
    const ICommand* cmd = static_cast<const ICommand*>(command);
    if (cmd->GetCommandState() != ICommand::kDone) return kFalse;
    const ClassID cls = ::GetClass(cmd);
    for (const ClassID& watched : kWatchedCommands)
        if (cls == watched) return kTrue;
    return kFalse;
}

// The IsAttached test uses the same protocol and observer IID as the attachment; with a different
// pair it would not find the existing one, and changes could arrive twice.
void DovaroOrderDocObserver::AutoAttach() {
    CObserver::AutoAttach();
    InterfacePtr<IDocument> document(this, IID_IDOCUMENT);
    InterfacePtr<ISubject> subject(document.get(), IID_ISUBJECT);
    if (subject && !subject->IsAttached(this, IID_ICOMMANDMGR_PROTOCOL, IID_IDOVAROORDERDOCOBSERVER))
        subject->AttachObserver(this, IID_ICOMMANDMGR_PROTOCOL, IID_IDOVAROORDERDOCOBSERVER);
}

void DovaroOrderDocObserver::AutoDetach() {
    CObserver::AutoDetach();
    InterfacePtr<IDocument> document(this, IID_IDOCUMENT);
    InterfacePtr<ISubject> subject(document.get(), IID_ISUBJECT);
    if (subject && subject->IsAttached(this, IID_ICOMMANDMGR_PROTOCOL, IID_IDOVAROORDERDOCOBSERVER))
        subject->DetachObserver(this, IID_ICOMMANDMGR_PROTOCOL, IID_IDOVAROORDERDOCOBSERVER);
}

// Works on the front document and does not read the subject. The metadata is cleared before the
// tree is rebuilt, so that the rebuild does not start from the old values.
void DovaroOrderDocObserver::Update(const ClassID& theChange, ISubject*, const PMIID& protocol, void* changedBy) {
    if (!IsWatchedCommandChange(theChange, protocol, changedBy)) return;
    const UIDRef front = OrderFrontDocument();
    if (!front.GetDataBase()) return;
    if (auto utils = Utils()) utils->ClearDocMetaData(front);
    if (TheOrderPanelHandlers().buildDocumentMetaDataTree) TheOrderPanelHandlers().buildDocumentMetaDataTree();
}

CREATE_PMINTERFACE(DovaroOrderDocServiceProvider, kDovaroOrderDocServiceProviderImpl);
CREATE_PMINTERFACE(DovaroOrderDocResponder, kDovaroOrderDocResponderImpl);
CREATE_PMINTERFACE(DovaroOrderDocObserver, kDovaroOrderDocObserverImpl);
