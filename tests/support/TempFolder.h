// A fresh folder under /tmp for one test, removed with everything in it when
// the object goes.
#pragma once

#include <cstdlib>
#include <string>

#include "IDFile.h"

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path, ending with '/'.
    const std::string& Path() const { return fPath; }
    // A file (or folder) inside it; name may hold sub-folders ("a/b.csv").
    IDFile File(const std::string& name) const { return IDFile(fPath + name); }

private:
    std::string fPath;
};

// The bytes of a file ("" when it cannot be read), and writing bytes to one.
std::string ReadBytes(const IDFile& file);
void WriteBytes(const IDFile& file, const std::string& bytes);

// The session's home folder (DOVARO_HOME) and settings file (DOVARO_SETTINGS,
// "settings.json" in it) for the plug-ins and the base stand-in, from
// UseHome until LeaveHome.
inline void UseHome(const TempFolder& home) {
    setenv("DOVARO_HOME", home.Path().c_str(), 1);
    setenv("DOVARO_SETTINGS", (home.Path() + "settings.json").c_str(), 1);
}
inline void LeaveHome() {
    unsetenv("DOVARO_SETTINGS");
    unsetenv("DOVARO_HOME");
}
