// The label plug-in's files and folder as the base stand-in names them: all
// from the settings, so a test or a user's settings file can move them.
#pragma once

#include "BaseSettings.h"
#include "IDFile.h"
#include "PMString.h"

IDFile LabelCatalogueFile(const BaseSettings& settings);
PMString LabelConfigFilePath(const BaseSettings& settings);
// Ends with a separator, like every folder the base plug-in names.
PMString LabelFolder(const BaseSettings& settings);
