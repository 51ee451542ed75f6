// The host's widget implementations and widget classes.
#include "PanelView.h"
#include "Widgets.h"

#include <algorithm>
#include <map>
#include <set>

#include "CControlView.h"
#include "CPMUnknown.h"
#include "DocModel.h"
#include "EventHandler.h"
#include "HostImplIDs.h"
#include "HostQuery.h"
#include "HostRecorder.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "Registry.h"
#include "StringUtils.h"
#include "SessionInternal.h"
#include "WidgetDrawing.h"
#include "WidgetTree.h"

namespace {

using StringUtils::Hex;

// Sends a change through the subject on the same object as self. An object without a subject stays
// silent, so the data implementations need not check for one.
void Broadcast(const IPMUnknown* self, ClassID change, PMIID protocol, void* changedBy) {
    if (auto subject = HostQuery<ISubject>(self)) subject->Change(change, protocol, changedBy);
}

void InvalidateView(const IPMUnknown* self) {
    if (auto view = HostQuery<IControlView>(self)) view->Invalidate();
}

// Holds plain addresses of the tops and no references, so a top must be taken out with
// SetLive(false) before its object goes. Being a local static, the set is made at first use.
std::set<const HostObject*>& LiveTops() {
    static std::set<const HostObject*> tops;
    return tops;
}

// The plain widget view: the host's control view, drawn as its widget class
// draws.
class ControlViewImpl : public CControlView {
public:
    using CControlView::CControlView;
    void Draw(IViewPort* viewPort, SysRgn updateRgn) override { HostWidgetDrawing::Draw(this, viewPort, updateRgn); }
};
HOST_IMPLEMENTATION(ControlViewImpl, kControlViewImpl);
HOST_IMPLEMENTATION(PanelView, kPanelViewImpl);

// A subject keeps raw pointers to its observers, so it watches the object of
// each one: an observer whose object goes while still attached is detached
// and reported, instead of being told later through a dangling pointer.
class SubjectImpl : public CPMUnknown<ISubject>, private IObjectWatcher {
public:
    explicit SubjectImpl(IPMUnknown* boss) : CPMUnknown<ISubject>(boss), fSelf(HostObjectOf(boss)) {}
    // Takes this subject off the watcher lists of the objects it still watches; otherwise their
    // going would call into a destroyed subject.
    ~SubjectImpl() override {
        for (const auto& w : fWatched)
            w.first->Unwatch(this);
    }
    // An entry is the triple of observer, protocol and observer IID. Attaching the same triple
    // twice has no effect, but one observer may hold several entries that differ in protocol or
    // IID.
    void AttachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) override {
        if (!observer || IsAttached(observer, protocol, observerIID)) return;
        Entry e{observer, HostObjectOf(observer), protocol, observerIID, ++fSerial};
        fObservers.push_back(e);
        // The number in fWatched counts entries per object, and Watch is called just for the
        // first. An observer attached on two protocols counts 2 with one watch, and Unwatch must
        // run twice before the watch ends. Observers on the subject's own object are not watched.
        if (e.owner && e.owner != fSelf && fWatched[e.owner]++ == 0) e.owner->Watch(this);
        Record(SubjectRecord::kAttach, &e);
    }
    void DetachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) override {
        for (size_t i = 0; i < fObservers.size(); ++i) {
            // The entry is copied because it is still needed for the record after the erase has
            // removed it from the vector.
            const Entry e = fObservers[i];
            if (e.observer != observer || e.protocol != protocol || e.observerIID != observerIID) continue;
            fObservers.erase(fObservers.begin() + long(i));
            Unwatch(e.owner);
            Record(SubjectRecord::kDetach, &e);
            return;
        }
    }
    bool16 IsAttached(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) const override {
        return std::any_of(fObservers.begin(), fObservers.end(), [&](const Entry& e) {
            return e.observer == observer && e.protocol == protocol && e.observerIID == observerIID;
        });
    }
    // Records the broadcast, then tells the enabled observers attached on this protocol. While
    // notification is disabled nothing is told and nothing is recorded; with no observers the
    // broadcast is still recorded.
    void Change(const ClassID& theChange, const PMIID& protocol, void* changedBy) override {
        if (!fNotify) return;
        SubjectRecord r = Describe(SubjectRecord::kBroadcast, nil);
        r.protocol = protocol;
        r.change = theChange;
        r.changedBy = changedBy;
        HostRecorder::Subjects().push_back(r);
        // Observers may attach or detach (or go) while they are told; each one
        // still attached is told once.
        std::vector<Entry> copy = fObservers;
        // An observer may drop the last outside reference to this object from within Update. This
        // reference keeps the subject alive until the loop has finished.
        InterfacePtr<ISubject> keepAlive = HostQuery<ISubject>(this);
        for (const Entry& e : copy) {
            // The check goes by serial, not by address. If entry 4 is detached during the
            // broadcast and the same observer attaches again as entry 9, the copied entry 4 no
            // longer matches, and the new one is first told at the next broadcast. The check must
            // come before e.observer is touched, since that pointer may be dead.
            if (e.protocol != protocol || !StillAttached(e.serial)) continue;
            if (e.observer->IsEnabled()) e.observer->Update(theChange, this, protocol, changedBy);
        }
    }
    void SetNotificationEnabled(bool16 enabled) override { fNotify = enabled; }
    bool16 IsNotificationEnabled() const override { return fNotify; }

