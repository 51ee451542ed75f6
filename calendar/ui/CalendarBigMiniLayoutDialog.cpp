/*
 * Moves the four layout texts between the dialog's widgets and its data record, and refuses texts
 * no layout can be made from. InitializeDialogFields fills the widgets from the record;
 * ValidateDialogFields and ApplyDialogFields both read them back through Shown, so the same
 * reading is checked and stored. The values stay texts in the record: the checks parse them and
 * drop the numbers.
 */
#include "DovaroPanelHelpers.h"
#include "CalendarBigMiniLayoutDialog.h"

#include "PlugIn.h"

namespace {

// The parse error is tested as well as the range, since the number means nothing after a failed
// parse. "1" passes, "0" does not.
bool IsCount(const PMString& text) {
    int32 error = 0;
    const int32 n = text.GetAsNumber(&error);
    return !error && n >= 1;
}

// Zero is allowed, unlike for the counts: the calendars may touch. "-1" is refused.
bool IsGap(const PMString& text) {
    int32 error = 0;
    const PMReal gap = text.GetAsDouble(&error);
    return !error && gap >= 0;
}

}  // namespace

// The order of the tests decides which field is named when several are wrong: columns "0" with
// rows "x" gives the columns widget.
WidgetID InvalidBigMiniLayoutField(const CalendarBigMiniLayoutSet& set) {
    if (!IsCount(set.columnsText)) return kBigMiniColumnsWidgetID;
    if (!IsCount(set.rowsText)) return kBigMiniRowsWidgetID;
    if (!IsGap(set.rowGapText)) return kBigMiniRowGapWidgetID;
    if (!IsGap(set.columnGapText)) return kBigMiniColumnGapWidgetID;
    return kDefaultWidgetId;
}

class CalendarBigMiniLayoutUtil
    : public RunDialogUtils<ICalendarBigMiniLayoutUtil, ICalendarBigMiniLayoutData, CalendarBigMiniLayoutSet,
                            kDovaroCalendarPluginID.Get(), kCalendarBigMiniLayoutDialogRsrcID> {
public:
    using RunDialogUtils::RunDialogUtils;
};

typedef RunDialogData<ICalendarBigMiniLayoutData, CalendarBigMiniLayoutSet> CalendarBigMiniLayoutData;

class CalendarBigMiniLayoutDialogController : public RunDialogController<ICalendarBigMiniLayoutData> {
public:
    using RunDialogController::RunDialogController;

    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<ICalendarBigMiniLayoutData> data(this, ICalendarBigMiniLayoutData::kDefaultIID);
        if (!data) return;
        // A copy, so that SetInfo at the end is not handed a reference into the record it writes.
        const CalendarBigMiniLayoutSet set = *data->GetInfo();
        SetTextControlData(kBigMiniColumnsWidgetID, Untranslated(set.columnsText));
        SetTextControlData(kBigMiniRowsWidgetID, Untranslated(set.rowsText));
        SetTextControlData(kBigMiniRowGapWidgetID, Untranslated(set.rowGapText));
        SetTextControlData(kBigMiniColumnGapWidgetID, Untranslated(set.columnGapText));
        // Clears the cancelled mark while the dialog is being filled, so that one from an earlier
        // run does not linger.
        data->SetCancelled(kFalse);
        data->SetInfo(set);
    }

    // Giving kDefaultWidgetId lets the dialog go on to apply; another ID names the field that
    // holds it back.
    WidgetID ValidateDialogFields(IActiveContext*) override { return InvalidBigMiniLayoutField(Shown()); }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        InterfacePtr<ICalendarBigMiniLayoutData> data(this, ICalendarBigMiniLayoutData::kDefaultIID);
        if (data) data->SetInfo(Shown());
    }

private:
    CalendarBigMiniLayoutSet Shown() const {
        CalendarBigMiniLayoutSet set;
        set.columnsText = Untranslated(GetTextControlData(kBigMiniColumnsWidgetID));
        set.rowsText = Untranslated(GetTextControlData(kBigMiniRowsWidgetID));
        set.rowGapText = Untranslated(GetTextControlData(kBigMiniRowGapWidgetID));
        set.columnGapText = Untranslated(GetTextControlData(kBigMiniColumnGapWidgetID));
        return set;
    }
};

CREATE_PMINTERFACE(CalendarBigMiniLayoutUtil, kCalendarBigMiniLayoutUtilImpl);
CREATE_PMINTERFACE(CalendarBigMiniLayoutData, kCalendarBigMiniLayoutDataImpl);
CREATE_PMINTERFACE(CalendarBigMiniLayoutDialogController, kCalendarBigMiniLayoutDialogControllerImpl);
