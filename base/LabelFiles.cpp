/*
 * Turns label paths from the settings into host types, with both strings marked untranslatable so
 * that the host takes a path literally, not as a string key.
 */
#include "LabelFiles.h"

namespace {
PMString Fixed(const std::string& text) {
    PMString s(text.c_str(), PMString::kDontTranslateDuringCall);
    s.SetTranslatable(kFalse);
    return s;
}
}  // namespace

IDFile LabelCatalogueFile(const BaseSettings& settings) { return IDFile(settings.labelCatalogueFile); }

PMString LabelConfigFilePath(const BaseSettings& settings) { return Fixed(settings.labelConfigFile); }

PMString LabelFolder(const BaseSettings& settings) { return Fixed(settings.labelFolder); }
