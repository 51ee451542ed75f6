// One swatch the service offers: its name (what post-press choices are
// matched against and what it is keyed by when it is added to a document),
// its code, its kind (a text holding "Process" or "Spot"), its colour space
// and its colour values, each from 0 to 1.
#pragma once

#include "HostTypes.h"
#include "K2Vector.h"
#include "PMString.h"

class DovaroSwatchQXItem {
public:
    DovaroSwatchQXItem() = default;
    DovaroSwatchQXItem(const DovaroSwatchQXItem&) = default;
    DovaroSwatchQXItem& operator=(const DovaroSwatchQXItem&) = default;
    virtual ~DovaroSwatchQXItem() = default;

    PMString Name;
    PMString Code;
    PMString Kind;
    PMString ColorSpace;
    K2Vector<PMReal> Values;
};
