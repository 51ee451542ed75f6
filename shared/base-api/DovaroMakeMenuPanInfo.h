// The store a menu board is made for, as the make-menu-board dialog edits it
// and the base plug-in registers, saves and reads it back, and the address
// of the request it goes with. Copies copy every member.
#pragma once

#include "PMString.h"

class DovaroMakeMenuPanInfo {
public:
    DovaroMakeMenuPanInfo() = default;
    DovaroMakeMenuPanInfo(const DovaroMakeMenuPanInfo&) = default;
    DovaroMakeMenuPanInfo& operator=(const DovaroMakeMenuPanInfo&) = default;
    virtual ~DovaroMakeMenuPanInfo() = default;

    PMString reservedText;
    PMString requestURL;  // set before each request
    PMString storeID;     // not empty once the store is registered
    PMString storeText1;
    PMString storeNumber;  // a number of at least 1
    PMString storeText2;
    PMString storeText3;
    PMString storeText4;  // optional
    PMString storeText5;  // optional
};
