// Dialogs: the dialog manager, dialog windows built from checked 'VIEW'
// records, and the controller and observer bases.
#include <algorithm>

#include "DialogsInternal.h"
#include "HostImplIDs.h"
#include "HostQuery.h"
#include "HostRecorder.h"
#include "HostUser.h"
#include "Resources.h"
#include "SessionInternal.h"
#include "StringUtils.h"
#include "ViewBuilder.h"
#include "TreeViewInternal.h"
#include "WidgetTree.h"

namespace {

using StringUtils::Hex;

// Counts the WaitForDialog calls now running. Open copies it into the dialog's record, so a first
// modal dialog records 0 and one opened by its script records 1. While it is above 0,
// ReleaseClosedDialogs frees nothing.
int32 gModalDepth = 0;

class WindowImpl : public CPMUnknown<IWindow> {
public:
    explicit WindowImpl(IPMUnknown* boss) : CPMUnknown<IWindow>(boss) {}
    // Keeps the text as displayed and marks it translated, so GetTitle gives what the user would
    // see, not the string that was passed in.
    void SetTitle(const PMString& title) override {
        fTitle = title.Displayed();
        fTitle.SetTranslated(kTrue);
    }
    PMString GetTitle() const override { return fTitle; }
    const InterfaceFont* GetInterfaceFont() const override { return &fFont; }

private:
    PMString fTitle;
    InterfaceFont fFont;
};
HOST_IMPLEMENTATION(WindowImpl, kWindowImpl);

class DialogImpl;
// The live DialogImpl objects, added by the constructor and removed by the destructor. The list
// owns nothing; it lets FindDialog recognise a pointer by address.
std::vector<DialogImpl*>& AllDialogs() {
    static std::vector<DialogImpl*> dialogs;
    return dialogs;
}
// The windows the dialog manager made, each with one reference.
std::vector<HostObject*>& DialogWindows() {
    static std::vector<HostObject*> windows;
    return windows;
}

// Without a session this is nil, and the controller's methods then receive a nil context.
IActiveContext* CurrentContext() {
    ISession* session = GetExecutionContextSession();
    return session ? session->GetActiveContext() : nil;
}

// One dialog's life: Setup gives it a panel, Open starts it, and OK or Cancel only marks a close
// through RequestClose. ProcessPendingClose carries the close out once the user action has
// returned.
class DialogImpl : public CPMUnknown<IDialog> {
public:
    explicit DialogImpl(IPMUnknown* boss) : CPMUnknown<IDialog>(boss) { AllDialogs().push_back(this); }
    ~DialogImpl() override {
        AllDialogs().erase(std::remove(AllDialogs().begin(), AllDialogs().end(), this), AllDialogs().end());
        // Someone else may still hold a reference to the panel, so its parent link is cleared
        // here; otherwise it would point to a destroyed window object.
        if (fPanel)
            if (auto parent = HostQuery<IWidgetParent>(fPanel)) parent->SetParent(nil);
    }

    // Takes over the caller's reference to the panel. The parent link to fBoss is what lets
    // DialogAbove climb from a widget to this dialog.
    void Setup(IControlView* panel, DialogType type, PluginID plugin, RsrcID rsrc) {
        fPanel.reset(panel);
        fType = type;
        fPlugin = plugin;
        fRsrc = rsrc;
        if (auto parent = HostQuery<IWidgetParent>(panel)) parent->SetParent(fBoss);
    }

    // The opening order: the controller initialises the fields, then the
    // dialog's observer attaches, then those of its visible widgets.
    void Open(IWindow*, bool16) override {
        // A second Open while open does nothing, so the fields are not initialised again and no
        // second record is added.
        if (fOpen) return;
        fOpen = kTrue;
        DialogRecord r;
        r.plugin = fPlugin;
        r.resource = fRsrc;
        r.modal = fType == kMovableModal;
        r.depth = gModalDepth;
        // Taken before the push, so it is the index of the record about to be added: with two
        // records present, this dialog gets index 2.
        fRecord = HostRecorder::Dialogs().size();
        HostRecorder::Dialogs().push_back(r);
        HostRecorder::Note(Name() + " opened");
        if (auto controller = HostQuery<IDialogController>(fPanel))
            controller->InitializeDialogFields(CurrentContext());
        WidgetTree::SetLive(fBoss, true);
        // A hidden panel gets no observers. Close makes the same test before it detaches them.
        if (fPanel->IsVisible()) {
            WidgetTree::AttachObservers(fPanel);
            TreeViewControl::ShowTreesIn(fPanel);  // the rows in view of its lists
        }
    }

