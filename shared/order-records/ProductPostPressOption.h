// One option of a post-press group: its code and the name the option lists
// show.
#pragma once

#include "PMString.h"

class ProductPostPressOption {
public:
    ProductPostPressOption() = default;
    ProductPostPressOption(const ProductPostPressOption&) = default;
    ProductPostPressOption& operator=(const ProductPostPressOption&) = default;
    virtual ~ProductPostPressOption() = default;

    PMString Code;
    PMString Name;
};
