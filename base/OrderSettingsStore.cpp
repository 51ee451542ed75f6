#include "OrderSettingsStore.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "FileUtils.h"
#include "TextFileHelpers.h"

namespace {

constexpr size_t kValueCount = 5;

// The settings file as JSON; null when there is no file, and false when
// there is one that is not a JSON object.
bool ReadSettingsFile(const std::string& file, nlohmann::json& j) {
    j = nullptr;
    std::ifstream in(file);
    if (!in) return true;
    try {
        j = nlohmann::json::parse(in);
    } catch (const std::exception&) {
        return false;
    }
    return j.is_object();
}

}  // namespace

bool ReadOrderSettings(const std::string& settingsFile, std::vector<std::string>& values) {
    nlohmann::json j;
    if (!ReadSettingsFile(settingsFile, j) || !j.is_object()) return false;
    const auto it = j.find("orderSettings");
    if (it == j.end() || !it->is_array() || it->size() != kValueCount) return false;
    std::vector<std::string> read;
    for (const auto& v : *it) {
        if (!v.is_string()) return false;
        read.push_back(v.get<std::string>());
    }
    values = read;
    return true;
}

bool WriteOrderSettings(const std::string& settingsFile, const std::vector<std::string>& values, std::string& problem) {
    if (values.size() != kValueCount) {
        problem = "five texts are saved, not " + std::to_string(values.size());
        return false;
    }
    nlohmann::json j;
    if (!ReadSettingsFile(settingsFile, j)) {
        problem = settingsFile + " is not a JSON object; it is left as it is";
        return false;
    }
    if (j.is_null()) j = nlohmann::json::object();
    j["orderSettings"] = values;
    std::string text;
    try {
        text = j.dump(2) + "\n";
    } catch (const std::exception&) {
        problem = "a text is not UTF-8";
        return false;
    }
    const ErrorCode written = WriteFileReplacing(IDFile(settingsFile), [&](IPMStream* stream) {
        return stream->XferByte(reinterpret_cast<uchar*>(&text[0]), int32(text.size())) == int32(text.size()) ? kTrue
                                                                                                              : kFalse;
    });
    if (written != kSuccess) {
        problem = settingsFile + " could not be written";
        return false;
    }
    return true;
}