    void Close() override {
        if (!fOpen) return;
        // Cleared before any other code is called, so a Close made from an observer or from
        // ClosingDialog returns at once instead of running twice.
        fOpen = kFalse;
        fClosePending = false;
        // The observers detach before the controller hears ClosingDialog, the reverse of Open,
        // where the controller comes first.
        if (fPanel->IsVisible()) WidgetTree::DetachObservers(fPanel);
        WidgetTree::SetLive(fBoss, false);
        if (auto controller = HostQuery<IDialogController>(fPanel)) controller->ClosingDialog();
        HostRecorder::Note(Name() + " closed");
    }

    // Stands in for a modal event loop: it takes the scripted turn for this view, runs it to its
    // end and returns with the dialog closed. It returns at once for a dialog that is not open or
    // not movable modal.
    void WaitForDialog(bool16) override {
        if (!fOpen || fType != kMovableModal) return;
        HostUser::DialogTurn turn;
        ++gModalDepth;
        // Set before the turn runs, so ActInOpenDialog passes over this dialog while its own
        // script is acting on it.
        fWaited = true;
        if (!HostUser::TakeDialog(fPlugin, fRsrc, turn)) {
            HostRecorder::AddFailure(Name() + " opened without a script");
        } else {
            turn(this);
            // A press of OK or Cancel in the turn may have left only a close request. It is
            // carried out here, before the check for a dialog left open.
            ProcessPendingClose();
            if (fOpen) HostRecorder::AddFailure(Name() + " left open by its script");
        }
        // Reached open when there was no script or the script did not finish the dialog.
        // Cancelling tells the controller and closes it, so the waiting code can go on.
        if (fOpen) Cancel();
        // Lowered only after Cancel: a dialog created by the controller's cancel code would
        // otherwise release this window, already closed, while its method still runs.
        --gModalDepth;
    }

    IControlView* GetDialogPanel() const override { return fPanel.get(); }
    bool16 IsOpen() const override { return fOpen; }
    DialogType GetDialogType() const override { return fType; }

    // Host side
    bool IsDialog(const IPMUnknown* dialog) const { return static_cast<const IDialog*>(this) == dialog; }
    bool Is(PluginID plugin, RsrcID rsrc) const { return fPlugin == plugin && fRsrc == rsrc; }
    // Open, and no one waits for it (opened without waiting).
    bool IsOpenWithoutWaiting() const { return fOpen && !fWaited; }
    // The selectable dialog's page becomes its panel (before it opens); the
    // panel it replaces is kept while the dialog lives.
    bool ShowPage(IControlView* page, PluginID plugin, RsrcID rsrc) {
        // Once open, the panel has its fields initialised and its observers attached, so it can no
        // longer be exchanged. On false the page is left untouched.
        if (fOpen || !page) return false;
        if (auto parent = HostQuery<IWidgetParent>(fPanel)) parent->SetParent(nil);
        // The request may come from a widget inside the old panel, so that panel must outlive the
        // call.
        fReplaced.push_back(InterfacePtr<IControlView>(fPanel.forget()));
        // Setup takes over one reference, so one is added for it and the caller keeps its own.
        page->AddRef();
        Setup(page, fType, plugin, rsrc);
        return true;
    }
    // Only marks the close. Closing here would detach the observers while one of them is still
    // handling the button's change.
    void RequestClose() { fClosePending = true; }
    void ProcessPendingClose() {
        if (fClosePending) Close();
    }
    // The path for the close box and for unfinished scripts. The Cancel button does not come here:
    // Update calls UserCancelled itself and then requests a close, so the controller hears it
    // once.
    void Cancel() {
        if (auto controller = HostQuery<IDialogController>(fPanel)) controller->UserCancelled();
        Close();
    }
    void ValidationFailed(WidgetID id) {
        fLastFailure = id;
        // fRecord starts as the largest size_t, which no list size exceeds, so a dialog that was
        // not opened writes to no record. The test also covers a record list that has become
        // shorter since.
        if (fRecord < HostRecorder::Dialogs().size())
            HostRecorder::Dialogs()[fRecord].focusedAfterFailedValidation = id;
        HostRecorder::Note("validation kept the dialog open at widget " + Hex(id.Get()));
    }
    WidgetID LastFailure() const { return fLastFailure; }

private:
    std::string Name() const { return "dialog " + Hex(fPlugin.Get()) + " " + std::to_string(fRsrc); }

