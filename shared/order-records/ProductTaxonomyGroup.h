// A top group of a maker's taxonomy: the main categories it holds, in the
// service's order, owned by the group.
#pragma once

#include <memory>
#include <vector>

#include "ProductTaxonomyEntry.h"

class ProductTaxonomyGroup {
public:
    ProductTaxonomyGroup() = default;
    ProductTaxonomyGroup(const ProductTaxonomyGroup&) = delete;
    ProductTaxonomyGroup& operator=(const ProductTaxonomyGroup&) = delete;
    virtual ~ProductTaxonomyGroup() = default;

    std::vector<std::unique_ptr<ProductTaxonomyEntry>> Entries;
};
