// Stateless helpers of calendar building: which document page shows which
// month, the page size of the chosen paper, month titles and weekday names,
// and the order of the frames found on a page.
#pragma once

#include <functional>
#include <map>

#include "HostTypes.h"
#include "PMString.h"
#include "UIDRef.h"

class CalendarWizardDataInfo;

// The number of months from the start month to the end month, both included
// (0 when the end lies before the start).
int32 CountDescriptionMonths(const CalendarWizardDataInfo& info);

// The number of document pages the calendar occupies, by page order and shift.
void CountMonthPages(const CalendarWizardDataInfo& info, int32* pages);

// The month shown on the 1-based page; year = month = 0 when it shows none.
// noMonth is set to 1 for the page the shift leaves empty, to 0 for the pages
// the page order skips, and is not written otherwise (callers preset it).
void GetPageMonth(const CalendarWizardDataInfo& info, int32 page, int32* year, int32* month, int16* noMonth);

// In: a default size; out: the chosen stored paper size (width, height), or
// the defaults when the choice is no stored size; exchanged for automatic and
// landscape orientation.
void GetPaperSize(const CalendarWizardDataInfo& info, double* first, double* second);

// Whether a paper size (texts of millimetres, as the paper-size table keeps
// them) can take calendar pages: each text reads whole as a number, the page
// leaves room inside the margins every page of a new document gets, and it
// is no larger than a saved document keeps (kLargestPaperSide mm).
bool IsUsablePaperSize(const PMString& width, const PMString& height);
constexpr double kLargestPaperSide = 3500000.0;
// Whether the description's paper size can take calendar pages; true when it
// names no stored size (the builder's default size is used then).
bool HasUsablePaperSize(const CalendarWizardDataInfo& info);

// The main calendar's month title in style 1..37; "" for style 0 or an
// unknown style, " " for a month outside 0..12.
PMString FormatMonthTitle(int32 year, int32 month, int32 style);

// The name of weekday 0 (Sunday) .. 6 in style 1..7; " " for any other style
// or weekday.
PMString GetWeekdayName(int32 weekday, int32 style);

// Reorders the frames of the map by their position on the page: by the left
// offset for key 1, by the top offset for any other key, each truncated to a
// whole number of the document's unit; the sort is stable. Null entries are
// dropped; the map is refilled under keys 0, 1, 2 ...
void SortFramesByPosition(UIDRef page, int32 key, std::map<int32, UIDRef>& frames);

// The same with the frame positions given by position (left and top offsets
// of a frame from the page's top-left corner).
typedef std::function<void(const UIDRef& frame, PMReal& left, PMReal& top)> FramePositionFunction;
void SortFramesByPosition(int32 key, std::map<int32, UIDRef>& frames, const FramePositionFunction& position);