private:
    struct Entry {
        IObserver* observer;
        const HostObject* owner;  // nil when the observer is no host object's
        PMIID protocol;
        PMIID observerIID;
        // Taken from a counter that only goes up, so an entry's number is not reused when the same
        // triple is attached again.
        uint64 serial;
    };

    // Called by a watched object as it goes away. All its entries leave the list before the first
    // is reported, so no dead observer can be reached meanwhile. The object must still be able to
    // give its class here, because the record reads it through the entry's owner.
    void ObjectGoing(const HostObject* obj) override {
        fWatched.erase(obj);  // the object drops its watchers itself
        std::vector<Entry> gone;
        for (size_t i = 0; i < fObservers.size();)
            if (fObservers[i].owner == obj) {
                gone.push_back(fObservers[i]);
                fObservers.erase(fObservers.begin() + long(i));
            } else {
                ++i;
            }
        for (const Entry& e : gone) {
            // The record is marked as gone to set it apart from an ordinary detach, and its names
            // are used again for the failure text.
            SubjectRecord r = Record(SubjectRecord::kDetach, &e, true);
            std::string what = "observer " + Registry::ClassName(r.observerClass) + " (" + Hex(e.observerIID.Get()) +
                               ") destroyed while attached to " + Registry::ClassName(r.subjectClass);
            if (r.subjectWidget != kInvalidWidgetID) what += " widget " + Hex(r.subjectWidget.Get());
            HostRecorder::AddFailure(what + " on protocol " + Hex(e.protocol.Get()));
        }
    }
    // Counterpart of the count in AttachObserver, with the same exception for the subject's own
    // object. While the count stays above zero, the watch stays too.
    void Unwatch(const HostObject* owner) {
        if (!owner || owner == fSelf) return;
        auto it = fWatched.find(owner);
        if (it == fWatched.end() || --it->second > 0) return;
        fWatched.erase(it);
        owner->Unwatch(this);
    }
    bool StillAttached(uint64 serial) const {
        return std::any_of(fObservers.begin(), fObservers.end(), [&](const Entry& e) { return e.serial == serial; });
    }
    // Fills in the subject's side and, where there is an entry, the observer's side. The widget ID
    // is set only when the subject's object is a view, so subjects that are no widgets keep the
    // record's default.
    SubjectRecord Describe(SubjectRecord::Kind kind, const Entry* e) const {
        SubjectRecord r;
        r.kind = kind;
        r.subject = fSelf;
        r.subjectClass = fSelf ? fSelf->GetClassID() : kInvalidClass;
        if (IPMUnknown* view = fSelf ? fSelf->Find(IID_ICONTROLVIEW) : nil)
            r.subjectWidget = static_cast<IControlView*>(view)->GetWidgetID();
        if (e) {
            r.observer = e->owner;
            r.observerClass = e->owner ? e->owner->GetClassID() : kInvalidClass;
            r.protocol = e->protocol;
            r.observerIID = e->observerIID;
        }
        return r;
    }
    SubjectRecord Record(SubjectRecord::Kind kind, const Entry* e, bool gone = false) {
        SubjectRecord r = Describe(kind, e);
        r.observerGone = gone;
        HostRecorder::Subjects().push_back(r);
        return r;
    }

    // The object this subject sits on, found once at construction; it may be nil, which Describe
    // allows for.
    const HostObject* fSelf;
    std::vector<Entry> fObservers;
    std::map<const HostObject*, int32> fWatched;  // observers' objects, with their number of entries
    uint64 fSerial = 0;
    bool16 fNotify = kTrue;
};
HOST_IMPLEMENTATION(SubjectImpl, kSubjectImpl);

