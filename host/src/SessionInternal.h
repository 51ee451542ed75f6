// Host-internal hooks between the session and the other host areas.
#pragma once

#include "IPMUnknown.h"

namespace hostdoc {
class Document;
}

namespace HostContext {
// What the active context answers: the front document for IID_IDOCUMENT,
// its selection for IID_ISELECTIONMANAGER (one reference), else nil. Kept by
// the application's document list (host/src/doc).
IPMUnknown* QueryContextInterface(PMIID iid);
// The active context object's IActiveContext (one reference), or nil.
IPMUnknown* QueryActiveContextObject();
// The plain model of the front document, or nil when no document is open
// (the colour lists read its swatches).
const hostdoc::Document* FrontDocumentModel();
}  // namespace HostContext

// The end of a session, before its objects go: one phase for each area that
// holds objects of the session, run in this order (each area sets its phase's
// function once, when it is loaded).
enum class TeardownPhase {
    kPanels,         // panels hidden and released
    kClipboard,      // the clipboard's handler and scrap
    kDocuments,      // open documents closed
    kMenus,          // menu components released
    kDialogs,        // dialogs still open closed
    kTextOverrides,  // the record of text attribute overrides
    kCount
};

namespace SessionTeardown {
void Set(TeardownPhase phase, void (*fn)());
const char* PhaseName(TeardownPhase phase);
// Runs every phase that has a function, in order.
void RunAll();
}  // namespace SessionTeardown

namespace HostApplication {
// The utilities object, then the session, application and context objects
// (a session starts; the session object is available again).
void Start();
// The teardown phases, then the application, context and session objects,
// then the utilities object.
void Stop();
// Switch for tests: GetExecutionContextSession gives nil while off.
void SetSessionAvailable(bool available);
bool SessionAvailable();
}  // namespace HostApplication
