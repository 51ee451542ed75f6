/*
 * Builds the settings from environment variables, a JSON settings file and the data shipped beside
 * the plug-ins. Load keeps a fixed order because later values rest on earlier ones: first the home
 * folder, then the settings file that may lie in it, then folders and addresses with their
 * defaults. The small readers treat an absent member and one of the wrong type alike, so a wrong
 * entry does not throw. The result is returned by value, but Load may also rewrite DOVARO_HOME in
 * the process environment.
 */
#include "BaseSettings.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "SettingsFile.h"

namespace {
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    // An unset variable and one set to nothing both give "", and Load falls back to its default
    // for either.
    return v ? std::string(v) : std::string();
}

std::string WithSeparator(std::string folder) {
    // An empty name stays empty; with a slash added it would name the root folder.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The folder made absolute against the current folder, once, at start-up:
// a relative home would name another folder after a change of folder.
std::string Absolute(const std::string& folder) {
    if (folder.empty() || folder[0] == '/') return folder;
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(folder, ec);
    // The path is tidied by its text alone, so the folder need not exist: "/a/b/../c" becomes
    // "/a/c". An empty result tells Load that the step failed.
    return ec ? std::string() : path.lexically_normal().string();
}

std::string Text(const nlohmann::json& j, const char* key) {
    // contains must be asked before j[key]: on a const value, reading an absent key with [] is
    // undefined in nlohmann::json.
    return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

// A map of texts (non-text values are left out); false when the member is
// not an object.
bool TextMap(const nlohmann::json& j, const char* key, std::map<std::string, std::string>& out) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_object()) return false;
    // out is emptied only once the member is known to be an object, so a false return leaves it as
    // it was. An empty object returns true and gives an empty map.
    out.clear();
    for (auto it = j[key].begin(); it != j[key].end(); ++it)
        if (it.value().is_string()) out[it.key()] = it.value().get<std::string>();
    return true;
}

bool TextList(const nlohmann::json& j, const char* key, std::vector<std::string>& out) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_array()) return false;
    out.clear();
    for (const auto& v : j[key])
        if (v.is_string()) out.push_back(v.get<std::string>());
    return true;
}
}  // namespace

BaseSettings BaseSettings::Load(const std::string& shipped) {
    BaseSettings s;
    s.home = Env("DOVARO_HOME");
    if (s.home.empty()) {
        std::string data = Env("XDG_DATA_HOME");
        if (data.empty()) data = Env("HOME") + "/.local/share";
        s.home = data + "/dovaro";
    }
    // A relative home is made absolute once, against the folder the process
    // started in, and kept so for every later reading of the settings.
    const std::string home = Absolute(s.home);
    if (home.empty()) {
        s.problem = "the Dovaro home folder " + s.home + " cannot be made absolute";
    } else if (home != s.home && !Env("DOVARO_HOME").empty()) {
        ::setenv("DOVARO_HOME", home.c_str(), 1);
    }
    // When no absolute path could be made, the relative one is used as it stands and problem says
    // why.
    s.home = WithSeparator(home.empty() ? s.home : home);
    s.settingsFile = Env("DOVARO_SETTINGS");
    if (s.settingsFile.empty()) s.settingsFile = s.home + "settings.json";

    // An unreadable file is left alone, and the defaults are used.
    nlohmann::json j;
    if (ReadSettingsFile(s.settingsFile, j, s.problem) == SettingsFileState::kUnreadable) s.unreadable = true;
    // A folder named "" is the default folder.
    auto folder = [&](const char* key, const std::string& fallback) {
        const std::string named = Text(j, key);
        return WithSeparator(named.empty() ? fallback : named);
    };
    s.calendarDataFolder = folder("calendarDataFolder", s.home + "calendar");
    s.calendarDataSeed = folder("calendarDataSeed", shipped + "calendar/");
    s.workFolder = folder("workFolder", s.home + "work");
    s.cacheFolder = folder("cacheFolder", s.home + "cache");
    s.firstUploadFolder = folder("firstUploadFolder", s.home + "upload/first");
    s.secondUploadFolder = folder("secondUploadFolder", s.home + "upload/second");
    s.serviceFixtureFolder = folder("serviceFixtureFolder", shipped + "service/");
    s.serverURL = Text(j, "serverURL");
    if (s.serverURL.empty()) s.serverURL = "https://print.dovaro.example";
    s.registerServerURL = Text(j, "registerServerURL");
    // Unlike serverURL, this address and shortURLHost get their default only when the member is
    // absent, so a file can switch the default off by naming "".
    if (!j.contains("registerServerURL")) s.registerServerURL = "https://register.dovaro.example";
    s.shortURLHost = Text(j, "shortURLHost");
    if (!j.contains("shortURLHost")) s.shortURLHost = "/v1/order";
    s.calendarLabelCatalogueFile = Text(j, "calendarLabelCatalogueFile");
    if (s.calendarLabelCatalogueFile.empty())
        s.calendarLabelCatalogueFile = shipped + "base/CalendarLabelCatalogue.json";
    s.labelCatalogueFile = Text(j, "labelCatalogueFile");
    if (s.labelCatalogueFile.empty()) s.labelCatalogueFile = shipped + "base/LabelCatalogue.json";
    s.labelFolder = folder("labelFolder", s.home + "label");
    s.labelConfigFile = Text(j, "labelConfigFile");
    // labelFolder has to be set before this line: a settings file that moves the folder moves the
    // default configuration file with it.
    if (s.labelConfigFile.empty()) s.labelConfigFile = s.labelFolder + "DovaroLabelConfig.json";
    s.menuPanServer = Text(j, "menuPanServer");
    if (s.menuPanServer.empty()) s.menuPanServer = "https://menu.dovaro.example";
    // "/a/settings.json" gives "/a/menupan-store.json". For a name without a slash, npos + 1 wraps
    // to 0 and the folder part is empty.
    s.menuPanStoreFile = s.settingsFile.substr(0, s.settingsFile.find_last_of('/') + 1) + "menupan-store.json";
    s.loginUserID = Text(j, "loginUserID");
    s.firstUploadAccount = Text(j, "firstUploadAccount");
    s.secondUploadAccount = Text(j, "secondUploadAccount");
    // Only a JSON true blocks the upload; the text "true" or the number 1 does not.
    s.uploadBlocked = j.contains("uploadBlocked") && j["uploadBlocked"].is_boolean() && j["uploadBlocked"].get<bool>();
    nlohmann::json upload;
    std::string ignored;
    // A failure to read the shipped file goes to ignored, so problem speaks of the user's settings
    // file alone.
    ReadSettingsFile(shipped + "base/upload.json", upload, ignored);
    // A member that is named but empty counts as named, so a settings file can do away with the
    // shipped categories; the tags below work the same way.
    if (!TextMap(j, "uploadCategories", s.uploadCategories)) TextMap(upload, "uploadCategories", s.uploadCategories);
    if (!TextList(j, "uploadTags", s.uploadTags)) TextList(upload, "uploadTags", s.uploadTags);
    return s;
}
