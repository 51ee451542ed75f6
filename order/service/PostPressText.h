// The colour description of each post-press choice of an order
// description, from the swatch list the plug-in holds.
#pragma once

#include "DovaroMetaData.h"

class DovaroSwatchQXList;

// Writes PostPressColorText of every post-press entry that names a swatch
// of TheGlobalOrder().SwatchList (by its first or else second column, whole
// text, letter case ignored); other entries keep their text.
void BuildPostPressText(DovaroMetaData& description);
// The same against the given list (nothing happens without one).
void BuildPostPressText(DovaroMetaData& description, const DovaroSwatchQXList* swatches);
