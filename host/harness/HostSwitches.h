// Failure switches of the object model, for tests. Cleared when a session
// starts. A hidden interface is missing from what plug-in code finds through
// QueryInterface; the host's own wiring and the scripted user still reach it.
#pragma once

#include "HostTypes.h"
#include "UIDRef.h"

namespace HostSwitches {
// Every object of the class (kInvalidClass: of any class) answers nil for iid.
void HideInterface(ClassID cls, PMIID iid);
// The one document object answers nil for iid.
void HideInterface(const UIDRef& object, PMIID iid);
void ClearHiddenInterfaces();
}  // namespace HostSwitches
