// The base plug-in's CIP4 list of a product document (on the document object,
// saved with it): product, paper, sizes, printing and NCR settings, keyed
// "kDoc_" and a field name.
#pragma once

#include <map>

#include "IPMUnknown.h"
#include "PMString.h"

constexpr PMIID IID_IDOVAROCIP4METADATA{0x1BF409};

class IDovaroCIP4MetaData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROCIP4METADATA;
    // slot 3: the entries, walked in ascending key order.
    virtual std::map<WideString, WideString>& GetMetaData() = 0;
};
