// The swatches of the service's swatch reply, walked in key order. The list
// owns its items; a null entry is skipped by every reader.
#pragma once

#include <map>
#include <memory>

#include "DovaroSwatchQXItem.h"
#include "PMString.h"

class DovaroSwatchQXList {
public:
    DovaroSwatchQXList() = default;
    DovaroSwatchQXList(const DovaroSwatchQXList&) = delete;
    DovaroSwatchQXList& operator=(const DovaroSwatchQXList&) = delete;
    virtual ~DovaroSwatchQXList() = default;

    std::map<PMString, std::unique_ptr<DovaroSwatchQXItem>> Swatches;
};
