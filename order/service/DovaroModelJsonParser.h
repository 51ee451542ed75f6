// Reads one value out of a reply that the order plug-in reads itself (the
// cart and price replies). The text is in the system code page, as
// PMString::GetPlatformString gives it.
#pragma once

#include "PMString.h"

class DovaroModelJsonParser {
public:
    DovaroModelJsonParser() = default;
    virtual ~DovaroModelJsonParser() = default;

    // The element the query names ("{'Price'"), cut to 99 bytes; "" when
    // there is none. Always 0.
    int32 GetString(const char* json, const char* query, PMString& out);
};
