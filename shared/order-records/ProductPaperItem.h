// A paper of a product (keyed by its name in the product's paper map), with
// its colours, keyed in the service's order and owned by the item.
#pragma once

#include <map>
#include <memory>

#include "PMString.h"
#include "ProductPaperColorItem.h"

class ProductPaperItem {
public:
    ProductPaperItem() = default;
    ProductPaperItem(const ProductPaperItem&) = delete;
    ProductPaperItem& operator=(const ProductPaperItem&) = delete;
    virtual ~ProductPaperItem() = default;

    PMString GetName() const { return Name; }

    std::map<PMString, std::unique_ptr<ProductPaperColorItem>> Colors;
    PMString Code;
    PMString Name;
};
