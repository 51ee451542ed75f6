// The calendar builder's operations as plain functions. The utilities add-in
// DovaroCalendarFacade (IDovaroCalendarFacade) forwards every call here, so
// tests can reach the same code with or without the add-in.
#pragma once

#include "CalendarWizardDataInfo.h"
#include "PMRect.h"
#include "PageItemLabelRecord.h"
#include "PMString.h"
#include "UIDRef.h"

class IDocument;
class IUnitOfMeasure;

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

// The line strip of a page: its top, width and height in points, from the
// margin box's width W and height H, the page bounds and the top and bottom
// margins; all 0 for an unknown position.
struct LineStrip {
    PMReal top = 0, width = 0, height = 0;
};
LineStrip ComputeLineStrip(int32 linePosition, const PMRect& pageBounds, PMReal topMargin, PMReal bottomMargin,
                           PMReal W, PMReal H, PMReal size1, PMReal size2);

// The big/mini grid in a frame of width W and height H (points), with the
// gaps already in points. Valid only with at least one column and one row of
// cells of positive size; nothing is built otherwise.
struct BigMiniGrid {
    int32 columns = 0, rows = 0;
    PMReal cellWidth = 0, cellHeight = 0;
    bool valid = false;
};
BigMiniGrid ComputeBigMiniGrid(int32 columns, int32 rows, PMReal W, PMReal H, PMReal gapX, PMReal gapY);

// Host steps the operations share.
// The front document (one reference) through the active context, or nil.
IDocument* QueryFrontDocument();
// The session's millimetre unit (one reference), or nil.
IUnitOfMeasure* QueryMillimetreUnit();
// The translation of a string key.
PMString TranslatedKey(const char* key);
// A number in decimal, not translatable.
PMString DecimalText(int32 number);
// A message alert with the one button "OK".
void ShowMessageAlert(const PMString& message);
// The text-frame test of the page-item type utility.
bool16 IsTextFrameItem(const UIDRef& item);
// The spread that holds the item (UIDRef::gNull when none does).
UIDRef SpreadOfItem(const UIDRef& item);
// The UID of the document's colour 36, which the visible labels use.
UID LabelColourUID(IDocument* document);
// The base plug-in's visible label of the item; its result is not used.
void SendPageItemLabel(const UIDRef& item, const PageItemLabelRecord& record);
// What the host does after a change to the document.
void RefreshDocument(IDocument* document);

}  // namespace CalendarFacade
