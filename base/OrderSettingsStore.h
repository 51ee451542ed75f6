// The five saved order settings, kept as the member "orderSettings" (a list
// of five texts) of the base plug-in's settings file. Reading gives false
// when the file does not hold five texts there. Writing keeps every other
// member of the file and replaces the file in one step; it refuses (false)
// anything but five texts, and a settings file that is there but not a JSON
// object, which it will not overwrite.
#pragma once

#include <string>
#include <vector>

bool ReadOrderSettings(const std::string& settingsFile, std::vector<std::string>& values);
bool WriteOrderSettings(const std::string& settingsFile, const std::vector<std::string>& values, std::string& problem);
