// The base plug-in's list of a product document's CIP4 entries (product, paper, sizes, printing and NCR settings; keys
// "kDoc_" and a field name) (on the document object), saved with the document. Its keys sort in the order the entries
// were made.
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
