// The reader and the member writer of the base plug-in's settings file, a
// JSON object. A missing or empty (0-byte) file is empty settings. A file that
// is not a JSON object, or nests arrays and objects deeper than
// kMaxSettingsNesting levels, is unreadable: it is kept as it is, and the
// problem names the file but never quotes it (it may hold account texts).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

constexpr int kMaxSettingsNesting = 64;

enum class SettingsFileState { kMissing, kRead, kUnreadable };

// The settings as text: an object (empty for empty text) or false with why
// not (no text of the file in it).
bool ParseSettingsText(const std::string& text, nlohmann::json& object, std::string& problem);
// The file's bytes into text; kMissing when it cannot be opened.
SettingsFileState ReadSettingsBytes(const std::string& file, std::string& text);
// ReadSettingsBytes and ParseSettingsText; object is empty unless kRead.
SettingsFileState ReadSettingsFile(const std::string& file, nlohmann::json& object, std::string& problem);

// The settings text with the top-level member key set to value (dumped on
// one line): every occurrence of the member has its value replaced, or the
// member is added at the end; every other byte stays as it was. text must be
// readable by ParseSettingsText (empty text gives a new object). False when
// the value cannot be written (a text that is not UTF-8).
bool SetSettingsMember(const std::string& text, const std::string& key, const nlohmann::json& value,
                       std::string& result);
