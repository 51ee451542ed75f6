// The template-tool layout dialog: how the frames of a calendar template are
// annotated (the kind of the selected frame, the template's years and first
// month, the month-title format, where the annotation goes and which pages
// and frames are searched). Its check button counts what the settings would
// find, while the dialog stays open.
#pragma once

#include "CalendarWizardDataInfo.h"
#include "DovaroCalendarID.h"
#include "RunDialogUtils.h"

class ICalendarTemplateToolLayoutUtil : public IRunDialogUtilsT<CalendarAnnotationLayoutInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARTEMPLATETOOLLAYOUTUTIL;
};

class ICalendarTemplateToolLayoutData : public IRunDialogDataT<CalendarAnnotationLayoutInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARTEMPLATETOOLLAYOUTDATA;
};

constexpr WidgetID kToolFrameKindWidgetID{0x1BF6A9};
constexpr WidgetID kToolFirstYearWidgetID{0x1BF6AB};
constexpr WidgetID kToolSecondYearWidgetID{0x1BF597};
constexpr WidgetID kToolMonthWidgetID{0x1BF598};
constexpr WidgetID kToolMonthTitleWidgetID{0x1BF5C4};
constexpr WidgetID kToolMonthTitleCaptionWidgetID{0x1BF5C3};
constexpr WidgetID kToolPositionWidgetID{0x1BF6AD};
constexpr WidgetID kToolPageFindWidgetID{0x1BF6B2};
constexpr WidgetID kToolFrameFindWidgetID{0x1BF6B4};
constexpr WidgetID kToolSizeThresholdWidgetID{0x1BF6B6};
constexpr WidgetID kToolSearchNumberWidgetID{0x1BF6B0};
constexpr WidgetID kToolCheckButtonWidgetID{0x1BF6B7};

// The frame kind whose frames carry a month title.
constexpr int32 kMonthTitleFrameKind = 5;

// What the check button sends for the dialog's current settings: the number
// as a whole number, the years and the month as plain digits. False when a
// widget is missing.
bool ReadAnnotationCheck(IPanelControlData* panel, CalendarAnnotationLayoutInfo& info);
