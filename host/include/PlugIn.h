// The plug-in side of registration. Every implementation class of a plug-in
// library is linked into the library's factory-node list by a static
// initialiser (CREATE_PMINTERFACE); the exported GetPlugIn hands the host the
// plug-in object, which registers every node of the list.
#pragma once

#include <type_traits>

#include "CPMUnknown.h"

typedef IPMUnknown* (*ImplCreateFn)(IPMUnknown* boss);
typedef void (*ImplDestroyFn)(IPMUnknown* impl);
typedef size_t (*ImplSizeFn)();

class IImplementationRegistry {
public:
    // iid: the interface the implementation provides (its kDefaultIID), which
    // the host checks against every class entry that binds it.
    virtual void RegisterImplementation(ImplementationID id, PMIID iid, ImplCreateFn create, ImplDestroyFn destroy,
                                        ImplSizeFn size) = 0;

protected:
    virtual ~IImplementationRegistry() {}
};

class IPlugIn {
public:
    virtual PluginID GetPluginID() const = 0;
    virtual const char* GetPluginName() const = 0;
    // Name of the plug-in's folder under the resources folder.
    virtual const char* GetResourceFolder() const = 0;
    virtual void RegisterImplementations(IImplementationRegistry* registry) = 0;
    virtual ~IPlugIn() {}
};

struct FactoryNode {
    FactoryNode(ImplementationID i, PMIID iid, ImplCreateFn c, ImplDestroyFn d, ImplSizeFn s);
    ImplementationID id;
    PMIID iid;  // the interface the implementation provides
    ImplCreateFn create;
    ImplDestroyFn destroy;
    ImplSizeFn size;
    FactoryNode* next;
};

// One list per library: plug-in libraries are built with hidden visibility,
// so each keeps its own copy of this function and its list.
inline FactoryNode*& FactoryNodeListHead() {
    static FactoryNode* head = nil;
    return head;
}

inline FactoryNode::FactoryNode(ImplementationID i, PMIID provided, ImplCreateFn c, ImplDestroyFn d, ImplSizeFn s)
    : id(i), iid(provided), create(c), destroy(d), size(s), next(FactoryNodeListHead()) {
    FactoryNodeListHead() = this;
}

// The interface an implementation class provides: its kDefaultIID, found
// through its interface. An implementation that a class binds under another
// IID (an observer under the plug-in's own observer IID) declares that IID as
// its own kDefaultIID. A class without one (none, or an ambiguous one) gives
// kInvalidInterfaceID, which the host reports when a class binds it.
template <class C, class = void>
struct ImplementedInterface {
    static constexpr PMIID value = kInvalidInterfaceID;
};
template <class C>
struct ImplementedInterface<C, std::void_t<decltype(C::kDefaultIID)>> {
    static constexpr PMIID value = C::kDefaultIID;
};

template <class C>
struct FactoryFunctions {
    static IPMUnknown* Create(IPMUnknown* boss) { return new C(boss); }
    static void Destroy(IPMUnknown* impl) { delete impl; }
    static size_t Size() { return sizeof(C); }
    static constexpr PMIID InterfaceID() { return ImplementedInterface<C>::value; }
};

#define DOVARO_CONCAT2(a, b) a##b
#define DOVARO_CONCAT(a, b) DOVARO_CONCAT2(a, b)
#define CREATE_PMINTERFACE(className, implementationID)                                                     \
    static FactoryNode DOVARO_CONCAT(gFactoryNode_, className)(                                             \
        implementationID, FactoryFunctions<className>::InterfaceID(), &FactoryFunctions<className>::Create, \
        &FactoryFunctions<className>::Destroy, &FactoryFunctions<className>::Size)

// The plug-in object a library hands out through GetPlugIn.
class PlugIn : public IPlugIn {
public:
    PlugIn(PluginID id, const char* name, const char* resourceFolder)
        : fID(id), fName(name), fResourceFolder(resourceFolder) {}
    PluginID GetPluginID() const override { return fID; }
    const char* GetPluginName() const override { return fName; }
    const char* GetResourceFolder() const override { return fResourceFolder; }
    void RegisterImplementations(IImplementationRegistry* registry) override {
        for (FactoryNode* n = FactoryNodeListHead(); n; n = n->next)
            registry->RegisterImplementation(n->id, n->iid, n->create, n->destroy, n->size);
    }

private:
    PluginID fID;
    const char* fName;
    const char* fResourceFolder;
};

#define DOVARO_EXPORT extern "C" __attribute__((visibility("default")))
