// The scripted user: its queues of answers, and its actions in a tree of
// widgets (any root view) and in a dialog.
#include <deque>
#include <map>

#include "DialogScript.h"
#include "DialogsInternal.h"
#include "EventHandler.h"
#include "HostEvent.h"
#include "HostQuery.h"
#include "HostRecorder.h"
#include "HostUser.h"
#include "PanelHarness.h"
#include "ScriptedUser.h"
#include "StringUtils.h"
#include "TreeScript.h"
#include "WidgetDrawing.h"

namespace {

using StringUtils::Hex;

// Dialog actions are keyed by plug-in and resource ID, so two different dialogs may open in either
// order without taking each other's turn. The other answers carry no key: each kind is one queue,
// handed out in the order it was filled.
struct Queues {
    std::map<std::pair<uint32, int32>, std::deque<ScriptedUser::DialogAction>> dialogs;
    std::deque<int16> alerts;
    std::deque<std::string> folders;
    std::deque<std::string> openFiles;
    std::deque<std::string> saveFiles;
};
// The static inside the function is made on the first call, so the queues can be used from static
// initialisers in whichever order those run.
Queues& Q() {
    static Queues q;
    return q;
}

// Why a user could not act on the widget: "" when it can. A widget is out of
// reach when it, or a widget above it up to the root, is hidden or disabled.
std::string Unreachable(IControlView* widget, const IControlView* root) {
    const HostObject* top = HostObjectOf(root);
    const HostObject* obj = HostObjectOf(widget);
    const IControlView* hidden = nil;
    const IControlView* disabled = nil;
    // Walks from the widget up through its parents and remembers the nearest hidden and the
    // nearest disabled view. The depth limit ends the walk if the parents ever form a loop.
    for (int32 depth = 0; obj && depth < 10000; ++depth) {
        if (IPMUnknown* v = obj->Find(IID_ICONTROLVIEW)) {
            const IControlView* view = static_cast<IControlView*>(v);
            if (!hidden && !view->IsVisible()) hidden = view;
            if (!disabled && !view->IsEnabled()) disabled = view;
        }
        // The test comes after the root's own state has been looked at, so a hidden or disabled
        // root puts its whole tree out of reach. Views above the root are not looked at.
        if (obj == top) break;
        IPMUnknown* parent = obj->Find(IID_IWIDGETPARENT);
        obj = parent ? HostObjectOf(static_cast<IWidgetParent*>(parent)->GetParent()) : nil;
    }
    // Hidden is reported before disabled: a disabled button in a hidden panel gives "is in a
    // hidden panel". The wording tells whether the widget itself or one above it is the cause.
    if (hidden) return hidden == widget ? "is hidden" : "is in a hidden panel";
    if (disabled) return disabled == widget ? "is disabled" : "is in a disabled panel";
    return "";
}

PMPoint Centre(const IControlView* v) {
    const PMRect f = v->GetBBox();
    return PMPoint((f.Left() + f.Right()) / 2, (f.Top() + f.Bottom()) / 2);
}

// The left and top edges belong to the frame, the right and bottom edges do not. With frames from
// 0 to 20 and from 20 to 40, x = 20 falls in the second alone, and a frame of no width holds no
// point.
bool Inside(const PMRect& f, const PMPoint& p) {
    return p.X() >= f.Left() && p.X() < f.Right() && p.Y() >= f.Top() && p.Y() < f.Bottom();
}

// The deepest shown widget whose frame holds the point; later siblings lie
// on top of earlier ones.
IControlView* WidgetAt(IControlView* view, const PMPoint& where) {
    // A hidden view takes its children out of the search with it. Disabled views are still found,
    // so that ClickAt can refuse the click with a reason. Children are tried before the view's own
    // frame, so one that sticks out of its parent can still be hit.
    if (!view || !view->IsVisible()) return nil;
    if (auto panel = HostQuery<IPanelControlData>(view))
        for (int32 i = panel->Length() - 1; i >= 0; --i)
            if (IControlView* hit = WidgetAt(panel->GetWidget(i), where)) return hit;
    return Inside(view->GetBBox(), where) ? view : nil;
}

// A widget without an event handler inside a panel view (a grid's cell)
// leaves its clicks to the panel view's handler.
IControlView* ClickTarget(IControlView* hit, const IControlView* root) {
    // A widget with its own handler keeps the click. Otherwise the walk goes up to the nearest
    // view with local child frames, the root included, and stops there: if that view has no
    // handler either, the click stays with the widget that was hit.
    if (HostQuery<IEventHandler>(hit)) return hit;
    const HostObject* top = HostObjectOf(root);
    const HostObject* obj = HostObjectOf(hit);
    for (int32 depth = 0; obj && obj != top && depth < 10000; ++depth) {
        IPMUnknown* parent = obj->Find(IID_IWIDGETPARENT);
        obj = parent ? HostObjectOf(static_cast<IWidgetParent*>(parent)->GetParent()) : nil;
        IPMUnknown* v = obj ? obj->Find(IID_ICONTROLVIEW) : nil;
        if (!v) break;
        IControlView* view = static_cast<IControlView*>(v);
        if (view->HasLocalChildFrames()) return HostQuery<IEventHandler>(view) ? view : hit;
    }
    return hit;
}

}  // namespace

