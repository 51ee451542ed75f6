/*
 * Runs the dialog that takes a name for a font style set and a choice from the existing ones. The
 * list leaves out table entries without a name, so a list position can differ from a table
 * position; the record holds the table position, and ListedFontStyleSetPositions translates both
 * when the dialog is filled and when the choice is read. A name is checked for refused characters
 * and for duplicates before ApplyDialogFields stores it. The observer also stores the index
 * whenever the list selection changes.
 */
#include "CalendarFontStyleSetDialog.h"

#include <algorithm>

#include "CAlert.h"
#include "GlobalCalendar.h"
#include "PlugIn.h"

namespace {

// Characters of file names that the platform or the set files cannot take.
const char16_t kRefused[] = u"/:*?\"\\<>#%&{}'@!$|,\r\n";

void ShowAlert(const char* key) { CAlert::ModalAlert(PMString(key), PMString("OK"), kNullString, kNullString, 1, 1); }

}  // namespace

// The table position of the set chosen in the list, or -1 for none.
static int32 SelectedTablePosition(IPanelControlData* panel) {
    IControlView* view = panel ? panel->FindWidget(kFontStyleSetListWidgetID, 9999) : nil;
    InterfacePtr<IDropDownListController> dropDown(view, IID_IDROPDOWNLISTCONTROLLER);
    // A missing panel, widget or controller ends up as -1, the same as no selection.
    const int32 selected = dropDown ? dropDown->GetSelected() : -1;
    const std::vector<int32> positions = ListedFontStyleSetPositions();
    // With the positions 0 and 2, list entry 1 gives table position 2. The upper bound matters
    // because the table is read afresh here and may be shorter than the list on screen.
    return selected >= 0 && size_t(selected) < positions.size() ? positions[selected] : -1;
}

// Element n is the table position of list entry n. A table named "A", "", "B" gives 0 and 2.
std::vector<int32> ListedFontStyleSetPositions() {
    std::vector<int32> positions;
    int32 position = 0;
    for (const auto& set : gGlobalCalendar.GetFontStyleSetTable()) {
        if (!set.first.IsEmpty()) positions.push_back(position);
        // Counts the unnamed sets too, or the later positions would slip.
        ++position;
    }
    return positions;
}

// An empty name passes this test; ValidateDialogFields turns it away beforehand.
bool IsValidFontStyleSetName(const PMString& name) {
    for (int32 i = 0; i < name.CharCount(); ++i) {
        const char16_t c = name.GetChar(i);
        // The count leaves out the terminating zero of the array, which would otherwise be one of
        // the refused characters.
        if (std::char_traits<char16_t>::find(kRefused, sizeof kRefused / sizeof *kRefused - 1, c)) return false;
        // A character the code page lacks is written as '?'.
        if (name[i].GetValue() == '?') return false;
    }
    return true;
}

class CalendarFontStyleSetUtils
    : public RunDialogUtils<ICalendarFontStyleSetUtils, ICalendarFontStyleSetData, CalendarFontStyleSet,
                            kDovaroCalendarPluginID.Get(), kCalendarFontStyleSetDialogRsrcID> {
public:
    using RunDialogUtils::RunDialogUtils;
};

typedef RunDialogData<ICalendarFontStyleSetData, CalendarFontStyleSet> CalendarFontStyleSetData;

