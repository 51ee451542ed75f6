// The database of a document: every persistent object of the document (the
// document itself, spreads, pages, layers, page items, stories, tables,
// swatches) has a UID in it, and is reached through the database by UID.
#pragma once

#include "IPMUnknown.h"

class IDataBase {
public:
    // A new reference to the interface of the object with this UID, or nil
    // (no such object, or it has no such interface).
    virtual IPMUnknown* Instantiate(UID uid, PMIID iid) const = 0;
    // The class of the object with this UID; kInvalidClass when there is none.
    virtual ClassID GetClass(UID uid) const = 0;
    virtual bool16 IsValidUID(UID uid) const = 0;
    // The UID of the document object.
    virtual UID GetRootUID() const = 0;
    // Databases in the order they were made (1 for the first of the
    // process): UIDRefs sort by it, so walks over them do not depend on
    // where a database happens to lie in memory.
    uint64 GetOrdinal() const { return fOrdinal; }

protected:
    IDataBase();
    virtual ~IDataBase() {}

private:
    uint64 fOrdinal;
};
