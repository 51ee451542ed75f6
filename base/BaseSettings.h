// Settings of the base plug-in stand-in: folders (each ending with a
// separator) and, later, server addresses and the login. They come from a
// JSON settings file: $DOVARO_SETTINGS, else settings.json in the Dovaro home
// folder ($DOVARO_HOME, else $XDG_DATA_HOME/dovaro or ~/.local/share/dovaro).
// A folder the file does not name lies in the home folder.
#pragma once

#include <string>

struct BaseSettings {
    std::string home;
    std::string calendarDataFolder;
    std::string calendarDataSeed;  // copied into a calendar data folder that does not exist yet
    std::string workFolder;
    std::string cacheFolder;
    std::string firstUploadFolder;
    std::string secondUploadFolder;
    std::string settingsFile;
    std::string problem;  // why the settings file could not be used ("" when fine)

    // seedDefault: the data folder shipped beside the plug-in libraries.
    static BaseSettings Load(const std::string& seedDefault);
};
