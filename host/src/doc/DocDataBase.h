// Host-internal: the database of one document. It owns the document's plain
// model and the objects that stand for its entries; an object is made the
// first time its UID is instantiated and lives as long as the database (or
// until its entry is removed).
#pragma once

#include <map>

#include "DocModel.h"
#include "IDataBase.h"
#include "Registry.h"

class DocDataBase final : public IDataBase {
public:
    DocDataBase();
    ~DocDataBase() override;
    DocDataBase(const DocDataBase&) = delete;
    DocDataBase& operator=(const DocDataBase&) = delete;

    hostdoc::Document& Model() { return fModel; }
    const hostdoc::Document& Model() const { return fModel; }

    // A new UID of the given class (the model's entry is the caller's to add).
    UID NewUID(ClassID cls);
    // Records the class of a UID the model already holds (after loading).
    void SetClass(UID uid, ClassID cls);
    // Forgets the UID; its object goes when its last reference does.
    void Remove(UID uid);

    IPMUnknown* Instantiate(UID uid, PMIID iid) const override;
    ClassID GetClass(UID uid) const override;
    bool16 IsValidUID(UID uid) const override;
    UID GetRootUID() const override { return kDocumentUID; }

    static constexpr UID kDocumentUID = 1;

private:
    hostdoc::Document fModel;
    std::map<UID, ClassID> fClasses;
    mutable std::map<UID, HostObject*> fObjects;
};

// The document database of the object that carries obj, or nil.
DocDataBase* DocDataBaseOf(const IPMUnknown* obj);
DocDataBase* DocDataBaseOf(IDataBase* db);
// Its model, or nil.
hostdoc::Document* DocModelOf(const IPMUnknown* obj);
