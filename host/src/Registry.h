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
    ImplCreateFn create = nil;
    ImplDestroyFn destroy = nil;
    ImplSizeFn size = nil;
    PluginID owner;  // 0 for the host
};

struct ClassDefinition {
    ClassID id;
    std::string name;
    ClassID parent;  // kInvalidClass for none
    std::vector<std::pair<PMIID, ImplementationID>> interfaces;
    PluginID owner;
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
    // The implementation under iid without a reference, or nil.
    IPMUnknown* Find(PMIID iid) const;
    void Add(PMIID iid, IPMUnknown* impl, ImplDestroyFn destroy);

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

// Failure switches: hide an interface of every object of a class, or of all
// objects (kInvalidClass), from QueryInterface.
void HideInterface(ClassID cls, PMIID iid);
// ... or of the one persistent object db/uid.
void HideInterface(const IDataBase* db, UID uid, PMIID iid);
void ClearHiddenInterfaces();
bool IsHidden(ClassID cls, PMIID iid);
bool IsHidden(const IDataBase* db, UID uid, PMIID iid);
}  // namespace Registry

// Host implementations register themselves into the host's own list.
struct HostFactoryNode {
    HostFactoryNode(ImplementationID i, ImplCreateFn c, ImplDestroyFn d, ImplSizeFn s);
    ImplementationEntry entry;
    HostFactoryNode* next;
};
HostFactoryNode*& HostFactoryListHead();

#define HOST_IMPLEMENTATION(className, implementationID)                                               \
    static HostFactoryNode DOVARO_CONCAT(gHostFactoryNode_, className)(                                \
        implementationID, &FactoryFunctions<className>::Create, &FactoryFunctions<className>::Destroy, \
        &FactoryFunctions<className>::Size)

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
