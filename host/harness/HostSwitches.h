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
// Queries of iid on any object answer with what find gives for the object
// and its own implementation of iid (nil if it has none); find giving nil
// leaves the object's own answer. The driver stands in this way for a
// plug-in's dialog run with a scripted one. An empty find removes the
// stand-in; they are cleared with the hidden interfaces.
void StandInInterface(PMIID iid, std::function<IPMUnknown*(IPMUnknown* object, IPMUnknown* own)> find);
}  // namespace HostSwitches
