// The group label that the label plug-in hands to the base plug-in's label
// suite (IDovaroLabelSuite::GroupFrameLabels): the name the labelled frames
// of the selection are grouped under, and where the label sits. The base
// plug-in reads the members in this order; copies copy every member.
#pragma once

#include "HostTypes.h"
#include "PMString.h"

class DovaroGroupLabelInfo {
public:
    DovaroGroupLabelInfo() = default;
    DovaroGroupLabelInfo(const DovaroGroupLabelInfo&) = default;
    DovaroGroupLabelInfo& operator=(const DovaroGroupLabelInfo&) = default;
    virtual ~DovaroGroupLabelInfo() = default;

    PMString labelText;      // the label prefix followed by the group's name
    PMString reservedText1;  // carried unchanged
    int32 position = 0;      // 0 to 3: one of the four label positions
    int32 labelSize = 6;     // kept as it came; the dialog does not show it
    int16 reservedFlag = 1;  // carried unchanged
};