// Owns the child widgets: each entry holds one reference, and the child's parent link points back
// to this panel's object without one. The order of the entries is also the stacking order and the
// order in which children's observers are attached.
class PanelControlDataImpl : public CPMUnknown<IPanelControlData> {
public:
    explicit PanelControlDataImpl(IPMUnknown* boss) : CPMUnknown<IPanelControlData>(boss) {}
    ~PanelControlDataImpl() override { ReleaseAll(kTrue, kFalse); }
    // Looks through the direct children first and only then inside them, so a direct child wins
    // over a deeper widget with the same ID. Depth 0 means direct children alone, and each level
    // down uses up one. The caller gets no reference of its own.
    IControlView* FindWidget(const WidgetID& id, int32 depth) const override {
        for (IControlView* child : fChildren)
            if (child->GetWidgetID() == id) return child;
        if (depth <= 0) return nil;
        for (IControlView* child : fChildren) {
            auto sub = HostQuery<IPanelControlData>(child, IID_IPANELCONTROLDATA);
            if (!sub) continue;
            if (IControlView* found = sub->FindWidget(id, depth - 1)) return found;
        }
        return nil;
    }
    void AddWidget(IControlView* view, int32 at, bool16 invalidate) override {
        if (!view) return;
        view->AddRef();
        // A negative position, or one at or past the end, appends: with three children, both -1
        // and 3 put the new one last, while 2 puts it before the third.
        if (at < 0 || at >= int32(fChildren.size()))
            fChildren.push_back(view);
        else
            fChildren.insert(fChildren.begin() + at, view);
        auto parent = HostQuery<IWidgetParent>(view, IID_IWIDGETPARENT);
        if (parent) parent->SetParent(fBoss);
    }
    void RemoveWidget(IControlView* view, bool16 invalidate) override {
        auto it = std::find(fChildren.begin(), fChildren.end(), view);
        if (it == fChildren.end()) return;
        fChildren.erase(it);
        auto parent = HostQuery<IWidgetParent>(view, IID_IWIDGETPARENT);
        if (parent) parent->SetParent(nil);
        // The release comes last because it may destroy the view, whose parent link is still
        // cleared in the lines above.
        view->Release();
    }
    void ReleaseAll(bool16, bool16) override {
        std::vector<IControlView*> children;
        // The list is emptied before the first release, so code that runs while a child goes finds
        // a panel without children and not one half released.
        children.swap(fChildren);
        for (IControlView* child : children) {
            auto parent = HostQuery<IWidgetParent>(child, IID_IWIDGETPARENT);
            if (parent) parent->SetParent(nil);
            child->Release();
        }
    }
    int32 Length() const override { return int32(fChildren.size()); }
    // Out of range gives nil, which loops over a changing panel rely on, as in AttachObservers. No
    // reference is added for the caller.
    IControlView* GetWidget(int32 index) const override {
        return index >= 0 && index < int32(fChildren.size()) ? fChildren[size_t(index)] : nil;
    }
    int32 GetIndex(const IControlView* view) const override {
        auto it = std::find(fChildren.begin(), fChildren.end(), view);
        return it == fChildren.end() ? -1 : int32(it - fChildren.begin());
    }
    // Later children lie on top of earlier ones.
    IControlView* FindWidgetAt(const PMPoint& p, int32 depth) const override {
        for (auto it = fChildren.rbegin(); it != fChildren.rend(); ++it) {
            IControlView* child = *it;
            if (!child->IsVisible()) continue;
            // The inside of a child is searched before the child itself, so the deepest widget
            // wins. The point is handed down unchanged, so the boxes of nested widgets are
            // compared in the same coordinates as their panel's.
            if (depth > 0)
                if (auto sub = HostQuery<IPanelControlData>(child, IID_IPANELCONTROLDATA))
                    if (IControlView* found = sub->FindWidgetAt(p, depth - 1)) return found;
            const PMRect b = child->GetBBox();
            // The right and bottom edges do not belong to the box. With neighbours spanning 0 to
            // 10 and 10 to 20, the point 10 belongs only to the second.
            if (p.X() >= b.Left() && p.X() < b.Right() && p.Y() >= b.Top() && p.Y() < b.Bottom()) return child;
        }
        return nil;
    }

private:
    std::vector<IControlView*> fChildren;
};
HOST_IMPLEMENTATION(PanelControlDataImpl, kPanelControlDataImpl);

class WidgetParentImpl : public CPMUnknown<IWidgetParent> {
public:
    explicit WidgetParentImpl(IPMUnknown* boss) : CPMUnknown<IWidgetParent>(boss) {}
    // The search starts at the parent, so the widget's own interfaces are not considered, and the
    // nearest ancestor that answers wins. The result carries a reference that the caller must
    // release.
    IPMUnknown* QueryParentFor(const PMIID& iid) const override {
        for (IPMUnknown* p = fParent; p;) {
            if (IPMUnknown* found = p->QueryInterface(iid)) return found;
            auto up = HostQuery<IWidgetParent>(p, IID_IWIDGETPARENT);
            p = up ? up->GetParent() : nil;
        }
        return nil;
    }
    IPMUnknown* GetParent() const override { return fParent; }
    void SetParent(IPMUnknown* parent) override { fParent = parent; }

private:
    IPMUnknown* fParent = nil;  // the parent owns its children, not the reverse
};
HOST_IMPLEMENTATION(WidgetParentImpl, kWidgetParentImpl);

class TextControlDataImpl : public CPMUnknown<ITextControlData> {
public:
    explicit TextControlDataImpl(IPMUnknown* boss) : CPMUnknown<ITextControlData>(boss) {}
    void SetString(const PMString& text, bool16 invalidate, bool16 notify) override {
        // The text is stored in its displayed form and marked as translated, so later readers get
        // what is shown and not a key.
        fText = text.Displayed();
        fText.SetTranslated(kTrue);
        if (invalidate) InvalidateView(this);
        if (notify) Broadcast(this, kTextChangedMessage, IID_ITEXTCONTROLDATA, this);
    }
    PMString GetString() const override { return fText; }

private:
    PMString fText;
};
HOST_IMPLEMENTATION(TextControlDataImpl, kTextControlDataImpl);

class BooleanControlDataImpl : public CPMUnknown<IBooleanControlData> {
public:
    explicit BooleanControlDataImpl(IPMUnknown* boss) : CPMUnknown<IBooleanControlData>(boss) {}
    void Select(bool16 invalidate, bool16 notify) override { Set(kTrue, invalidate, notify); }
    void Deselect(bool16 invalidate, bool16 notify) override { Set(kFalse, invalidate, notify); }
    // Select and Deselect both end here. Setting the state it already has still invalidates and
    // broadcasts when asked to, so observers can't take a message as proof of a change.
    void Set(bool16 selected, bool16 invalidate, bool16 notify) override {
        fSelected = selected;
        if (invalidate) InvalidateView(this);
        if (notify) Broadcast(this, selected ? kTrueStateMessage : kFalseStateMessage, IID_IBOOLEANCONTROLDATA, this);
    }
    bool16 IsSelected() const override { return fSelected; }

private:
    bool16 fSelected = kFalse;
};
HOST_IMPLEMENTATION(BooleanControlDataImpl, kBooleanControlDataImpl);

