// A category of a maker's taxonomy. A main category holds its
// sub-categories in Entries; a sub-category holds its products in Products.
// Both keep the service's order and own what they hold; null entries are
// skipped by every reader.
#pragma once

#include <memory>
#include <vector>

#include "PMString.h"
#include "ProductTaxonomyProduct.h"

class ProductTaxonomyEntry {
public:
    ProductTaxonomyEntry() = default;
    ProductTaxonomyEntry(const ProductTaxonomyEntry&) = delete;
    ProductTaxonomyEntry& operator=(const ProductTaxonomyEntry&) = delete;
    virtual ~ProductTaxonomyEntry() = default;

    PMString GetName() const { return Name; }
    PMString GetCode() const { return Code; }

    PMString Code;
    PMString Name;
    std::vector<std::unique_ptr<ProductTaxonomyEntry>> Entries;
    std::vector<std::unique_ptr<ProductTaxonomyProduct>> Products;
};
