// Plain parts of the creator's category pop-ups.
#pragma once

#include "K2Vector.h"
#include "PMString.h"

// The position of the last name equal to stored (letter case ignored), or 0.
int32 RestoredIndex(const K2Vector<PMString>& names, const PMString& stored);

// A stored second category as the registry names it: "형" is appended when
// the text does not already end with it; an empty text stays empty.
PMString WithTypeSuffix(PMString category2);
