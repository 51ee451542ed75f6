// A standard size of a product: its label, its code, the trim width and
// height and the four bleeds, all in millimetres as text without a unit.
#pragma once

#include "PMString.h"

class ProductSizeItem {
public:
    PMString Label;
    PMString Code;
    PMString Width;
    PMString Height;
    PMString BleedTop;
    PMString BleedBottom;
    PMString BleedInside;
    PMString BleedOutside;
};
