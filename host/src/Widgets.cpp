// The host's widget implementations and widget classes.
#include "Widgets.h"

#include <algorithm>

#include "CPMUnknown.h"
#include "HostImplIDs.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "Registry.h"

namespace {

void Broadcast(const IPMUnknown* self, ClassID change, PMIID protocol, void* changedBy) {
    InterfacePtr<ISubject> subject(self, IID_ISUBJECT);
    if (subject) subject->Change(change, protocol, changedBy);
}

void InvalidateView(const IPMUnknown* self) {
    InterfacePtr<IControlView> view(self, IID_ICONTROLVIEW);
    if (view) view->Invalidate();
}

class ControlViewImpl : public CPMUnknown<IControlView> {
public:
    explicit ControlViewImpl(IPMUnknown* boss) : CPMUnknown<IControlView>(boss) {}
    WidgetID GetWidgetID() const override { return fID; }
    void Show(bool16 doShow) override { fVisible = doShow; }
    void Hide() override { fVisible = kFalse; }
    void SetRsrcID(RsrcID id) override {
        fRsrc = id;
        ++fInvalidates;
    }
    RsrcID GetRsrcID() const override { return fRsrc; }
    bool16 IsVisible() const override { return fVisible; }
    void Enable(bool16 enable, bool16 invalidate) override {
        fEnabled = enable;
        if (invalidate) ++fInvalidates;
    }
    void Disable(bool16 invalidate) override { Enable(kFalse, invalidate); }
    bool16 IsEnabled() const override { return fEnabled; }
    PMRect GetFrame() const override { return fFrame; }
    void SetFrame(const PMRect& frame, bool16 invalidate) override {
        fFrame = frame;
        if (invalidate) ++fInvalidates;
    }
    void Invalidate() override { ++fInvalidates; }
    int32 InvalidateCount() const override { return fInvalidates; }
    void SetRsrcPluginID(PluginID id) override { fPlugin = id; }
    PluginID GetRsrcPluginID() const override { return fPlugin; }
    void SetWidgetID(const WidgetID& id) override { fID = id; }

private:
    WidgetID fID;
    RsrcID fRsrc = 0;
    PluginID fPlugin;
    bool16 fVisible = kTrue;
    bool16 fEnabled = kTrue;
    PMRect fFrame;
    int32 fInvalidates = 0;
};
HOST_IMPLEMENTATION(ControlViewImpl, kControlViewImpl);

class SubjectImpl : public CPMUnknown<ISubject> {
public:
    explicit SubjectImpl(IPMUnknown* boss) : CPMUnknown<ISubject>(boss) {}
    void AttachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) override {
        if (!observer || IsAttached(observer, protocol, observerIID)) return;
        fObservers.push_back({observer, protocol, observerIID});
    }
    void DetachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) override {
        fObservers.erase(std::remove_if(fObservers.begin(), fObservers.end(),
                                        [&](const Entry& e) {
                                            return e.observer == observer && e.protocol == protocol &&
                                                   e.observerIID == observerIID;
                                        }),
                         fObservers.end());
    }
    bool16 IsAttached(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) const override {
        return std::any_of(fObservers.begin(), fObservers.end(), [&](const Entry& e) {
            return e.observer == observer && e.protocol == protocol && e.observerIID == observerIID;
        });
    }
    void Change(const ClassID& theChange, const PMIID& protocol, void* changedBy) override {
        if (!fNotify) return;
        // Observers may attach or detach while they are told; each one still
        // attached is told once.
        std::vector<Entry> copy = fObservers;
        InterfacePtr<ISubject> keepAlive(this, IID_ISUBJECT);
        for (const Entry& e : copy) {
            if (e.protocol != protocol || !IsAttached(e.observer, e.protocol, e.observerIID)) continue;
            if (e.observer->IsEnabled()) e.observer->Update(theChange, this, protocol, changedBy);
        }
    }
    void SetNotificationEnabled(bool16 enabled) override { fNotify = enabled; }
    bool16 IsNotificationEnabled() const override { return fNotify; }

