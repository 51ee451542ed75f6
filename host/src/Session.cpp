/*
 * Starts and ends a host session on top of registries that the whole process shares, which is why
 * gCurrent lets only one be live. The constructor registers the host's own classes, then loads the
 * plug-ins one by one, then resolves what they name in each other, and starts the application
 * last. Load problems are collected in fErrors and the remaining plug-ins still load. Stop goes
 * the opposite way and collects its complaints in fStopErrors; it keeps the libraries loaded if
 * objects are still alive.
 */
#include <dirent.h>
#include <dlfcn.h>

#include <algorithm>

#include "HostRecorder.h"
#include "HostSession.h"
#include "PMString.h"
#include "Registry.h"
#include "Resources.h"
#include "SessionInternal.h"

namespace {
HostSession* gCurrent = nil;

// Given to one plug-in while it registers, so that each implementation is entered with that
// plug-in as its owner. A refused one becomes an error under the plug-in's name and is left out of
// its list; the others still go in.
class Registrar : public IImplementationRegistry {
public:
    Registrar(LoadedPlugin& plugin, std::vector<std::string>& errors) : fPlugin(plugin), fErrors(errors) {}
    void RegisterImplementation(ImplementationID id, PMIID iid, ImplCreateFn create, ImplDestroyFn destroy,
                                ImplSizeFn size) override {
        ImplementationEntry e;
        e.id = id;
        e.iid = iid;
        e.create = create;
        e.destroy = destroy;
        e.size = size;
        e.owner = fPlugin.id;
        std::string error;
        if (Registry::RegisterImplementation(e, error))
            fPlugin.implementations.push_back(id);
        else
            fErrors.push_back(fPlugin.name + ": " + error);
    }

private:
    LoadedPlugin& fPlugin;
    std::vector<std::string>& fErrors;
};

}  // namespace

HostSession* HostSession::Current() { return gCurrent; }

HostSession::HostSession(const HostOptions& options) : fOptions(options) {
    // One session at a time: a second one, while the first is live, starts
    // nothing and says why (the first one carries on untouched).
    if (gCurrent) {
        fErrors.push_back("a session is live already: end it before starting another");
        // Marks this session as stopped already, so that its destructor does not clear the
        // registries the first session is using.
        fStopped = true;
        return;
    }
    gCurrent = this;
    PluginTable::Open();
    // 1. The host's own implementations and classes.
    Registry::Clear();
    Resources::Clear();
    Translation::Clear();
    HostRecorder::Reset();
    WLocaleSetting::SetLocale(options.locale);
    if (fOptions.resourceFolder.empty() && !fOptions.pluginFolder.empty())
        fOptions.resourceFolder = fOptions.pluginFolder + "/resources";

    // The host's entries go in before those of the plug-ins, and implementations before the
    // classes that list them.
    for (HostFactoryNode* n = HostFactoryListHead(); n; n = n->next) {
        std::string error;
        if (!Registry::RegisterImplementation(n->entry, error)) fErrors.push_back("host: " + error);
    }
    for (HostClassNode* n = HostClassListHead(); n; n = n->next) {
        std::string error;
        if (!Registry::DefineClass(n->def, error)) fErrors.push_back("host: " + error);
    }
    for (HostAddInNode* n = HostAddInListHead(); n; n = n->next)
        Registry::AddIn(n->cls, n->interfaces, PluginID());

    // 2. Each plug-in: implementations, then its resource files.
    std::vector<std::string> files;
    if (!fOptions.pluginFolder.empty()) {
        if (DIR* dir = opendir(fOptions.pluginFolder.c_str())) {
            while (dirent* e = readdir(dir)) {
                std::string name = e->d_name;
                // The name must be longer than the suffix, so a file called just ".so" is passed
                // over.
                if (name.size() > 3 && name.compare(name.size() - 3, 3, ".so") == 0)
                    files.push_back(fOptions.pluginFolder + "/" + name);
            }
            closedir(dir);
        } else {
            fErrors.push_back("no plug-in folder " + fOptions.pluginFolder);
        }
        // readdir gives the names in no fixed order; sorting makes the load order repeatable. The
        // files named in the options are added afterwards and keep the order they were given in.
        std::sort(files.begin(), files.end());
    }
    files.insert(files.end(), fOptions.pluginFiles.begin(), fOptions.pluginFiles.end());
    for (const std::string& f : files)
        LoadLibrary(f);
    for (IPlugIn* p : fOptions.inProcessPlugins)
        RegisterPlugin(p, "");

    // 3. Resolving, now that every plug-in is in.
    const size_t before = fErrors.size();
    Resources::Resolve(PluginTable::Entries(), fErrors);
    PluginTable::TakeErrors(fErrors, before);
    PluginTable::MarkResolved();
    // 4. The utilities, then the session, application and context.
    HostApplication::Start();
}

