// Page-item calendar labels: the key/value labels that mark a calendar frame
// (its layer, year, month, formats and, for template frames, the annotation
// kind and position), one reader and one writer per key, and the two
// composite operations that label a generated frame or take an annotation
// off it. Labels are read from the item's label store and written through
// the host's scripting utility, and only when their value changes.
#pragma once

#include "PMString.h"
#include "UIDRef.h"

// Label keys.
extern const char* const kCalendarLabelKey;            // "DovaroCalendarLabel"
extern const char* const kCalendarLayerLabelKey;       // "DovaroCalendarLabel_Layer"
extern const char* const kMonthTitleTypeLabelKey;      // "DovaroCalendarLabel_MonthTitleType"
extern const char* const kWeekHeaderTypeLabelKey;      // "DovaroCalendarLabel_WeekHeaderType"
extern const char* const kAnnotationTypeLabelKey;      // "DovaroCalendar_AnnotationType"
extern const char* const kAnnotationNameLabelKey;      // "DovaroCalendar_AnnotationName"
extern const char* const kYearLabelKey;                // "DovaroCalendarLabel_Year"
extern const char* const kYearPropertyLabelKey;        // "DovaroCalendarLabel_YearProperty"
extern const char* const kMonthLabelKey;               // "DovaroCalendarLabel_Month"
extern const char* const kMonthTitlePropertyLabelKey;  // "DovaroCalendarLabel_MonthTitleProperty"
extern const char* const kAnnotationPositionLabelKey;  // "DovaroCalendar_AnnotationPosition"
// The options a layer frame was filled with, so that a rebuild for another
// year writes its texts in the same form ("DovaroCalendarLabel_LayerOptions").
extern const char* const kLayerOptionsLabelKey;

// The string key of annotation kind 0..6 ("" outside).
const char* AnnotationKindNameKey(int32 kind);

// Readers.
bool16 IsCalendarFrame(const UIDRef& item);
// The calendar layer of a frame ("CalendarLayer", "TextLayer", ...).
void GetLayerLabel(const UIDRef& item, PMString& layer);
void GetLayerOptionsLabel(const UIDRef& item, PMString& options);
int32 GetMonthTitleTypeLabel(const UIDRef& item);
int32 GetWeekHeaderTypeLabel(const UIDRef& item);
void GetAnnotationTypeLabel(const UIDRef& item, PMString& type);
void GetAnnotationNameLabel(const UIDRef& item, PMString& name);
void GetYearLabel(const UIDRef& item, PMString& year);
int32 GetYearPropertyLabel(const UIDRef& item);
void GetMonthLabel(const UIDRef& item, PMString& month);
int32 GetMonthTitlePropertyLabel(const UIDRef& item);
int32 GetAnnotationPositionLabel(const UIDRef& item);

// Writers.
void SetCalendarLabel(const UIDRef& item, bool16 isCalendar);
void SetLayerLabel(const UIDRef& item, const PMString& layer);
void SetLayerOptionsLabel(const UIDRef& item, const PMString& options);
void SetMonthTitleTypeLabel(const UIDRef& item, int32 type);
void SetWeekHeaderTypeLabel(const UIDRef& item, int32 type);
void SetAnnotationTypeLabel(const UIDRef& item, const PMString& type);
void SetAnnotationNameLabel(const UIDRef& item, const PMString& name);
void SetYearLabel(const UIDRef& item, const PMString& year);
void SetYearPropertyLabel(const UIDRef& item, int32 property);
void SetMonthLabel(const UIDRef& item, const PMString& month);
void SetMonthTitlePropertyLabel(const UIDRef& item, int32 property);
void SetAnnotationPositionLabel(const UIDRef& item, int32 position);

// Labels a generated calendar frame and hands its label record to the base
// plug-in. year and month 0 are not written; monthTitleType and
// weekHeaderType only when above 0; annotationType only when 0 or more.
void WriteFrameLabels(UIDRef item, PMString layer, int32 monthTitleType, int32 weekHeaderType, int32 year, int32 month,
                      int32 annotationType, PMString annotationName);
// Takes the annotation off a frame (the layer, format and position labels
// stay) and hands the "Deleted" record to the base plug-in.
void DeleteFrameLabels(UIDRef item);
