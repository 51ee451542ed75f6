// A scoped holder of one interface reference: it releases on destruction.
#pragma once

#include <utility>

#include "IDataBase.h"
#include "IPMUnknown.h"
#include "UIDRef.h"

template <class T>
class InterfacePtr {
public:
    InterfacePtr() : fPtr(nil) {}
    // Takes over a reference the caller already holds.
    explicit InterfacePtr(T* adopted) : fPtr(adopted) {}
    // Queries obj for the interface.
    InterfacePtr(const IPMUnknown* obj, PMIID iid) : fPtr(obj ? static_cast<T*>(obj->QueryInterface(iid)) : nil) {}
    InterfacePtr(const IPMUnknown* obj, UseDefaultIID)
        : fPtr(obj ? static_cast<T*>(obj->QueryInterface(T::kDefaultIID)) : nil) {}
    // Instantiates the object of a database by UID and queries it.
    InterfacePtr(IDataBase* db, UID uid, PMIID iid)
        : fPtr(db && uid != kInvalidUID ? static_cast<T*>(db->Instantiate(uid, iid)) : nil) {}
    InterfacePtr(IDataBase* db, UID uid, UseDefaultIID) : InterfacePtr(db, uid, T::kDefaultIID) {}
    InterfacePtr(const UIDRef& ref, PMIID iid) : InterfacePtr(ref.GetDataBase(), ref.GetUID(), iid) {}
    InterfacePtr(const UIDRef& ref, UseDefaultIID) : InterfacePtr(ref.GetDataBase(), ref.GetUID(), T::kDefaultIID) {}
    InterfacePtr(const InterfacePtr& o) : fPtr(o.fPtr) {
        if (fPtr) fPtr->AddRef();
    }
    InterfacePtr(InterfacePtr&& o) noexcept : fPtr(o.fPtr) { o.fPtr = nil; }
    InterfacePtr& operator=(const InterfacePtr& o) {
        if (o.fPtr) o.fPtr->AddRef();
        reset(o.fPtr);
        return *this;
    }
    InterfacePtr& operator=(InterfacePtr&& o) noexcept {
        if (this != &o) {
            reset(o.fPtr);
            o.fPtr = nil;
        }
        return *this;
    }
    ~InterfacePtr() {
        if (fPtr) fPtr->Release();
    }

    T* get() const { return fPtr; }
    T* operator->() const { return fPtr; }
    operator T*() const { return fPtr; }  // NOLINT: used as in the host
    explicit operator bool() const { return fPtr != nil; }
    bool operator!() const { return fPtr == nil; }
    // Gives the reference away without releasing it.
    T* forget() {
        T* p = fPtr;
        fPtr = nil;
        return p;
    }
    // Releases the held reference and adopts p.
    void reset(T* p = nil) {
        T* old = fPtr;
        fPtr = p;
        if (old) old->Release();
    }

private:
    T* fPtr;
};
