// The makers of the service's maker reply, walked in key order. The list
// owns its makers; a null entry is skipped by every reader.
#pragma once

#include <map>
#include <memory>

#include "DovaroMaker.h"
#include "PMString.h"

class DovaroMakerList {
public:
    DovaroMakerList() = default;
    DovaroMakerList(const DovaroMakerList&) = delete;
    DovaroMakerList& operator=(const DovaroMakerList&) = delete;
    virtual ~DovaroMakerList() = default;

    std::map<PMString, std::unique_ptr<DovaroMaker>> Makers;
};