    InterfacePtr<IControlView> fPanel;
    DialogType fType = kMovableModal;
    PluginID fPlugin;
    RsrcID fRsrc = 0;
    bool16 fOpen = kFalse;
    bool fClosePending = false;
    WidgetID fLastFailure;
    size_t fRecord = size_t(-1);
    bool fWaited = false;
    std::vector<InterfacePtr<IControlView>> fReplaced;
};
HOST_IMPLEMENTATION(DialogImpl, kDialogImpl);

// One of the dialog manager's dialogs, or nil.
DialogImpl* FindDialog(const IPMUnknown* dialog) {
    if (!dialog) return nil;
    // The pointer is only compared with the known dialogs, so a foreign IDialog gives nil rather
    // than a wrong cast.
    for (DialogImpl* d : AllDialogs())
        if (d->IsDialog(dialog)) return d;
    return nil;
}

// The dialog whose window holds the object (a dialog's panel), or nil.
DialogImpl* DialogAbove(const IPMUnknown* obj) {
    const HostObject* o = HostObjectOf(obj);
    // The bound ends the climb even if the parent links form a loop.
    for (int32 depth = 0; o && depth < 10000; ++depth) {
        // The first object with an IDialog ends the climb. If that dialog is not one of the
        // manager's, the result is nil and no higher parent is tried.
        if (IPMUnknown* dialog = o->Find(IID_IDIALOG)) return FindDialog(dialog);
        IPMUnknown* parent = o->Find(IID_IWIDGETPARENT);
        o = parent ? HostObjectOf(static_cast<IWidgetParent*>(parent)->GetParent()) : nil;
    }
    return nil;
}

class DialogMgrImpl : public CPMUnknown<IDialogMgr> {
public:
    explicit DialogMgrImpl(IPMUnknown* boss) : CPMUnknown<IDialogMgr>(boss) {}
    // Gives nil for a resource that is not a view or cannot be found. Closed dialogs are released
    // first, even when the creation then fails.
    IDialog* CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType type) override {
        ReleaseClosedDialogs();
        if (spec.fType != kViewRsrcType) return nil;
        const ViewRecord* view = Resources::FindView(spec.fPlugin, spec.fID);
        if (!view) return nil;
        return Make(view->root, spec.fPlugin, spec.fID, type);
    }

    // A dialog of the view (its window, built and kept by the manager).
    static IDialog* Make(const WidgetRecord& root, PluginID plugin, RsrcID rsrc, IDialog::DialogType type) {
        ReleaseClosedDialogs();
        const std::string where = "view " + Hex(plugin.Get()) + " " + std::to_string(rsrc);
        InterfacePtr<IControlView> panel(ViewBuilder::Build(root, plugin, where));
        if (!panel) return nil;
        HostObject* window = Registry::NewObject(kDialogWindowBoss);
        DialogImpl* dialog = window ? FindDialog(window->Find(IID_IDIALOG)) : nil;
        // On this path the new window's reference is given back here, and the panel is released by
        // its InterfacePtr.
        if (!dialog) {
            if (window) window->Release();
            return nil;
        }
        dialog->Setup(panel.forget(), type, plugin, rsrc);
        if (root.title)
            if (auto w = HostQuery<IWindow>(window)) w->SetTitle(PMString(*root.title));
        // The list takes over the reference from NewObject. The caller gets a plain pointer, which
        // it must not release.
        DialogWindows().push_back(window);
        return dialog;
    }

