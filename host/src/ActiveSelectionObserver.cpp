/*
 * Keeps each following observer attached to the selection of the active context. AutoAttach puts
 * the observer on a shared list and attaches it to the current selection; when the front document
 * changes, FrontChanged goes through that list and moves each observer to the new selection.
 * Changes within a selection arrive through Update and are wrapped in a message, and both paths
 * end in HandleSelectionChanged. The observer's Link remembers the selection without holding a
 * reference, and forgets it when the object goes.
 */
#include "ActiveSelectionObserver.h"

#include <algorithm>
#include <vector>

#include "ActiveSelectionInternal.h"
#include "DocIDs.h"
#include "HostQuery.h"
#include "SessionInternal.h"

namespace {
std::vector<ActiveSelectionObserver*>& Following() {
    static std::vector<ActiveSelectionObserver*> list;
    return list;
}

// Lives on the stack of HandleSelectionUpdate, so a handler must not keep a pointer to it.
class Message : public ISelectionMessage {
public:
    Message(ClassID type, ISelectionManager* selection) : fType(type), fSelection(selection) {}
    ClassID GetMessageType() const override { return fType; }
    ISelectionManager* GetSelectionManager() const override { return fSelection; }

private:
    ClassID fType;
    ISelectionManager* fSelection;
};
}  // namespace

// The selection an observer listens to. It watches the selection's object,
// so that a selection that goes (its document closed) is forgotten rather
// than left dangling.
class ActiveSelectionObserver::Link final : private IObjectWatcher {
public:
    // Stops the watch, so that the selection's object does not call a Link that no longer exists.
    ~Link() { Drop(); }
    ISelectionManager* selection = nil;
    const HostObject* object = nil;
    bool following = false;  // between AutoAttach and AutoDetach

    void Set(ISelectionManager* s) {
        Drop();
        selection = s;
        object = HostObjectOf(s);
        if (object) object->Watch(this);
    }
    void Drop() {
        if (object) object->Unwatch(this);
        object = nil;
        selection = nil;
    }

private:
    void ObjectGoing(const HostObject*) override {
        object = nil;  // the object drops its watchers itself
        selection = nil;
    }
};

ActiveSelectionObserver::ActiveSelectionObserver(IPMUnknown* boss, const PMIID& observerIID)
    : CObserver(boss, observerIID), fLink(new Link) {}

// Takes the observer off the list even if AutoDetach was never called, since FrontChanged would
// otherwise call a destroyed object.
ActiveSelectionObserver::~ActiveSelectionObserver() {
    auto& list = Following();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    delete fLink;
}

void ActiveSelectionObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                     void* changedBy) {
    if (protocol == IID_ISELECTIONMANAGER) HandleSelectionUpdate(theChange, theSubject, protocol, changedBy);
}

// A repeated call does not list the observer twice, but it does attach afresh. With no selection
// yet, the observer stays on the list and gets one at a later FrontChanged.
void ActiveSelectionObserver::AutoAttach() {
    if (!fLink->following) Following().push_back(this);
    fLink->following = true;
    AttachToSelectionSubject();
}

void ActiveSelectionObserver::AutoDetach() {
    DetachFromSelectionSubject();
    fLink->following = false;
    auto& list = Following();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// The message is nil when the active selection itself was replaced, so an override must test it
// before reading it.
void ActiveSelectionObserver::HandleSelectionChanged(const ISelectionMessage*) {}
void ActiveSelectionObserver::HandleSelectionAttributeChanged(const ISelectionMessage*) {}
void ActiveSelectionObserver::HandleSelectionContextChanged(const ISelectionMessage*) {}

void ActiveSelectionObserver::AttachToSelectionSubject() {
    DetachFromSelectionSubject();
    InterfacePtr<ISelectionManager> selection(
        static_cast<ISelectionManager*>(HostContext::QueryContextInterface(IID_ISELECTIONMANAGER)));
    if (!selection) return;
    auto subject = HostQuery<ISubject>(selection);
    if (!subject) return;
    subject->AttachObserver(this, IID_ISELECTIONMANAGER, fAttachIID);
    // Set only once the observer is attached, so IsAttachedToSelection stays false when either
    // return above is taken.
    fLink->Set(selection);
}

void ActiveSelectionObserver::DetachFromSelectionSubject() {
    if (!fLink->selection) return;
    if (auto subject = HostQuery<ISubject>(fLink->selection))
        subject->DetachObserver(this, IID_ISELECTIONMANAGER, fAttachIID);
    // Comes last because the subject is looked up through the selection that Drop clears.
    fLink->Drop();
}

void ActiveSelectionObserver::HandleActiveSelectionChanged() {
    AttachToSelectionSubject();
    HandleSelectionChanged(nil);
}

void ActiveSelectionObserver::HandleSelectionUpdate(const ClassID& theChange, ISubject* theSubject, const PMIID&,
                                                    void*) {
    auto selection = HostQuery<ISelectionManager>(theSubject);
    Message message(theChange, selection.get());
    HandleSelectionChanged(&message);
}

ISelectionManager* ActiveSelectionObserver::GetActiveSelection() const { return fLink->selection; }

// Adds a reference that the caller must release, unlike GetActiveSelection; nil when there is no
// selection.
ISelectionManager* ActiveSelectionObserver::QueryActiveSelection() const {
    if (fLink->selection) fLink->selection->AddRef();
    return fLink->selection;
}

bool16 ActiveSelectionObserver::IsAttachedToSelection() const { return fLink->selection != nil; }

namespace ActiveSelection {
void FrontChanged() {
    // An observer told may attach or detach others.
    std::vector<ActiveSelectionObserver*> copy = Following();
    // Looks each observer up in the live list again: if the first of three detaches the second,
    // only the first and third are called. One added during the loop is not called, but its
    // AutoAttach has already attached it.
    for (ActiveSelectionObserver* o : copy)
        if (std::find(Following().begin(), Following().end(), o) != Following().end())
            o->HandleActiveSelectionChanged();
}
}  // namespace ActiveSelection
