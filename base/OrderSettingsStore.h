// The five saved order settings, kept as the member "orderSettings" (a list
// of five texts) of the base plug-in's settings file. Reading gives false
// when the file does not hold five texts there. Writing keeps every other
// member of the file byte for byte and replaces the file in one step,
// keeping its permissions (a file made anew is the owner's alone: it may
// come to hold account texts); it refuses (false) anything but five texts,
// and a settings file that is there but not readable settings
// (SettingsFile.h), which it will not overwrite.
#pragma once

#include <string>
#include <vector>

bool ReadOrderSettings(const std::string& settingsFile, std::vector<std::string>& values);
bool WriteOrderSettings(const std::string& settingsFile, const std::vector<std::string>& values, std::string& problem);

// Tells the user that the settings file is there but unreadable, naming the
// file (never quoting it), and that it is left as it is.
void AlertUnreadableSettings(const std::string& settingsFile);
