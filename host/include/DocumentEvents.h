// Document events: the host tells what happens to documents (made, opened,
// saved, reverted, brought to the front, closing, closed) as signals, each
// with a service ID. A plug-in class with a service provider and a responder
// interface takes part: the host asks the provider for the service IDs it
// serves and calls the responder's Respond for each signal of one of them.
// Signals about one document carry the document's reference as signal data;
// 0xE11 and 0xE1A carry none.
#pragma once

#include <vector>

#include "CPMUnknown.h"
#include "K2Vector.h"
#include "PMString.h"
#include "UIDRef.h"

constexpr PMIID IID_IK2SERVICEPROVIDER{0xF38};  // stand-in number
constexpr PMIID IID_IRESPONDER{0xF39};          // stand-in number
constexpr PMIID IID_ISIGNALMGR{0xF3A};          // stand-in number
constexpr PMIID IID_IDOCUMENTSIGNALDATA{0xE1E};

// The document life cycle as the host signals it.
constexpr ServiceID kAfterNewDocSignalResponderService{0xE0B};
constexpr ServiceID kAfterOpenDocSignalResponderService{0xE0C};
constexpr ServiceID kBeforeSaveDocSignalResponderService{0xE0D};
constexpr ServiceID kAfterSaveDocSignalResponderService{0xE0E};
constexpr ServiceID kAfterSaveAsDocSignalResponderService{0xE0F};
constexpr ServiceID kAfterRevertDocSignalResponderService{0xE10};
constexpr ServiceID kBeforeCloseDocSignalResponderService{0xE11};
constexpr ServiceID kAfterFrontDocChangedSignalResponderService{0xE13};
constexpr ServiceID kAfterOpenLayoutWindowSignalResponderService{0x16302};
constexpr ServiceID kDuringCloseDocSignalResponderService{0xE19};
constexpr ServiceID kAfterCloseDocSignalResponderService{0xE1A};

class ISignalMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISIGNALMGR;
    virtual ServiceID GetServiceID() const = 0;
};

// The signal data of a signal about one document (on the signal manager).
class IDocumentSignalData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOCUMENTSIGNALDATA;
    virtual UIDRef GetDocument() const = 0;
};

class IK2ServiceProvider : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IK2SERVICEPROVIDER;
    enum InstancePerX { kInstancePerSession = 0 };
    virtual void GetName(PMString* name) = 0;
    virtual ServiceID GetServiceID() = 0;
    virtual bool16 IsDefaultServiceProvider() = 0;
    virtual InstancePerX GetInstantiationPolicy() = 0;
    virtual bool16 HasMultipleIDs() const = 0;
    virtual void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) = 0;
};

class IResponder : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IRESPONDER;
    virtual void Respond(ISignalMgr* signalMgr) = 0;
    virtual void GetResponderService(ServiceID* service) = 0;
    virtual void SignalFailed(ISignalMgr* signalMgr) = 0;
};

// Bases of the plug-ins' providers and responders.
class CServiceProvider : public CPMUnknown<IK2ServiceProvider> {
public:
    explicit CServiceProvider(IPMUnknown* boss) : CPMUnknown<IK2ServiceProvider>(boss) {}
    void GetName(PMString*) override {}
    ServiceID GetServiceID() override { return kInvalidService; }
    bool16 IsDefaultServiceProvider() override { return kFalse; }
    InstancePerX GetInstantiationPolicy() override { return kInstancePerSession; }
    bool16 HasMultipleIDs() const override { return kFalse; }
    void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) override { serviceIDs.push_back(GetServiceID()); }
};

class CResponder : public CPMUnknown<IResponder> {
public:
    explicit CResponder(IPMUnknown* boss) : CPMUnknown<IResponder>(boss) {}
    void Respond(ISignalMgr*) override {}
    void GetResponderService(ServiceID* service) override {
        if (service) *service = kInvalidService;
    }
    void SignalFailed(ISignalMgr*) override {}
};

namespace DocumentEvents {
// Sends the signal to every responder that serves its service ID, in class
// order; document is its signal data (none for 0xE11 and 0xE1A). Gives the
// number of responders called.
int32 Signal(ServiceID service, const UIDRef& document = UIDRef::gNull);
// The service IDs each plug-in provider serves, as the host asked them.
std::vector<ServiceID> ProvidedServices();
}  // namespace DocumentEvents
