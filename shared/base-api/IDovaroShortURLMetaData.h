// The short-URL list of a product document: runs of three entries per
// registered address; keys sort in run order.
// On the document object, kept by the base plug-in and saved with the
// document; slot 3 is the one the order plug-in reads. The map is walked
// in ascending key order.
#pragma once

#include <map>

#include "IPMUnknown.h"
#include "PMString.h"

constexpr PMIID IID_IDOVAROSHORTURLMETADATA{0x1BF40C};

class IDovaroShortURLMetaData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROSHORTURLMETADATA;
    // slot 3: the list as the document holds it now
    virtual std::map<WideString, WideString>& GetMetaData() = 0;
    // slot 4: replaces the list (the base plug-in's own way of filling it)
    virtual void SetMetaData(const std::map<WideString, WideString>& entries) = 0;
};
