// The CIP4 list of a product document: "kDoc_" + a field name -> value.
// On the document object, kept by the base plug-in and saved with the
// document; slot 3 is the one the order plug-in reads. The map is walked
// in ascending key order.
#pragma once

#include <map>

#include "IPMUnknown.h"
#include "PMString.h"

constexpr PMIID IID_IDOVAROCIP4METADATA{0x1BF409};

class IDovaroCIP4MetaData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROCIP4METADATA;
    // slot 3: the list as the document holds it now
    virtual std::map<WideString, WideString>& GetMetaData() = 0;
    // slot 4: replaces the list (the base plug-in's own way of filling it)
    virtual void SetMetaData(const std::map<WideString, WideString>& entries) = 0;
};
