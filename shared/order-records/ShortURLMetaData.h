// What the user says about the short address of a registered PDF, handed to
// the base plug-in with the registration. The service gives the texts their
// meaning; the plug-in only collects them.
#pragma once

#include "PMString.h"

class ShortURLMetaData {
public:
    ShortURLMetaData() = default;
    ShortURLMetaData(const ShortURLMetaData&) = default;
    ShortURLMetaData& operator=(const ShortURLMetaData&) = default;
    virtual ~ShortURLMetaData() = default;

    PMString Text1;  // required
    PMString Text2;  // required
    PMString Text3;  // passed on unchanged
    PMString Text4;  // "All" when the first choice of the first pair is taken
    int32 Option = 0;
};
