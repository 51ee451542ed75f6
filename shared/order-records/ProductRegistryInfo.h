// What the taxonomy reply says about itself: whose taxonomy it is and when
// the service last changed it. Kept with the registry; the plug-ins do not
// read it.
#pragma once

#include "PMString.h"

class ProductRegistryInfo {
public:
    ProductRegistryInfo() = default;
    ProductRegistryInfo(const ProductRegistryInfo&) = default;
    ProductRegistryInfo& operator=(const ProductRegistryInfo&) = default;
    virtual ~ProductRegistryInfo() = default;

    PMString MakerId;
    PMString Updated;
};
