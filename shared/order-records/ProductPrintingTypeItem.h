// A printing type of a product, with the printing colours it offers, keyed
// in the service's order and owned by the item.
#pragma once

#include <map>
#include <memory>

#include "PMString.h"
#include "ProductPrintingColorsItem.h"

class ProductPrintingTypeItem {
public:
    ProductPrintingTypeItem() = default;
    ProductPrintingTypeItem(const ProductPrintingTypeItem&) = delete;
    ProductPrintingTypeItem& operator=(const ProductPrintingTypeItem&) = delete;
    virtual ~ProductPrintingTypeItem() = default;

    PMString GetName() const { return Name; }

    std::map<PMString, std::unique_ptr<ProductPrintingColorsItem>> Colors;
    PMString Name;
    PMString Code;
};
