#include "DocDataBase.h"

#include <set>

#include "ViewBuilder.h"

namespace {
// Every live document database, so that a plain IDataBase* can be checked
// before it is treated as ours.
std::set<const IDataBase*>& LiveDataBases() {
    static std::set<const IDataBase*> all;
    return all;
}
}  // namespace

DocDataBase::DocDataBase() { LiveDataBases().insert(this); }

DocDataBase::~DocDataBase() {
    LiveDataBases().erase(this);
    // Objects may look at the database while they go; release them first.
    std::map<UID, HostObject*> objects;
    objects.swap(fObjects);
    for (auto& p : objects)
        p.second->Release();
}

UID DocDataBase::NewUID(ClassID cls) {
    UID uid = fModel.NewUID();
    fClasses[uid] = cls;
    return uid;
}

void DocDataBase::SetClass(UID uid, ClassID cls) {
    fClasses[uid] = cls;
    if (uid >= fModel.PeekNextUID()) fModel.SetNextUID(uid + 1);
}

void DocDataBase::Remove(UID uid) {
    fClasses.erase(uid);
    auto it = fObjects.find(uid);
    if (it != fObjects.end()) {
        HostObject* obj = it->second;
        fObjects.erase(it);
        obj->Release();
    }
}

IPMUnknown* DocDataBase::Instantiate(UID uid, PMIID iid) const {
    auto cls = fClasses.find(uid);
    if (cls == fClasses.end()) return nil;
    auto it = fObjects.find(uid);
    if (it == fObjects.end()) {
        HostObject* obj = Registry::NewObject(cls->second, const_cast<DocDataBase*>(this), uid);
        if (!obj) return nil;
        it = fObjects.emplace(uid, obj).first;
    }
    return it->second->QueryInterface(iid);
}

ClassID DocDataBase::GetClass(UID uid) const {
    auto it = fClasses.find(uid);
    return it == fClasses.end() ? kInvalidClass : it->second;
}

bool16 DocDataBase::IsValidUID(UID uid) const { return fClasses.count(uid) != 0; }

DocDataBase* DocDataBaseOf(IDataBase* db) {
    return db && LiveDataBases().count(db) ? static_cast<DocDataBase*>(db) : nil;
}

DocDataBase* DocDataBaseOf(const IPMUnknown* obj) {
    HostObject* o = HostObjectOf(obj);
    return o ? DocDataBaseOf(o->GetDataBase()) : nil;
}

hostdoc::Document* DocModelOf(const IPMUnknown* obj) {
    DocDataBase* db = DocDataBaseOf(obj);
    return db ? &db->Model() : nil;
}

IPMUnknown* CreateObject(IDataBase* db, ClassID cls, PMIID iid) {
    DocDataBase* doc = DocDataBaseOf(db);
    // Widgets belong to no document: a widget class made outside one is a
    // new widget, as the view builder makes them.
    if (!doc && !db) return WidgetFactory::CreateWidget(cls, iid);
    if (!doc || !Registry::FindClass(cls)) return nil;
    UID uid = doc->NewUID(cls);
    return doc->Instantiate(uid, iid);
}
