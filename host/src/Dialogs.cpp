// Dialogs: the dialog manager, dialog windows built from 'VIEW' resources,
// the controller and observer bases, and the scripted user's dialog actions.
#include <cstdio>

#include "DialogScript.h"
#include "HostImplIDs.h"
#include "HostRecorder.h"
#include "Registry.h"
#include "Resources.h"
#include "ScriptedUser.h"
#include "SessionInternal.h"

namespace {

std::string Hex(uint32 v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", v);
    return buf;
}

int32 gModalDepth = 0;

class WindowImpl : public CPMUnknown<IWindow> {
public:
    explicit WindowImpl(IPMUnknown* boss) : CPMUnknown<IWindow>(boss) {}
    void SetTitle(const PMString& title) override {
        fTitle = title.Displayed();
        fTitle.SetTranslated(kTrue);
    }
    PMString GetTitle() const override { return fTitle; }

private:
    PMString fTitle;
};
HOST_IMPLEMENTATION(WindowImpl, kWindowImpl);

class DialogImpl;
std::vector<HostObject*>& DialogWindows() {
    static std::vector<HostObject*> windows;
    return windows;
}

void ForEachDescendant(IControlView* view, const std::function<void(IControlView*)>& fn) {
    InterfacePtr<IPanelControlData> panel(view, IID_IPANELCONTROLDATA);
    if (!panel) return;
    for (int32 i = 0; i < panel->Length(); ++i) {
        IControlView* child = panel->GetWidget(i);
        fn(child);
        ForEachDescendant(child, fn);
    }
}

IActiveContext* CurrentContext() {
    ISession* session = GetExecutionContextSession();
    return session ? session->GetActiveContext() : nil;
}

class DialogImpl : public CPMUnknown<IDialog> {
public:
    explicit DialogImpl(IPMUnknown* boss) : CPMUnknown<IDialog>(boss) {}
    ~DialogImpl() override {
        if (fPanel) {
            InterfacePtr<IWidgetParent> parent(fPanel, IID_IWIDGETPARENT);
            if (parent) parent->SetParent(nil);
        }
    }

    void Setup(IControlView* panel, DialogType type, PluginID plugin, RsrcID rsrc) {
        fPanel.reset(panel);
        fType = type;
        fPlugin = plugin;
        fRsrc = rsrc;
        InterfacePtr<IWidgetParent> parent(panel, IID_IWIDGETPARENT);
        if (parent) parent->SetParent(fBoss);
    }

    void Open(IWindow*, bool16) override {
        if (fOpen) return;
        fOpen = kTrue;
        DialogRecord r;
        r.plugin = fPlugin;
        r.resource = fRsrc;
        r.modal = fType == kMovableModal;
        r.depth = gModalDepth;
        fRecord = HostRecorder::Dialogs().size();
        HostRecorder::Dialogs().push_back(r);
        HostRecorder::Note("dialog " + Hex(fPlugin.Get()) + " " + std::to_string(fRsrc) + " opened");
        InterfacePtr<IDialogController> controller(fPanel, IID_IDIALOGCONTROLLER);
        if (controller) controller->InitializeDialogFields(CurrentContext());
        InterfacePtr<IObserver> observer(fPanel, IID_IOBSERVER);
        if (observer) observer->AutoAttach();
        ForEachDescendant(fPanel, [](IControlView* child) {
            InterfacePtr<IObserver> o(child, IID_IOBSERVER);
            if (o) o->AutoAttach();
        });
    }

    void Close() override {
        if (!fOpen) return;
        fOpen = kFalse;
        fClosePending = false;
        ForEachDescendant(fPanel, [](IControlView* child) {
            InterfacePtr<IObserver> o(child, IID_IOBSERVER);
            if (o) o->AutoDetach();
        });
        InterfacePtr<IObserver> observer(fPanel, IID_IOBSERVER);
        if (observer) observer->AutoDetach();
        InterfacePtr<IDialogController> controller(fPanel, IID_IDIALOGCONTROLLER);
        if (controller) controller->ClosingDialog();
        HostRecorder::Note("dialog " + Hex(fPlugin.Get()) + " " + std::to_string(fRsrc) + " closed");
    }

