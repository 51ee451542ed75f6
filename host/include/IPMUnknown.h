// The root of every host interface: three reference-counting operations.
// Operations of an object are reached through QueryInterface, which gives a
// new reference (or nil when the object carries no such interface).
#pragma once

#include "HostTypes.h"

class IPMUnknown {
public:
    virtual IPMUnknown* QueryInterface(PMIID interfaceID) const = 0;
    virtual void AddRef() const = 0;
    virtual void Release() const = 0;
    virtual ~IPMUnknown() {}
};

// Tag for InterfacePtr: query with the interface's own kDefaultIID.
struct UseDefaultIID {};
