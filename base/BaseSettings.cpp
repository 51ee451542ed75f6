#include "BaseSettings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string WithSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}
}  // namespace

BaseSettings BaseSettings::Load(const std::string& seedDefault) {
    BaseSettings s;
    s.home = Env("DOVARO_HOME");
    if (s.home.empty()) {
        std::string data = Env("XDG_DATA_HOME");
        if (data.empty()) data = Env("HOME") + "/.local/share";
        s.home = data + "/dovaro";
    }
    s.home = WithSeparator(s.home);
    s.settingsFile = Env("DOVARO_SETTINGS");
    if (s.settingsFile.empty()) s.settingsFile = s.home + "settings.json";

    nlohmann::json j = nlohmann::json::object();
    std::ifstream in(s.settingsFile);
    if (in) {
        try {
            j = nlohmann::json::parse(in);
        } catch (const std::exception& e) {
            s.problem = s.settingsFile + ": " + e.what();
            j = nlohmann::json::object();
        }
    }
    auto folder = [&](const char* key, const std::string& fallback) {
        if (j.is_object() && j.contains(key) && j[key].is_string()) return WithSeparator(j[key].get<std::string>());
        return WithSeparator(fallback);
    };
    s.calendarDataFolder = folder("calendarDataFolder", s.home + "calendar");
    s.calendarDataSeed = folder("calendarDataSeed", seedDefault);
    s.workFolder = folder("workFolder", s.home + "work");
    s.cacheFolder = folder("cacheFolder", s.home + "cache");
    s.firstUploadFolder = folder("firstUploadFolder", s.home + "upload/first");
    s.secondUploadFolder = folder("secondUploadFolder", s.home + "upload/second");
    return s;
}
