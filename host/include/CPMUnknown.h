// Base of the implementations that make up an object (boss): reference
// counting and queries go through the object that carries them.
#pragma once

#include "IPMUnknown.h"

// The host's count of PreDirty calls: per object, and in all.
void HostPreDirty(const IPMUnknown* boss, ImplementationID prop, bool16 allowModification);
namespace HostPersistence {
int32 PreDirtyCount(const IPMUnknown* obj);  // of the object that carries obj
int32 PreDirtyCount();                       // since the session started
}  // namespace HostPersistence

template <class I>
class CPMUnknown : public I {
public:
    explicit CPMUnknown(IPMUnknown* boss) : fBoss(boss) {}
    IPMUnknown* QueryInterface(PMIID interfaceID) const override { return fBoss->QueryInterface(interfaceID); }
    void AddRef() const override { fBoss->AddRef(); }
    void Release() const override { fBoss->Release(); }

protected:
    IPMUnknown* GetBoss() const { return fBoss; }
    // Marks the object's persistent data as about to change.
    void PreDirty(ImplementationID prop = kInvalidImpl, bool16 allowModification = kTrue) const {
        HostPreDirty(fBoss, prop, allowModification);
    }
    IPMUnknown* fBoss;  // not counted: the object owns its implementations
};
