// The user label that a plug-in hands to the base plug-in's label suite
// (IDovaroLabelSuite::ApplyUserLabel, GetUserLabel). The plug-ins write the
// label text; the other members keep their defaults or what the suite put
// there, and only the base plug-in gives them a meaning. Copies copy every
// member in order.
#pragma once

#include "HostTypes.h"
#include "PMString.h"

class DovaroUserLabelInfo {
public:
    DovaroUserLabelInfo() = default;
    DovaroUserLabelInfo(const DovaroUserLabelInfo&) = default;
    DovaroUserLabelInfo& operator=(const DovaroUserLabelInfo&) = default;
    virtual ~DovaroUserLabelInfo() = default;

    PMString labelText;
    PMString secondText;
    PMString thirdText;
    int16 firstShort = 0;
    int32 firstNumber = 0;
    UID firstUID = kInvalidUID;
    UID secondUID = kInvalidUID;
    int32 secondNumber = 6;
    int16 secondShort = 1;
    int32 thirdNumber = 0;
    int32 fourthNumber = 1;
};