    void WaitForDialog(bool16) override {
        if (!fOpen || fType != kMovableModal) return;
        const std::string name = "dialog " + Hex(fPlugin.Get()) + " " + std::to_string(fRsrc);
        ScriptedUser::DialogAction action;
        ++gModalDepth;
        if (!ScriptedUser::TakeDialog(fPlugin, fRsrc, action)) {
            HostRecorder::AddFailure(name + " opened without a script");
        } else {
            DialogScript script(this);
            action(script);
            ProcessPendingClose();
            if (fOpen) HostRecorder::AddFailure(name + " left open by its script");
        }
        if (fOpen) Cancel();
        --gModalDepth;
    }

    IControlView* GetDialogPanel() const override { return fPanel.get(); }
    bool16 IsOpen() const override { return fOpen; }
    DialogType GetDialogType() const override { return fType; }

    // Host side
    void RequestClose() { fClosePending = true; }
    void ProcessPendingClose() {
        if (fClosePending) Close();
    }
    void Cancel() {
        InterfacePtr<IDialogController> controller(fPanel, IID_IDIALOGCONTROLLER);
        if (controller) controller->UserCancelled();
        Close();
    }
    void ValidationFailed(WidgetID id) {
        fLastFailure = id;
        if (fRecord < HostRecorder::Dialogs().size())
            HostRecorder::Dialogs()[fRecord].focusedAfterFailedValidation = id;
        HostRecorder::Note("validation kept the dialog open at widget " + Hex(id.Get()));
    }
    WidgetID LastFailure() const { return fLastFailure; }

private:
    InterfacePtr<IControlView> fPanel;
    DialogType fType = kMovableModal;
    PluginID fPlugin;
    RsrcID fRsrc = 0;
    bool16 fOpen = kFalse;
    bool fClosePending = false;
    WidgetID fLastFailure;
    size_t fRecord = size_t(-1);
};
HOST_IMPLEMENTATION(DialogImpl, kDialogImpl);

DialogImpl* DialogOfPanelObject(const IPMUnknown* panelObject) {
    InterfacePtr<IWidgetParent> parent(panelObject, IID_IWIDGETPARENT);
    if (!parent) return nil;
    InterfacePtr<IDialog> dialog(static_cast<IDialog*>(parent->QueryParentFor(IID_IDIALOG)));
    return static_cast<DialogImpl*>(dialog.get());
}

// --- building widgets from a view resource -----------------------------------

ClassID ClassForKind(const std::string& kind) {
    if (kind == "dialog") return kDialogBoss;
    if (kind == "button") return kButtonWidgetBoss;
    if (kind == "statictext") return kStaticTextWidgetBoss;
    if (kind == "editbox") return kEditBoxWidgetBoss;
    if (kind == "numberbox") return kNumberEditBoxWidgetBoss;
    if (kind == "dropdown") return kDropDownListWidgetBoss;
    if (kind == "checkbox") return kCheckBoxWidgetBoss;
    if (kind == "radio") return kRadioButtonWidgetBoss;
    return kGenericPanelWidgetBoss;  // "panel", "group"
}

PMString Utf8(const nlohmann::json& v) { return PMString(v.get<std::string>()); }

IControlView* BuildWidget(const nlohmann::json& w, PluginID plugin, const std::string& where) {
    const std::string kind = w.value("kind", std::string("panel"));
    ClassID cls = ClassForKind(kind);
    if (w.contains("class") && !Resources::ParseClass(w["class"], cls)) {
        HostRecorder::AddFailure(where + ": unknown widget class " + w["class"].dump());
        return nil;
    }
    HostObject* obj = Registry::NewObject(cls);
    if (!obj) return nil;
    InterfacePtr<IControlView> view(static_cast<IControlView*>(obj->QueryInterface(IID_ICONTROLVIEW)));
    obj->Release();
    if (!view) return nil;
    uint32 n = 0;
    if (w.contains("id") && Resources::ParseNumber(w["id"], n)) view->SetWidgetID(WidgetID(n));
    view->SetRsrcPluginID(plugin);
    if (w.contains("frame") && w["frame"].is_array() && w["frame"].size() == 4)
        view->SetFrame(PMRect(w["frame"][0], w["frame"][1], w["frame"][2], w["frame"][3]), kFalse);
    if (w.contains("picture") && Resources::ParseNumber(w["picture"], n)) view->SetRsrcID(RsrcID(n));
    if (w.contains("entries")) {
        InterfacePtr<IStringListControlData> list(view, IID_ISTRINGLISTCONTROLDATA);
        if (list)
            for (const auto& e : w["entries"])
                list->AddString(Utf8(e), IStringListControlData::kEnd, kFalse, kFalse);
    }
    if (w.contains("selected")) {
        InterfacePtr<IDropDownListController> dd(view, IID_IDROPDOWNLISTCONTROLLER);
        if (dd) dd->Select(w["selected"].get<int32>(), kFalse, kFalse);
    }
    if (w.contains("text")) {
        InterfacePtr<ITextControlData> text(view, IID_ITEXTCONTROLDATA);
        if (text) text->SetString(Utf8(w["text"]), kFalse, kFalse);
    }
    if (w.value("checked", false)) {
        InterfacePtr<ITriStateControlData> tri(view, IID_ITRISTATECONTROLDATA);
        if (tri) tri->Select(kFalse, kFalse);
    }
    if (w.contains("min") && w.contains("max")) {
        InterfacePtr<ITextValue> value(view, IID_ITEXTVALUE);
        if (value) value->SetRange(w["min"].get<double>(), w["max"].get<double>(), kTrue);
    }
    if (!w.value("enabled", true)) view->Disable(kFalse);
    if (!w.value("visible", true)) view->Hide();
    if (w.contains("children")) {
        InterfacePtr<IPanelControlData> panel(view, IID_IPANELCONTROLDATA);
        if (panel)
            for (const auto& c : w["children"]) {
                InterfacePtr<IControlView> child(BuildWidget(c, plugin, where));
                if (child) panel->AddWidget(child, -1, kFalse);
            }
    }
    return view.forget();
}

class DialogMgrImpl : public CPMUnknown<IDialogMgr> {
public:
    explicit DialogMgrImpl(IPMUnknown* boss) : CPMUnknown<IDialogMgr>(boss) {}
    IDialog* CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType type) override {
        ReleaseClosedDialogs();
        if (spec.fType != kViewRsrcType) return nil;
        const nlohmann::json* view = Resources::FindView(spec.fPlugin, spec.fID);
        if (!view) return nil;
        const std::string where = "view " + Hex(spec.fPlugin.Get()) + " " + std::to_string(spec.fID);
        InterfacePtr<IControlView> panel(BuildWidget(*view, spec.fPlugin, where));
        if (!panel) return nil;
        HostObject* window = Registry::NewObject(kDialogWindowBoss);
        DialogImpl* dialog = static_cast<DialogImpl*>(static_cast<IDialog*>(window->Find(IID_IDIALOG)));
        dialog->Setup(panel.forget(), type, spec.fPlugin, spec.fID);
        if (view->contains("title")) {
            IWindow* w = static_cast<IWindow*>(window->Find(IID_IWINDOW));
            w->SetTitle(Utf8((*view)["title"]));
        }
        DialogWindows().push_back(window);
        SessionTeardown::Add(&DialogMgrImpl::CloseAll);
        return dialog;
    }

