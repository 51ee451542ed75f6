// Settings of the base plug-in stand-in: folders (each ending with a
// separator), the login, the upload account and categories, and where the
// print service's answers come from. They come from a JSON settings file: $DOVARO_SETTINGS, else settings.json in the
// Dovaro home folder ($DOVARO_HOME, else $XDG_DATA_HOME/dovaro or ~/.local/share/dovaro; a relative one is made
// absolute against the current folder). A folder the file does not name, or names as "", lies in the home folder. A
// settings file that is there but unreadable is left alone and the defaults are used.
#pragma once

#include <map>
#include <string>
#include <vector>

struct BaseSettings {
    std::string home;
    std::string calendarDataFolder;
    std::string calendarDataSeed;  // copied into a calendar data folder that does not exist yet
    std::string workFolder;
    std::string cacheFolder;
    std::string firstUploadFolder;
    std::string secondUploadFolder;
    // The login and the upload account. The account texts are secrets: they
    // are never written to a log or a transcript.
    std::string loginUserID;
    std::string firstUploadAccount, secondUploadAccount;
    bool uploadBlocked = false;
    std::map<std::string, std::string> uploadCategories;  // form-type key -> shown name
    std::vector<std::string> uploadTags;
    std::string calendarLabelCatalogueFile;
    // The label plug-in's catalogue, its configuration file and the folder
    // its panel keeps (made when missing); the configuration file lies in
    // that folder unless the settings name another.
    std::string labelCatalogueFile;
    std::string labelConfigFile;
    std::string labelFolder;
    std::string serviceFixtureFolder;  // the fake print service's answers
    std::string menuPanServer;         // the menu-board server's base address
    std::string menuPanStoreFile;      // the registered menu-board store, in the settings folder
    std::string serverURL;             // the print service's base address (no trailing separator)
    std::string registerServerURL;     // where PDFs are registered for a short address
    std::string shortURLHost;          // the path of a maker's short addresses
    std::string settingsFile;
    std::string problem;      // why the settings file could not be used ("" when fine)
    bool unreadable = false;  // the settings file is there but unreadable (SettingsFile.h)

    // shipped: the data folder beside the plug-in libraries (ending with a
    // separator). It holds the calendar data seed ("calendar/"), the base
    // plug-in's own files ("base/": the calendar label catalogue and the
    // upload categories and tags that a settings file does not name) and the
    // service answers the driver uses ("service/").
    static BaseSettings Load(const std::string& shipped);
};