private:
    struct Entry {
        IObserver* observer;
        PMIID protocol;
        PMIID observerIID;
    };
    std::vector<Entry> fObservers;
    bool16 fNotify = kTrue;
};
HOST_IMPLEMENTATION(SubjectImpl, kSubjectImpl);

class PanelControlDataImpl : public CPMUnknown<IPanelControlData> {
public:
    explicit PanelControlDataImpl(IPMUnknown* boss) : CPMUnknown<IPanelControlData>(boss) {}
    ~PanelControlDataImpl() override { ReleaseAll(kTrue, kFalse); }
    IControlView* FindWidget(const WidgetID& id, int32 depth) const override {
        for (IControlView* child : fChildren)
            if (child->GetWidgetID() == id) return child;
        if (depth <= 0) return nil;
        for (IControlView* child : fChildren) {
            InterfacePtr<IPanelControlData> sub(child, IID_IPANELCONTROLDATA);
            if (!sub) continue;
            if (IControlView* found = sub->FindWidget(id, depth - 1)) return found;
        }
        return nil;
    }
    void AddWidget(IControlView* view, int32 at, bool16 invalidate) override {
        if (!view) return;
        view->AddRef();
        if (at < 0 || at >= int32(fChildren.size()))
            fChildren.push_back(view);
        else
            fChildren.insert(fChildren.begin() + at, view);
        InterfacePtr<IWidgetParent> parent(view, IID_IWIDGETPARENT);
        if (parent) parent->SetParent(fBoss);
    }
    void RemoveWidget(IControlView* view, bool16 invalidate) override {
        auto it = std::find(fChildren.begin(), fChildren.end(), view);
        if (it == fChildren.end()) return;
        fChildren.erase(it);
        InterfacePtr<IWidgetParent> parent(view, IID_IWIDGETPARENT);
        if (parent) parent->SetParent(nil);
        view->Release();
    }
    void ReleaseAll(bool16, bool16) override {
        std::vector<IControlView*> children;
        children.swap(fChildren);
        for (IControlView* child : children) {
            InterfacePtr<IWidgetParent> parent(child, IID_IWIDGETPARENT);
            if (parent) parent->SetParent(nil);
            child->Release();
        }
    }
    int32 Length() const override { return int32(fChildren.size()); }
    IControlView* GetWidget(int32 index) const override {
        return index >= 0 && index < int32(fChildren.size()) ? fChildren[size_t(index)] : nil;
    }
    int32 GetIndex(const IControlView* view) const override {
        auto it = std::find(fChildren.begin(), fChildren.end(), view);
        return it == fChildren.end() ? -1 : int32(it - fChildren.begin());
    }

private:
    std::vector<IControlView*> fChildren;
};
HOST_IMPLEMENTATION(PanelControlDataImpl, kPanelControlDataImpl);

