// Widgets of the calendar wizard dialog. The captions (…Label) are enabled
// and disabled together with the drop-down next to them.
#pragma once

#include "HostTypes.h"

namespace wizard {
// The order of these values matters as much as the names: the wizard enables and disables runs of
// widgets by first and last number, so a new widget placed inside a run is switched along with it.
constexpr WidgetID kFontStyleSet{0x1BF594};
constexpr WidgetID kStartYear{0x1BF597};
constexpr WidgetID kStartMonth{0x1BF598};
constexpr WidgetID kEndYear{0x1BF59C};
constexpr WidgetID kEndMonth{0x1BF59D};
constexpr WidgetID kPageShift{0x1BF5A1};
constexpr WidgetID kTarget{0x1BF5A6};
constexpr WidgetID kOrientation{0x1BF5A8};
constexpr WidgetID kPaperSize{0x1BF5A9};
constexpr WidgetID kPageOrder{0x1BF5AB};
constexpr WidgetID kPaperWidth{0x1BF5B0};
constexpr WidgetID kPaperHeight{0x1BF5B2};
constexpr WidgetID kWeekHeaderTypeLabel{0x1BF5B5};
constexpr WidgetID kWeekHeaderType{0x1BF5B6};
// Lies between the header type and the week start, so those four widgets are switched one at a
// time; a run across them would disable this box as well.
constexpr WidgetID kHideWeekHeader{0x1BF5B7};
constexpr WidgetID kWeekStartLabel{0x1BF5B8};
constexpr WidgetID kWeekStart{0x1BF5B9};
// First of the five widgets, up to kLunarDisplay at 0x1BF5BE, that follow the lunar layer box as
// one run.
constexpr WidgetID kLunarIntervalLabel{0x1BF5BA};
constexpr WidgetID kLunarInterval{0x1BF5BB};
constexpr WidgetID kLunarIntervalByLunarDay{0x1BF5BC};
constexpr WidgetID kLunarDisplayLabel{0x1BF5BD};
constexpr WidgetID kLunarDisplay{0x1BF5BE};
constexpr WidgetID kSolarTermNameLabel{0x1BF5BF};
constexpr WidgetID kSolarTermName{0x1BF5C0};
constexpr WidgetID kMonthTitleLabel{0x1BF5C3};
constexpr WidgetID kMonthTitle{0x1BF5C4};
// Comes just after the title's caption and drop-down, so hiding the title disables those two and
// leaves this box usable.
constexpr WidgetID kHideMonthTitle{0x1BF5C5};
constexpr WidgetID kWeekRowsLabel{0x1BF5C6};
constexpr WidgetID kWeekRows{0x1BF5C7};
constexpr WidgetID kShowMiniCalendars{0x1BF5C8};
constexpr WidgetID kMiniFontStyleSetLabel{0x1BF5CB};
constexpr WidgetID kMiniFontStyleSet{0x1BF5CC};
constexpr WidgetID kMiniPlacementLabel{0x1BF5CD};
constexpr WidgetID kMiniPlacement{0x1BF5CE};
constexpr WidgetID kMiniMonthTitleLabel{0x1BF5CF};
constexpr WidgetID kMiniMonthTitle{0x1BF5D0};
constexpr WidgetID kMiniWeekdayLabel{0x1BF5D1};
constexpr WidgetID kMiniWeekday{0x1BF5D2};
constexpr WidgetID kMiniWeekRowsLabel{0x1BF5D3};
constexpr WidgetID kMiniWeekRows{0x1BF5D4};
// Ends the run that begins at kMiniFontStyleSetLabel and is switched by kShowMiniCalendars.
constexpr WidgetID kAddMiniCalendarLayer{0x1BF5D5};
constexpr WidgetID kAddTextLayer{0x1BF5DA};
constexpr WidgetID kAddHolidayLayer{0x1BF5DC};
constexpr WidgetID kAddLunarLayer{0x1BF5DD};
constexpr WidgetID kAddSolarTermLayer{0x1BF5DE};
constexpr WidgetID kAddPictureLayer{0x1BF5DF};
constexpr WidgetID kAddBackgroundLayer{0x1BF5E0};
}  // namespace wizard
