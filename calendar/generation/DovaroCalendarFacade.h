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

// The calendar layers a document can get, in the order they are created.
struct CalendarLayerKind {
    int16 CalendarWizardDataInfo::*flag;
    const char* nameKey;     // string key of the layer's name
    const char* layerLabel;  // label of the frames on it ("" for none)
};
constexpr int32 kCalendarLayerCount = 7;
extern const CalendarLayerKind kCalendarLayerKinds[kCalendarLayerCount];
// Name key of the layer at position 1 once it carries the month frames.
extern const char* const kCalendarBoardLayerKey;

// The options a layer frame's texts were written with, as its options label
// keeps them: the lunar layer's interval, interval count and display form
// ("0,1,2"), the solar-term layer's name form ("0"); empty for other layers.
PMString LayerOptionsText(const PMString& layer, const CalendarWizardDataInfo& info);
// Puts the options of such a text back into the description; a text that
// is missing or damaged leaves the description as it is.
void ReadLayerOptions(const PMString& layer, const PMString& options, CalendarWizardDataInfo& info);

}  // namespace CalendarFacade
