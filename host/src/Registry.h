// Host-internal: the implementation and class registries and the object
// (boss) that carries implementations.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ObjectModel.h"
#include "PlugIn.h"

struct ImplementationEntry {
    ImplementationID id;
    PMIID iid;  // the interface the implementation provides
    ImplCreateFn create = nil;
    ImplDestroyFn destroy = nil;
    ImplSizeFn size = nil;
    PluginID owner;  // 0 for the host
    // May also be bound under another interface ID: the host's standard
    // handler that a plug-in binds under its own IID as a shadow handler.
    bool shadow = false;
};

struct ClassDefinition {
    ClassID id;
    std::string name;
    ClassID parent;  // kInvalidClass for none
    std::vector<std::pair<PMIID, ImplementationID>> interfaces;
    PluginID owner;
};

class HostObject;

// Told when an object starts to go, before its implementations are destroyed
// (a subject drops the observers that the object carries).
class IObjectWatcher {
public:
    virtual void ObjectGoing(const HostObject* obj) = 0;

protected:
    ~IObjectWatcher() {}
};

class HostObject final : public IPMUnknown {
public:
    explicit HostObject(ClassID cls, IDataBase* db = nil, UID uid = kInvalidUID);
    IPMUnknown* QueryInterface(PMIID iid) const override;
    void AddRef() const override;
    void Release() const override;

    ClassID GetClassID() const { return fClass; }
    // The database and UID of a persistent object; nil and kInvalidUID for
    // the others (widgets, commands, the session ...).
    IDataBase* GetDataBase() const { return fDB; }
    UID GetUID() const { return fUID; }
    int32 RefCount() const { return fRefCount; }
    // The implementation under iid without a reference, or nil. Host wiring
    // only: unlike QueryInterface it ignores the interface-hiding switch.
    IPMUnknown* Find(PMIID iid) const;
    void Add(PMIID iid, IPMUnknown* impl, ImplDestroyFn destroy);
    // A watcher is told once when the object goes, unless it stops watching.
    void Watch(IObjectWatcher* watcher) const;
    void Unwatch(IObjectWatcher* watcher) const;

private:
    ~HostObject() override;
    struct Entry {
        PMIID iid;
        IPMUnknown* impl;
        ImplDestroyFn destroy;
    };
    ClassID fClass;
    IDataBase* fDB;
    UID fUID;
    mutable int32 fRefCount = 1;
    mutable bool fDestroying = false;
    std::vector<Entry> fEntries;
    mutable std::vector<IObjectWatcher*> fWatchers;
};

// The object that carries obj, or nil (no reference added).
HostObject* HostObjectOf(const IPMUnknown* obj);

namespace Registry {
void Clear();
bool RegisterImplementation(const ImplementationEntry& e, std::string& error);
const ImplementationEntry* FindImplementation(ImplementationID id);
bool DefineClass(const ClassDefinition& def, std::string& error);
// Adds interfaces to a class defined elsewhere (applied by ResolveAddIns).
void AddIn(ClassID cls, const std::vector<std::pair<PMIID, ImplementationID>>& interfaces, PluginID owner);
void ResolveAddIns(std::vector<std::string>& errors);
const ClassDefinition* FindClass(ClassID id);
bool FindClassByName(const std::string& name, ClassID& id);
const std::map<ImplementationID, ImplementationEntry>& Implementations();
const std::map<ClassID, ClassDefinition>& Classes();
// The interfaces of a class with those of its parents (a child's entry for an
// interface replaces its parent's).
std::vector<std::pair<PMIID, ImplementationID>> FlattenedInterfaces(ClassID id);
// Creates an object of the class with one reference; nil for an unknown class.
HostObject* NewObject(ClassID cls, IDataBase* db = nil, UID uid = kInvalidUID);
// Objects alive now, per class (kept across sessions: an object that outlives
// its session stays counted until it goes).
std::map<ClassID, int32> LiveObjects();
// The class's name, or its number in hex when it has none or is unknown.
std::string ClassName(ClassID cls);

// Failure switches: hide an interface of every object of a class, or of all
// objects (kInvalidClass), from QueryInterface, that is from what plug-in
// code sees. The host's own wiring looks up through HostQuery (HostQuery.h).
void HideInterface(ClassID cls, PMIID iid);
// ... or of the one persistent object db/uid.
void HideInterface(const IDataBase* db, UID uid, PMIID iid);
void ClearHiddenInterfaces();
bool IsHidden(ClassID cls, PMIID iid);
bool IsHidden(const IDataBase* db, UID uid, PMIID iid);
}  // namespace Registry

// Host implementations register themselves into the host's own list.
struct HostFactoryNode {
    HostFactoryNode(ImplementationID i, PMIID iid, ImplCreateFn c, ImplDestroyFn d, ImplSizeFn s);
    ImplementationEntry entry;
    HostFactoryNode* next;
};
HostFactoryNode*& HostFactoryListHead();

#define HOST_IMPLEMENTATION(className, implementationID)                                                    \
    static HostFactoryNode DOVARO_CONCAT(gHostFactoryNode_, className)(                                     \
        implementationID, FactoryFunctions<className>::InterfaceID(), &FactoryFunctions<className>::Create, \
        &FactoryFunctions<className>::Destroy, &FactoryFunctions<className>::Size)

// Host classes defined in code (widgets, session, application ...).
struct HostClassNode {
    HostClassNode(ClassID id, const char* name, ClassID parent,
                  std::vector<std::pair<PMIID, ImplementationID>> interfaces);
    ClassDefinition def;
    HostClassNode* next;
};
HostClassNode*& HostClassListHead();

// Interfaces that host code adds to a class defined elsewhere (the host's
// utilities on the utilities object, the measurement system on the session).
struct HostAddInNode {
    HostAddInNode(ClassID cls, std::vector<std::pair<PMIID, ImplementationID>> interfaces);
    ClassID cls;
    std::vector<std::pair<PMIID, ImplementationID>> interfaces;
    HostAddInNode* next;
};
HostAddInNode*& HostAddInListHead();