class TriStateControlDataImpl : public CPMUnknown<ITriStateControlData> {
public:
    explicit TriStateControlDataImpl(IPMUnknown* boss) : CPMUnknown<ITriStateControlData>(boss) {}
    void Select(bool16 invalidate, bool16 notify) override { SetState(kSelected, invalidate, notify); }
    void Deselect(bool16 invalidate, bool16 notify) override { SetState(kUnselected, invalidate, notify); }
    void SetState(TriState state, bool16 invalidate, bool16 notify) override {
        fState = state;
        if (invalidate) InvalidateView(this);
        if (notify)
            Broadcast(this, state == kSelected ? kTrueStateMessage : kFalseStateMessage, IID_ITRISTATECONTROLDATA,
                      this);
    }
    TriState GetState() const override { return fState; }
    bool16 IsSelected() const override { return fState == kSelected; }

private:
    TriState fState = kUnselected;
};
HOST_IMPLEMENTATION(TriStateControlDataImpl, kTriStateControlDataImpl);

class StringListControlDataImpl : public CPMUnknown<IStringListControlData> {
public:
    explicit StringListControlDataImpl(IPMUnknown* boss) : CPMUnknown<IStringListControlData>(boss) {}
    void Clear(bool16 invalidate, bool16 notify) override {
        fEntries.clear();
        Changed(invalidate, notify);
    }
    void AddString(const PMString& text, int32 position, bool16 invalidate, bool16 notify) override {
        if (position < 0 || position >= int32(fEntries.size()))
            fEntries.push_back(text);
        else
            fEntries.insert(fEntries.begin() + position, text);
        Changed(invalidate, notify);
    }
    void RemoveString(int32 position, bool16 invalidate, bool16 notify) override {
        if (position < 0 || position >= int32(fEntries.size())) return;
        fEntries.erase(fEntries.begin() + position);
        Changed(invalidate, notify);
    }
    int32 Length() const override { return int32(fEntries.size()); }
    PMString GetString(int32 index) const override {
        return index >= 0 && index < int32(fEntries.size()) ? fEntries[size_t(index)] : PMString();
    }
    // An entry matches by its stored text or by its displayed text, so both a key and its
    // translation find it. With equal entries the first one is returned.
    int32 GetIndex(const PMString& text) const override {
        for (size_t i = 0; i < fEntries.size(); ++i)
            if (fEntries[i] == text || fEntries[i].Displayed() == text) return int32(i);
        return -1;
    }

private:
    void Changed(bool16 invalidate, bool16 notify) {
        if (invalidate) InvalidateView(this);
        if (notify) Broadcast(this, kPopupChangeStateMessage, IID_ISTRINGLISTCONTROLDATA, this);
    }
    std::vector<PMString> fEntries;
};
HOST_IMPLEMENTATION(StringListControlDataImpl, kStringListControlDataImpl);

class DropDownListControllerImpl : public CPMUnknown<IDropDownListController> {
public:
    explicit DropDownListControllerImpl(IPMUnknown* boss) : CPMUnknown<IDropDownListController>(boss) {}
    void Select(int32 index, bool16 invalidate, bool16 notify) override {
        // The index is checked against the list at this moment, so the list must be filled first:
        // with three entries, 3 or -1 leaves nothing selected. Selecting in an empty list gives
        // -1.
        fSelected = (index >= 0 && index < ListLength()) ? index : -1;
        if (invalidate) InvalidateView(this);
        // Sent on the string list's protocol, the same one the list uses for its own changes, so
        // an observer attached there hears of both.
        if (notify) Broadcast(this, kPopupChangeStateMessage, IID_ISTRINGLISTCONTROLDATA, this);
    }
    // Checked again on reading, because the list may have shrunk since: an index of 4 reads as -1
    // once three entries are left. The stored index itself is not changed.
    int32 GetSelected() const override { return fSelected < ListLength() ? fSelected : -1; }
    void Deselect(bool16 invalidate, bool16 notify) override { Select(-1, invalidate, notify); }

private:
    int32 ListLength() const {
        auto list = HostQuery<IStringListControlData>(this, IID_ISTRINGLISTCONTROLDATA);
        return list ? list->Length() : 0;
    }
    int32 fSelected = -1;
};
HOST_IMPLEMENTATION(DropDownListControllerImpl, kDropDownListControllerImpl);

// A drop-down's text: the shown text of its selected entry, or a text typed
// into it. Setting a text that an entry shows selects that entry.
class DropDownTextControlDataImpl : public CPMUnknown<ITextControlData> {
public:
    explicit DropDownTextControlDataImpl(IPMUnknown* boss) : CPMUnknown<ITextControlData>(boss) {}
    void SetString(const PMString& text, bool16 invalidate, bool16 notify) override {
        auto list = HostQuery<IStringListControlData>(this, IID_ISTRINGLISTCONTROLDATA);
        auto controller = HostQuery<IDropDownListController>(this, IID_IDROPDOWNLISTCONTROLLER);
        fTyped = text.Displayed();
        fTyped.SetTranslated(kTrue);
        // A text that no entry shows gives -1, which clears the selection, and GetString then
        // falls back to fTyped. Without that, the old entry would go on hiding the typed text.
        int32 index = list ? list->GetIndex(fTyped) : -1;
        // The controller is told not to notify, so that setting a text sends one message, the text
        // change, and not a selection change as well.
        if (controller) controller->Select(index, invalidate, kFalse);
        if (notify) Broadcast(this, kTextChangedMessage, IID_ITEXTCONTROLDATA, this);
    }
    PMString GetString() const override {
        auto list = HostQuery<IStringListControlData>(this, IID_ISTRINGLISTCONTROLDATA);
        auto controller = HostQuery<IDropDownListController>(this, IID_IDROPDOWNLISTCONTROLLER);
        int32 index = controller ? controller->GetSelected() : -1;
        // A selected entry takes precedence over the typed text. The text follows the list, so it
        // changes when the selection does, without SetString being called.
        if (list && index >= 0) {
            PMString shown = list->GetString(index).Displayed();
            shown.SetTranslated(kTrue);
            return shown;
        }
        return fTyped;
    }

private:
    PMString fTyped;
};
HOST_IMPLEMENTATION(DropDownTextControlDataImpl, kDropDownTextControlDataImpl);

