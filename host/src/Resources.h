// Host-internal: the resource files of the plug-ins (classes, views, strings).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HostSession.h"

namespace Resources {
// Reads "classes.json", "views.json" and "strings.<locale>.json" of one
// plug-in's resource folder. Missing files are fine; bad ones add errors.
void LoadPluginResources(const std::string& folder, LoadedPlugin& plugin, std::vector<std::string>& errors);
const nlohmann::json* FindView(PluginID plugin, RsrcID id);
void Clear();
// A number written as JSON number, "0x..." or decimal text.
bool ParseNumber(const nlohmann::json& v, uint32& out);
// A class given by number or by name.
bool ParseClass(const nlohmann::json& v, ClassID& out);
}  // namespace Resources