// --- queues --------------------------------------------------------------------

namespace ScriptedUser {
void QueueDialog(PluginID plugin, RsrcID resource, DialogAction action) {
    Q().dialogs[{plugin.Get(), resource}].push_back(std::move(action));
}
void QueueAlert(int16 answer) { Q().alerts.push_back(answer); }
void QueueFolder(const std::string& folder) { Q().folders.push_back(folder); }
void QueueOpenFile(const std::string& file) { Q().openFiles.push_back(file); }
void QueueSaveFile(const std::string& path) { Q().saveFiles.push_back(path); }
void Clear() { Q() = Queues(); }
int32 PendingDialogs() {
    int32 n = 0;
    for (const auto& q : Q().dialogs)
        n += int32(q.second.size());
    return n;
}
int32 PendingDialogs(PluginID plugin, RsrcID resource) {
    auto it = Q().dialogs.find({plugin.Get(), resource});
    return it == Q().dialogs.end() ? 0 : int32(it->second.size());
}
int32 PendingAlerts() { return int32(Q().alerts.size()); }
int32 PendingFolders() { return int32(Q().folders.size()); }
int32 PendingOpenFiles() { return int32(Q().openFiles.size()); }
int32 PendingSaveFiles() { return int32(Q().saveFiles.size()); }
// Lists what is still queued without taking it. Each leftover gets its own entry, so two unused
// actions for one dialog give the same text twice.
std::vector<std::string> Unused() {
    std::vector<std::string> unused;
    for (const auto& q : Q().dialogs)
        for (size_t i = 0; i < q.second.size(); ++i)
            unused.push_back("dialog " + Hex(q.first.first) + " " + std::to_string(q.first.second));
    for (int16 a : Q().alerts)
        unused.push_back("alert answer " + std::to_string(a));
    for (const std::string& f : Q().folders)
        unused.push_back("folder answer " + (f.empty() ? std::string("none") : f));
    for (const std::string& f : Q().openFiles)
        unused.push_back("open file answer " + (f.empty() ? std::string("none") : f));
    for (const std::string& f : Q().saveFiles)
        unused.push_back("save file answer " + (f.empty() ? std::string("none") : f));
    return unused;
}
// Takes the oldest action for this dialog. When there is none it returns false and leaves action
// as it was, and a queue that runs empty is removed from the map.
bool TakeDialog(PluginID plugin, RsrcID resource, DialogAction& action) {
    auto it = Q().dialogs.find({plugin.Get(), resource});
    if (it == Q().dialogs.end() || it->second.empty()) return false;
    action = std::move(it->second.front());
    it->second.pop_front();
    if (it->second.empty()) Q().dialogs.erase(it);
    return true;
}
bool TakeAlert(int16& answer) {
    if (Q().alerts.empty()) return false;
    answer = Q().alerts.front();
    Q().alerts.pop_front();
    return true;
}
bool TakeFolder(std::string& folder) {
    if (Q().folders.empty()) return false;
    folder = Q().folders.front();
    Q().folders.pop_front();
    return true;
}
bool TakeOpenFile(std::string& file) {
    if (Q().openFiles.empty()) return false;
    file = Q().openFiles.front();
    Q().openFiles.pop_front();
    return true;
}
bool TakeSaveFile(std::string& path) {
    if (Q().saveFiles.empty()) return false;
    path = Q().saveFiles.front();
    Q().saveFiles.pop_front();
    return true;
}
// The action is held by reference, so the callback is valid only during this call. An empty action
// is allowed: the script is still made, and its constructor still checks the dialog.
bool ActInOpenDialog(PluginID plugin, RsrcID resource, const DialogAction& action) {
    return DialogControl::ActInOpenDialog(plugin, resource, [&action](IDialog* dialog) {
        DialogScript script(dialog);
        if (action) action(script);
    });
}
}  // namespace ScriptedUser

