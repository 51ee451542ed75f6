// Reading a label record the suite stores as a JSON object: a member of the
// right kind is taken, a missing or mistyped one leaves the record's own
// default. Used by the user labels (BaseLabels) and the group and numbering
// labels (BaseGroupNumbering) alike.
#pragma once

#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "PMString.h"

class LabelRecordJson {
public:
    // False when value is no JSON object.
    bool Parse(const std::string& value) {
        try {
            fJson = nlohmann::json::parse(value);
        } catch (const std::exception&) {
            return false;
        }
        return fJson.is_object();
    }
    void Text(const char* key, PMString& out) const {
        if (fJson.contains(key) && fJson[key].is_string()) out = PMString(fJson[key].get<std::string>());
    }
    template <class N>
    void Number(const char* key, N& out) const {
        if (fJson.contains(key) && fJson[key].is_number_integer()) out = fJson[key].get<std::decay_t<N>>();
    }

private:
    nlohmann::json fJson;
};