class TextValueImpl : public CPMUnknown<ITextValue> {
public:
    explicit TextValueImpl(IPMUnknown* boss) : CPMUnknown<ITextValue>(boss) {}
    // Writes the number into the text control and keeps no copy. The text is the only store, so a
    // value typed by the user and one set here are read back in the same way.
    void SetTextValue(PMReal value, bool16 invalidate, bool16 notify) override {
        auto text = HostQuery<ITextControlData>(this, IID_ITEXTCONTROLDATA);
        if (!text) return;
        PMString s;
        s.AppendNumber(value, 3);
        s.SetTranslatable(kFalse);
        text->SetString(s, invalidate, notify);
    }
    PMReal GetTextValue(bool16* valid) const override {
        auto text = HostQuery<ITextControlData>(this, IID_ITEXTCONTROLDATA);
        // Starts as an error, so that a widget without text data reports an invalid value along
        // with the 0.0 it returns.
        int32 error = 1;
        PMReal v = text ? text->GetString().GetAsDouble(&error) : 0.0;
        if (valid) *valid = error == 0 ? kTrue : kFalse;
        return v;
    }
    // Only stores the limits. Neither the text nor a later SetTextValue is clamped to them; they
    // matter when IsInRange is asked.
    void SetRange(PMReal minimum, PMReal maximum, bool16 check) override {
        fMin = minimum;
        fMax = maximum;
        fCheck = check;
    }
    bool16 IsInRange() const override {
        bool16 valid = kFalse;
        PMReal v = GetTextValue(&valid);
        // Text that is not a number is out of range even when no limits are checked. Both limits
        // belong to the range: with 1 to 10, the values 1 and 10 pass and 10.5 does not.
        return valid && (!fCheck || (v >= fMin && v <= fMax));
    }

private:
    PMReal fMin = 0, fMax = 0;
    bool16 fCheck = kFalse;
};
HOST_IMPLEMENTATION(TextValueImpl, kTextValueImpl);

class ListStringDataImpl : public CPMUnknown<IListStringData> {
public:
    explicit ListStringDataImpl(IPMUnknown* boss) : CPMUnknown<IListStringData>(boss) {}
    K2Vector<PMString> GetStringList() const override { return fList; }
    void SetStringList(const K2Vector<PMString>& list) override { fList = list; }

private:
    K2Vector<PMString> fList;
};
HOST_IMPLEMENTATION(ListStringDataImpl, kListStringDataImpl);

class ListBoxControllerImpl : public CPMUnknown<IListBoxController> {
public:
    explicit ListBoxControllerImpl(IPMUnknown* boss) : CPMUnknown<IListBoxController>(boss) {}
    // Goes through SelectRows, so a row outside the list, such as -1, clears the selection and
    // does not keep the old one.
    void Select(int32 row, bool16 invalidate, bool16 notify) override {
        SelectRows(K2Vector<int32>{row}, invalidate, notify);
    }
    void SelectRows(const K2Vector<int32>& rows, bool16 invalidate, bool16 notify) override {
        const int32 length = RowCount();
        fRows.clear();
        for (int32 r : rows) {
            // Invalid and repeated rows are skipped before the single selection limit applies.
            // With five rows, {7, 2, 3} selects row 2 in single mode, and {2, 7, 2, 3} selects 2
            // and 3 in multiple mode.
            if (r < 0 || r >= length || std::find(fRows.begin(), fRows.end(), r) != fRows.end()) continue;
            fRows.push_back(r);
            if (!fMultiple) break;
        }
        if (invalidate) InvalidateView(this);
        // Sent on the tree view controller's protocol, so an observer of a list box has to attach
        // on that one and not on the list box controller's IID.
        if (notify) Broadcast(this, kListSelectionChangedMessage, IID_ITREEVIEWCONTROLLER, this);
    }
    void DeselectAll(bool16 invalidate, bool16 notify) override { SelectRows(K2Vector<int32>(), invalidate, notify); }
    int32 GetSelected() const override {
        K2Vector<int32> rows;
        // Asks the filtered form, so the row returned is still in the list. With several rows
        // selected it is the one selected first, not the topmost.
        GetSelected(rows);
        return rows.empty() ? -1 : rows.front();
    }
    void GetSelected(K2Vector<int32>& rows) const override {
        // Rows removed from the list since they were selected are gone.
        rows.clear();
        const int32 length = RowCount();
        for (int32 r : fRows)
            if (r < length) rows.push_back(r);
    }
    bool16 IsMultipleSelection() const override { return fMultiple; }
    void SetMultipleSelection(bool16 multiple) override {
        fMultiple = multiple;
        // Leaving multiple mode keeps the row that was selected first and drops the others,
        // without a broadcast.
        if (!fMultiple && fRows.size() > 1) fRows.resize(1);
    }

private:
    int32 RowCount() const {
        auto list = HostQuery<IStringListControlData>(this, IID_ISTRINGLISTCONTROLDATA);
        return list ? list->Length() : 0;
    }
    std::vector<int32> fRows;
    bool16 fMultiple = kFalse;
};
HOST_IMPLEMENTATION(ListBoxControllerImpl, kListBoxControllerImpl);

