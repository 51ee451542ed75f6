// The calendar wizard: the run utility the calendar panel calls with a start
// description, and the data interface of the open wizard dialog.
#pragma once

#include "CalendarWizardDataInfo.h"
#include "DovaroCalendarID.h"
#include "RunDialogUtils.h"

// RunWizard answers with a description even after a cancel, so its result alone cannot tell the
// two outcomes apart; the caller has to ask IsCancelled afterwards.
class ICalendarWizardRunDialogUtils : public IPMUnknown {
public:
    // InterfacePtr queries for this ID when the caller names none, so it must match the ID the
    // implementation is registered under.
    static constexpr PMIID kDefaultIID = IID_ICALENDARWIZARDRUNDIALOGUTILS;
    // Shows the wizard over start; the edited description when the user
    // confirmed, a default description when the run was cancelled.
    virtual CalendarWizardDataInfo RunWizard(const CalendarWizardDataInfo& start) = 0;
    virtual bool16 IsCancelled() = 0;
    virtual void SetEnabled(bool16 enabled) = 0;
    virtual bool16 IsEnabled() = 0;
    virtual void SetDialogFlag(bool16 flag) = 0;
    virtual bool16 GetDialogFlag() = 0;
    virtual ~ICalendarWizardRunDialogUtils() {}
    virtual IDialog* CreateDialog() = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
};

class ICalendarWizardRunDialogData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARWIZARDRUNDIALOGDATA;
    // Replaces the whole description, including whatever the single setters changed before, so it
    // belongs ahead of them.
    virtual void SetInfo(const CalendarWizardDataInfo& info) = 0;
    // The pointer is not const, so a caller can change members through it without going through a
    // setter.
    virtual CalendarWizardDataInfo* GetInfo() = 0;
    virtual void SetFontStyleSetIndex(int32 value) = 0;
    // Year and month of each end arrive in separate calls, so the range can be reversed between
    // them. Moving 2024/5 to 2024/8 on to 2025/2 to 2025/3, SetStartYear(2025) alone gives a start
    // of 2025/5, after the end of 2024/8. Check the range only once all four are set.
    virtual void SetStartYear(int32 value) = 0;
    virtual void SetStartMonth(int32 value) = 0;
    virtual void SetEndYear(int32 value) = 0;
    virtual void SetEndMonth(int32 value) = 0;
    virtual void SetPageShift(bool16 value) = 0;
    virtual void SetTargetIndex(int32 value) = 0;
    virtual void SetPageOrderIndex(int32 value) = 0;
    virtual void SetOrientationIndex(int32 value) = 0;
    virtual void SetPaperSizeIndex(int32 value) = 0;
    virtual void SetWeekHeaderTypeIndex(int32 value) = 0;
    virtual void SetHideWeekHeader(bool16 value) = 0;
    virtual void SetWeekStartIndex(int32 value) = 0;
    virtual void SetLunarIntervalIndex(int32 value) = 0;
    virtual void SetLunarIntervalByLunarDay(bool16 value) = 0;
    virtual void SetLunarDisplayIndex(int32 value) = 0;
    virtual void SetSolarTermNameIndex(int32 value) = 0;
    virtual void SetMonthTitleIndex(int32 value) = 0;
    virtual void SetHideMonthTitle(bool16 value) = 0;
    virtual void SetWeekRows(int32 value) = 0;
    virtual void SetShowMiniCalendars(bool16 value) = 0;
    virtual void SetAddMiniCalendarLayer(bool16 value) = 0;
    virtual void SetMiniFontStyleSetIndex(int32 value) = 0;
    virtual void SetMiniPlacementIndex(int32 value) = 0;
    virtual void SetMiniMonthTitleIndex(int32 value) = 0;
    virtual void SetMiniWeekdayIndex(int32 value) = 0;
    virtual void SetMiniWeekRows(int32 value) = 0;
    virtual void SetAddTextLayer(bool16 value) = 0;
    virtual void SetAddHolidayLayer(bool16 value) = 0;
    virtual void SetAddLunarLayer(bool16 value) = 0;
    virtual void SetAddSolarTermLayer(bool16 value) = 0;
    virtual void SetAddPictureLayer(bool16 value) = 0;
    virtual void SetAddBackgroundLayer(bool16 value) = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
    // Gives the flag's address, not its value: a test without dereferencing tells only whether the
    // pointer is null.
    virtual bool16* GetCancelled() = 0;
    virtual void SetDialogFlag(bool16 flag) = 0;
    virtual ~ICalendarWizardRunDialogData() {}
};
