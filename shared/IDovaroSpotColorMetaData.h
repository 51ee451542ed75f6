// The base plug-in's spot colour list of a product document (on the document
// object, saved with it).
#pragma once

#include <map>

#include "IPMUnknown.h"
#include "PMString.h"

constexpr PMIID IID_IDOVAROSPOTCOLORMETADATA{0x1BF40D};

class IDovaroSpotColorMetaData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROSPOTCOLORMETADATA;
    // slot 3: the entries, walked in ascending key order.
    virtual std::map<WideString, WideString>& GetMetaData() = 0;
};
