// The run utility and the dialog data of the font-style configuration
// dialog. Its start value is a text; the dialog writes the set files itself,
// so the opener reads back only whether the user cancelled.
#pragma once

#include "DovaroCalendarConfigSet.h"
#include "DovaroCalendarID.h"
#include "RunDialogUtils.h"

class IDovaroConfigCalendarRunDialogUtils : public IRunDialogTextUtilsT<DovaroCalendarConfigSet> {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROCONFIGCALENDARRUNDIALOGUTILS;
};

class IDovaroConfigCalendarRunDialogData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROCONFIGCALENDARRUNDIALOGDATA;
    virtual void SetText(PMString text) = 0;
    virtual PMString GetText() = 0;
    virtual void SetConfigSet(const DovaroCalendarConfigSet& set) = 0;
    virtual DovaroCalendarConfigSet GetConfigSet() = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
    virtual bool16* GetCancelled() = 0;
    virtual void SetDialogFlag(bool16 flag) = 0;
    virtual ~IDovaroConfigCalendarRunDialogData() {}
};
