/*
 * Delivers document signals to the responders that registered classes provide. Both entry points
 * share one walk over the registry, which creates each service provider in turn and asks for its
 * service IDs. Signal calls the matching responders one after another with a single signal object
 * and counts them, while ProvidedServices just gathers the IDs. The signal object is gone once
 * Signal returns, so a responder must not keep a pointer to it.
 */
#include "DocumentEvents.h"

#include <algorithm>

#include "HostTrace.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "Registry.h"

namespace {

// The signal manager of one signal; it lives on the stack while the
// responders run, so counting references is not needed.
class SignalMgr final : public ISignalMgr, public IDocumentSignalData {
public:
    SignalMgr(ServiceID service, const UIDRef& document, bool hasData)
        : fService(service), fDocument(document), fHasData(hasData) {}
    IPMUnknown* QueryInterface(PMIID iid) const override {
        // The inner cast picks the base whose pointer is handed out, since the class has two; the
        // const_cast is needed because the method is const.
        if (iid == IID_ISIGNALMGR) return const_cast<ISignalMgr*>(static_cast<const ISignalMgr*>(this));
        if (iid == IID_IDOCUMENTSIGNALDATA && fHasData)
            return const_cast<IDocumentSignalData*>(static_cast<const IDocumentSignalData*>(this));
        return nil;
    }
    void AddRef() const override {}
    void Release() const override {}
    ServiceID GetServiceID() const override { return fService; }
    UIDRef GetDocument() const override { return fDocument; }

private:
    ServiceID fService;
    UIDRef fDocument;
    bool fHasData;
};

bool HasInterface(ClassID cls, PMIID iid) {
    for (const auto& entry : Registry::FlattenedInterfaces(cls))
        if (entry.first == iid) return true;
    return false;
}

template <class Visit>
void ForEachProvider(Visit visit) {
    for (const auto& c : Registry::Classes()) {
        // Tested on the class's interface list first, so classes that provide no service are never
        // instantiated.
        if (!HasInterface(c.first, IID_IK2SERVICEPROVIDER)) continue;
        InterfacePtr<IK2ServiceProvider> provider(
            static_cast<IK2ServiceProvider*>(CreateObject(c.first, IID_IK2SERVICEPROVIDER)));
        if (provider) visit(provider.get());
    }
}

}  // namespace

namespace DocumentEvents {

int32 Signal(ServiceID service, const UIDRef& document) {
    // The signals before and after closing carry no document data: a query for that interface then
    // gives nil, and responders must allow for it.
    const bool hasData =
        service != kBeforeCloseDocSignalResponderService && service != kAfterCloseDocSignalResponderService;
    SignalMgr signal(service, document, hasData);
    int32 called = 0;
    ForEachProvider([&](IK2ServiceProvider* provider) {
        K2Vector<ServiceID> ids;
        provider->GetServiceIDs(ids);
        // A provider that lists the service twice is still called once.
        if (std::find(ids.begin(), ids.end(), service) == ids.end()) return;
        InterfacePtr<IResponder> responder(provider, IID_IRESPONDER);
        if (!responder) return;
        responder->Respond(&signal);
        // Counts responders actually called, so a provider that lists the service but has no
        // responder interface is left out.
        ++called;
    });
    return called;
}

std::vector<ServiceID> ProvidedServices() {
    std::vector<ServiceID> all;
    ForEachProvider([&all](IK2ServiceProvider* provider) {
        K2Vector<ServiceID> ids;
        provider->GetServiceIDs(ids);
        // Duplicates stay: a service offered by two providers appears twice.
        all.insert(all.end(), ids.begin(), ids.end());
    });
    return all;
}

}  // namespace DocumentEvents