namespace {
// The scripted user is the user the host asks: its queues answer.
class QueuedUser : public HostUser::User {
public:
    bool TakeDialog(PluginID plugin, RsrcID resource, HostUser::DialogTurn& turn) override {
        ScriptedUser::DialogAction action;
        if (!ScriptedUser::TakeDialog(plugin, resource, action)) return false;
        // The action is moved into the turn, which then owns it. It has already left the queue, so
        // the turn still works after Clear or after new actions have been queued.
        turn = [action = std::move(action)](IDialog* dialog) {
            DialogScript script(dialog);
            action(script);
        };
        return true;
    }
    bool TakeAlert(int16& answer) override { return ScriptedUser::TakeAlert(answer); }
    bool TakeFolder(std::string& folder) override { return ScriptedUser::TakeFolder(folder); }
    bool TakeOpenFile(std::string& file) override { return ScriptedUser::TakeOpenFile(file); }
    bool TakeSaveFile(std::string& path) override { return ScriptedUser::TakeSaveFile(path); }
};
QueuedUser gQueuedUser;
// The comma expression installs the user while this file's statics are initialised, with no call
// needed elsewhere. It must stay below gQueuedUser, as statics of one file are initialised in the
// order they are written.
const bool gInstalled = (HostUser::Install(&gQueuedUser), true);
}  // namespace

// --- any tree of widgets --------------------------------------------------------------

ViewScript::ViewScript(IControlView* root) : fRoot(HostQuery<IControlView>(root)) {}
PanelScript::PanelScript(const WidgetID& panelWidgetID) : ViewScript(PanelHarness::Panel(panelWidgetID)) {}
ViewScript::~ViewScript() {}

IPMUnknown* ViewScript::QueryRoot(PMIID iid) const { return HostQueryRaw(Root(), iid); }

// Records the failure and returns, so the script goes on after it. The texts passed in are parts
// of one sentence: "pressing refused:" and "is hidden" give "pressing refused: widget <id> is
// hidden".
void ViewScript::Fail(const std::string& what, const WidgetID& id, const std::string& why) const {
    HostRecorder::AddFailure(what + " widget " + Hex(id.Get()) + (why.empty() ? "" : " " + why));
}

// Looks through the nested panels as well, down to a depth of 9999. A missing widget is recorded
// here, so the readers below can return a plain default such as -1, 0 or an empty string without
// reporting it again.
IControlView* ViewScript::Widget(const WidgetID& id) const {
    auto panel = HostQuery<IPanelControlData>(Root());
    IControlView* v = panel ? panel->FindWidget(id, 9999) : nil;
    if (!v) Fail("script names a missing", id);
    return v;
}

