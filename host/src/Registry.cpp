#include "Registry.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "StringUtils.h"

namespace {
std::map<ImplementationID, ImplementationEntry> gImpls;
std::map<ClassID, ClassDefinition> gClasses;
std::map<std::string, ClassID> gClassNames;
struct PendingAddIn {
    ClassID cls;
    std::vector<std::pair<PMIID, ImplementationID>> interfaces;
    PluginID owner;
};
// Held back because the target class may be defined after the add-in arrives.
std::vector<PendingAddIn> gAddIns;
// Pairs of class and interface numbers; class 0 hides the interface on every class.
std::set<std::pair<uint32, uint32>> gHidden;
std::set<std::tuple<const IDataBase*, UID, uint32>> gHiddenOnObjects;
std::map<uint32, std::function<IPMUnknown*(IPMUnknown*, IPMUnknown*)>> gStandIns;
std::map<ClassID, int32> gLive;

using StringUtils::Hex;
}  // namespace

// The head is a local static because nodes in different source files are constructed in no fixed
// order; it is ready whichever comes first.
HostFactoryNode*& HostFactoryListHead() {
    static HostFactoryNode* head = nil;
    return head;
}

// next takes the old head before the body makes this node the new one, so the list runs from the
// newest node to the oldest.
HostFactoryNode::HostFactoryNode(ImplementationID i, PMIID iid, ImplCreateFn c, ImplDestroyFn d, ImplSizeFn s)
    : next(HostFactoryListHead()) {
    entry.id = i;
    entry.iid = iid;
    entry.create = c;
    entry.destroy = d;
    entry.size = s;
    HostFactoryListHead() = this;
}

HostClassNode*& HostClassListHead() {
    static HostClassNode* head = nil;
    return head;
}

HostClassNode::HostClassNode(ClassID id, const char* name, ClassID parent,
                             std::vector<std::pair<PMIID, ImplementationID>> interfaces)
    : next(HostClassListHead()) {
    def.id = id;
    def.name = name;
    def.parent = parent;
    def.interfaces = std::move(interfaces);
    HostClassListHead() = this;
}

HostAddInNode*& HostAddInListHead() {
    static HostAddInNode* head = nil;
    return head;
}

HostAddInNode::HostAddInNode(ClassID c, std::vector<std::pair<PMIID, ImplementationID>> i)
    : cls(c), interfaces(std::move(i)), next(HostAddInListHead()) {
    HostAddInListHead() = this;
}

// --- objects ---------------------------------------------------------------

HostObject::HostObject(ClassID cls, IDataBase* db, UID uid) : fClass(cls), fDB(db), fUID(uid) { ++gLive[cls]; }

HostObject::~HostObject() {
    // Watchers first, while every implementation is still whole.
    std::vector<IObjectWatcher*> watchers;
    // Swapped out so that a watcher calling Watch or Unwatch from ObjectGoing does not alter the
    // list being walked.
    watchers.swap(fWatchers);
    for (IObjectWatcher* w : watchers)
        w->ObjectGoing(this);
    // Implementations go in reverse order of creation, so a later one can still use those made
    // before it.
    for (auto it = fEntries.rbegin(); it != fEntries.rend(); ++it)
        it->destroy(it->impl);
    // Dropping the entry at zero keeps LiveObjects down to classes that have objects.
    if (--gLive[fClass] == 0) gLive.erase(fClass);
}

void HostObject::Watch(IObjectWatcher* watcher) const {
    if (std::find(fWatchers.begin(), fWatchers.end(), watcher) == fWatchers.end()) fWatchers.push_back(watcher);
}

void HostObject::Unwatch(IObjectWatcher* watcher) const {
    fWatchers.erase(std::remove(fWatchers.begin(), fWatchers.end(), watcher), fWatchers.end());
}

IPMUnknown* HostObject::QueryInterface(PMIID iid) const {
    // Answered before the hiding test, so hiding an interface cannot stop HostObjectOf from
    // finding the object.
    if (iid == IID_IHOSTOBJECT) {
        AddRef();
        return const_cast<HostObject*>(this);
    }
    if (Registry::IsHidden(fClass, iid) || (fUID != kInvalidUID && Registry::IsHidden(fDB, fUID, iid))) return nil;
    IPMUnknown* impl = Find(iid);
    if (!gStandIns.empty()) {
        auto standIn = gStandIns.find(iid.Get());
        if (standIn != gStandIns.end())
            if (IPMUnknown* other = standIn->second(const_cast<HostObject*>(this), impl)) impl = other;
    }
    if (impl) AddRef();
    return impl;
}

