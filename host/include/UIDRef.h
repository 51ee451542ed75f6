// A reference to an object in a document: its database and UID.
#pragma once

#include "HostTypes.h"

class IDataBase;

class UIDRef {
public:
    UIDRef() = default;
    UIDRef(IDataBase* db, UID uid) : fDB(db), fUID(uid) {}
    IDataBase* GetDataBase() const { return fDB; }
    UID GetUID() const { return fUID; }
    bool operator==(const UIDRef& o) const { return fDB == o.fDB && fUID == o.fUID; }
    bool operator!=(const UIDRef& o) const { return !(*this == o); }
    // By database (in the order the databases were made; nil first), then
    // by UID.
    bool operator<(const UIDRef& o) const;
    static const UIDRef gNull;

private:
    IDataBase* fDB = nil;
    UID fUID = kInvalidUID;
};
