// The printing colours a printing type offers (a name holding "양면" is a
// double-sided choice), with the spot colours they offer, keyed in the
// service's order and owned by the item.
#pragma once

#include <map>
#include <memory>

#include "PMString.h"
#include "ProductSpotItem.h"

class ProductPrintingColorsItem {
public:
    ProductPrintingColorsItem() = default;
    ProductPrintingColorsItem(const ProductPrintingColorsItem&) = delete;
    ProductPrintingColorsItem& operator=(const ProductPrintingColorsItem&) = delete;
    virtual ~ProductPrintingColorsItem() = default;

    PMString GetName() const { return Name; }

    std::map<PMString, std::unique_ptr<ProductSpotItem>> Spots;
    PMString Name;
    PMString Code;
};
