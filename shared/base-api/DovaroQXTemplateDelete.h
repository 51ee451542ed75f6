// A request to delete one product template on the print service: the
// address, the maker it belongs to, and the template's key and number. The
// base plug-in reads the members in this order.
#pragma once

#include "PMString.h"

class DovaroQXTemplateDelete {
public:
    DovaroQXTemplateDelete() = default;
    DovaroQXTemplateDelete(const DovaroQXTemplateDelete&) = default;
    DovaroQXTemplateDelete& operator=(const DovaroQXTemplateDelete&) = default;
    virtual ~DovaroQXTemplateDelete() = default;

    PMString RequestURL;
    PMString MakerID;
    PMString TemplateKey;
    PMString TemplateNumber;
};
