// A list of objects of one database.
#pragma once

#include <algorithm>
#include <vector>

#include "UIDRef.h"

// Keeps UIDs in order, duplicates included, beside the one database they share, so GetRef can
// rebuild a full reference from an index. Clear drops the UIDs but keeps the database.
class UIDList {
public:
    UIDList() = default;
    explicit UIDList(IDataBase* db) : fDB(db) {}
    // An invalid UID gives an empty list that still has its database.
    explicit UIDList(const UIDRef& ref) : fDB(ref.GetDataBase()) {
        if (ref.GetUID() != kInvalidUID) fUIDs.push_back(ref.GetUID());
    }
    UIDList(IDataBase* db, UID uid) : fDB(db) { fUIDs.push_back(uid); }

    IDataBase* GetDataBase() const { return fDB; }
    int32 Length() const { return int32(fUIDs.size()); }
    bool16 IsEmpty() const { return fUIDs.empty(); }
    // An index outside the list gives kInvalidUID, also through operator[] and GetRef.
    UID At(int32 i) const { return i >= 0 && i < Length() ? fUIDs[size_t(i)] : kInvalidUID; }
    UID operator[](int32 i) const { return At(i); }
    UIDRef GetRef(int32 i) const { return UIDRef(fDB, At(i)); }
    int32 Location(UID uid) const {
        auto it = std::find(fUIDs.begin(), fUIDs.end(), uid);
        return it == fUIDs.end() ? -1 : int32(it - fUIDs.begin());
    }
    bool16 Contains(UID uid) const { return Location(uid) >= 0; }
    void Append(UID uid) { fUIDs.push_back(uid); }
    void Append(const UIDRef& ref) {
        // A database already set stays; then only the reference's UID is used.
        if (!fDB) fDB = ref.GetDataBase();
        fUIDs.push_back(ref.GetUID());
    }
    // Clamped position: with two entries, -1 inserts first and 9 last.
    void Insert(UID uid, int32 at = 0) { fUIDs.insert(fUIDs.begin() + std::clamp(at, 0, Length()), uid); }
    void Remove(int32 i) {
        if (i >= 0 && i < Length()) fUIDs.erase(fUIDs.begin() + i);
    }
    void Clear() { fUIDs.clear(); }
    const std::vector<UID>& UIDs() const { return fUIDs; }

private:
    IDataBase* fDB = nil;
    std::vector<UID> fUIDs;
};