class WidgetParentImpl : public CPMUnknown<IWidgetParent> {
public:
    explicit WidgetParentImpl(IPMUnknown* boss) : CPMUnknown<IWidgetParent>(boss) {}
    IPMUnknown* QueryParentFor(const PMIID& iid) const override {
        for (IPMUnknown* p = fParent; p;) {
            if (IPMUnknown* found = p->QueryInterface(iid)) return found;
            InterfacePtr<IWidgetParent> up(p, IID_IWIDGETPARENT);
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
        fSelected = (index >= 0 && index < ListLength()) ? index : -1;
        if (invalidate) InvalidateView(this);
        if (notify) Broadcast(this, kPopupChangeStateMessage, IID_ISTRINGLISTCONTROLDATA, this);
    }
    int32 GetSelected() const override { return fSelected < ListLength() ? fSelected : -1; }
    void Deselect(bool16 invalidate, bool16 notify) override { Select(-1, invalidate, notify); }

private:
    int32 ListLength() const {
        InterfacePtr<IStringListControlData> list(this, IID_ISTRINGLISTCONTROLDATA);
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
        InterfacePtr<IStringListControlData> list(this, IID_ISTRINGLISTCONTROLDATA);
        InterfacePtr<IDropDownListController> controller(this, IID_IDROPDOWNLISTCONTROLLER);
        fTyped = text.Displayed();
        fTyped.SetTranslated(kTrue);
        int32 index = list ? list->GetIndex(fTyped) : -1;
        if (controller) controller->Select(index, invalidate, kFalse);
        if (notify) Broadcast(this, kTextChangedMessage, IID_ITEXTCONTROLDATA, this);
    }
    PMString GetString() const override {
        InterfacePtr<IStringListControlData> list(this, IID_ISTRINGLISTCONTROLDATA);
        InterfacePtr<IDropDownListController> controller(this, IID_IDROPDOWNLISTCONTROLLER);
        int32 index = controller ? controller->GetSelected() : -1;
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
    void SetTextValue(PMReal value, bool16 invalidate, bool16 notify) override {
        InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
        if (!text) return;
        PMString s;
        s.AppendNumber(value, 3);
        s.SetTranslatable(kFalse);
        text->SetString(s, invalidate, notify);
    }
    PMReal GetTextValue(bool16* valid) const override {
        InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
        int32 error = 1;
        PMReal v = text ? text->GetString().GetAsDouble(&error) : 0.0;
        if (valid) *valid = error == 0 ? kTrue : kFalse;
        return v;
    }
    void SetRange(PMReal minimum, PMReal maximum, bool16 check) override {
        fMin = minimum;
        fMax = maximum;
        fCheck = check;
    }
    bool16 IsInRange() const override {
        bool16 valid = kFalse;
        PMReal v = GetTextValue(&valid);
        return valid && (!fCheck || (v >= fMin && v <= fMax));
    }

private:
    PMReal fMin = 0, fMax = 0;
    bool16 fCheck = kFalse;
};
HOST_IMPLEMENTATION(TextValueImpl, kTextValueImpl);

typedef std::vector<std::pair<PMIID, ImplementationID>> IfaceList;
const IfaceList kViewBase = {
    {IID_ICONTROLVIEW, kControlViewImpl}, {IID_ISUBJECT, kSubjectImpl}, {IID_IWIDGETPARENT, kWidgetParentImpl}};
IfaceList With(IfaceList extra) {
    IfaceList l = kViewBase;
    l.insert(l.end(), extra.begin(), extra.end());
    return l;
}

HostClassNode gPanelClass(kGenericPanelWidgetBoss, "kGenericPanelWidgetBoss", kInvalidClass,
                          With({{IID_IPANELCONTROLDATA, kPanelControlDataImpl}}));
HostClassNode gButtonClass(kButtonWidgetBoss, "kButtonWidgetBoss", kInvalidClass,
                           With({{IID_IBOOLEANCONTROLDATA, kBooleanControlDataImpl},
                                 {IID_ITRISTATECONTROLDATA, kTriStateControlDataImpl},
                                 {IID_ITEXTCONTROLDATA, kTextControlDataImpl}}));
HostClassNode gStaticTextClass(kStaticTextWidgetBoss, "kStaticTextWidgetBoss", kInvalidClass,
                               With({{IID_ITEXTCONTROLDATA, kTextControlDataImpl}}));
HostClassNode gEditBoxClass(kEditBoxWidgetBoss, "kEditBoxWidgetBoss", kInvalidClass,
                            With({{IID_ITEXTCONTROLDATA, kTextControlDataImpl}}));
HostClassNode gNumberEditBoxClass(kNumberEditBoxWidgetBoss, "kNumberEditBoxWidgetBoss", kInvalidClass,
                                  With({{IID_ITEXTCONTROLDATA, kTextControlDataImpl},
                                        {IID_ITEXTVALUE, kTextValueImpl}}));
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

}  // namespace
