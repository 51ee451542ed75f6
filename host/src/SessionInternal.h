// Host-internal hooks between the session and the other host areas.
#pragma once

#include "IPMUnknown.h"

namespace HostContext {
// What the active context answers (documents and selections come later).
typedef IPMUnknown* (*QueryHook)(PMIID iid);
void SetQueryHook(QueryHook hook);
IPMUnknown* QueryContextInterface(PMIID iid);
}  // namespace HostContext

namespace SessionTeardown {
// Called when a session ends, before its objects go (dialogs still open ...).
void Add(void (*fn)());
void RunAll();
}  // namespace SessionTeardown