    // Frees the windows of dialogs that are not open, but only outside a modal wait, since code
    // further up the stack may still use a closed dialog.
    static void ReleaseClosedDialogs() {
        if (gModalDepth != 0) return;
        auto& windows = DialogWindows();
        for (size_t i = 0; i < windows.size();) {
            DialogImpl* d = FindDialog(windows[i]->Find(IID_IDIALOG));
            // A dialog made but not yet opened counts as closed too, so outside a modal wait it
            // must be opened before the next one is made.
            if (!d || !d->IsOpen()) {
                HostObject* w = windows[i];
                // After an erase the next window moves to the same index, so i stays. With A
                // closed, B open and C closed: A goes at 0, B is passed at 0, C goes at 1. The
                // entry leaves the list before the release, whose destructors may run other code.
                windows.erase(windows.begin() + long(i));
                w->Release();
            } else {
                ++i;
            }
        }
    }

    // At the end of a session: dialogs still open (those opened without
    // waiting) are closed without a failure, and every window goes.
    static void CloseAll() {
        // Walks a copy with the shared list already empty, so code run by a closing dialog cannot
        // change the vector being walked or release a window twice.
        auto windows = DialogWindows();
        DialogWindows().clear();
        for (HostObject* w : windows) {
            // Close rather than Cancel, so the controller hears ClosingDialog but not
            // UserCancelled.
            if (DialogImpl* d = FindDialog(w->Find(IID_IDIALOG))) d->Close();
            w->Release();
        }
        gModalDepth = 0;
    }
};
HOST_IMPLEMENTATION(DialogMgrImpl, kDialogMgrImpl);
struct RegisterTeardown {
    // Runs during static initialisation, so CloseAll is registered before any session ends.
    RegisterTeardown() { SessionTeardown::Set(TeardownPhase::kDialogs, &DialogMgrImpl::CloseAll); }
} gRegisterTeardown;

class DefaultDialogObserver : public CDialogObserver {
public:
    explicit DefaultDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
};
HOST_IMPLEMENTATION(DefaultDialogObserver, kDefaultDialogObserverImpl);

class DefaultDialogController : public CDialogController {
public:
    explicit DefaultDialogController(IPMUnknown* boss) : CDialogController(boss) {}
};
HOST_IMPLEMENTATION(DefaultDialogController, kDefaultDialogControllerImpl);

// The window object has no control view and no widget parent, so climbs through the parents end
// here.
HostClassNode gDialogWindowClass(kDialogWindowBoss, "kDialogWindowBoss", kInvalidClass,
                                 {{IID_IDIALOG, kDialogImpl}, {IID_IWINDOW, kWindowImpl}});
// Controller and observer sit on one object, which is how CDialogObserver::Update can reach the
// controller from itself.
HostClassNode gDialogClass(kDialogBoss, "kDialogBoss", kInvalidClass,
                           {{IID_ICONTROLVIEW, kControlViewImpl},
                            {IID_ISUBJECT, kSubjectImpl},
                            {IID_IWIDGETPARENT, kWidgetParentImpl},
                            {IID_IPANELCONTROLDATA, kPanelControlDataImpl},
                            {IID_IDIALOGCONTROLLER, kDefaultDialogControllerImpl},
                            {IID_IOBSERVER, kDefaultDialogObserverImpl}});

}  // namespace

