// One order as the cart, the price check and the PDF registration hand it to
// the base plug-in: nineteen texts in a fixed order, all empty at first. The
// base plug-in reads the fields in this order, so neither order nor types may
// change.
#pragma once

#include "PMString.h"

class DovaroOrderRegInfo {
public:
    DovaroOrderRegInfo() = default;
    DovaroOrderRegInfo(const DovaroOrderRegInfo&) = default;
    DovaroOrderRegInfo& operator=(const DovaroOrderRegInfo&) = default;
    virtual ~DovaroOrderRegInfo() = default;

    PMString ServerURL;   // the maker's address, or the registration server's
    PMString RequestURL;  // the request's address or path
    PMString MakerCode;
    PMString Category1;
    PMString Category2;
    PMString Category3;
    PMString ProductCode;
    PMString ProductName;
    PMString PersonName;
    PMString OrderCount;
    PMString Reserved11;  // copied only
    PMString UnitCode;
    PMString UnitName;
    PMString VolumePerUnit;
    PMString Price;
    PMString PaperCost;
    PMString PrintingCost;
    PMString PlateCost;
    PMString PostpressCost;
};
