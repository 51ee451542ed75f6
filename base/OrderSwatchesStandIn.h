// The base plug-in's maker logo folder and its adding of the service's
// swatches to the front document, for the order plug-in.
#pragma once

#include <map>

#include "BaseSettings.h"
#include "DovaroSwatchQXItem.h"
#include "PMString.h"

// "Logos/" in the cache folder, made when missing (ending with a separator).
PMString ServeMakerLogoFolder(const BaseSettings& settings);
// Adds each CMYK swatch of the map that the front document does not have
// yet through the host's new-colour and add-swatch commands. A swatch with
// another colour space or without four values from 0 to 1 is skipped; the
// transcript says what was added and skipped.
void ServeApplySwatchMap(std::map<PMString, DovaroSwatchQXItem*>& swatches);
