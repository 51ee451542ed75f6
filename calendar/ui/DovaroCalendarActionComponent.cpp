// The calendar plug-in's menu: the about box, the font-style configuration
// dialog and the holiday, lunar-date and solar-term editors. The editors
// change the data folder's files themselves, so nothing is read back.
#include "CAlert.h"
#include "CalendarLunarSetDialog.h"
#include "CalendarRecordEditors.h"
#include "CalendarTableRecords.h"
#include "DovaroActionComponent.h"
#include "DovaroCalendarActionIDs.h"
#include "IDovaroConfigCalendarRunDialogUtils.h"
#include "ObjectModel.h"
#include "PlugIn.h"

namespace {

// Decides which menu items UpdateActionStates enables. An action handled in DoAction but absent
// from this list would not be enabled by this component, so the two must be kept in step.
bool IsCalendarAction(ActionID action) {
    for (ActionID a : {kDovaroCalendarAboutActionID, kDovaroCalendarAbout2ActionID, kDovaroCalendarFontStyleActionID,
                       kDovaroCalendarHolidayActionID, kDovaroCalendarLunarActionID, kDovaroCalendarSolarTermActionID})
        if (a == action) return true;
    return false;
}

// Runs an editor over its start record; a missing editor does nothing.
template <class Editor, class Record>
void RunEditor(const Record& start) {
    InterfacePtr<Editor> editor(UtilsBoss::QueryUtils<Editor>());
    if (!editor) return;
    // The start record has to be set before the dialog runs, since RunDialog takes no record of
    // its own.
    editor->SetInfo(start);
    editor->RunDialog();
    // The answer is not used: nothing here depends on whether the user pressed OK or Cancel.
    editor->IsCancelled();
}

// The record the holiday editor opens with: an empty description on 1 January 1974 and colour 0.
CalendarHolidaySet HolidayStart() {
    CalendarHolidaySet set;
    set.SetDescription(PMString(""));
    set.SetYear(1974);
    set.SetMonth(1);
    set.SetDay(1);
    set.SetColor(0);
    return set;
}

// The solar and lunar dates both start at year 1974, month 1, day 1. They are independent starting
// values, not one day expressed in both calendars, because the lunar year begins later than 1
// January.
CalendarLunarSet LunarStart() {
    CalendarLunarSet set;
    set.SetName(PMString(""));
    set.SetSolarYear(1974);
    set.SetSolarMonth(1);
    set.SetSolarDay(1);
    set.SetLunarYear(1974);
    set.SetLunarMonth(1);
    set.SetLunarDay(1);
    set.SetLeapMonth(0);
    set.SetDescription(PMString(""));
    return set;
}

// Same starting date as the other two editors, with both names and the term left empty.
CalendarSolarTermSet SolarTermStart() {
    CalendarSolarTermSet set;
    set.SetFirstName(PMString(""));
    set.SetSecondName(PMString(""));
    set.SetTerm(PMString(""));
    set.SetYear(1974);
    set.SetMonth(1);
    set.SetDay(1);
    return set;
}

}  // namespace

class DovaroCalendarActionComponent : public DovaroActionComponent {
public:
    explicit DovaroCalendarActionComponent(IPMUnknown* boss) : DovaroActionComponent(boss) {}

    // Changes only this plug-in's own entries in the list and leaves the state of other actions as
    // it was. The items are enabled whatever document or selection there is.
    void UpdateActionStates(IActiveContext* context, IActionStateList* states, PMPoint, IPMUnknown*) override {
        if (!context || !states) return;
        for (int32 i = 0; i < states->Length(); ++i)
            if (IsCalendarAction(states->GetNthAction(i))) states->SetNthActionState(i, kEnabledAction);
    }

    // Both about actions open the same box. An action that matches no branch falls through and
    // does nothing.
    void DoAction(IActiveContext*, ActionID action, PMPoint, IPMUnknown*) override {
        if (action == kDovaroCalendarAboutActionID || action == kDovaroCalendarAbout2ActionID) {
            CAlert::ModalAlert(PMString("0x1bf500kDovaroCalendarAboutBoxStringKey"), PMString("OK"), kNullString,
                               kNullString, 1, 1);
        } else if (action == kDovaroCalendarFontStyleActionID) {
            InterfacePtr<IDovaroConfigCalendarRunDialogUtils> config(
                UtilsBoss::QueryUtils<IDovaroConfigCalendarRunDialogUtils>());
            if (!config) return;
            // This utility takes its record as an argument of RunDialog, so it can't go through
            // RunEditor, which calls SetInfo first. The dialog starts from a default-built set.
            config->RunDialog(DovaroCalendarConfigSet());
            config->IsCancelled();
        } else if (action == kDovaroCalendarHolidayActionID) {
            RunEditor<ICalendarHolidaySetUtils>(HolidayStart());
        } else if (action == kDovaroCalendarLunarActionID) {
            RunEditor<ICalendarLunarSetUtils>(LunarStart());
        } else if (action == kDovaroCalendarSolarTermActionID) {
            RunEditor<ICalendarSolarTermSetUtils>(SolarTermStart());
        }
    }
};

CREATE_PMINTERFACE(DovaroCalendarActionComponent, kDovaroCalendarActionComponentImpl);