IPMUnknown* HostObject::Find(PMIID iid) const {
    for (const Entry& e : fEntries)
        if (e.iid == iid) return e.impl;
    return nil;
}

void HostObject::AddRef() const { ++fRefCount; }

// With the count put back to 1, a query and release during destruction goes 1, 2, 1 and never
// reaches zero; fDestroying prevents a second delete even if it does.
void HostObject::Release() const {
    if (--fRefCount == 0 && !fDestroying) {
        fDestroying = true;
        fRefCount = 1;  // implementations may query each other while they go
        delete this;
    }
}

void HostObject::Add(PMIID iid, IPMUnknown* impl, ImplDestroyFn destroy) { fEntries.push_back({iid, impl, destroy}); }

// The reference from the query is given back at once, so the result is valid only as long as the
// caller keeps obj alive.
HostObject* HostObjectOf(const IPMUnknown* obj) {
    if (!obj) return nil;
    IPMUnknown* o = obj->QueryInterface(IID_IHOSTOBJECT);
    if (!o) return nil;
    o->Release();
    return static_cast<HostObject*>(o);
}

// On success the query's reference is the one left for the caller. If the interface is missing,
// the Release drops the last reference and the new object is destroyed.
IPMUnknown* CreateObject(ClassID cls, PMIID iid) {
    HostObject* obj = Registry::NewObject(cls);
    if (!obj) return nil;
    IPMUnknown* result = obj->QueryInterface(iid);
    obj->Release();
    return result;
}

ClassID GetClass(const IPMUnknown* obj) {
    HostObject* o = HostObjectOf(obj);
    return o ? o->GetClassID() : kInvalidClass;
}

IDataBase* GetDataBase(const IPMUnknown* obj) {
    HostObject* o = HostObjectOf(obj);
    return o ? o->GetDataBase() : nil;
}

UID GetUID(const IPMUnknown* obj) {
    HostObject* o = HostObjectOf(obj);
    return o ? o->GetUID() : kInvalidUID;
}

UIDRef GetUIDRef(const IPMUnknown* obj) { return UIDRef(GetDataBase(obj), GetUID(obj)); }

// --- registries --------------------------------------------------------------

namespace Registry {

// gLive is left alone, so objects that survive still count, and the static node lists stay for
// registering again.
void Clear() {
    gImpls.clear();
    gClasses.clear();
    gClassNames.clear();
    gAddIns.clear();
    gHidden.clear();
    gHiddenOnObjects.clear();
    gStandIns.clear();
}

bool RegisterImplementation(const ImplementationEntry& e, std::string& error) {
    if (gImpls.count(e.id)) {
        error = "implementation " + Hex(e.id.Get()) + " registered twice";
        return false;
    }
    gImpls[e.id] = e;
    return true;
}

const ImplementationEntry* FindImplementation(ImplementationID id) {
    auto it = gImpls.find(id);
    return it == gImpls.end() ? nil : &it->second;
}

// The first definition of an ID wins. Names are not checked for duplicates: a later class with the
// same name takes over the name lookup.
bool DefineClass(const ClassDefinition& def, std::string& error) {
    if (gClasses.count(def.id)) {
        error = "class " + Hex(def.id.Get()) + " defined twice";
        return false;
    }
    gClasses[def.id] = def;
    if (!def.name.empty()) gClassNames[def.name] = def.id;
    return true;
}

void AddIn(ClassID cls, const std::vector<std::pair<PMIID, ImplementationID>>& interfaces, PluginID owner) {
    gAddIns.push_back({cls, interfaces, owner});
}

void ResolveAddIns(std::vector<std::string>& errors) {
    for (const PendingAddIn& a : gAddIns) {
        auto it = gClasses.find(a.cls);
        if (it == gClasses.end()) {
            errors.push_back("add-in for unknown class " + Hex(a.cls.Get()));
            continue;
        }
        for (const auto& p : a.interfaces) {
            // Only the class's own list is searched, including add-ins merged so far. An interface
            // that a parent provides is no clash; the added entry overrides it when the chain is
            // flattened.
            bool clash = std::any_of(it->second.interfaces.begin(), it->second.interfaces.end(),
                                     [&](const auto& q) { return q.first == p.first; });
            if (clash)
                errors.push_back("interface " + Hex(p.first.Get()) + " added twice to class " + Hex(a.cls.Get()));
            else
                it->second.interfaces.push_back(p);
        }
    }
    // Emptied so that another call does not merge the same add-ins again. The checks that follow
    // cover every class, not just those with add-ins.
    gAddIns.clear();
    for (const auto& c : gClasses)
        for (const auto& p : c.second.interfaces) {
            auto impl = gImpls.find(p.second);
            if (impl == gImpls.end())
                errors.push_back("class " + Hex(c.first.Get()) + " names unknown implementation " +
                                 Hex(p.second.Get()));
            else if (impl->second.iid != p.first && !impl->second.shadow)
                errors.push_back("class " + Hex(c.first.Get()) + " binds implementation " + Hex(p.second.Get()) +
                                 " of interface " + Hex(impl->second.iid.Get()) + " under " + Hex(p.first.Get()));
        }
}

const ClassDefinition* FindClass(ClassID id) {
    auto it = gClasses.find(id);
    return it == gClasses.end() ? nil : &it->second;
}

bool FindClassByName(const std::string& name, ClassID& id) {
    auto it = gClassNames.find(name);
    if (it == gClassNames.end()) return false;
    id = it->second;
    return true;
}

const std::map<ImplementationID, ImplementationEntry>& Implementations() { return gImpls; }
const std::map<ClassID, ClassDefinition>& Classes() { return gClasses; }

std::vector<std::pair<PMIID, ImplementationID>> FlattenedInterfaces(ClassID id) {
    std::vector<const ClassDefinition*> chain;
    // The limit of 64 classes ends the walk even if the parents form a loop.
    for (const ClassDefinition* c = FindClass(id); c && chain.size() < 64;
         c = c->parent == kInvalidClass ? nil : FindClass(c->parent))
        chain.push_back(c);
    std::vector<std::pair<PMIID, ImplementationID>> result;
    // Runs from the root down so that a child's entry overwrites its parent's in place. A parent
    // with A=1, B=2 and a child with B=3, C=4 give A=1, B=3, C=4, which is also the creation
    // order.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& p : (*it)->interfaces) {
            auto same = std::find_if(result.begin(), result.end(), [&](const auto& q) { return q.first == p.first; });
            if (same != result.end())
                same->second = p.second;
            else
                result.push_back(p);
        }
    return result;
}

