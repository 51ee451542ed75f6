// Building path texts.
#pragma once

#include "PMString.h"

// The folder text followed directly by the name: no separator is added, so a
// folder text ends with its own separator.
PMString ConcatPMStrings(const PMString& first, const PMString& second);