class CalendarFontStyleSetDialogController : public RunDialogController<ICalendarFontStyleSetData> {
public:
    using RunDialogController::RunDialogController;

    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<IStringListControlData> list(QueryListControlDataInterface(kFontStyleSetListWidgetID));
        if (!list) return;
        // Emptied first, so that opening the dialog again does not add the names a second time.
        list->Clear(kFalse, kFalse);
        InterfacePtr<ICalendarFontStyleSetData> data(this, ICalendarFontStyleSetData::kDefaultIID);
        if (!data) return;
        const CalendarFontStyleSet set = *data->GetInfo();
        PMString name = set.name;
        name.SetTranslatable(kFalse);
        SetTextControlData(kFontStyleSetNameWidgetID, name, nil, kTrue, kTrue);
        for (const auto& entry : gGlobalCalendar.GetFontStyleSetTable()) {
            // Must skip the same entries as ListedFontStyleSetPositions, or the chosen entry would
            // stand for another set.
            if (entry.first.IsEmpty()) continue;
            PMString shown = entry.first;
            shown.SetTranslatable(kFalse);
            list->AddString(shown, IStringListControlData::kEnd, kFalse, kFalse);
        }
        // The record names a set by its table position; the list skips the
        // sets without a name, so the entry is looked up.
        const std::vector<int32> positions = ListedFontStyleSetPositions();
        // With the positions 0 and 2, index 2 selects entry 1. Index 1, an unnamed set, or -1 is
        // not found and selects nothing.
        const auto shown = std::find(positions.begin(), positions.end(), set.index);
        InterfacePtr<IDropDownListController> dropDown(QueryDropDownController(kFontStyleSetListWidgetID));
        if (dropDown) dropDown->Select(shown == positions.end() ? -1 : int32(shown - positions.begin()), kTrue, kFalse);
        data->SetCancelled(kFalse);
        data->SetInfo(set);
    }

    WidgetID ValidateDialogFields(IActiveContext*) override {
        const PMString name = GetTextControlData(kFontStyleSetNameWidgetID);
        // An empty name is refused without an alert; the returned ID alone points to the field.
        if (name.IsEmpty()) return kFontStyleSetNameWidgetID;
        if (!IsValidFontStyleSetName(name)) {
            ShowAlert("0x1bf500kDovaroCalendarInvalidFontStyleNameCharMsgKey");
            return kFontStyleSetNameWidgetID;
        }
        for (const auto& entry : gGlobalCalendar.GetFontStyleSetTable()) {
            // The comparison ignores case, so "Summer" is refused when "summer" exists.
            if (entry.first.Compare(kFalse, name) == 0) {
                ShowAlert("0x1bf500kDovaroCalendarExistSameFontStyleNameMsgKey");
                return kFontStyleSetNameWidgetID;
            }
        }
        return kDefaultWidgetId;
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        InterfacePtr<ICalendarFontStyleSetData> data(this, ICalendarFontStyleSetData::kDefaultIID);
        if (!data) return;
        PMString name = GetTextControlData(kFontStyleSetNameWidgetID);
        name.SetTranslatable(kFalse);
        // GetInfo gives the record itself, so this changes it in place and no SetInfo follows.
        data->GetInfo()->name = name;
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        data->GetInfo()->index = SelectedTablePosition(panel);
    }
};

class CalendarFontStyleSetDialogObserver : public RunDialogObserver {
public:
    // One list ID is handed over, which is why DropDownChanged does not look at the ID it gets.
    explicit CalendarFontStyleSetDialogObserver(IPMUnknown* boss)
        : RunDialogObserver(boss, Options{{}, {kFontStyleSetListWidgetID}, true, true}) {}

protected:
    // Keeps the record's index in step with the list while the dialog is open; the name waits for
    // ApplyDialogFields.
    void DropDownChanged(const WidgetID&) override {
        InterfacePtr<ICalendarFontStyleSetData> data(this, ICalendarFontStyleSetData::kDefaultIID);
        if (!data) return;
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        data->GetInfo()->index = SelectedTablePosition(panel);
    }
};

CREATE_PMINTERFACE(CalendarFontStyleSetUtils, kCalendarFontStyleSetUtilsImpl);
CREATE_PMINTERFACE(CalendarFontStyleSetData, kCalendarFontStyleSetDataImpl);
CREATE_PMINTERFACE(CalendarFontStyleSetDialogController, kCalendarFontStyleSetDialogControllerImpl);
CREATE_PMINTERFACE(CalendarFontStyleSetDialogObserver, kCalendarFontStyleSetDialogObserverImpl);
