// Template annotations: the search for frames like a selected one on the
// pages of a template, and the pages it found.
#pragma once

#include <map>

#include "K2Vector.h"
#include "PMString.h"
#include "UIDRef.h"

class IDocument;

// One page on which frames were found (or, in the current-page search, one
// frame of the current page).
class CalendarThreshold {
public:
    CalendarThreshold() = default;
    CalendarThreshold(const CalendarThreshold&) = default;
    CalendarThreshold& operator=(const CalendarThreshold&) = default;
    virtual ~CalendarThreshold() = default;

    std::map<int32, UIDRef> frames;  // keys 0, 1, 2 ... in search order
    UIDRef page;                     // UIDRef::gNull until set
    PMString pageName;
};

// Every page of the document (page-find 0), or the current page and the pages
// after it in page order (page-find 2), with the frames that match the
// selected item.
void CollectAnnotationPages(IDocument* document, UIDRef currentPage, UIDRef selectedItem, int32 sizeThresholdIndex,
                            int32 pageFindIndex, int32 frameFindIndex, double searchNumber,
                            K2Vector<CalendarThreshold>& found);
// The matching frames of the current page in reading order, one entry each.
void CollectCurrentPageFrames(IDocument* document, UIDRef currentPage, UIDRef selectedItem, int32 sizeThresholdIndex,
                              int32 pageFindIndex, int32 frameFindIndex, double searchNumber,
                              K2Vector<CalendarThreshold>& found);
