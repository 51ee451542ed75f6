// A colour of a paper: name, code and the weights it comes in, in the
// service's order.
#pragma once

#include "K2Vector.h"
#include "PMString.h"

class ProductPaperColorItem {
public:
    K2Vector<PMString> GetWeights() const { return Weights; }

    PMString Name;
    PMString Code;
    K2Vector<PMString> Weights;
};