// Searches like Widget but records nothing, so a script can ask whether a widget is absent without
// causing a failure.
bool ViewScript::Has(const WidgetID& id) const {
    auto panel = HostQuery<IPanelControlData>(Root());
    return panel && panel->FindWidget(id, 9999);
}

PMString ViewScript::Text(const WidgetID& id) const {
    auto t = HostQuery<ITextControlData>(Widget(id));
    return t ? t->GetString() : PMString();
}

// Gives the text as the drawing code would show it, where Text gives the string held in the
// widget's data.
PMString ViewScript::Shown(const WidgetID& id) const { return HostWidgetDrawing::ShownText(Widget(id)).Displayed(); }

bool ViewScript::IsChecked(const WidgetID& id) const {
    auto t = HostQuery<ITriStateControlData>(Widget(id));
    return t && t->IsSelected();
}

int32 ViewScript::Selected(const WidgetID& id) const {
    auto d = HostQuery<IDropDownListController>(Widget(id));
    return d ? d->GetSelected() : -1;
}

std::vector<PMString> ViewScript::Entries(const WidgetID& id) const {
    std::vector<PMString> result;
    if (auto l = HostQuery<IStringListControlData>(Widget(id)))
        for (int32 i = 0; i < l->Length(); ++i)
            result.push_back(l->GetString(i).Displayed());
    return result;
}

bool ViewScript::IsEnabled(const WidgetID& id) const {
    IControlView* v = Widget(id);
    return v && v->IsEnabled();
}

bool ViewScript::IsVisible(const WidgetID& id) const {
    IControlView* v = Widget(id);
    return v && v->IsVisible();
}

std::vector<int32> ViewScript::SelectedRows(const WidgetID& id) const {
    K2Vector<int32> rows;
    if (auto l = HostQuery<IListBoxController>(Widget(id))) l->GetSelected(rows);
    return std::vector<int32>(rows.begin(), rows.end());
}

// A counter's own value is preferred to a text value when a widget has both interfaces. A widget
// with neither reads as 0.
PMReal ViewScript::Value(const WidgetID& id) const {
    IControlView* v = Widget(id);
    if (auto c = HostQuery<ICounterControlData>(v)) return c->GetValue();
    if (auto n = HostQuery<ITextValue>(v)) return n->GetTextValue();
    return 0;
}

RsrcID ViewScript::Picture(const WidgetID& id) const {
    IControlView* v = Widget(id);
    return v ? v->GetRsrcID() : 0;
}

// The gate for the user's actions: the view must be active, the widget must exist, and nothing up
// to the root may be hidden or disabled. Whatever fails is recorded here, so a caller that gets
// nil just returns. The readers skip this gate and can look at hidden or disabled widgets.
IControlView* ViewScript::Target(const char* action, const WidgetID& id) const {
    if (!IsActive()) {
        Fail(std::string(action) + " after close:", id);
        return nil;
    }
    IControlView* v = Widget(id);
    if (!v) return nil;
    const std::string why = Unreachable(v, Root());
    if (!why.empty()) {
        Fail(std::string(action) + " refused:", id, why);
        return nil;
    }
    return v;
}

void ViewScript::Type(const WidgetID& id, const PMString& text) {
    auto t = HostQuery<ITextControlData>(Target("typing", id));
    if (!t) return;
    PMString typed = text;
    // What a user types is literal text. Without this, typed text that happens to equal a string
    // key could be shown as its translation.
    typed.SetTranslatable(kFalse);
    t->SetString(typed, kTrue, kTrue);
    AfterAction();
}

void ViewScript::Pick(const WidgetID& id, int32 index) {
    auto d = HostQuery<IDropDownListController>(Target("picking", id));
    if (!d) return;
    d->Select(index, kTrue, kTrue);
    AfterAction();
}

