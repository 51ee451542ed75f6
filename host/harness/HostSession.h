// Starting and stopping the host: loads plug-in libraries (and plug-in
// objects linked into the calling program), reads their resources, and makes
// the session, the application and the utilities object. One session at a
// time: a second session while one is live is refused (a load error, and it
// starts nothing); the driver and the tests use it the same way.
//
// Start, in this order:
//   1. the host's own implementations and classes;
//   2. each plug-in (the plug-in folder's libraries in name order, further
//      library files, then in-process plug-ins): its implementations are
//      registered and its resource files read and checked;
//   3. resolving, once every plug-in is in: classes defined, add-ins applied,
//      class names resolved, interface IDs checked, menus and views kept;
//   4. the utilities object, then the session, application and context.
// Stop (Stop, or the destructor) goes the other way:
//   1. the teardown phases, in order (panels, clipboard, documents, menus,
//      dialogs still open, text overrides), then the application, context
//      and session objects go;
//   2. the utilities object, with the plug-ins' utilities;
//   3. objects: every object still alive is a stop error, named by class;
//   4. the registries are emptied and the libraries unloaded, last loaded
//      first (all stay loaded when objects outlived the session, whose code
//      would otherwise be gone).
#pragma once

#include <string>
#include <vector>

#include "PlugIn.h"
#include "PluginTable.h"
#include "Translation.h"

struct HostOptions {
    // Every "*.so" in this folder is loaded as a plug-in ("" for none).
    std::string pluginFolder;
    // Further plug-in library files.
    std::vector<std::string> pluginFiles;
    // Plug-in objects of the calling program, registered like loaded ones.
    std::vector<IPlugIn*> inProcessPlugins;
    // Folder that holds one resource folder per plug-in; default: the
    // plug-in folder's "resources" folder.
    std::string resourceFolder;
    PMLocaleId locale = PMLocaleId::kEnglish;
};


class HostSession {
public:
    explicit HostSession(const HostOptions& options);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    static HostSession* Current();
    // Problems of the start, each naming its plug-in (and file).
    const std::vector<std::string>& LoadErrors() const { return fErrors; }
    // Ends the session (see above); a second call does nothing.
    void Stop();
    bool Stopped() const { return fStopped; }
    // Problems of the stop: objects still alive.
    const std::vector<std::string>& StopErrors() const { return fStopErrors; }
    // The host's plug-in table while the session is live (each plug-in's
    // state and errors there), as it was at the end once it stopped.
    const std::vector<LoadedPlugin>& Plugins() const { return fStopped ? fPlugins : PluginTable::Entries(); }
    const HostOptions& Options() const { return fOptions; }
    // Switch for tests: GetExecutionContextSession gives nil while off.
    void SetSessionAvailable(bool available);
    bool SessionAvailable() const;

private:
    void LoadLibrary(const std::string& file);
    void RegisterPlugin(IPlugIn* plugin, const std::string& file);

    HostOptions fOptions;
    std::vector<std::string> fErrors;
    std::vector<std::string> fStopErrors;
    std::vector<LoadedPlugin> fPlugins;  // the table as the session left it
    std::vector<void*> fHandles;
    bool fStopped = false;
};
