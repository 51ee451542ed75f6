// The calendar operations on what is selected: the abstract suite on the
// abstract selection passes each call to the concrete suites of the current
// selection (layout, text, default) until one of them answers.
#pragma once

#include "CalendarWizardDataInfo.h"
#include "DovaroCalendarID.h"
#include "IPMUnknown.h"
#include "UIDRef.h"

class IDovaroCalendarSuite : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROCALENDARSUITE;

    virtual int32 CountSelectedItems() = 0;
    // The one selected item, or UIDRef::gNull for several; false for none.
    virtual bool16 GetSelectedItem(UIDRef& item) = 0;
    // As GetSelectedItem; kind 1 for an item of class 0x401, 0 for others,
    // -1 with several items.
    virtual bool16 GetSelectedItemAndKind(UIDRef& item, int32& kind) = 0;
    virtual ErrorCode MakeCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) = 0;
    virtual ErrorCode MakeBigMiniCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) = 0;
    virtual ErrorCode MakeLineCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) = 0;
    virtual ErrorCode MakeMonthInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) = 0;
    virtual ErrorCode LayoutAnnotations(const UIDRef& item, CalendarAnnotationLayoutInfo& info) = 0;
    virtual ErrorCode CheckAnnotations(const UIDRef& item, CalendarAnnotationLayoutInfo& info) = 0;
    virtual ErrorCode DeleteAnnotation(const UIDRef& item, int32 unused) = 0;
    virtual int32 UpdateTextSelection() = 0;
};