class CounterControlDataImpl : public CPMUnknown<ICounterControlData> {
public:
    explicit CounterControlDataImpl(IPMUnknown* boss) : CPMUnknown<ICounterControlData>(boss) {}
    void SetMaximum(int32 maximum, bool16 invalidate, bool16 notify) override {
        fMax = maximum;
        // The limit set last wins and drags the other one along, which keeps fMin at or below
        // fMax. Setting a maximum of 5 while the minimum is 10 makes both 5, and the value 5 as
        // well.
        if (fMin > fMax) fMin = fMax;
        // Setting the present value again clamps it to the new limits and does the invalidating
        // and notifying, so a change of limits is announced as a counter change even if the value
        // stays.
        SetValue(fValue, invalidate, notify);
    }
    int32 GetMaximum() const override { return fMax; }
    void SetValue(int32 value, bool16 invalidate, bool16 notify) override {
        // Relies on fMin not being above fMax, which the two limit setters ensure. With limits 0
        // and 10, the value 15 is stored as 10 and -3 as 0.
        fValue = std::max(fMin, std::min(fMax, value));
        if (invalidate) InvalidateView(this);
        if (notify) Broadcast(this, kCounterChangedMessage, IID_ICOUNTERCONTROLDATA, this);
    }
    int32 GetMinimum() const override { return fMin; }
    int32 GetValue() const override { return fValue; }
    void SetPageStep(int32 step) override { fStep = step; }
    int32 GetPageStep() const override { return fStep; }
    void SetMinimum(int32 minimum, bool16 invalidate, bool16 notify) override {
        fMin = minimum;
        // Mirror of SetMaximum: a minimum of 30 over a maximum of 20 raises the maximum to 30.
        if (fMax < fMin) fMax = fMin;
        SetValue(fValue, invalidate, notify);
    }

private:
    // The default limits allow every value from 0 up that an int32 can hold.
    int32 fMin = 0, fMax = 0x7FFFFFFF, fValue = 0, fStep = 1;
};
HOST_IMPLEMENTATION(CounterControlDataImpl, kCounterControlDataImpl);

class PictureControlDataImpl : public CPMUnknown<IPictureControlData> {
public:
    explicit PictureControlDataImpl(IPMUnknown* boss) : CPMUnknown<IPictureControlData>(boss) {}
    void SetUnselectedPicture(RsrcID id) override { fOff = id; }
    RsrcID GetUnselectedPicture() const override { return fOff; }
    void SetSelectedPicture(RsrcID id) override { fOn = id; }
    RsrcID GetSelectedPicture() const override { return fOn; }

private:
    RsrcID fOff = 0, fOn = 0;
};
HOST_IMPLEMENTATION(PictureControlDataImpl, kPictureControlDataImpl);

class ColorListControlDataImpl : public CPMUnknown<IColorListControlData> {
public:
    explicit ColorListControlDataImpl(IPMUnknown* boss) : CPMUnknown<IColorListControlData>(boss) {}
    // Rebuilds the entries and fUIDs together from the front document's swatches. Both must grow
    // in step, since an entry's index is what leads back to its UID. Without a front document both
    // end up empty.
    void Refill(bool16 invalidate) override {
        fUIDs.clear();
        auto list = HostQuery<IStringListControlData>(this, IID_ISTRINGLISTCONTROLDATA);
        auto controller = HostQuery<IDropDownListController>(this, IID_IDROPDOWNLISTCONTROLLER);
        if (!list) return;
        list->Clear(kFalse, kFalse);
        if (const hostdoc::Document* doc = HostContext::FrontDocumentModel())
            for (UID uid : doc->swatches) {
                auto it = doc->swatchData.find(uid);
                // A swatch without data still gets an entry, with an empty name; leaving it out
                // would shift the entries that follow against fUIDs.
                PMString name(it != doc->swatchData.end() ? it->second.name : std::string());
                name.SetTranslatable(kFalse);
                list->AddString(name, IStringListControlData::kEnd, kFalse, kFalse);
                fUIDs.push_back(uid);
            }
        // The old index could now name a different colour, so the selection is dropped. Callers
        // that want one must select again after a refill.
        if (controller) controller->Deselect(kFalse, kFalse);
        if (invalidate) InvalidateView(this);
    }
    void SelectUID(UID uid, bool16 invalidate, bool16 notify) override {
        auto controller = HostQuery<IDropDownListController>(this, IID_IDROPDOWNLISTCONTROLLER);
        if (!controller) return;
        auto it = std::find(fUIDs.begin(), fUIDs.end(), uid);
        // A UID that is not listed selects the first entry. If the list is empty, the controller
        // turns that 0 into -1.
        controller->Select(it == fUIDs.end() ? 0 : int32(it - fUIDs.begin()), invalidate, notify);
    }
    UID GetSelectedUID() const override {
        auto controller = HostQuery<IDropDownListController>(this, IID_IDROPDOWNLISTCONTROLLER);
        // With nothing selected the index is -1, which GetNthUID answers with kInvalidUID.
        return controller ? GetNthUID(controller->GetSelected()) : kInvalidUID;
    }
    int32 Length() const override { return int32(fUIDs.size()); }
    UID GetNthUID(int32 index) const override {
        return index >= 0 && index < int32(fUIDs.size()) ? fUIDs[size_t(index)] : kInvalidUID;
    }

private:
    std::vector<UID> fUIDs;  // parallel to the entries
};
HOST_IMPLEMENTATION(ColorListControlDataImpl, kColorListControlDataImpl);

