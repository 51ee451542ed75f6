// Failure switches of the object model, for tests. Cleared when a session
// starts. A hidden interface is missing from what plug-in code finds through
// QueryInterface; the host's own wiring and the scripted user still reach it.
#pragma once

#include <functional>

#include "HostTypes.h"
#include "IPMUnknown.h"
#include "UIDRef.h"

namespace HostSwitches {
// Every object of the class (kInvalidClass: of any class) answers nil for iid.
void HideInterface(ClassID cls, PMIID iid);
// The one document object answers nil for iid.
void HideInterface(const UIDRef& object, PMIID iid);
void ClearHiddenInterfaces();
// Every object that has iid answers with what find gives for it instead
// (nil: its own implementation), so the driver can stand in for a plug-in's
// dialog run with a scripted one; an empty find removes the stand-in.
// Cleared with the hidden interfaces.
void StandInInterface(PMIID iid, std::function<IPMUnknown*(IPMUnknown* object)> find);
}  // namespace HostSwitches
