// The base plug-in's order list of a product document (on the document
// object, saved with it), keyed "kOrder_" and a field name.
#pragma once

#include <map>

#include "IPMUnknown.h"
#include "PMString.h"

constexpr PMIID IID_IDOVAROORDERMETADATA{0x1BF40A};

class IDovaroOrderMetaData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROORDERMETADATA;
    // slot 3: the entries, walked in ascending key order.
    virtual std::map<WideString, WideString>& GetMetaData() = 0;
};
