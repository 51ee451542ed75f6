// String tables per locale. The resource loader fills them; PMString::Translate
// reads them. Tests may install their own table.
#pragma once

#include <map>
#include <string>

#include "PMString.h"

enum class PMLocaleId { kEnglish = 0, kKorean = 1 };

namespace WLocaleSetting {
PMLocaleId GetLocale();
void SetLocale(PMLocaleId locale);
}  // namespace WLocaleSetting

namespace Translation {
void AddString(PMLocaleId locale, const std::u16string& key, const std::u16string& text);
void Clear();
// The text of key in the current locale; false when the key is unknown.
bool Lookup(const std::u16string& key, std::u16string& text);
// Replaces every lookup (nullptr restores the tables).
typedef bool (*Override)(const std::u16string& key, std::u16string& text);
void SetOverride(Override f);
}  // namespace Translation