namespace DialogControl {
bool IsHostDialog(const IDialog* dialog) { return FindDialog(dialog) != nil; }
// Must follow a scripted click, because Update leaves the dialog open with only a close request.
void AfterUserAction(IDialog* dialog) {
    if (DialogImpl* d = FindDialog(dialog)) d->ProcessPendingClose();
}
void CloseBox(IDialog* dialog) {
    DialogImpl* d = FindDialog(dialog);
    if (d && d->IsOpen()) d->Cancel();
}
WidgetID LastValidationFailure(const IDialog* dialog) {
    DialogImpl* d = FindDialog(dialog);
    return d ? d->LastFailure() : kInvalidWidgetID;
}
IDialog* MakeDialog(const WidgetRecord& root, PluginID plugin, RsrcID rsrc, IDialog::DialogType type) {
    return DialogMgrImpl::Make(root, plugin, rsrc, type);
}
bool ShowPage(const IPMUnknown* inDialog, IControlView* page, PluginID plugin, RsrcID rsrc, const std::string* title) {
    DialogImpl* d = DialogAbove(inDialog);
    if (!d || !d->ShowPage(page, plugin, rsrc)) return false;
    // The title changes only once the page is in place; without a title the window keeps the one
    // it had.
    if (title)
        if (auto w = HostQuery<IWindow>(static_cast<IDialog*>(d))) w->SetTitle(PMString(*title));
    return true;
}
bool ActInOpenDialog(PluginID plugin, RsrcID resource, const std::function<void(IDialog*)>& act) {
    // Dialogs stand in creation order, so the oldest match is the one acted on.
    for (DialogImpl* d : AllDialogs()) {
        if (!d->Is(plugin, resource) || !d->IsOpenWithoutWaiting()) continue;
        act(d);
        d->ProcessPendingClose();
        // Returning here also ends the loop before its iterator is used again; the act may have
        // created dialogs and so moved the list's storage.
        return true;
    }
    return false;
}
}  // namespace DialogControl

// --- controller base ----------------------------------------------------------
// These helpers act for the plug-in's code, so they look up through
// QueryInterface, as the plug-in would.

IControlView* CDialogController::FindDialogWidget(const WidgetID& id, IPanelControlData* panel) const {
    // Searches the given panel, or else the panel data on the controller's own object. The view
    // returned carries no reference for the caller.
    if (panel) return panel->FindWidget(id, 9999);
    InterfacePtr<IPanelControlData> own(this, IID_IPANELCONTROLDATA);
    return own ? own->FindWidget(id, 9999) : nil;
}

void CDialogController::SetTextControlData(const WidgetID& id, const PMString& text, IPanelControlData* panel,
                                           bool16 invalidate, bool16 notify) {
    InterfacePtr<ITextControlData> data(FindDialogWidget(id, panel), IID_ITEXTCONTROLDATA);
    // A missing widget, or one without text data, is passed over silently; the other setters here
    // do the same.
    if (data) data->SetString(text, invalidate, notify);
}

PMString CDialogController::GetTextControlData(const WidgetID& id, IPanelControlData* panel) const {
    InterfacePtr<ITextControlData> data(FindDialogWidget(id, panel), IID_ITEXTCONTROLDATA);
    // An empty string can mean an empty field or a missing widget; the caller cannot tell them
    // apart.
    return data ? data->GetString() : PMString();
}

void CDialogController::SetTriStateControlData(const WidgetID& id, bool16 selected, IPanelControlData* panel,
                                               bool16 invalidate, bool16 notify) {
    InterfacePtr<ITriStateControlData> data(FindDialogWidget(id, panel), IID_ITRISTATECONTROLDATA);
    // The bool maps to selected or unselected only, so a mixed state cannot be set through this
    // helper.
    if (data)
        data->SetState(selected ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, invalidate,
                       notify);
}

ITriStateControlData::TriState CDialogController::GetTriStateControlData(const WidgetID& id,
                                                                         IPanelControlData* panel) const {
    InterfacePtr<ITriStateControlData> data(FindDialogWidget(id, panel), IID_ITRISTATECONTROLDATA);
    return data ? data->GetState() : ITriStateControlData::kUnselected;
}

void CDialogController::SetTextValue(const WidgetID& id, PMReal value, IPanelControlData* panel, bool16 invalidate) {
    InterfacePtr<ITextValue> data(FindDialogWidget(id, panel), IID_ITEXTVALUE);
    // There is no notify parameter here as in SetTextControlData; kFalse is passed whatever the
    // caller wants.
    if (data) data->SetTextValue(value, invalidate, kFalse);
}

PMReal CDialogController::GetTextValue(const WidgetID& id, IPanelControlData* panel, bool16* valid) const {
    InterfacePtr<ITextValue> data(FindDialogWidget(id, panel), IID_ITEXTVALUE);
    // A missing widget gives 0 with valid set to kFalse, which tells it apart from a field that
    // holds 0. The valid pointer may be nil.
    if (!data) {
        if (valid) *valid = kFalse;
        return 0;
    }
    return data->GetTextValue(valid);
}

