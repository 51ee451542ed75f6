// A post-press group a product offers (a foil, an embossing, a corner
// rounding ...): its options keyed in the service's order and owned by the
// item, its values, its id, its name and its group code. Several items may
// share a group code; the group lists take the first of them.
#pragma once

#include <map>
#include <memory>

#include "K2Vector.h"
#include "PMString.h"
#include "ProductPostPressOption.h"

class ProductPostPressItem {
public:
    ProductPostPressItem() = default;
    ProductPostPressItem(const ProductPostPressItem&) = delete;
    ProductPostPressItem& operator=(const ProductPostPressItem&) = delete;
    virtual ~ProductPostPressItem() = default;

    K2Vector<PMString> GetValues() const { return Values; }
    PMString GetName() const { return Name; }

    std::map<PMString, std::unique_ptr<ProductPostPressOption>> Options;
    K2Vector<PMString> Values;
    PMString Id;
    PMString Name;
    PMString Code;
};
