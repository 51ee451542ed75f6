/*
 * Asks where the strip of a line calendar goes and how long its two sides are. The controller
 * fills the widgets from the set in the dialog's data interface, checks both lengths when the user
 * confirms, and then puts the entered values back into that set. The position is also stored in
 * the global calendar's preferences and written to disk at once, while the lengths travel only in
 * the set.
 */
#include "DovaroPanelHelpers.h"
#include "CalendarLineLayoutDialog.h"

#include "GlobalCalendar.h"
#include "PlugIn.h"

namespace {

// The order is the meaning: a row's index is the position kept in the set and in the preferences,
// numbered as in CalendarLineLayoutSet. Moving an entry would make remembered positions name
// another place, and a missing one would leave a null key in the array.
const char* const kPositionKeys[kLineLayoutPositionCount] = {
    "0x1bf500kkCalendarLineLayoutPositionBottomKey", "0x1bf500kkCalendarLineLayoutPositionMiddleKey",
    "0x1bf500kkCalendarLineLayoutPositionTopKey",    "0x1bf500kkCalendarLineLayoutPositionLeftKey",
    "0x1bf500kkCalendarLineLayoutPositionCenterKey", "0x1bf500kkCalendarLineLayoutPositionRightKey",
};

// A strip length: a number of millimetres above 0.
bool IsLength(const PMString& text) {
    int32 error = 0;
    const PMReal length = text.GetAsDouble(&error);
    // "10" passes, while "0" and "-3" fail although they are numbers.
    return !error && length > 0;
}

}  // namespace

class CalendarLineLayoutUtil
    : public RunDialogUtils<ICalendarLineLayoutUtil, ICalendarLineLayoutData, CalendarLineLayoutSet,
                            kDovaroCalendarPluginID.Get(), kCalendarLineLayoutDialogRsrcID> {
public:
    using RunDialogUtils::RunDialogUtils;
};

typedef RunDialogData<ICalendarLineLayoutData, CalendarLineLayoutSet> CalendarLineLayoutData;

class CalendarLineLayoutDialogController : public RunDialogController<ICalendarLineLayoutData> {
public:
    using RunDialogController::RunDialogController;

    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<IStringListControlData> list(QueryListControlDataInterface(kLineLayoutPositionWidgetID));
        InterfacePtr<IDropDownListController> dropDown(QueryDropDownController(kLineLayoutPositionWidgetID));
        InterfacePtr<ICalendarLineLayoutData> data(this, ICalendarLineLayoutData::kDefaultIID);
        if (!list || !dropDown || !data) return;
        list->Clear(kFalse, kFalse);
        for (const char* key : kPositionKeys)
            list->AddString(PMString(key), IStringListControlData::kEnd, kFalse, kFalse);
        // Works on a copy of the held set, which is handed back through SetInfo() at the end.
        const CalendarLineLayoutSet set = *data->GetInfo();
        // A remembered position from an older or damaged "calendar.pref" opens
        // on the first one, so that a confirmed dialog always names a place.
        const bool known = set.position >= 0 && set.position < kLineLayoutPositionCount;
        // With 6 positions, 0 to 5 are selected as they are, while -1 or 6 selects row 0. Only the
        // drop-down is corrected here; the set keeps its old value until ApplyDialogFields()
        // stores the selected row.
        dropDown->Select(known ? set.position : 0, kTrue, kFalse);
        SetTextControlData(kLineLayoutFirstSizeWidgetID, Untranslated(set.firstSizeText));
        SetTextControlData(kLineLayoutSecondSizeWidgetID, Untranslated(set.secondSizeText));
        data->SetCancelled(kFalse);
        data->SetInfo(set);
    }

    // Returns the first field that fails, so with two bad lengths the first is reported first.
    // kDefaultWidgetId means that both are valid and the values may be applied.
    WidgetID ValidateDialogFields(IActiveContext*) override {
        if (!IsLength(GetTextControlData(kLineLayoutFirstSizeWidgetID))) return kLineLayoutFirstSizeWidgetID;
        if (!IsLength(GetTextControlData(kLineLayoutSecondSizeWidgetID))) return kLineLayoutSecondSizeWidgetID;
        return kDefaultWidgetId;
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        InterfacePtr<IDropDownListController> dropDown(QueryDropDownController(kLineLayoutPositionWidgetID));
        InterfacePtr<ICalendarLineLayoutData> data(this, ICalendarLineLayoutData::kDefaultIID);
        if (!dropDown || !data) return;
        const int32 index = dropDown->GetSelected();
        CalendarLineLayoutSet set = *data->GetInfo();
        set.position = index;
        set.firstSizeText = Untranslated(GetTextControlData(kLineLayoutFirstSizeWidgetID));
        set.secondSizeText = Untranslated(GetTextControlData(kLineLayoutSecondSizeWidgetID));
        // The preference has to be changed before WritePrefFile(), or the file would still hold
        // the previous position.
        gGlobalCalendar.GetPref().SetLineLayoutPositionIndex(index);
        gGlobalCalendar.WritePrefFile();
        // Puts the entered values into the data interface; without this the set would keep what it
        // held when the dialog opened.
        data->SetInfo(set);
    }
};

CREATE_PMINTERFACE(CalendarLineLayoutUtil, kCalendarLineLayoutUtilImpl);
CREATE_PMINTERFACE(CalendarLineLayoutData, kCalendarLineLayoutDataImpl);
CREATE_PMINTERFACE(CalendarLineLayoutDialogController, kCalendarLineLayoutDialogControllerImpl);