// Leaves only a note in the recorder; no widget's state changes.
void CDialogController::SelectDialogWidget(const WidgetID& id) { HostRecorder::Note("focus widget " + Hex(id.Get())); }

// The result comes from QueryInterface with a reference, so the caller must release it, as with
// QueryDropDownController below.
IStringListControlData* CDialogController::QueryListControlDataInterface(const WidgetID& id) const {
    IControlView* view = FindDialogWidget(id);
    return view ? static_cast<IStringListControlData*>(view->QueryInterface(IID_ISTRINGLISTCONTROLDATA)) : nil;
}

IDropDownListController* CDialogController::QueryDropDownController(const WidgetID& id) const {
    IControlView* view = FindDialogWidget(id);
    return view ? static_cast<IDropDownListController*>(view->QueryInterface(IID_IDROPDOWNLISTCONTROLLER)) : nil;
}

// --- observer base ----------------------------------------------------------
// Attaching and detaching act for the plug-in's code (QueryInterface); the
// OK and Cancel handling in Update is the dialog mechanism itself.

IPanelControlData* CDialogObserver::QueryPanelControlData() const {
    return static_cast<IPanelControlData*>(QueryInterface(IID_IPANELCONTROLDATA));
}

// Observes one widget for one interest. DetachFromWidget has to be given the same id and interest,
// since both also pass fAttachIID to name the attachment.
void CDialogObserver::AttachToWidget(const WidgetID& id, const PMIID& interest, IPanelControlData* panel) {
    if (!panel) return;
    InterfacePtr<ISubject> subject(panel->FindWidget(id, 9999), IID_ISUBJECT);
    if (subject) subject->AttachObserver(this, interest, fAttachIID);
}

void CDialogObserver::DetachFromWidget(const WidgetID& id, const PMIID& interest, IPanelControlData* panel) {
    if (!panel) return;
    InterfacePtr<ISubject> subject(panel->FindWidget(id, 9999), IID_ISUBJECT);
    if (subject) subject->DetachObserver(this, interest, fAttachIID);
}

// Attaches to OK and Cancel only. A subclass that overrides this without calling it gets no Update
// from those buttons, and so no validation or close.
void CDialogObserver::AutoAttach() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    AttachToWidget(kOKButtonWidgetID, IID_IBOOLEANCONTROLDATA, panel);
    AttachToWidget(kCancelButton_WidgetID, IID_IBOOLEANCONTROLDATA, panel);
}

void CDialogObserver::AutoDetach() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    DetachFromWidget(kOKButtonWidgetID, IID_IBOOLEANCONTROLDATA, panel);
    DetachFromWidget(kCancelButton_WidgetID, IID_IBOOLEANCONTROLDATA, panel);
}

// The dialog mechanism itself, so it looks up through the host's wiring.
void CDialogObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void*) {
    // Only a button turning true counts; other messages and protocols are ignored.
    if (theChange != kTrueStateMessage || protocol != IID_IBOOLEANCONTROLDATA) return;
    auto view = HostQuery<IControlView>(theSubject);
    if (!view) return;
    const WidgetID id = view->GetWidgetID();
    if (id != kOKButtonWidgetID && id != kCancelButton_WidgetID) return;
    // May be nil when the observer lies in no managed dialog. The controller is still called then,
    // but nothing is closed.
    DialogImpl* dialog = DialogAbove(this);
    auto controller = HostQuery<IDialogController>(this);
    if (id == kOKButtonWidgetID) {
        if (controller) {
            WidgetID invalid = controller->ValidateDialogFields(CurrentContext());
            // kDefaultWidgetId means the fields are valid. With any other id, say 0x10, that id is
            // stored as the last failure, the fields are not applied and the dialog stays open.
            if (invalid != kDefaultWidgetId) {
                if (dialog) dialog->ValidationFailed(invalid);
                return;
            }
            controller->ApplyDialogFields(CurrentContext(), kOKButtonWidgetID);
        }
    } else if (controller) {
        controller->UserCancelled();
    }
    // The close waits until this notification is over; AfterUserAction, WaitForDialog or
    // ActInOpenDialog then carries it out.
    if (dialog) dialog->RequestClose();
}
