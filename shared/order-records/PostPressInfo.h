// One post-press choice made in the product creator: the group's code (its
// key among the product's choices) and name, the position of the group's
// check box, the two options chosen, the corner mask (bits 0 to 3 for the
// four corners) and the two number fields.
#pragma once

#include "HostTypes.h"
#include "PMString.h"

class PostPressInfo {
public:
    PMString Code = "0";
    PMString Name;
    int32 GroupIndex = 0;
    PMString Option1;
    PMString Option2;
    int32 CornerMask = 0;
    PMString Number1 = "0";
    PMString Number2 = "0";
};