    static void ReleaseClosedDialogs() {
        auto& windows = DialogWindows();
        for (size_t i = 0; i < windows.size();) {
            IDialog* d = static_cast<IDialog*>(windows[i]->Find(IID_IDIALOG));
            if (!d->IsOpen() && gModalDepth == 0) {
                HostObject* w = windows[i];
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
        auto windows = DialogWindows();
        DialogWindows().clear();
        for (HostObject* w : windows) {
            static_cast<IDialog*>(w->Find(IID_IDIALOG))->Close();
            w->Release();
        }
        gModalDepth = 0;
    }
};
HOST_IMPLEMENTATION(DialogMgrImpl, kDialogMgrImpl);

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

HostClassNode gDialogWindowClass(kDialogWindowBoss, "kDialogWindowBoss", kInvalidClass,
                                 {{IID_IDIALOG, kDialogImpl}, {IID_IWINDOW, kWindowImpl}});
HostClassNode gDialogClass(kDialogBoss, "kDialogBoss", kInvalidClass,
                           {{IID_ICONTROLVIEW, kControlViewImpl},
                            {IID_ISUBJECT, kSubjectImpl},
                            {IID_IWIDGETPARENT, kWidgetParentImpl},
                            {IID_IPANELCONTROLDATA, kPanelControlDataImpl},
                            {IID_IDIALOGCONTROLLER, kDefaultDialogControllerImpl},
                            {IID_IOBSERVER, kDefaultDialogObserverImpl}});

}  // namespace

// --- controller base ----------------------------------------------------------

IControlView* CDialogController::FindDialogWidget(const WidgetID& id, IPanelControlData* panel) const {
    if (panel) return panel->FindWidget(id, 9999);
    InterfacePtr<IPanelControlData> own(this, IID_IPANELCONTROLDATA);
    return own ? own->FindWidget(id, 9999) : nil;
}

void CDialogController::SetTextControlData(const WidgetID& id, const PMString& text, IPanelControlData* panel,
                                           bool16 invalidate, bool16 notify) {
    InterfacePtr<ITextControlData> data(FindDialogWidget(id, panel), IID_ITEXTCONTROLDATA);
    if (data) data->SetString(text, invalidate, notify);
}

PMString CDialogController::GetTextControlData(const WidgetID& id, IPanelControlData* panel) const {
    InterfacePtr<ITextControlData> data(FindDialogWidget(id, panel), IID_ITEXTCONTROLDATA);
    return data ? data->GetString() : PMString();
}

void CDialogController::SetTriStateControlData(const WidgetID& id, bool16 selected, IPanelControlData* panel,
                                               bool16 invalidate, bool16 notify) {
    InterfacePtr<ITriStateControlData> data(FindDialogWidget(id, panel), IID_ITRISTATECONTROLDATA);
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
    if (data) data->SetTextValue(value, invalidate, kFalse);
}

PMReal CDialogController::GetTextValue(const WidgetID& id, IPanelControlData* panel, bool16* valid) const {
    InterfacePtr<ITextValue> data(FindDialogWidget(id, panel), IID_ITEXTVALUE);
    if (!data) {
        if (valid) *valid = kFalse;
        return 0;
    }
    return data->GetTextValue(valid);
}

void CDialogController::SelectDialogWidget(const WidgetID& id) { HostRecorder::Note("focus widget " + Hex(id.Get())); }

IStringListControlData* CDialogController::QueryListControlDataInterface(const WidgetID& id) const {
    IControlView* view = FindDialogWidget(id);
    return view ? static_cast<IStringListControlData*>(view->QueryInterface(IID_ISTRINGLISTCONTROLDATA)) : nil;
}

IDropDownListController* CDialogController::QueryDropDownController(const WidgetID& id) const {
    IControlView* view = FindDialogWidget(id);
    return view ? static_cast<IDropDownListController*>(view->QueryInterface(IID_IDROPDOWNLISTCONTROLLER)) : nil;
}

// --- observer base ----------------------------------------------------------

IPanelControlData* CDialogObserver::QueryPanelControlData() const {
    return static_cast<IPanelControlData*>(QueryInterface(IID_IPANELCONTROLDATA));
}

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

void CDialogObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void*) {
    if (theChange != kTrueStateMessage || protocol != IID_IBOOLEANCONTROLDATA) return;
    InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
    if (!view) return;
    const WidgetID id = view->GetWidgetID();
    if (id != kOKButtonWidgetID && id != kCancelButton_WidgetID) return;
    DialogImpl* dialog = DialogOfPanelObject(this);
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (id == kOKButtonWidgetID) {
        if (controller) {
            WidgetID invalid = controller->ValidateDialogFields(CurrentContext());
            if (invalid != kDefaultWidgetId) {
                if (dialog) dialog->ValidationFailed(invalid);
                return;
            }
            controller->ApplyDialogFields(CurrentContext(), kOKButtonWidgetID);
        }
    } else if (controller) {
        controller->UserCancelled();
    }
    if (dialog) dialog->RequestClose();
}