class EditBoxEventHandlerImpl : public WEditBoxEventHandler {
public:
    using WEditBoxEventHandler::WEditBoxEventHandler;
};
HOST_IMPLEMENTATION(EditBoxEventHandlerImpl, kEventHandlerImpl);

typedef std::vector<std::pair<PMIID, ImplementationID>> IfaceList;
// Has to stand above the class nodes: objects at namespace scope in one source file are
// initialised from top to bottom, and the nodes read this list through With while they are being
// made.
const IfaceList kViewBase = {
    {IID_ICONTROLVIEW, kControlViewImpl}, {IID_ISUBJECT, kSubjectImpl}, {IID_IWIDGETPARENT, kWidgetParentImpl}};
IfaceList With(IfaceList extra) {
    IfaceList l = kViewBase;
    l.insert(l.end(), extra.begin(), extra.end());
    return l;
}

HostClassNode gPanelClass(kGenericPanelWidgetBoss, "kGenericPanelWidgetBoss", kInvalidClass,
                          With({{IID_IPANELCONTROLDATA, kPanelControlDataImpl}}));
// Written out in full rather than through With, because it needs a different control view
// implementation from the one in kViewBase.
HostClassNode gPanelViewClass(kPanelViewWidgetBoss, "kPanelViewWidgetBoss", kInvalidClass,
                              {{IID_ICONTROLVIEW, kPanelViewImpl},
                               {IID_ISUBJECT, kSubjectImpl},
                               {IID_IWIDGETPARENT, kWidgetParentImpl},
                               {IID_IPANELCONTROLDATA, kPanelControlDataImpl}});
// Boolean and tri-state data are two separate stores on a button; setting one does not change the
// other. The builder therefore selects both for a checked record.
HostClassNode gButtonClass(kButtonWidgetBoss, "kButtonWidgetBoss", kInvalidClass,
                           With({{IID_IBOOLEANCONTROLDATA, kBooleanControlDataImpl},
                                 {IID_ITRISTATECONTROLDATA, kTriStateControlDataImpl},
                                 {IID_ITEXTCONTROLDATA, kTextControlDataImpl}}));
HostClassNode gStaticTextClass(kStaticTextWidgetBoss, "kStaticTextWidgetBoss", kInvalidClass,
                               With({{IID_ITEXTCONTROLDATA, kTextControlDataImpl}}));
HostClassNode gEditBoxClass(kEditBoxWidgetBoss, "kEditBoxWidgetBoss", kInvalidClass,
                            With({{IID_ITEXTCONTROLDATA, kTextControlDataImpl},
                                  {IID_IEVENTHANDLER, kEventHandlerImpl}}));
// Has the same interfaces as the plain edit box. The class ID alone makes it a password box, which
// is what IsPasswordBox looks for.
HostClassNode gPasswordEditBoxClass(kPasswordEditBoxWidgetBoss, "kPasswordEditBoxWidgetBoss", kInvalidClass,
                                    With({{IID_ITEXTCONTROLDATA, kTextControlDataImpl},
                                          {IID_IEVENTHANDLER, kEventHandlerImpl}}));
// ITextValue reads and writes through the text data on the same object, so the two have to be
// registered together.
HostClassNode gNumberEditBoxClass(kNumberEditBoxWidgetBoss, "kNumberEditBoxWidgetBoss", kInvalidClass,
                                  With({{IID_ITEXTCONTROLDATA, kTextControlDataImpl},
                                        {IID_ITEXTVALUE, kTextValueImpl},
                                        {IID_IEVENTHANDLER, kEventHandlerImpl}}));
HostClassNode gDropDownClass(kDropDownListWidgetBoss, "kDropDownListWidgetBoss", kInvalidClass,
                             With({{IID_ISTRINGLISTCONTROLDATA, kStringListControlDataImpl},
                                   {IID_IDROPDOWNLISTCONTROLLER, kDropDownListControllerImpl},
                                   {IID_ITEXTCONTROLDATA, kDropDownTextControlDataImpl}}));
HostClassNode gCheckBoxClass(kCheckBoxWidgetBoss, "kCheckBoxWidgetBoss", kInvalidClass,
                             With({{IID_ITRISTATECONTROLDATA, kTriStateControlDataImpl},
                                   {IID_ITEXTCONTROLDATA, kTextControlDataImpl}}));
HostClassNode gRadioClass(kRadioButtonWidgetBoss, "kRadioButtonWidgetBoss", kInvalidClass,
                          With({{IID_ITRISTATECONTROLDATA, kTriStateControlDataImpl},
                                {IID_ITEXTCONTROLDATA, kTextControlDataImpl}}));
// Shared by the font family and colour drop-downs. The three work as a set: the controller checks
// its index against the list, and the text is read through both.
const IfaceList kDropDownData = {{IID_ISTRINGLISTCONTROLDATA, kStringListControlDataImpl},
                                 {IID_IDROPDOWNLISTCONTROLLER, kDropDownListControllerImpl},
                                 {IID_ITEXTCONTROLDATA, kDropDownTextControlDataImpl}};
