// One search for product templates on the print service: the address, the
// maker, the product, the user's search text (as typed, possibly empty) and
// the file type. The base plug-in reads the members in this order and sends
// every one of them as data.
#pragma once

#include "PMString.h"

class DovaroQXTemplateSearch {
public:
    DovaroQXTemplateSearch() = default;
    DovaroQXTemplateSearch(const DovaroQXTemplateSearch&) = default;
    DovaroQXTemplateSearch& operator=(const DovaroQXTemplateSearch&) = default;
    virtual ~DovaroQXTemplateSearch() = default;

    PMString RequestURL;
    PMString MakerID;
    PMString ProductCode;
    PMString Query;
    PMString FileType;
    PMString Reserved6;
    PMString Reserved7;
    PMString Reserved8;
    PMString Reserved9;
    PMString Reserved10;
    PMString Reserved11;
};