// --- scripted user in a dialog -------------------------------------------------

DialogScript::DialogScript(IDialog* dialog) : fDialog(dialog) {}

IControlView* DialogScript::Panel() const { return fDialog ? fDialog->GetDialogPanel() : nil; }
bool DialogScript::IsOpen() const { return fDialog && fDialog->IsOpen(); }

void DialogScript::Fail(const char* what, const WidgetID& id) const {
    HostRecorder::AddFailure(std::string(what) + " widget " + Hex(id.Get()));
}

IControlView* DialogScript::Widget(const WidgetID& id) const {
    InterfacePtr<IPanelControlData> panel(Panel(), IID_IPANELCONTROLDATA);
    IControlView* v = panel ? panel->FindWidget(id, 9999) : nil;
    if (!v) Fail("script names a missing", id);
    return v;
}

bool DialogScript::Has(const WidgetID& id) const {
    InterfacePtr<IPanelControlData> panel(Panel(), IID_IPANELCONTROLDATA);
    return panel && panel->FindWidget(id, 9999);
}

PMString DialogScript::Text(const WidgetID& id) const {
    InterfacePtr<ITextControlData> t(Widget(id), IID_ITEXTCONTROLDATA);
    return t ? t->GetString() : PMString();
}

bool DialogScript::IsChecked(const WidgetID& id) const {
    InterfacePtr<ITriStateControlData> t(Widget(id), IID_ITRISTATECONTROLDATA);
    return t && t->IsSelected();
}

