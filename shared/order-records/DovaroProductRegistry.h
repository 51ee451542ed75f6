// A maker's product taxonomy: top groups, main categories, sub-categories
// and products, in the service's order. The registry owns everything in it.
#pragma once

#include <memory>
#include <vector>

#include "ProductRegistryInfo.h"
#include "ProductTaxonomyGroup.h"

class DovaroProductRegistry {
public:
    DovaroProductRegistry() = default;
    DovaroProductRegistry(const DovaroProductRegistry&) = delete;
    DovaroProductRegistry& operator=(const DovaroProductRegistry&) = delete;
    virtual ~DovaroProductRegistry() = default;

    std::vector<std::unique_ptr<ProductTaxonomyGroup>> Groups;
    std::unique_ptr<ProductRegistryInfo> Info;
};
