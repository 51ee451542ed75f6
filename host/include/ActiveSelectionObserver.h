// The base of observers that follow the active selection: the selection of
// the front document. While attached (AutoAttach, that is while its panel is
// shown) it listens to that selection, and it follows the front document when
// another one comes to the front or the front one closes.
//
// A change of the selection reaches HandleSelectionChanged with a message; a
// change of which selection is active reaches it with nil.
#pragma once

#include "ISubject.h"
#include "Selection.h"

// What a selection change says: which change, and of which selection.
class ISelectionMessage {
public:
    virtual ClassID GetMessageType() const = 0;
    virtual ISelectionManager* GetSelectionManager() const = 0;  // no reference

protected:
    ~ISelectionMessage() {}
};

class ActiveSelectionObserver : public CObserver {
public:
    explicit ActiveSelectionObserver(IPMUnknown* boss, const PMIID& observerIID = IID_IOBSERVER);

    // A selection change goes to HandleSelectionUpdate; everything else is
    // left to the derived observer.
    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
    ~ActiveSelectionObserver() override;

    // The selection changed (message) or another selection became the
    // active one (nil).
    virtual void HandleSelectionChanged(const ISelectionMessage* message);
    // Two notifications the host never sends headless; they do nothing.
    virtual void HandleSelectionAttributeChanged(const ISelectionMessage* message);
    virtual void HandleSelectionContextChanged(const ISelectionMessage* message);
    // Attaches to (detaches from) the active selection's subject.
    virtual void AttachToSelectionSubject();
    virtual void DetachFromSelectionSubject();
    // Another selection is the active one: follows it, then tells
    // HandleSelectionChanged with nil.
    virtual void HandleActiveSelectionChanged();
    // A change broadcast by the selection: tells HandleSelectionChanged.
    virtual void HandleSelectionUpdate(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                       void* changedBy);
    // The selection followed now (no reference added), or nil.
    virtual ISelectionManager* GetActiveSelection() const;
    // The same, with a reference.
    virtual ISelectionManager* QueryActiveSelection() const;
    // Attached to a selection now.
    virtual bool16 IsAttachedToSelection() const;

private:
    class Link;
    Link* fLink;
};
