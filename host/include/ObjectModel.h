// Objects (bosses) of the host: creation by class, the utilities object, the
// session and the application.
#pragma once

#include "HostIDs.h"
#include "InterfacePtr.h"

class PMString;
class IActiveContext;

// A new object of the class; gives the queried interface with one reference,
// or nil (unknown class, or no such interface on it).
IPMUnknown* CreateObject(ClassID cls, PMIID iid);
// A new persistent object of the class in a document's database, with a new
// UID; gives the queried interface with one reference, or nil.
IPMUnknown* CreateObject(IDataBase* db, ClassID cls, PMIID iid);
// The class of the object that carries the interface.
ClassID GetClass(const IPMUnknown* obj);
// The database and UID of the object that carries the interface (nil and
// kInvalidUID for an object outside every document).
IDataBase* GetDataBase(const IPMUnknown* obj);
UID GetUID(const IPMUnknown* obj);
UIDRef GetUIDRef(const IPMUnknown* obj);

namespace UtilsBoss {
// A new reference to an add-in of the utilities object, or nil when nothing
// is registered under the interface ID. The object lives as long as the
// application, so a utility keeps its state between queries.
IPMUnknown* QueryUtils(PMIID iid);
template <class T>
T* QueryUtils() {
    return static_cast<T*>(QueryUtils(T::kDefaultIID));
}
}  // namespace UtilsBoss

class IApplication : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IAPPLICATION;
    virtual PMString GetApplicationVersion() const = 0;
    virtual int32 GetVersionNumber() const = 0;
};

class ISession : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISESSION;
    // Operation 3: the active context (no added reference); never nil.
    virtual IActiveContext* GetActiveContext() const = 0;
    virtual IApplication* QueryApplication() const = 0;
};

// The running session, or nil (no host started, or switched off by a test).
ISession* GetExecutionContextSession();

// The active context (interface 0x122). Operation 3 gives the context's
// interface of the given ID (the front document 0xE02, the selection 0x182),
// with one reference, or nil.
class IActiveContext : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IACTIVECONTEXT;
    virtual IPMUnknown* QueryContextInterface(PMIID iid) const = 0;
};