int32 DialogScript::Selected(const WidgetID& id) const {
    InterfacePtr<IDropDownListController> d(Widget(id), IID_IDROPDOWNLISTCONTROLLER);
    return d ? d->GetSelected() : -1;
}

std::vector<PMString> DialogScript::Entries(const WidgetID& id) const {
    std::vector<PMString> result;
    InterfacePtr<IStringListControlData> l(Widget(id), IID_ISTRINGLISTCONTROLDATA);
    if (l)
        for (int32 i = 0; i < l->Length(); ++i)
            result.push_back(l->GetString(i).Displayed());
    return result;
}

bool DialogScript::IsEnabled(const WidgetID& id) const {
    IControlView* v = Widget(id);
    return v && v->IsEnabled();
}

bool DialogScript::IsVisible(const WidgetID& id) const {
    IControlView* v = Widget(id);
    return v && v->IsVisible();
}

PMString DialogScript::Title() const {
    InterfacePtr<IWindow> w(fDialog, IID_IWINDOW);
    return w ? w->GetTitle() : PMString();
}

WidgetID DialogScript::LastValidationFailure() const {
    return fDialog ? static_cast<DialogImpl*>(fDialog)->LastFailure() : kInvalidWidgetID;
}

void DialogScript::Type(const WidgetID& id, const PMString& text) {
    if (!IsOpen()) return Fail("typing after close into", id);
    InterfacePtr<ITextControlData> t(Widget(id), IID_ITEXTCONTROLDATA);
    if (!t) return;
    PMString typed = text;
    typed.SetTranslatable(kFalse);
    t->SetString(typed, kTrue, kTrue);
    static_cast<DialogImpl*>(fDialog)->ProcessPendingClose();
}

void DialogScript::Pick(const WidgetID& id, int32 index) {
    if (!IsOpen()) return Fail("picking after close in", id);
    InterfacePtr<IDropDownListController> d(Widget(id), IID_IDROPDOWNLISTCONTROLLER);
    if (!d) return;
    d->Select(index, kTrue, kTrue);
    static_cast<DialogImpl*>(fDialog)->ProcessPendingClose();
}

void DialogScript::Press(const WidgetID& id) {
    if (!IsOpen()) return Fail("pressing after close", id);
    IControlView* v = Widget(id);
    if (!v) return;
    InterfacePtr<ISubject> subject(v, IID_ISUBJECT);
    if (subject) {
        subject->Change(kTrueStateMessage, IID_IBOOLEANCONTROLDATA, v);
        if (IsOpen()) subject->Change(kTrueStateMessage, IID_ITRISTATECONTROLDATA, v);
    }
    static_cast<DialogImpl*>(fDialog)->ProcessPendingClose();
}

void DialogScript::Check(const WidgetID& id, bool on) {
    if (!IsOpen()) return Fail("checking after close", id);
    InterfacePtr<ITriStateControlData> t(Widget(id), IID_ITRISTATECONTROLDATA);
    if (!t) return;
    t->SetState(on ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, kTrue, kTrue);
    static_cast<DialogImpl*>(fDialog)->ProcessPendingClose();
}

void DialogScript::Close() {
    if (!IsOpen()) return;
    static_cast<DialogImpl*>(fDialog)->Cancel();
}
