// One sheet of a multi-part (NCR) form as the creator keeps it with the
// product, keyed by its sheet name. Its members are, in order, those of an
// order description's NCR sheet (NCRPaperMetaData), so a sheet is copied
// member for member, by name.
#pragma once

#include "PMString.h"

class NCRPaperQX {
public:
    NCRPaperQX() = default;
    NCRPaperQX(const NCRPaperQX&) = default;
    NCRPaperQX& operator=(const NCRPaperQX&) = default;
    virtual ~NCRPaperQX() = default;

    PMString Use = "N";  // "Y" when the sheet is part of the form
    PMString Sheet;      // "Upper", "Middle1", "Middle2", "Middle3" or "Lower"
    PMString Paper;
    PMString PaperCode;  // "none" for a middle sheet without a paper
    PMString PaperColor;
    PMString PaperColorCode;
    PMString PaperWeight;
    PMString PrintingColors;  // holds "양면" for a double-sided sheet
    PMString PrintingColorsCode;
    PMString PrintingSpot;
    PMString PrintingSpotCode;
};
