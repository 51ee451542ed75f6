// A spot colour that a product's printing colours offer: name and code.
#pragma once

#include "PMString.h"

class ProductSpotItem {
public:
    PMString Name;
    PMString Code;
};