// Sends the press under both the boolean and the tri-state interface ID, since an observer may be
// attached to either one. The first message may close the view, so the second goes out only while
// it is still active.
void ViewScript::PressButton(IControlView* v) {
    auto subject = HostQuery<ISubject>(v);
    if (!subject) return;
    subject->Change(kTrueStateMessage, IID_IBOOLEANCONTROLDATA, v);
    if (IsActive()) subject->Change(kTrueStateMessage, IID_ITRISTATECONTROLDATA, v);
}

void ViewScript::Press(const WidgetID& id) {
    IControlView* v = Target("pressing", id);
    if (!v) return;
    // The click goes to the widget's own handler, without the hand-over to a panel view that Click
    // makes. A widget without a handler gets the press messages directly.
    if (HostQuery<IEventHandler>(v))
        ClickOn(v, Centre(v), 1);
    else
        PressButton(v);
    AfterAction();
}

// Plays the events of a real click: down and up, and for a double click also a double-click event
// and a second up. Each may close the view, so IsActive is asked again before the next one is
// sent.
void ViewScript::ClickOn(IControlView* v, PMPoint where, int32 clicks) {
    auto handler = HostQuery<IEventHandler>(v);
    HostEvent down(IEvent::kLButtonDn, where, 1);
    // The result only decides whether the host's own click follows. The button-up event goes to
    // the handler in either case.
    const bool handled = handler && handler->LButtonDn(&down);
    if (!handled) {
        // The host's own click: a check box or radio button flips, a button
        // (or any widget with an on/off state) is pressed.
        auto tri = HostQuery<ITriStateControlData>(v);
        // A tri-state without boolean data is a check box or radio button and changes its state. A
        // widget that has boolean data as well counts as a button, so it is pressed and its state
        // is not flipped here.
        if (tri && !HostQuery<IBooleanControlData>(v))
            tri->SetState(tri->IsSelected() ? ITriStateControlData::kUnselected : ITriStateControlData::kSelected,
                          kTrue, kTrue);
        else if (tri || HostQuery<IBooleanControlData>(v))
            PressButton(v);
    }
    if (!IsActive()) return;
    HostEvent up(IEvent::kLButtonUp, where, 1);
    if (handler) handler->LButtonUp(&up);
    if (clicks < 2 || !IsActive()) return;
    HostEvent twice(IEvent::kButtonDblClk, where, 2);
    if (handler) handler->ButtonDblClk(&twice);
    if (!IsActive()) return;
    HostEvent upAgain(IEvent::kLButtonUp, where, 2);
    if (handler) handler->LButtonUp(&upAgain);
}

void ViewScript::Click(const WidgetID& id) {
    IControlView* v = Target("clicking", id);
    if (!v) return;
    // The point stays the centre of the named widget even when a panel view's handler gets the
    // click, so that handler can tell which cell was meant.
    ClickOn(ClickTarget(v, Root()), Centre(v), 1);
    AfterAction();
}

void ViewScript::ClickAt(const PMPoint& where) {
    IControlView* v = WidgetAt(Root(), where);
    // The root is no target of its own: a point on its bare background counts as finding no
    // widget.
    if (!v || v == Root()) {
        HostRecorder::AddFailure("clicking at " + std::to_string(double(where.X())) + ", " +
                                 std::to_string(double(where.Y())) + " finds no widget");
        return;
    }
    // The widget found, not the first one with its ID: several may share one.
    if (!IsActive()) return Fail("clicking after close:", v->GetWidgetID());
    // WidgetAt has already passed over the hidden widgets, so what is refused here is usually a
    // disabled widget, or one inside a disabled panel.
    const std::string why = Unreachable(v, Root());
    if (!why.empty()) return Fail("clicking refused:", v->GetWidgetID(), why);
    ClickOn(ClickTarget(v, Root()), where, 1);
    AfterAction();
}

void ViewScript::DoubleClick(const WidgetID& id) {
    IControlView* v = Target("double-clicking", id);
    if (!v) return;
    ClickOn(ClickTarget(v, Root()), Centre(v), 2);
    AfterAction();
}

