// The current locale and the string tables of each locale.

#include "Translation.h"

namespace {
PMLocaleId gLocale = PMLocaleId::kEnglish;
std::map<PMLocaleId, std::map<std::u16string, std::u16string>> gTables;
// While set, this answers in place of gTables.
Translation::Override gOverride = nullptr;
}  // namespace

namespace WLocaleSetting {
PMLocaleId GetLocale() { return gLocale; }
void SetLocale(PMLocaleId locale) { gLocale = locale; }
}  // namespace WLocaleSetting

namespace Translation {
// A second text for the same locale and key replaces the first.
void AddString(PMLocaleId locale, const std::u16string& key, const std::u16string& text) {
    gTables[locale][key] = text;
}

void Clear() { gTables.clear(); }

// With an override set the tables are not tried, even when it finds nothing. Otherwise only the
// current locale's table is searched, and text stays untouched when the result is false.
bool Lookup(const std::u16string& key, std::u16string& text) {
    if (gOverride) return gOverride(key, text);
    auto table = gTables.find(gLocale);
    if (table == gTables.end()) return false;
    auto entry = table->second.find(key);
    if (entry == table->second.end()) return false;
    text = entry->second;
    return true;
}

void SetOverride(Override f) { gOverride = f; }
}  // namespace Translation
