#include "Resources.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include "Registry.h"
#include "Actions.h"
#include "Translation.h"

namespace MenusInternal {
void AddEntry(const MenuEntry& e);
}

namespace {
std::map<std::pair<uint32, int32>, nlohmann::json> gViews;

bool ReadJson(const std::string& path, nlohmann::json& out, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    try {
        out = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        errors.push_back(path + ": " + e.what());
        return false;
    }
    return true;
}

std::u16string ToUtf16(const std::string& s) { return PMString(s).Utf16(); }
}  // namespace

namespace Resources {

bool ParseNumber(const nlohmann::json& v, uint32& out) {
    if (v.is_number_integer()) {
        out = uint32(v.get<int64_t>());
        return true;
    }
    if (!v.is_string()) return false;
    const std::string s = v.get<std::string>();
    if (s.empty()) return false;
    char* end = nullptr;
    unsigned long n = std::strtoul(s.c_str(), &end, 0);
    if (*end != '\0') return false;
    out = uint32(n);
    return true;
}

bool ParseClass(const nlohmann::json& v, ClassID& out) {
    uint32 n = 0;
    if (ParseNumber(v, n)) {
        out = ClassID(n);
        return true;
    }
    return v.is_string() && Registry::FindClassByName(v.get<std::string>(), out);
}

static bool ParseInterfaces(const nlohmann::json& list, std::vector<std::pair<PMIID, ImplementationID>>& out,
                            const std::string& where, std::vector<std::string>& errors) {
    if (!list.is_array()) return true;
    for (const auto& entry : list) {
        uint32 iid = 0, impl = 0;
        if (!entry.is_object() || !ParseNumber(entry.value("iid", nlohmann::json()), iid) ||
            !ParseNumber(entry.value("impl", nlohmann::json()), impl)) {
            errors.push_back(where + ": bad interface entry " + entry.dump());
            return false;
        }
        out.push_back({PMIID(iid), ImplementationID(impl)});
    }
    return true;
}

void LoadPluginResources(const std::string& folder, LoadedPlugin& plugin, std::vector<std::string>& errors) {
    nlohmann::json classes;
    const std::string classFile = folder + "/classes.json";
    if (ReadJson(classFile, classes, errors)) {
        // Two passes so that classes may name parents defined later in the file.
        for (const auto& c : classes.value("classes", nlohmann::json::array())) {
            uint32 id = 0;
            if (!ParseNumber(c.value("id", nlohmann::json()), id)) {
                errors.push_back(classFile + ": class without id");
                continue;
            }
            ClassDefinition def;
            def.id = ClassID(id);
            def.name = c.value("name", std::string());
            def.owner = plugin.id;
            ParseInterfaces(c.value("interfaces", nlohmann::json()), def.interfaces, classFile, errors);
            std::string error;
            if (Registry::DefineClass(def, error))
                plugin.classes.push_back(def.id);
            else
                errors.push_back(classFile + ": " + error);
        }
        for (const auto& c : classes.value("classes", nlohmann::json::array())) {
            uint32 id = 0;
            if (!c.contains("parent") || !ParseNumber(c["id"], id)) continue;
            ClassID parent;
            if (!ParseClass(c["parent"], parent)) {
                errors.push_back(classFile + ": unknown parent " + c["parent"].dump());
                continue;
            }
            const_cast<ClassDefinition*>(Registry::FindClass(ClassID(id)))->parent = parent;
        }
        for (const auto& a : classes.value("addins", nlohmann::json::array())) {
            ClassID cls;
            if (!ParseClass(a.value("class", nlohmann::json()), cls)) {
                errors.push_back(classFile + ": add-in for unknown class " + a.value("class", nlohmann::json()).dump());
                continue;
            }
            std::vector<std::pair<PMIID, ImplementationID>> list;
            ParseInterfaces(a.value("interfaces", nlohmann::json()), list, classFile, errors);
            Registry::AddIn(cls, list, plugin.id);
            plugin.addInTo.push_back(cls);
        }
    }

    nlohmann::json views;
    const std::string viewFile = folder + "/views.json";
    if (ReadJson(viewFile, views, errors)) {
        for (const auto& v : views.value("views", nlohmann::json::array())) {
            uint32 id = 0;
            if (!ParseNumber(v.value("id", nlohmann::json()), id) || !v.contains("widget")) {
                errors.push_back(viewFile + ": view without id or widget");
                continue;
            }
            gViews[{plugin.id.Get(), int32(id)}] = v["widget"];
            plugin.views.push_back(RsrcID(id));
        }
    }

    nlohmann::json menus;
    const std::string menuFile = folder + "/menus.json";
    if (ReadJson(menuFile, menus, errors)) {
        ClassID component;
        if (!ParseClass(menus.value("component", nlohmann::json()), component)) {
            errors.push_back(menuFile + ": unknown action component class");
        } else {
            for (const auto& m : menus.value("actions", nlohmann::json::array())) {
                uint32 id = 0;
                if (!ParseNumber(m.value("action", nlohmann::json()), id)) {
                    errors.push_back(menuFile + ": action without id");
                    continue;
                }
                MenuEntry e;
                e.action = ActionID(id);
                e.plugin = plugin.id;
                e.component = component;
                e.name = PMString(m.value("name", std::string()));
                MenusInternal::AddEntry(e);
                plugin.actions.push_back(e.action);
            }
        }
    }

    const std::pair<PMLocaleId, const char*> locales[] = {{PMLocaleId::kEnglish, "en"}, {PMLocaleId::kKorean, "ko"}};
    for (const auto& loc : locales) {
        nlohmann::json strings;
        const std::string stringFile = folder + "/strings." + loc.second + ".json";
        if (!ReadJson(stringFile, strings, errors)) continue;
        if (!strings.is_object()) {
            errors.push_back(stringFile + ": not an object");
            continue;
        }
        for (auto it = strings.begin(); it != strings.end(); ++it) {
            if (!it.value().is_string()) continue;
            Translation::AddString(loc.first, ToUtf16(it.key()), ToUtf16(it.value().get<std::string>()));
            if (loc.first == PMLocaleId::kEnglish) ++plugin.strings;
        }
    }
}

const nlohmann::json* FindView(PluginID plugin, RsrcID id) {
    auto it = gViews.find({plugin.Get(), id});
    return it == gViews.end() ? nullptr : &it->second;
}

void Clear() { gViews.clear(); }

}  // namespace Resources
