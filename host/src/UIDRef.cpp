/*
 * Orders references by database, then by UID, with databases ranked by when they were created and
 * not by address.
 */
#include "UIDRef.h"

#include "IDataBase.h"

const UIDRef UIDRef::gNull;

namespace {
uint64 gLastDataBaseOrdinal = 0;
uint64 OrdinalOf(const IDataBase* db) { return db ? db->GetOrdinal() : 0; }
}  // namespace

// Ordinals start at 1, which leaves 0 for no database.
IDataBase::IDataBase() : fOrdinal(++gLastDataBaseOrdinal) {}

bool UIDRef::operator<(const UIDRef& o) const {
    if (fDB != o.fDB) {
        uint64 a = OrdinalOf(fDB), b = OrdinalOf(o.fDB);
        if (a != b) return a < b;
        return fDB < o.fDB;  // only for databases that are not real ones
    }
    return fUID < o.fUID;
}
