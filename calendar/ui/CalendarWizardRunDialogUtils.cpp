/*
 * Supplies the two interfaces behind the calendar wizard dialog: the utility that runs it and the
 * data object it works on. The utility takes its behaviour from the RunWizardUtils template, set
 * up with the plug-in and dialog resource IDs. The data object holds one CalendarWizardDataInfo,
 * which can be replaced whole, changed member by member through setters, or reached by pointer.
 */
#include "ICalendarWizardRunDialog.h"
#include "PlugIn.h"

class CalendarWizardRunDialogUtils
    : public RunWizardUtils<ICalendarWizardRunDialogUtils, ICalendarWizardRunDialogData, CalendarWizardDataInfo,
                            kDovaroCalendarPluginID.Get(), kCalendarWizardDialogRsrcID> {
public:
    using RunWizardUtils::RunWizardUtils;
};

class CalendarWizardRunDialogData : public CPMUnknown<ICalendarWizardRunDialogData> {
public:
    explicit CalendarWizardRunDialogData(IPMUnknown* boss) : CPMUnknown<ICalendarWizardRunDialogData>(boss) {}
    void SetInfo(const CalendarWizardDataInfo& info) override { fInfo = info; }
    // Hands out the address of the member itself, so a change made through the pointer changes the
    // stored record, and the pointer is good only while this object lives.
    CalendarWizardDataInfo* GetInfo() override { return &fInfo; }
// Each entry of CALENDAR_WIZARD_SETTERS becomes one override that writes one member of fInfo.
#define CALENDAR_WIZARD_SETTER_DEF(name, member, type) \
    void name(type value) override { fInfo.member = value; }
    CALENDAR_WIZARD_SETTERS(CALENDAR_WIZARD_SETTER_DEF)
#undef CALENDAR_WIZARD_SETTER_DEF
    void SetCancelled(bool16 cancelled) override { fCancelled = cancelled; }
    bool16* GetCancelled() override { return &fCancelled; }
    void SetDialogFlag(bool16 flag) override { fDialogFlag = flag; }

private:
    bool16 fDialogFlag = kTrue;
    bool16 fCancelled = kFalse;
    CalendarWizardDataInfo fInfo;
};

CREATE_PMINTERFACE(CalendarWizardRunDialogUtils, kCalendarWizardRunDialogUtilsImpl);
CREATE_PMINTERFACE(CalendarWizardRunDialogData, kCalendarWizardRunDialogDataImpl);
