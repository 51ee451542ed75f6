// The base plug-in's list of a product document's short addresses (on the
// document object, saved with it): a run of three entries per registered
// address. The keys sort in the order the entries were made.
#pragma once

#include <map>

#include "IPMUnknown.h"
#include "PMString.h"

constexpr PMIID IID_IDOVAROSHORTURLMETADATA{0x1BF40C};

class IDovaroShortURLMetaData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROSHORTURLMETADATA;
    // slot 3: the entries, walked in ascending key order.
    virtual std::map<WideString, WideString>& GetMetaData() = 0;
};
