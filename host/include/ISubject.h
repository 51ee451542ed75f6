// Subjects and observers. A change is broadcast synchronously to the
// observers attached for its protocol, and only to them. An observer must
// detach before its object goes; one that goes while attached is detached by
// the subject and reported as a failure.
#pragma once

#include "CPMUnknown.h"
#include "HostIDs.h"

class ISubject;

class IObserver : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IOBSERVER;
    virtual void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) = 0;
    virtual void AutoAttach() = 0;
    virtual void AutoDetach() = 0;
    virtual void SetAttachIID(const PMIID& iid) = 0;
    virtual PMIID GetAttachIID() const = 0;
    virtual void SetEnabled(bool16 enabled) = 0;
    virtual bool16 IsEnabled() const = 0;
    // A change that the observer asked to be told later; the host's
    // observers ignore it.
    virtual void LazyUpdate(ISubject* theSubject, const PMIID& protocol, void* changedBy) = 0;
};

class ISubject : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISUBJECT;
    virtual void AttachObserver(IObserver* observer, const PMIID& protocol,
                                const PMIID& observerIID = IID_IOBSERVER) = 0;
    virtual void DetachObserver(IObserver* observer, const PMIID& protocol,
                                const PMIID& observerIID = IID_IOBSERVER) = 0;
    virtual bool16 IsAttached(IObserver* observer, const PMIID& protocol,
                              const PMIID& observerIID = IID_IOBSERVER) const = 0;
    virtual void Change(const ClassID& theChange, const PMIID& protocol, void* changedBy = nil) = 0;
    // Off: Change broadcasts nothing.
    virtual void SetNotificationEnabled(bool16 enabled) = 0;
    virtual bool16 IsNotificationEnabled() const = 0;
};

// Base of the plug-ins' observers.
class CObserver : public CPMUnknown<IObserver> {
public:
    explicit CObserver(IPMUnknown* boss, const PMIID& observerIID = IID_IOBSERVER)
        : CPMUnknown<IObserver>(boss), fAttachIID(observerIID) {}
    void Update(const ClassID&, ISubject*, const PMIID&, void*) override {}
    void AutoAttach() override {}
    void AutoDetach() override {}
    void SetAttachIID(const PMIID& iid) override { fAttachIID = iid; }
    PMIID GetAttachIID() const override { return fAttachIID; }
    void SetEnabled(bool16 enabled) override { fEnabled = enabled; }
    bool16 IsEnabled() const override { return fEnabled; }
    void LazyUpdate(ISubject*, const PMIID&, void*) override {}

protected:
    bool16 fEnabled = kTrue;
    PMIID fAttachIID;
};
