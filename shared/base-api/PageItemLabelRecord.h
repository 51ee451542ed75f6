// The record a plug-in hands to the base plug-in for the visible label of a
// page item (IDovaroPageItemLabelUtils::SetPageItemLabel). What the numbers
// mean is the base plug-in's business; each caller fills them with its own
// values. A plain record, copied member by member.
#pragma once

#include "HostTypes.h"
#include "PMString.h"

class PageItemLabelRecord {
public:
    PageItemLabelRecord() = default;

    WideString text;
    int32 firstNumber = 5;
    int16 flag = 0;
    UID firstUID = kInvalidUID;
    int32 secondNumber = 0;
    int32 thirdNumber = 1;
    UID secondUID = kInvalidUID;
};
