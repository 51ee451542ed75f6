// The numbering label that the label plug-in hands to the base plug-in's
// label suite (IDovaroLabelSuite::ApplyNumberingLabel, GetNumberingLabel):
// the members of a user label followed by the start number, as the user
// typed it, and the same-number flag. The base plug-in reads and fills the
// members in this order; copies copy every member.
#pragma once

#include "HostTypes.h"
#include "PMString.h"

class NumberingLabelData {
public:
    NumberingLabelData() = default;
    NumberingLabelData(const NumberingLabelData&) = default;
    NumberingLabelData& operator=(const NumberingLabelData&) = default;
    virtual ~NumberingLabelData() = default;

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
    PMString startNumber = PMString("0");
    int32 sameNumber = 0;
};
