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

namespace SessionTeardown {
// Called when a session ends, before its objects go (dialogs still open ...).
void Add(void (*fn)());
void RunAll();
}  // namespace SessionTeardown