void HostSession::LoadLibrary(const std::string& file) {
    // RTLD_NOW makes a missing symbol fail here, where it can be reported, and not at some later
    // call. RTLD_LOCAL keeps the libraries' symbols apart, as each one exports its own GetPlugIn.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        fErrors.push_back("cannot load " + file + ": " + (why ? why : "?"));
        return;
    }
    typedef IPlugIn* (*GetPlugInFn)();
    GetPlugInFn get = reinterpret_cast<GetPlugInFn>(dlsym(handle, "GetPlugIn"));
    if (!get || !get()) {
        fErrors.push_back(file + " has no GetPlugIn");
        dlclose(handle);
        return;
    }
    // The handle is kept even if RegisterPlugin then turns the plug-in down as a duplicate; Stop
    // closes it with the others.
    fHandles.push_back(handle);
    RegisterPlugin(get(), file);
}

void HostSession::RegisterPlugin(IPlugIn* plugin, const std::string& file) {
    if (PluginTable::Find(plugin->GetPluginID())) {
        fErrors.push_back(std::string(plugin->GetPluginName()) + ": plug-in loaded twice");
        return;
    }
    const size_t before = fErrors.size();
    LoadedPlugin info;
    info.id = plugin->GetPluginID();
    info.name = plugin->GetPluginName();
    info.file = file;
    // The registrar fills info through a reference, and the table gets a copy. So the entry is
    // added only after the implementations and resources are in.
    Registrar registrar(info, fErrors);
    plugin->RegisterImplementations(&registrar);
    if (!fOptions.resourceFolder.empty()) {
        std::string folder = fOptions.resourceFolder;
        if (folder.back() != '/') folder += '/';
        info.resourceFolder = folder + plugin->GetResourceFolder();
        Resources::ReadPluginResources(info.resourceFolder, info, fErrors);
    }
    PluginTable::Entries().push_back(info);
    PluginTable::TakeErrors(fErrors, before);
}

HostSession::~HostSession() { Stop(); }

void HostSession::Stop() {
    // Makes a second call harmless, such as the destructor's after an explicit Stop.
    if (fStopped) return;
    fStopped = true;
    // 1. The application and the context, with what they still show (the
    // teardown phases), then the utilities.
    HostApplication::Stop();
    // 3. No object may outlive the session: its code may go with its library.
    for (const auto& live : Registry::LiveObjects())
        fStopErrors.push_back(std::to_string(live.second) + " object(s) of class " + Registry::ClassName(live.first) +
                              " still alive at the end of the session");
    // 4. Registries, then the libraries, last loaded first.
    Registry::Clear();
    Resources::Clear();
    Translation::Clear();
    // An object still alive needs the code of its class, so closing even one library could leave
    // it with functions that are gone. One leftover object therefore keeps them all loaded.
    if (fStopErrors.empty())
        for (auto it = fHandles.rbegin(); it != fHandles.rend(); ++it)
            dlclose(*it);
    else
        fStopErrors.push_back("plug-in libraries stay loaded for the objects still alive");
    fHandles.clear();
    // Copies the entries before the table closes, so the session can still tell which plug-ins it
    // had.
    fPlugins = PluginTable::Entries();
    PluginTable::Close();
    gCurrent = nil;
}

void HostSession::SetSessionAvailable(bool available) { HostApplication::SetSessionAvailable(available); }
bool HostSession::SessionAvailable() const { return HostApplication::SessionAvailable(); }
