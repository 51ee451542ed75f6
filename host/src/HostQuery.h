// Host-internal: lookups for the host's own wiring (session, application,
// dialogs, widgets, the view builder and the scripted user). They reach the
// implementation directly, so the interface-hiding switch (HostSwitches),
// which stands for what plug-in code sees through QueryInterface, never
// changes how the host itself runs. Helpers that plug-in code calls (the
// dialog controller's and observer's base operations) keep QueryInterface, as
// the plug-in would.
#pragma once

#include "InterfacePtr.h"
#include "Registry.h"

// The interface of the object that carries obj, with a reference, or nil.
inline IPMUnknown* HostQueryRaw(const IPMUnknown* obj, PMIID iid) {
    HostObject* o = HostObjectOf(obj);
    IPMUnknown* impl = o ? o->Find(iid) : nil;
    if (impl) impl->AddRef();
    return impl;
}

template <class T>
InterfacePtr<T> HostQuery(const IPMUnknown* obj, PMIID iid = T::kDefaultIID) {
    return InterfacePtr<T>(static_cast<T*>(HostQueryRaw(obj, iid)));
}
