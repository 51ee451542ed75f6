// The user label record handed to and from the base plug-in's label suite
// (IDovaroLabelSuite::ApplyUserLabel and GetUserLabel). A value record; the
// base plug-in gives the numbers their meaning.
#pragma once

#include "HostTypes.h"
#include "PMString.h"

class DovaroUserLabelInfo {
public:
    DovaroUserLabelInfo() = default;
    DovaroUserLabelInfo(const DovaroUserLabelInfo&) = default;
    DovaroUserLabelInfo& operator=(const DovaroUserLabelInfo&) = default;
    virtual ~DovaroUserLabelInfo() {}

    PMString labelText;
    PMString reservedText1;
    PMString reservedText2;
    int16 userDefined = 0;
    int32 position = 0;
    UID colorUID1 = kInvalidUID;
    UID colorUID2 = kInvalidUID;
    int32 labelSize = 6;
    int16 reservedFlag = 1;
    int32 multiline = 0;
    int32 csvUsage = 1;
};
