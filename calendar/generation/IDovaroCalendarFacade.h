// The calendar builder: the one place where a calendar description becomes
// document content. An add-in of the utilities object; callers query it with
// UtilsBoss::QueryUtils, make one call and release it. It keeps no state.
#pragma once

#include "CalendarWizardDataInfo.h"
#include "DovaroCalendarID.h"
#include "IPMUnknown.h"
#include "PMString.h"
#include "UIDRef.h"

class IDovaroCalendarFacade : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROCALENDARFACADE;

    // Every operation gives 0 for success and 1 for failure unless noted.
    // Pages of a new document sized to the chosen paper, one month per page.
    virtual ErrorCode MakeCalendarInNewDocument(const CalendarWizardDataInfo& info) = 0;
    // The same into the front document, appending pages when it has too few.
    virtual ErrorCode MakeCalendarInFrontDocument(const CalendarWizardDataInfo& info) = 0;
    // The month calendar with its layer frames into and around a text frame.
    virtual ErrorCode MakeCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) = 0;
    // A grid of small month calendars in the frame's place; may give the
    // host's code of the final delete command.
    virtual ErrorCode MakeBigMiniCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) = 0;
    virtual ErrorCode MakeLineCalendarInNewDocument(const CalendarWizardDataInfo& info) = 0;
    virtual ErrorCode MakeLineCalendarInFrontDocument(const CalendarWizardDataInfo& info) = 0;
    virtual ErrorCode MakeLineCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) = 0;
    // Refills every annotated frame of the front document for the
    // description's template year; writes the frame's settings into info.
    virtual ErrorCode BuildCalendarFromAnnotations(CalendarWizardDataInfo& info) = 0;
    virtual ErrorCode LayoutAnnotations(const UIDRef& item, CalendarAnnotationLayoutInfo& info) = 0;
    virtual ErrorCode CheckAnnotations(const UIDRef& item, CalendarAnnotationLayoutInfo& info) = 0;
    // The second argument is not read.
    virtual ErrorCode DeleteAnnotation(const UIDRef& item, int32 unused) = 0;
    // One month into the table a template's text frame already holds.
    virtual ErrorCode MakeMonthInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) = 0;
    // Appends a text to one day of the text-data frames of one month.
    virtual ErrorCode UpdateCalendarFrames(UIDRef document, int32 month, int32 number, PMString text) = 0;
};
