// Host-internal: the base of the implementations on document objects. They
// are thin views of the document's plain model: each finds its document and
// its own UID through the object that carries it.
#pragma once

#include "CPMUnknown.h"
#include "DocDataBase.h"

template <class I>
class DocImpl : public CPMUnknown<I> {
public:
    explicit DocImpl(IPMUnknown* boss) : CPMUnknown<I>(boss) {}

protected:
    HostObject* Boss() const { return static_cast<HostObject*>(this->GetBoss()); }
    DocDataBase* DB() const { return DocDataBaseOf(Boss()->GetDataBase()); }
    UID Me() const { return Boss()->GetUID(); }
    hostdoc::Document* Doc() const {
        DocDataBase* db = DB();
        return db ? &db->Model() : nil;
    }
    // This object's page item in the model, or nil.
    hostdoc::PageItem* Item() const {
        hostdoc::Document* doc = Doc();
        if (!doc) return nil;
        auto it = doc->items.find(Me());
        return it == doc->items.end() ? nil : &it->second;
    }
};

// The model entry of the page item a UIDRef names, or nil.
inline hostdoc::PageItem* ItemOf(const UIDRef& ref) {
    DocDataBase* db = DocDataBaseOf(ref.GetDataBase());
    if (!db) return nil;
    auto it = db->Model().items.find(ref.GetUID());
    return it == db->Model().items.end() ? nil : &it->second;
}
