// The layout of saved documents made the plain way, for checking the
// streaming writer against it: every value dumped whole by nlohmann::json,
// spread over lines (one space of indent a level) when its dump is longer
// than 120 characters.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

inline void JsonTreeLayout(const nlohmann::ordered_json& v, int indent, std::string& out) {
    std::string flat = v.dump();
    if (flat.size() <= 120 || !v.is_structured() || v.empty()) {
        out += flat;
        return;
    }
    const std::string pad(size_t(indent + 1), ' ');
    out += v.is_object() ? "{\n" : "[\n";
    size_t n = 0;
    for (auto it = v.begin(); it != v.end(); ++it, ++n) {
        out += pad;
        if (v.is_object()) out += nlohmann::ordered_json(it.key()).dump() + ": ";
        JsonTreeLayout(*it, indent + 1, out);
        out += n + 1 < v.size() ? ",\n" : "\n";
    }
    out += std::string(size_t(indent), ' ') + (v.is_object() ? "}" : "]");
}

// The whole file's text in that layout: the parsed text laid out again.
inline std::string JsonTreeLayoutOf(const std::string& text) {
    std::string out;
    JsonTreeLayout(nlohmann::ordered_json::parse(text), 0, out);
    return out + "\n";
}
