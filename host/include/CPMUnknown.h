// Base of the implementations that make up an object (boss): reference
// counting and queries go through the object that carries them.
#pragma once

#include "IPMUnknown.h"

template <class I>
class CPMUnknown : public I {
public:
    explicit CPMUnknown(IPMUnknown* boss) : fBoss(boss) {}
    IPMUnknown* QueryInterface(PMIID interfaceID) const override { return fBoss->QueryInterface(interfaceID); }
    void AddRef() const override { fBoss->AddRef(); }
    void Release() const override { fBoss->Release(); }

protected:
    IPMUnknown* GetBoss() const { return fBoss; }
    IPMUnknown* fBoss;  // not counted: the object owns its implementations
};
