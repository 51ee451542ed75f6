// The base plug-in's post-press list of a product document (on the document
// object, saved with it): a run of six entries per item, the first holding
// the item's title. The keys sort in the order the entries were made.
#pragma once

#include <map>

#include "IPMUnknown.h"
#include "PMString.h"

constexpr PMIID IID_IDOVAROPOSTPRESSMETADATA{0x1BF40B};

class IDovaroPostPressMetaData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROPOSTPRESSMETADATA;
    // slot 3: the entries, walked in ascending key order.
    virtual std::map<WideString, WideString>& GetMetaData() = 0;
};
