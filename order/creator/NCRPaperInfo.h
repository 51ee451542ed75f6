// What travels between the product creator and the NCR dialog: whether the
// dialog restores the product's sheets, the printing type chosen in the
// creator, and the dialog's answers (different papers, page count).
#pragma once

#include <vector>

#include "HostTypes.h"
#include "PMString.h"

class NCRPaperInfo {
public:
    NCRPaperInfo() = default;
    NCRPaperInfo(const NCRPaperInfo&) = default;
    NCRPaperInfo& operator=(const NCRPaperInfo&) = default;
    virtual ~NCRPaperInfo() = default;

    std::vector<int32> Reserved;
    int16 Restore = 0;      // 1: fill the lists from the product's sheets
    PMString PrintingType;  // the creator's printing type
    PMString DifferOption;  // "Y" when the sheets use different papers, else "N"
    int32 PageCount = 0;
};
