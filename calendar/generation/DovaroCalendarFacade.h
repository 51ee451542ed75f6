// The calendar builder's operations as plain functions. The utilities add-in
// DovaroCalendarFacade (IDovaroCalendarFacade) forwards every call here, so
// tests can reach the same code with or without the add-in.
#pragma once

// The host steps the operations share come with the operations.
#include "CalendarHostSteps.h"
#include "CalendarWizardDataInfo.h"
#include "PMString.h"
#include "UIDRef.h"

namespace CalendarFacade {

// Document calendars: one page frame set per calendar month.
ErrorCode MakeCalendarInNewDocument(const CalendarWizardDataInfo& info);
ErrorCode MakeCalendarInFrontDocument(const CalendarWizardDataInfo& info);
// Frame calendars on a selected frame.
ErrorCode MakeCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info);
ErrorCode MakeBigMiniCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info);
ErrorCode MakeLineCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info);
ErrorCode MakeMonthInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info);
ErrorCode DeleteAnnotation(const UIDRef& item, int32 unused);
// Line calendars on document pages: one strip per calendar month.
ErrorCode MakeLineCalendarInNewDocument(const CalendarWizardDataInfo& info);
ErrorCode MakeLineCalendarInFrontDocument(const CalendarWizardDataInfo& info);
// Template annotations (CalendarTemplates.h).
ErrorCode LayoutAnnotations(const UIDRef& item, CalendarAnnotationLayoutInfo& info);
ErrorCode CheckAnnotations(const UIDRef& item, CalendarAnnotationLayoutInfo& info);
ErrorCode BuildCalendarFromAnnotations(CalendarWizardDataInfo& info);
ErrorCode UpdateCalendarFrames(UIDRef document, int32 month, int32 number, PMString text);

}  // namespace CalendarFacade