void ViewScript::Key(const WidgetID& id, char16_t key, bool modifier) {
    IControlView* v = Target("typing a key into", id);
    if (!v) return;
    auto handler = HostQuery<IEventHandler>(v);
    if (!handler) return Fail("typing a key into", id, "takes no keys");
    HostEvent down(IEvent::kKeyDown, Centre(v), 0, key, modifier);
    handler->KeyDown(&down);
    // The key-down may have closed the view, for instance by confirming a dialog, and then no
    // key-up follows. AfterAction runs in both cases.
    if (IsActive()) {
        HostEvent up(IEvent::kKeyUp, Centre(v), 0, key, modifier);
        handler->KeyUp(&up);
    }
    AfterAction();
}

void ViewScript::Wheel(const WidgetID& id, int32 delta, bool modifier) {
    IControlView* v = Target("turning the wheel over", id);
    if (!v) return;
    auto handler = HostQuery<IEventHandler>(v);
    if (!handler) return Fail("turning the wheel over", id, "has no event handler");
    // The distance turned travels as the y part of the event's last point, with x left at 0.
    HostEvent wheel(IEvent::kMouseWheel, Centre(v), 0, 0, modifier, PMPoint(0, delta));
    handler->MouseWheel(&wheel);
    AfterAction();
}

// Sets the wanted state outright and sends no mouse events, so checking a box that is already
// checked leaves it checked. Click is the way to reach a widget's event handler.
void ViewScript::Check(const WidgetID& id, bool on) {
    auto t = HostQuery<ITriStateControlData>(Target("checking", id));
    if (!t) return;
    t->SetState(on ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, kTrue, kTrue);
    AfterAction();
}

void ViewScript::SelectRows(const WidgetID& id, const std::vector<int32>& rows) {
    IControlView* v = Target("selecting rows of", id);
    if (!v) return;
    auto l = HostQuery<IListBoxController>(v);
    if (!l) {
        // A list view: its rows as the tree's display rows.
        if (!HostQuery<ITreeViewController>(v)) return Fail("selecting rows of", id, "is no list");
        TreeScript(v).SelectRows(rows);
        return AfterAction();
    }
    l->SelectRows(K2Vector<int32>(rows.begin(), rows.end()), kTrue, kTrue);
    AfterAction();
}

void ViewScript::SetValue(const WidgetID& id, PMReal value) {
    IControlView* v = Target("setting the value of", id);
    if (!v) return;
    if (auto c = HostQuery<ICounterControlData>(v))
        c->SetValue(int32(value), kTrue, kTrue);
    else if (auto n = HostQuery<ITextValue>(v))
        n->SetTextValue(value, kTrue, kTrue);
    else
        return Fail("setting the value of", id, "is no counter or number box");
    AfterAction();
}

// --- dialogs ----------------------------------------------------------------------------

DialogScript::DialogScript(IDialog* dialog) : ViewScript(dialog ? dialog->GetDialogPanel() : nil), fDialog(dialog) {
    // A nil dialog is accepted and gives a script without a root. A dialog made elsewhere is
    // recorded as a failure, but the script is still set up on it.
    if (dialog && !DialogControl::IsHostDialog(dialog))
        HostRecorder::AddFailure("a script was given a dialog the host did not make");
}

bool DialogScript::IsOpen() const { return fDialog && fDialog->IsOpen(); }

PMString DialogScript::Title() const {
    auto w = HostQuery<IWindow>(fDialog);
    return w ? w->GetTitle() : PMString();
}

WidgetID DialogScript::LastValidationFailure() const { return DialogControl::LastValidationFailure(fDialog); }

// ViewScript's actions call this once they have acted, which gives the dialog code its turn after
// each step of a script and not only at the end.
void DialogScript::AfterAction() { DialogControl::AfterUserAction(fDialog); }

void DialogScript::Close() {
    if (IsOpen()) DialogControl::CloseBox(fDialog);
}