HostClassNode gFontFamilyDropDownClass(kFontFamilyDropDownWidgetBoss, "kFontFamilyDropDownWidgetBoss", kInvalidClass,
                                       With(kDropDownData));
IfaceList ColorDropDown() {
    IfaceList l = With(kDropDownData);
    // The colour data works through the list and the controller of the same object, so it is added
    // to the drop-down's set and does not replace part of it.
    l.push_back({IID_ICOLORLISTCONTROLDATA, kColorListControlDataImpl});
    return l;
}
HostClassNode gColorDropDownClass(kColorDropDownWidgetBoss, "kColorDropDownWidgetBoss", kInvalidClass, ColorDropDown());
// The controller takes its row count from the string list, so without that interface no row could
// be selected.
HostClassNode gListBoxClass(kListBoxWidgetBoss, "kListBoxWidgetBoss", kInvalidClass,
                            With({{IID_ISTRINGLISTCONTROLDATA, kStringListControlDataImpl},
                                  {IID_ILISTBOXCONTROLLER, kListBoxControllerImpl},
                                  {IID_ILISTSTRINGDATA, kListStringDataImpl}}));
HostClassNode gCounterClass(kCounterWidgetBoss, "kCounterWidgetBoss", kInvalidClass,
                            With({{IID_ICOUNTERCONTROLDATA, kCounterControlDataImpl}}));
HostClassNode gPictureClass(kPictureWidgetBoss, "kPictureWidgetBoss", kInvalidClass,
                            With({{IID_IPICTURECONTROLDATA, kPictureControlDataImpl}}));
// Has the boolean state but no text data, and the drawing code tells it from a button by that.
HostClassNode gPictureToggleClass(kPictureToggleWidgetBoss, "kPictureToggleWidgetBoss", kInvalidClass,
                                  With({{IID_IBOOLEANCONTROLDATA, kBooleanControlDataImpl},
                                        {IID_IPICTURECONTROLDATA, kPictureControlDataImpl}}));

}  // namespace

bool16 WEditBoxEventHandler::KeyDown(IEvent* e) {
    auto text = HostQuery<ITextControlData>(this, IID_ITEXTCONTROLDATA);
    if (!text || !e) return kFalse;
    PMString s = text->GetString();
    const char16_t key = e->GetChar();
    // Key 8 shortens the text by one and is skipped on an empty text. Return, line feed and other
    // codes below 0x20 add nothing: "ab" stays "ab" after 13 and becomes "abc" after a c.
    if (key == 8) {
        if (!s.IsEmpty()) s.Truncate(1);
    } else if (key != 13 && key != 10 && key >= 0x20) {
        s.Append(key);
    }
    // What the user typed must not be looked up as a translation key, even if it happens to equal
    // one.
    s.SetTranslatable(kFalse);
    // Set with notification for every key, also where the text stayed the same, so observers hear
    // of each key press as a text change.
    text->SetString(s, kTrue, kTrue);
    return kTrue;
}

namespace WidgetTree {

// Only marks or unmarks the object; it runs no observers. Callers do that themselves through
// AttachObservers and DetachObservers.
void SetLive(const IPMUnknown* top, bool live) {
    const HostObject* obj = HostObjectOf(top);
    if (!obj) return;
    if (live)
        LiveTops().insert(obj);
    else
        LiveTops().erase(obj);
}

bool IsShown(const IPMUnknown* widget) {
    const HostObject* obj = HostObjectOf(widget);
    for (int32 depth = 0; obj && depth < 10000; ++depth) {
        // Tested before visibility, so a live top counts as shown whatever its own view says.
        // Below it, one hidden widget on the way up is enough for false.
        if (LiveTops().count(obj)) return true;
        // An object on the way that has no view can't be hidden, so it is passed through to its
        // parent.
        if (IPMUnknown* view = obj->Find(IID_ICONTROLVIEW))
            if (!static_cast<IControlView*>(view)->IsVisible()) return false;
        IPMUnknown* parent = obj->Find(IID_IWIDGETPARENT);
        // A chain that ends without meeting a live top falls out of the loop and gives false. The
        // depth limit does the same if the parent links form a loop.
        obj = parent ? HostObjectOf(static_cast<IWidgetParent*>(parent)->GetParent()) : nil;
    }
    return false;
}

void AttachObservers(const IPMUnknown* widget) {
    // The widget's own visibility is not asked here, only that of its children, so the caller
    // decides whether the root of the call should be attached.
    if (auto observer = HostQuery<IObserver>(widget, IID_IOBSERVER)) observer->AutoAttach();
    // An observer may add or remove widgets while it attaches.
    if (auto panel = HostQuery<IPanelControlData>(widget))
        for (int32 i = 0; i < panel->Length(); ++i) {
            IControlView* child = panel->GetWidget(i);
            if (child && child->IsVisible()) AttachObservers(child);
        }
}

// Runs in the opposite order to AttachObservers: children let go while their parent's observer is
// still attached. The children are still taken from first to last.
void DetachObservers(const IPMUnknown* widget) {
    if (auto panel = HostQuery<IPanelControlData>(widget))
        for (int32 i = 0; i < panel->Length(); ++i) {
            IControlView* child = panel->GetWidget(i);
            // Hidden children are skipped just as they are when attaching, so a child's observers
            // have to be detached at the time it is hidden; this walk will not reach them later.
            if (child && child->IsVisible()) DetachObservers(child);
        }
    if (auto observer = HostQuery<IObserver>(widget, IID_IOBSERVER)) observer->AutoDetach();
}

}  // namespace WidgetTree
