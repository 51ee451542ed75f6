// The label prefix every stored label name starts with, and the one rule for
// adding it to and taking it off a name. Header-only, so that the base
// plug-in, which links no label code, applies the very same rule.
#pragma once

#include <string>

#include "PMString.h"

namespace DovaroLabelPrefix {

constexpr const char* kKey = "0x1bfb00kDovaroLabelPrefixStaticTextKey";

// The stored label is the prefix followed by the name, so only a text that
// begins with the prefix loses it: cutting the first characters off a text
// that merely holds the prefix further in would show a mangled name.
inline std::string Without(const std::string& stored, const std::string& prefix) {
    if (!prefix.empty() && stored.compare(0, prefix.size(), prefix) == 0) return stored.substr(prefix.size());
    return stored;
}

// The translated prefix.
inline PMString Prefix() {
    PMString prefix(kKey, PMString::kTranslateDuringCall);
    prefix.SetTranslatable(kFalse);
    return prefix;
}

// The name as the user sees it: the stored text without the translated prefix.
inline PMString Without(const PMString& stored) {
    PMString shown(Without(stored.GetUTF8String(), Prefix().GetUTF8String()));
    shown.SetTranslatable(kFalse);
    return shown;
}

// The text to store for the name the user typed.
inline PMString With(const PMString& typed) {
    PMString label = Prefix();
    PMString text(typed);
    text.SetTranslatable(kFalse);
    label.Append(text);
    label.SetTranslatable(kFalse);
    return label;
}

}  // namespace DovaroLabelPrefix
