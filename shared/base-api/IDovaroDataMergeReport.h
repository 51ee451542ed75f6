// The base plug-in's account of its last data merge (on the utilities
// object): how many records it merged and what it had to leave out. The
// merge itself (IDovaroUtils slot 42) answers only whether it ran; this is
// asked right after it. One declaration for the plug-ins and for the base
// plug-in; operations keep their slot order (slot 3 is the first after the
// reference counting).
#pragma once

#include "HostTypes.h"
#include "IPMUnknown.h"

constexpr PMIID IID_IDOVARODATAMERGEREPORT{0x1BF410};

// What one merge did. A plain value.
class DovaroDataMergeReport {
public:
    virtual ~DovaroDataMergeReport() = default;

    // Whether anything was left out.
    bool16 IsComplete() const {
        return recordsSkipped == 0 && qrCodesNotPlaced == 0 && imagesNotPlaced == 0 && framesWithoutColumn == 0 &&
               cellsWithFiller == 0 && recordsWithOversetText == 0;
    }

    int32 recordsMerged = 0;
    // Record numbers that named no record of the data.
    int32 recordsSkipped = 0;
    // Cells that named a QR code's text or an image the merge could not place.
    int32 qrCodesNotPlaced = 0;
    int32 imagesNotPlaced = 0;
    // Labelled frames whose column the data lacks: they keep the template's text.
    int32 framesWithoutColumn = 0;
    // Frames filled with the filler of a cell the data file's row lacked.
    int32 cellsWithFiller = 0;
    // Merged records whose text runs out of its frame.
    int32 recordsWithOversetText = 0;
};

class IDovaroDataMergeReport : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVARODATAMERGEREPORT;

    // slot 3: the report of the last merge that ran (slot 42 answering 0);
    // false, and the report untouched, when none has run.
    virtual bool16 GetLastDataMergeReport(DovaroDataMergeReport& report) = 0;
};