// Each implementation is added before the next is created, so a constructor can find only those
// ahead of it in the flattened order. An unregistered implementation is skipped, leaving its
// interface unavailable.
HostObject* NewObject(ClassID cls, IDataBase* db, UID uid) {
    if (!FindClass(cls)) return nil;
    HostObject* obj = new HostObject(cls, db, uid);
    for (const auto& p : FlattenedInterfaces(cls)) {
        const ImplementationEntry* e = FindImplementation(p.second);
        if (!e) continue;
        obj->Add(p.first, e->create(obj), e->destroy);
    }
    return obj;
}

std::map<ClassID, int32> LiveObjects() { return gLive; }

std::string ClassName(ClassID cls) {
    const ClassDefinition* def = FindClass(cls);
    return def && !def->name.empty() ? def->name : Hex(cls.Get());
}

void HideInterface(ClassID cls, PMIID iid) { gHidden.insert({cls.Get(), iid.Get()}); }
void HideInterface(const IDataBase* db, UID uid, PMIID iid) { gHiddenOnObjects.insert({db, uid, iid.Get()}); }
void ClearHiddenInterfaces() {
    gHidden.clear();
    gHiddenOnObjects.clear();
    gStandIns.clear();
}
bool IsHidden(const IDataBase* db, UID uid, PMIID iid) {
    return !gHiddenOnObjects.empty() && gHiddenOnObjects.count({db, uid, iid.Get()});
}
bool IsHidden(ClassID cls, PMIID iid) {
    if (gHidden.empty()) return false;
    return gHidden.count({cls.Get(), iid.Get()}) || gHidden.count({0u, iid.Get()});
}

}  // namespace Registry

#include "HostSwitches.h"

namespace HostSwitches {
void HideInterface(ClassID cls, PMIID iid) { Registry::HideInterface(cls, iid); }
void HideInterface(const UIDRef& object, PMIID iid) {
    Registry::HideInterface(object.GetDataBase(), object.GetUID(), iid);
}
void ClearHiddenInterfaces() { Registry::ClearHiddenInterfaces(); }
void StandInInterface(PMIID iid, std::function<IPMUnknown*(IPMUnknown* object, IPMUnknown* own)> find) {
    if (find)
        gStandIns[iid.Get()] = std::move(find);
    else
        gStandIns.erase(iid.Get());
}
}  // namespace HostSwitches
