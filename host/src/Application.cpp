// The host's own objects of a session: the session, the application, the
// active context and the utilities object, made once every plug-in is in and
// released, after the teardown phases, when the session ends.
#include "HostImplIDs.h"
#include "HostQuery.h"
#include "PMString.h"
#include "Registry.h"
#include "SessionInternal.h"

namespace {
// When false, GetExecutionContextSession answers nil although the session object still exists.
bool gSessionAvailable = true;
// Each of these four pointers owns one reference from Start until Stop.
HostObject* gSessionObject = nil;
HostObject* gApplicationObject = nil;
HostObject* gUtilsObject = nil;
HostObject* gContextObject = nil;

class SessionImpl : public CPMUnknown<ISession> {
public:
    explicit SessionImpl(IPMUnknown* boss) : CPMUnknown<ISession>(boss) {}
    IActiveContext* GetActiveContext() const override {
        return gContextObject ? static_cast<IActiveContext*>(gContextObject->Find(IID_IACTIVECONTEXT)) : nil;
    }
    // The reference passes to the caller, who must release it; nil when there is no application
    // object.
    IApplication* QueryApplication() const override {
        return gApplicationObject ? HostQuery<IApplication>(gApplicationObject).forget() : nil;
    }
};
HOST_IMPLEMENTATION(SessionImpl, kSessionImpl);

class ApplicationImpl : public CPMUnknown<IApplication> {
public:
    explicit ApplicationImpl(IPMUnknown* boss) : CPMUnknown<IApplication>(boss) {}
    PMString GetApplicationVersion() const override { return PMString("8.0"); }
    int32 GetVersionNumber() const override { return 8; }
};
HOST_IMPLEMENTATION(ApplicationImpl, kApplicationImpl);

class ActiveContextImpl : public CPMUnknown<IActiveContext> {
public:
    explicit ActiveContextImpl(IPMUnknown* boss) : CPMUnknown<IActiveContext>(boss) {}
    // Uses the same look-up as ActiveSelectionObserver, so both get their answer from one place.
    IPMUnknown* QueryContextInterface(PMIID iid) const override { return HostContext::QueryContextInterface(iid); }
};
HOST_IMPLEMENTATION(ActiveContextImpl, kActiveContextImpl);

// The font manager sits on the session's object, so it is reached by querying the session for its
// interface.
HostClassNode gSessionClass(kSessionBoss, "kSessionBoss", kInvalidClass,
                            {{IID_ISESSION, kSessionImpl}, {IID_IFONTMGR, kFontMgrImpl}});
HostClassNode gApplicationClass(kApplicationBoss, "kApplicationBoss", kInvalidClass,
                                {{IID_IAPPLICATION, kApplicationImpl}, {IID_IDIALOGMGR, kDialogMgrImpl}});
HostClassNode gUtilsClass(kUtilsBoss, "kUtilsBoss", kInvalidClass, {});
HostClassNode gContextClass(kActiveContextBoss, "kActiveContextBoss", kInvalidClass,
                            {{IID_IACTIVECONTEXT, kActiveContextImpl}});

// Accepts nil, and clears the caller's pointer so that later look-ups answer nil instead of using
// a released object.
void ReleaseObject(HostObject*& obj) {
    if (obj) obj->Release();
    obj = nil;
}
}  // namespace

namespace HostApplication {
// Overwrites the four pointers without releasing them, so a Stop must come between two calls.
// Availability is set again here, so a session that was made unavailable does not affect the next
// one.
void Start() {
    gSessionAvailable = true;
    gUtilsObject = Registry::NewObject(kUtilsBoss);
    gSessionObject = Registry::NewObject(kSessionBoss);
    gApplicationObject = Registry::NewObject(kApplicationBoss);
    gContextObject = Registry::NewObject(kActiveContextBoss);
}
void Stop() {
    // Runs before the releases, so teardown functions such as the one that releases the menu
    // components still find the session and its objects.
    SessionTeardown::RunAll();
    ReleaseObject(gApplicationObject);
    ReleaseObject(gContextObject);
    ReleaseObject(gSessionObject);
    ReleaseObject(gUtilsObject);
}
void SetSessionAvailable(bool available) { gSessionAvailable = available; }
bool SessionAvailable() { return gSessionAvailable; }
}  // namespace HostApplication

// Nil before Start and after Stop.
IPMUnknown* HostContext::QueryActiveContextObject() {
    return gContextObject ? gContextObject->QueryInterface(IID_IACTIVECONTEXT) : nil;
}

// Callers must be ready for nil: Menus::Invoke, for one, then passes a nil context to the
// component.
ISession* GetExecutionContextSession() {
    if (!gSessionAvailable || !gSessionObject) return nil;
    return static_cast<ISession*>(gSessionObject->Find(IID_ISESSION));
}

IPMUnknown* UtilsBoss::QueryUtils(PMIID iid) { return gUtilsObject ? gUtilsObject->QueryInterface(iid) : nil; }
