// One sheet of the multi-part (NCR) form of an order description. Its first
// eleven members are those of the creator's sheet (NCRPaperQX), in the same
// order and with the same names; Reserved12 is only carried along.
#pragma once

#include "PMString.h"

class NCRPaperMetaData {
public:
    NCRPaperMetaData();
    NCRPaperMetaData(const NCRPaperMetaData& other);
    NCRPaperMetaData& operator=(const NCRPaperMetaData& other);
    virtual ~NCRPaperMetaData();

    PMString Use;    // "Y" for a sheet in use
    PMString Sheet;  // "Upper", "Middle1", "Middle2", "Middle3" or "Lower"
    PMString Paper;
    PMString PaperCode;
    PMString PaperColor;
    PMString PaperColorCode;
    PMString PaperWeight;
    PMString PrintingColors;
    PMString PrintingColorsCode;
    PMString PrintingSpot;
    PMString PrintingSpotCode;
    PMString Reserved12;
};
