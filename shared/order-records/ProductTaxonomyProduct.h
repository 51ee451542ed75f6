// A product of a maker's taxonomy (its third level): the name that the
// product lists show and match, a description, and the product code that
// the product request sends.
#pragma once

#include "PMString.h"

class ProductTaxonomyProduct {
public:
    ProductTaxonomyProduct() = default;
    ProductTaxonomyProduct(const ProductTaxonomyProduct&) = default;
    ProductTaxonomyProduct& operator=(const ProductTaxonomyProduct&) = default;
    virtual ~ProductTaxonomyProduct() = default;

    PMString GetName() const { return Name; }
    PMString GetCode() const { return Code; }

    PMString Name;
    PMString Description;
    PMString Code;
};
