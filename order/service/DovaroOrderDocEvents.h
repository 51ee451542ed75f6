// What the order plug-in does on document events: its service provider asks
// for eleven document signals; its responder attaches or detaches the
// document's observer, tells the base plug-in and refreshes the panel's
// document information and metadata tree. The document observer clears the
// base plug-in's metadata after the commands that change a document's pages
// and rebuilds the tree.
#pragma once

#include "DocumentEvents.h"
#include "DovaroOrderID.h"
#include "ISubject.h"

class DovaroOrderDocServiceProvider : public CServiceProvider {
public:
    explicit DovaroOrderDocServiceProvider(IPMUnknown* boss);
    void GetName(PMString* name) override;
    ServiceID GetServiceID() override;
    bool16 IsDefaultServiceProvider() override { return kFalse; }
    InstancePerX GetInstantiationPolicy() override { return InstancePerX(0); }
    bool16 HasMultipleIDs() const override { return kTrue; }
    void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) override;

private:
    K2Vector<ServiceID> fServiceIDs;
};

class DovaroOrderDocResponder : public CResponder {
public:
    explicit DovaroOrderDocResponder(IPMUnknown* boss) : CResponder(boss) {}
    void Respond(ISignalMgr* signalMgr) override;
};

class DovaroOrderDocObserver : public CObserver {
public:
    // Bound to the document under the plug-in's own observer IID.
    static constexpr PMIID kDefaultIID = IID_IDOVAROORDERDOCOBSERVER;
    explicit DovaroOrderDocObserver(IPMUnknown* boss) : CObserver(boss, IID_IDOVAROORDERDOCOBSERVER) {}
    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
};

// The commands after which a document's metadata is cleared: completed ones
// of the five page command classes, told on the command protocol.
bool16 IsWatchedCommandChange(const ClassID& change, const PMIID& protocol, const void* command);
