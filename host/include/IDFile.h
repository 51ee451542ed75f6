// A file or folder path. Held as a native path ('/' separated); texts built
// by the plug-ins with '\' are mapped by FileUtils::PMStringToSysFile.
#pragma once

#include <string>

#include "HostTypes.h"

class IDFile {
public:
    IDFile() = default;
    explicit IDFile(const std::string& nativePath) : fPath(nativePath) {}
    const std::string& GetPath() const { return fPath; }
    void SetPath(const std::string& p) { fPath = p; }
    bool IsEmpty() const { return fPath.empty(); }
    bool operator==(const IDFile& o) const { return fPath == o.fPath; }
    bool operator!=(const IDFile& o) const { return fPath != o.fPath; }
    bool operator<(const IDFile& o) const { return fPath < o.fPath; }

private:
    std::string fPath;
};
