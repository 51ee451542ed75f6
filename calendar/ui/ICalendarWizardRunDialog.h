// The run utility and the dialog data of the calendar wizard. The panel
// hands the utility a start description and gets the confirmed one back in
// the same call; the wizard's controller and observer change the held
// description one member at a time through the data's setters.
#pragma once

#include "CalendarWizardDataInfo.h"
#include "DovaroCalendarID.h"
#include "RunDialogUtils.h"

class ICalendarWizardRunDialogUtils : public IRunWizardUtilsT<CalendarWizardDataInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARWIZARDRUNDIALOGUTILS;
};

// The members the wizard's widgets set, in the order of the setters: the
// setter's name, the member and its type.
#define CALENDAR_WIZARD_SETTERS(X)                                 \
    X(SetFontStyleSetIndex, fontStyleSetIndex, int32)              \
    X(SetStartYear, startYear, int32)                              \
    X(SetStartMonth, startMonth, int32)                            \
    X(SetEndYear, endYear, int32)                                  \
    X(SetEndMonth, endMonth, int32)                                \
    X(SetPageShift, pageShift, bool16)                             \
    X(SetTargetIndex, targetIndex, int32)                          \
    X(SetPageOrderIndex, pageOrderIndex, int32)                    \
    X(SetOrientationIndex, orientationIndex, int32)                \
    X(SetPaperSizeIndex, paperSizeIndex, int32)                    \
    X(SetWeekHeaderTypeIndex, weekHeaderTypeIndex, int32)          \
    X(SetHideWeekHeader, hideWeekHeader, bool16)                   \
    X(SetWeekStartIndex, weekStartIndex, int32)                    \
    X(SetLunarIntervalIndex, lunarIntervalIndex, int32)            \
    X(SetLunarIntervalByLunarDay, lunarIntervalByLunarDay, bool16) \
    X(SetLunarDisplayIndex, lunarDisplayIndex, int32)              \
    X(SetSolarTermNameIndex, solarTermNameIndex, int32)            \
    X(SetMonthTitleIndex, monthTitleIndex, int32)                  \
    X(SetHideMonthTitle, hideMonthTitle, bool16)                   \
    X(SetWeekRows, weekRows, int32)                                \
    X(SetShowMiniCalendars, showMiniCalendars, bool16)             \
    X(SetAddMiniCalendarLayer, addMiniCalendarLayer, bool16)       \
    X(SetMiniFontStyleSetIndex, miniFontStyleSetIndex, int32)      \
    X(SetMiniPlacementIndex, miniPlacementIndex, int32)            \
    X(SetMiniMonthTitleIndex, miniMonthTitleIndex, int32)          \
    X(SetMiniWeekdayIndex, miniWeekdayIndex, int32)                \
    X(SetMiniWeekRows, miniWeekRows, int32)                        \
    X(SetAddTextLayer, addTextLayer, bool16)                       \
    X(SetAddHolidayLayer, addHolidayLayer, bool16)                 \
    X(SetAddLunarLayer, addLunarLayer, bool16)                     \
    X(SetAddSolarTermLayer, addSolarTermLayer, bool16)             \
    X(SetAddPictureLayer, addPictureLayer, bool16)                 \
    X(SetAddBackgroundLayer, addBackgroundLayer, bool16)

class ICalendarWizardRunDialogData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARWIZARDRUNDIALOGDATA;
    virtual void SetInfo(const CalendarWizardDataInfo& info) = 0;
    virtual CalendarWizardDataInfo* GetInfo() = 0;
#define CALENDAR_WIZARD_SETTER_DECL(name, member, type) virtual void name(type value) = 0;
    CALENDAR_WIZARD_SETTERS(CALENDAR_WIZARD_SETTER_DECL)
#undef CALENDAR_WIZARD_SETTER_DECL
    virtual void SetCancelled(bool16 cancelled) = 0;
    virtual bool16* GetCancelled() = 0;
    virtual void SetDialogFlag(bool16 flag) = 0;
    virtual ~ICalendarWizardRunDialogData() {}
};
