/*
 * Moves five texts between a caller's list and the "orderSettings" array of a JSON settings file.
 * Reading works on the parsed JSON, while writing parses the text just to check it and then edits
 * the text itself before handing it to WriteFileReplacing. Both directions report failure as
 * false, and writing adds the reason in problem. Showing an alert is a separate call, left to the
 * caller.
 */
#include "OrderSettingsStore.h"

#include <nlohmann/json.hpp>

#include "CAlert.h"
#include "FileUtils.h"
#include "SettingsFile.h"
#include "TextFileHelpers.h"

namespace {

constexpr size_t kValueCount = 5;

}  // namespace

// The texts are gathered in a local list and copied out at the end, so values is untouched
// whenever the result is false, even if the fifth entry is the one that is not a string.
bool ReadOrderSettings(const std::string& settingsFile, std::vector<std::string>& values) {
    nlohmann::json j;
    std::string problem;
    if (ReadSettingsFile(settingsFile, j, problem) != SettingsFileState::kRead) return false;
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
    // The file is checked whole, then only its "orderSettings" member is
    // rewritten: the other members keep their bytes.
    std::string text, why;
    nlohmann::json j;
    // An unreadable file ends the condition before ParseSettingsText runs, so why is still empty
    // then and the message falls back to "cannot be read".
    const SettingsFileState state = ReadSettingsBytes(settingsFile, text);
    if (state == SettingsFileState::kUnreadable || !ParseSettingsText(text, j, why)) {
        problem = settingsFile + " is not readable settings (" + (why.empty() ? "cannot be read" : why) +
                  "); it is left as it is";
        return false;
    }
    std::string written;
    if (!SetSettingsMember(text, "orderSettings", nlohmann::json(values), written)) {
        problem = "a text is not UTF-8";
        return false;
    }
    // The callback reports kTrue when the stream took the full byte count; a short write gives
    // kFalse.
    const ErrorCode result = WriteFileReplacing(
        IDFile(settingsFile),
        [&](IPMStream* stream) {
            return stream->XferByte(reinterpret_cast<uchar*>(&written[0]), int32(written.size())) ==
                           int32(written.size())
                       ? kTrue
                       : kFalse;
        },
        NewFileAccess::kOwnerOnly);
    if (result != kSuccess) {
        problem = settingsFile + " could not be written";
        return false;
    }
    return true;
}

void AlertUnreadableSettings(const std::string& settingsFile) {
    PMString message("0x1bf400kSettingsFileUnreadableKey");
    // The key is translated before the path is appended, because key and path together would no
    // longer match a string table entry. Switching translation off afterwards keeps the finished
    // text from being looked up as a key.
    message.Translate();
    message.Append(PMString(("\n" + settingsFile).c_str(), PMString::kDontTranslateDuringCall));
    message.SetTranslatable(kFalse);
    CAlert::ModalAlert(message, PMString("OK"), kNullString, kNullString, 1, 1);
}
