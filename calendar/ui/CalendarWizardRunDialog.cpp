// The calendar wizard: run utility, dialog data, controller and observer.
#include <vector>

#include "CAlert.h"
#include "CalendarDialogWidgets.h"
#include "CalendarRecordEditors.h"
#include "CalendarWizardDialogIDs.h"
#include "DovaroCSVFileHelper.h"
#include "DovaroPanelHelpers.h"
#include "FileUtils.h"
#include "GlobalCalendar.h"
#include "ICalendarWizardRunDialogUtils.h"
#include "PathUtils.h"
#include "PlugIn.h"

using namespace wizard;

namespace {

// Caption of the custom-size entry. The rest of the code recognises that entry by its place at the
// end of the paper list, not by this text, so nothing may be added after it.
const char kCustomPaperSizeKey[] = "0x1bf500kCalendarWizardCustomPaperSizeKey";

// The drop-downs of the font style sets leave out sets without a name; the
// table positions of the sets shown, in the order shown, so that a choice
// always means the set the user saw.
std::vector<int32> ShownFontStyleSets() {
    // The position counts unnamed sets too, although they are not listed. With the table names
    // "A", "" and "C" the result is {0, 2}, so the second entry the user sees stands for table
    // position 2.
    std::vector<int32> shown;
    int32 position = 0;
    for (const auto& entry : gGlobalCalendar.GetFontStyleSetTable()) {
        if (!entry.first.IsEmpty()) shown.push_back(position);
        ++position;
    }
    return shown;
}

// The reverse of ShownToTable, used to preselect the stored set. With {0, 2}, position 2 gives
// entry 1, while position 1, which is not shown, falls back to entry 0.
int32 TableToShown(const std::vector<int32>& shown, int32 position) {
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == position) return int32(i);
    return 0;
}

// The table position of a shown choice; a choice past the list stays as it is.
int32 ShownToTable(const std::vector<int32>& shown, int32 choice) {
    return choice >= 0 && size_t(choice) < shown.size() ? shown[size_t(choice)] : choice;
}

// Guards each use of a drop-down index. It turns down -1, the value for no selection, and every
// index when the list is empty.
bool InList(int32 index, const K2Vector<PMString>& list) { return index >= 0 && index < int32(list.size()); }

PMString Untranslatable(PMString text) {
    text.SetTranslatable(kFalse);
    return text;
}

// Replaces the entries of a drop-down and selects one. A null panel or a missing widget gives nil
// interfaces and the call does nothing. The selected index is not checked against the entries, so
// callers have to pass a fitting one.
void FillDropDown(IPanelControlData* panel, const WidgetID& id, const K2Vector<PMString>& entries, int32 selected,
                  bool untranslatable = false) {
    IControlView* view = panel ? panel->FindWidget(id, 9999) : nil;
    InterfacePtr<IStringListControlData> list(view, IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IDropDownListController> controller(view, IID_IDROPDOWNLISTCONTROLLER);
    if (!list || !controller) return;
    list->Clear(kFalse, kFalse);
    for (const PMString& entry : entries)
        list->AddString(untranslatable ? Untranslatable(entry) : entry, IStringListControlData::kEnd, kFalse, kFalse);
    // The last argument keeps the selection from being announced, so filling the paper list
    // doesn't set off the observer, which would otherwise react as if the user had made the
    // choice.
    controller->Select(selected, kTrue, kFalse);
}

// The last entry whose text holds the year's digits, or 0.
int32 EntryWithYear(const K2Vector<PMString>& entries, const PMString& year) {
    // The search goes on after a hit, so the last match wins. With "2023", "2024" and "2025" and
    // the year "2024" the result is 1; the entry may carry more text around the digits.
    int32 found = 0;
    for (int32 i = 0; i < int32(entries.size()); ++i)
        if (entries[size_t(i)].Contains(year)) found = i;
    return found;
}

// Has to skip the same sets in the same order as ShownFontStyleSets, because an index into these
// names is used as an index into that list.
K2Vector<PMString> FontStyleSetNames() {
    K2Vector<PMString> names;
    for (const auto& entry : gGlobalCalendar.GetFontStyleSetTable())
        if (!entry.first.IsEmpty()) names.push_back(entry.first);
    return names;
}

void Alert(const char* key) { CAlert::ModalAlert(PMString(key), PMString("OK"), kNullString, kNullString, 1, 1); }

// Rebuilds the paper drop-down from "CustomPaperSize.csv" with the custom-size
// entry last, into the dialog's description too. An unreadable file changes
// nothing.
void RefreshPaperSizeList(IPanelControlData* panel, ICalendarWizardRunDialogData* data) {
    DovaroCSVFileHelper csv;
    if (!data || csv.ReadFile(gGlobalCalendar.GetCustomPaperSizeFile()) != kSuccess) return;
    // Works on a copy and stores it whole, so that the description's list and the drop-down stay
    // equal. ValidateDialogFields and ApplyDialogFields test the drop-down's index against the
    // description's list.
    CalendarWizardDataInfo info(*data->GetInfo());
    info.paperSizeOptions.clear();
    for (const WideString& name : csv.fFirstColumn)
        info.paperSizeOptions.push_back(Untranslatable(PMString(name)));
    PMString custom(kCustomPaperSizeKey);
    // Translated here because the drop-down is filled with untranslatable entries, which would
    // show the bare key. With two sizes in the file the list has three entries, and the custom one
    // is at index 2.
    custom.Translate();
    info.paperSizeOptions.push_back(custom);
    data->SetInfo(info);
    FillDropDown(panel, kPaperSize, info.paperSizeOptions, 0, true);
}

}  // namespace

// --- data -------------------------------------------------------------------

class CalendarWizardRunDialogData : public RunDialogData<ICalendarWizardRunDialogData, CalendarWizardDataInfo> {
public:
    using RunDialogData::RunDialogData;
    // The setters write straight into the dialog's own description and check nothing;
    // ApplyDialogFields tests an index before it passes it on.
    void SetFontStyleSetIndex(int32 v) override { GetInfo()->fontStyleSetIndex = v; }
    // The four period fields hold the number read from the entry's text, such as 2025, and not the
    // index of the entry.
    void SetStartYear(int32 v) override { GetInfo()->startYear = v; }
    void SetStartMonth(int32 v) override { GetInfo()->startMonth = v; }
    void SetEndYear(int32 v) override { GetInfo()->endYear = v; }
    void SetEndMonth(int32 v) override { GetInfo()->endMonth = v; }
    void SetPageShift(bool16 v) override { GetInfo()->pageShift = v; }
    void SetTargetIndex(int32 v) override { GetInfo()->targetIndex = v; }
    void SetPageOrderIndex(int32 v) override { GetInfo()->pageOrderIndex = v; }
    void SetOrientationIndex(int32 v) override { GetInfo()->orientationIndex = v; }
    void SetPaperSizeIndex(int32 v) override { GetInfo()->paperSizeIndex = v; }
    void SetWeekHeaderTypeIndex(int32 v) override { GetInfo()->weekHeaderTypeIndex = v; }
    void SetHideWeekHeader(bool16 v) override { GetInfo()->hideWeekHeader = v; }
    void SetWeekStartIndex(int32 v) override { GetInfo()->weekStartIndex = v; }
    void SetLunarIntervalIndex(int32 v) override { GetInfo()->lunarIntervalIndex = v; }
    void SetLunarIntervalByLunarDay(bool16 v) override { GetInfo()->lunarIntervalByLunarDay = v; }
    void SetLunarDisplayIndex(int32 v) override { GetInfo()->lunarDisplayIndex = v; }
    void SetSolarTermNameIndex(int32 v) override { GetInfo()->solarTermNameIndex = v; }
    void SetMonthTitleIndex(int32 v) override { GetInfo()->monthTitleIndex = v; }
    void SetHideMonthTitle(bool16 v) override { GetInfo()->hideMonthTitle = v; }
    // Holds the number of rows, 5 or 6, which ApplyDialogFields works out from the drop-down's
    // index; the same goes for miniWeekRows.
    void SetWeekRows(int32 v) override { GetInfo()->weekRows = v; }
    void SetShowMiniCalendars(bool16 v) override { GetInfo()->showMiniCalendars = v; }
    void SetAddMiniCalendarLayer(bool16 v) override { GetInfo()->addMiniCalendarLayer = v; }
    void SetMiniFontStyleSetIndex(int32 v) override { GetInfo()->miniFontStyleSetIndex = v; }
    void SetMiniPlacementIndex(int32 v) override { GetInfo()->miniPlacementIndex = v; }
    void SetMiniMonthTitleIndex(int32 v) override { GetInfo()->miniMonthTitleIndex = v; }
    void SetMiniWeekdayIndex(int32 v) override { GetInfo()->miniWeekdayIndex = v; }
    void SetMiniWeekRows(int32 v) override { GetInfo()->miniWeekRows = v; }
    void SetAddTextLayer(bool16 v) override { GetInfo()->addTextLayer = v; }
    void SetAddHolidayLayer(bool16 v) override { GetInfo()->addHolidayLayer = v; }
    void SetAddLunarLayer(bool16 v) override { GetInfo()->addLunarLayer = v; }
    void SetAddSolarTermLayer(bool16 v) override { GetInfo()->addSolarTermLayer = v; }
    void SetAddPictureLayer(bool16 v) override { GetInfo()->addPictureLayer = v; }
    void SetAddBackgroundLayer(bool16 v) override { GetInfo()->addBackgroundLayer = v; }
};
CREATE_PMINTERFACE(CalendarWizardRunDialogData, kCalendarWizardRunDialogDataImpl);

// --- run utility --------------------------------------------------------------

// Unlike the family's RunWizardUtils, a disabled wizard gives a default
// description rather than the start one.
class CalendarWizardRunDialogUtils
    : public RunDialogUtilsBase<ICalendarWizardRunDialogUtils, kDovaroCalendarPluginID.Get(),
                                kCalendarWizardDialogRsrcID> {
public:
    using RunDialogUtilsBase::RunDialogUtilsBase;

    // A wizard that cannot be made, or whose panel has no data interface,
    // counts as cancelled, so the panel never builds from an unconfirmed
    // description.
    CalendarWizardDataInfo RunWizard(const CalendarWizardDataInfo& start) override {
        // Cleared before anything else, so that a cancel from an earlier run can't be taken for
        // the result of this one.
        SetCancelled(kFalse);
        if (!IsEnabled()) return CalendarWizardDataInfo();
        // The dialog's data gets the start description through this callback. Capturing start by
        // reference is enough because the call is modal and the caller's object outlives it.
        InterfacePtr<ICalendarWizardRunDialogData> data =
            RunModal<ICalendarWizardRunDialogData>([&start](ICalendarWizardRunDialogData* d) { d->SetInfo(start); });
        // Both cases give a default description, which looks like any other result, so the caller
        // has to ask IsCancelled() before using it.
        if (!data || IsCancelled()) return CalendarWizardDataInfo();
        return *data->GetInfo();
    }
};
CREATE_PMINTERFACE(CalendarWizardRunDialogUtils, kCalendarWizardRunDialogUtilsImpl);

// --- controller ---------------------------------------------------------------

class CalendarWizardRunDialogController : public RunDialogController<ICalendarWizardRunDialogData> {
public:
    using RunDialogController::RunDialogController;
    void InitializeDialogFields(IActiveContext* context) override;
    WidgetID ValidateDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetId) override;

private:
    void SetTitle(int32 kind);
    // A widget that the panel doesn't have counts as not checked, and Check passes over it in the
    // same way, so a dialog without one of the boxes still works and stores the option as off.
    bool Checked(IPanelControlData* panel, const WidgetID& id) const {
        return panel && panel->FindWidget(id, 9999) &&
               GetTriStateControlData(id, panel) == ITriStateControlData::kSelected;
    }
    void Check(IPanelControlData* panel, const WidgetID& id, bool on) {
        if (panel && panel->FindWidget(id, 9999)) SetTriStateControlData(id, on ? kTrue : kFalse, panel);
    }
    // Stores the choice of one font style set drop-down, the mini calendars' when mini is true, in
    // both the description and the saved preferences.
    void ApplyFontStyleSet(IPanelControlData* panel, ICalendarWizardRunDialogData* data, bool mini);

    // The current year as digits, made anew each time the fields are initialized, to find the
    // matching entries in the two year lists.
    PMString fCurrentYear;
};
CREATE_PMINTERFACE(CalendarWizardRunDialogController, kCalendarWizardRunDialogControllerImpl);

void CalendarWizardRunDialogController::SetTitle(int32 kind) {
    // The controller sits on the dialog's panel, so the window is looked up through the widget's
    // parents; without one the title stays as it is. The kind of wizard is the index into the
    // titles, and a kind outside 0 to 2 gets an empty title.
    InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
    InterfacePtr<IWindow> window(parent ? static_cast<IWindow*>(parent->QueryParentFor(IID_IWINDOW)) : nil);
    if (!window) return;
    static const char* const kTitles[] = {"0x1bf500kCalendarWizardRunDialogTitleKey",
                                          "0x1bf500kMiniCalendarWizardRunDialogTitleKey",
                                          "0x1bf500kLineCalendarWizardRunDialogTitleKey"};
    window->SetTitle(kind >= 0 && kind <= 2 ? PMString(kTitles[kind]) : PMString());
}

void CalendarWizardRunDialogController::InitializeDialogFields(IActiveContext*) {
    InterfacePtr<ICalendarWizardRunDialogData> data(this, IID_ICALENDARWIZARDRUNDIALOGDATA);
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!data || !panel) return;
    data->SetCancelled(kFalse);
    const int32 year = GetCurrentYear();
    fCurrentYear = PMString();
    // A year that is zero or negative is replaced by 1974, so the search text is never "0", which
    // would match entries such as "2020".
    fCurrentYear.AppendNumber(year > 0 ? year : 1974);
    const CalendarWizardDataInfo info(*data->GetInfo());
    IPanelControlData* p = panel.get();
    SetTitle(info.kind);

    const std::vector<int32> shown = ShownFontStyleSets();
    const K2Vector<PMString> setNames = FontStyleSetNames();
    FillDropDown(p, kFontStyleSet, setNames, TableToShown(shown, info.fontStyleSetIndex), true);
    // The period opens on the current year in both year lists, from the first start month to the
    // last end month; with twelve month entries those are indexes 0 and 11. The years and months
    // stored in the description are not consulted.
    FillDropDown(p, kStartYear, info.startYearOptions, EntryWithYear(info.startYearOptions, fCurrentYear));
    FillDropDown(p, kStartMonth, info.startMonthOptions, 0);
    FillDropDown(p, kEndYear, info.endYearOptions, EntryWithYear(info.endYearOptions, fCurrentYear));
    FillDropDown(p, kEndMonth, info.endMonthOptions,
                 info.endMonthOptions.empty() ? 0 : int32(info.endMonthOptions.size()) - 1);

    Check(p, kPageShift, info.pageShift == 1);
    FillDropDown(p, kTarget, info.targetOptions, 0);
    FillDropDown(p, kOrientation, info.orientationOptions, 0);
    // The suggested paper size is used only if it lies within the list; otherwise the first entry
    // is selected.
    FillDropDown(p, kPaperSize, info.paperSizeOptions,
                 InList(info.initialPaperSizeIndex, info.paperSizeOptions) ? info.initialPaperSizeIndex : 0);
    FillDropDown(p, kPageOrder, info.pageOrderOptions, 0);

    FillDropDown(p, kWeekHeaderType, info.weekHeaderTypeOptions, 1);
    FillDropDown(p, kWeekStart, info.weekStartOptions, 0);
    FillDropDown(p, kLunarInterval, info.lunarIntervalOptions, 0);
    FillDropDown(p, kLunarDisplay, info.lunarDisplayOptions, 0);
    FillDropDown(p, kSolarTermName, info.solarTermNameOptions, 0);
    Check(p, kHideWeekHeader, info.hideWeekHeader == 1);
    EnableDialogWidget(p, kHideWeekHeader);
    // Switched one by one because the hide box has a number between these widgets; a run from
    // first to last would disable the box and leave no way to turn the header back on.
    for (WidgetID id : {kWeekHeaderTypeLabel, kWeekHeaderType, kWeekStartLabel, kWeekStart}) {
        if (info.hideWeekHeader == 1)
            DisableDialogWidget(p, id);
        else
            EnableDialogWidget(p, id);
    }
    // In kind 0 the lunar and solar term options follow the flags of their layers, as they do
    // later in Update when the user clicks the layer boxes.
    if (info.kind == 0) {
        Check(p, kLunarIntervalByLunarDay, info.lunarIntervalByLunarDay == 1);
        if (info.addLunarLayer == 1)
            EnableDialogWidgets(p, kLunarIntervalLabel.Get(), kLunarDisplay.Get());
        else
            DisableDialogWidgets(p, kLunarIntervalLabel.Get(), kLunarDisplay.Get());
        if (info.addSolarTermLayer == 1)
            EnableDialogWidgets(p, kSolarTermNameLabel.Get(), kSolarTermName.Get());
        else
            DisableDialogWidgets(p, kSolarTermNameLabel.Get(), kSolarTermName.Get());
    } else if (info.kind == 1 || info.kind == 2) {
        // This run reaches from the week start caption to the solar term drop-down, 0x1BF5B8 to
        // 0x1BF5C0. It must come after the loop above, which may just have enabled the week start
        // widgets.
        DisableDialogWidgets(p, kWeekStartLabel.Get(), kSolarTermName.Get());
    }

    // Index 13 selects the fourteenth entry; the mini calendars' title list below starts on the
    // same one.
    FillDropDown(p, kMonthTitle, info.monthTitleOptions, 13);
    FillDropDown(p, kWeekRows, info.weekRowsOptions, 0);
    if (info.kind == 0 || info.kind == 1) {
        Check(p, kHideMonthTitle, info.hideMonthTitle == 1);
        EnableDialogWidget(p, kHideMonthTitle);
        if (info.hideMonthTitle == 1)
            DisableDialogWidgets(p, kMonthTitleLabel.Get(), kMonthTitle.Get());
        else
            EnableDialogWidgets(p, kMonthTitleLabel.Get(), kMonthTitle.Get());
        EnableDialogWidgets(p, kWeekRowsLabel.Get(), kWeekRows.Get());
    } else if (info.kind == 2) {
        if (info.hideMonthTitle == 1)
            DisableDialogWidget(p, kMonthTitleLabel);
        else
            EnableDialogWidget(p, kMonthTitleLabel);
        DisableDialogWidgets(p, kMonthTitle.Get(), kWeekRows.Get());
    } else {
        // For a kind outside 0 to 2 this takes back the enabling of the hide box done earlier for
        // all kinds, and the next call disables the title and row widgets together with their hide
        // box.
        DisableDialogWidget(p, kHideWeekHeader);
        DisableDialogWidgets(p, kMonthTitleLabel.Get(), kWeekRows.Get());
    }

    FillDropDown(p, kMiniFontStyleSet, setNames, TableToShown(shown, info.miniFontStyleSetIndex), true);
    // The two flags are not opposites: for a kind outside 0 to 2 both are false, and the blocks
    // that test them leave the mini calendar and layer widgets enabled or disabled as they were.
    const bool kindWithMinis = info.kind == 0;
    const bool kindWithoutMinis = info.kind == 1 || info.kind == 2;
    if (kindWithMinis) {
        Check(p, kShowMiniCalendars, info.showMiniCalendars == 1);
        EnableDialogWidget(p, kShowMiniCalendars);
        if (info.showMiniCalendars == 1)
            EnableDialogWidgets(p, kMiniFontStyleSetLabel.Get(), kAddMiniCalendarLayer.Get());
        else
            DisableDialogWidgets(p, kMiniFontStyleSetLabel.Get(), kMiniWeekRows.Get());
    } else if (kindWithoutMinis) {
        Check(p, kShowMiniCalendars, false);
        DisableDialogWidgets(p, kShowMiniCalendars.Get(), kAddMiniCalendarLayer.Get());
    }
    FillDropDown(p, kMiniPlacement, info.miniPlacementOptions, 0);
    FillDropDown(p, kMiniMonthTitle, info.miniMonthTitleOptions, 13);
    FillDropDown(p, kMiniWeekRows, info.miniWeekRowsOptions, 0);
    FillDropDown(p, kMiniWeekday, info.miniWeekdayOptions, 0);
    // Kinds without mini calendars keep the layer box cleared.
    Check(p, kAddMiniCalendarLayer, !kindWithoutMinis && info.addMiniCalendarLayer == 1);

    const std::pair<WidgetID, int16> layers[] = {
        {kAddTextLayer, info.addTextLayer},       {kAddHolidayLayer, info.addHolidayLayer},
        {kAddLunarLayer, info.addLunarLayer},     {kAddSolarTermLayer, info.addSolarTermLayer},
        {kAddPictureLayer, info.addPictureLayer}, {kAddBackgroundLayer, info.addBackgroundLayer}};
    // Kind 0 shows the stored flags. Kinds 1 and 2 clear the boxes as well as disabling them,
    // because ApplyDialogFields reads a box whether it is enabled or not, and a check left behind
    // would turn the layer on.
    for (const auto& layer : layers) {
        if (kindWithMinis) {
            Check(p, layer.first, layer.second == 1);
            EnableDialogWidget(p, layer.first);
        } else if (kindWithoutMinis) {
            Check(p, layer.first, false);
            DisableDialogWidget(p, layer.first);
        }
    }
}

WidgetID CalendarWizardRunDialogController::ValidateDialogFields(IActiveContext*) {
    InterfacePtr<ICalendarWizardRunDialogData> data(this, IID_ICALENDARWIZARDRUNDIALOGDATA);
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!data || !panel) return kDefaultWidgetId;
    const CalendarWizardDataInfo& info = *data->GetInfo();
    PMString texts[4];
    const int32 startYear = GetDropDownSelection(panel.get(), kStartYear, &texts[0]);
    const int32 startMonth = GetDropDownSelection(panel.get(), kStartMonth, &texts[1]);
    const int32 endYear = GetDropDownSelection(panel.get(), kEndYear, &texts[2]);
    const int32 endMonth = GetDropDownSelection(panel.get(), kEndMonth, &texts[3]);
    const int32 paper = GetDropDownSelection(panel.get(), kPaperSize);
    // A drop-down without a usable choice raises no alert and passes here; ApplyDialogFields tests
    // the choice again and then leaves the stored value alone.
    if (!InList(startYear, info.startYearOptions) || !InList(startMonth, info.startMonthOptions) ||
        !InList(endYear, info.endYearOptions) || !InList(endMonth, info.endMonthOptions) ||
        !InList(paper, info.paperSizeOptions))
        return kDefaultWidgetId;
    // The comparison uses the numbers in the entries and not their indexes, so the start and end
    // lists need not begin with the same year.
    const int32 y0 = texts[0].GetAsNumber(), m0 = texts[1].GetAsNumber();
    const int32 y1 = texts[2].GetAsNumber(), m1 = texts[3].GetAsNumber();
    if (y1 < y0) {
        Alert("0x1bf500kDovaroCalendarInvalidYearKey");
        return kStartYear;
    }
    // Months count only within one year: 2024/10 to 2025/3 passes, 2024/5 to 2024/3 is refused,
    // and equal months give a period of one month.
    if (y1 == y0 && m1 < m0) {
        Alert("0x1bf500kDovaroCalendarInvalidMonthKey");
        return kStartMonth;
    }
    // The custom-size entry is a command and not a size, so it can't be confirmed. With four
    // entries, index 3 is refused; the user gets past it by choosing a listed size or making one
    // in the editor.
    if (paper == int32(info.paperSizeOptions.size()) - 1) {
        Alert("0x1bf500kDovaroCalendarInvalidPaperSizeKey");
        return kPaperSize;
    }
    return kDefaultWidgetId;
}

void CalendarWizardRunDialogController::ApplyFontStyleSet(IPanelControlData* panel, ICalendarWizardRunDialogData* data,
                                                          bool mini) {
    const int32 choice = GetDropDownSelection(panel, mini ? kMiniFontStyleSet : kFontStyleSet);
    if (choice == -1) return;
    // The drop-down's index has to be turned back into a table position first, since unnamed sets
    // are not shown; the description, the file lookup and the preferences all work with table
    // positions.
    const int32 position = ShownToTable(ShownFontStyleSets(), choice);
    const int32 kind = data->GetInfo()->kind;
    if (mini)
        data->SetMiniFontStyleSetIndex(position);
    else
        data->SetFontStyleSetIndex(position);
    IDFile file;
    // Without a file for the set the preferences stay as they were, but the description already
    // has the new position.
    if (!gGlobalCalendar.FontStyleSetFile(position, file)) return;
    CalendarPref& pref = gGlobalCalendar.GetPref();
    // The mini choice is stored in the same place for every kind, while the main drop-down has a
    // separate file and index for each of the kinds 0, 1 and 2, so a choice in one wizard doesn't
    // replace that of another.
    if (mini) {
        gGlobalCalendar.SetSelectedMiniFontStyleFile(file);
        pref.SetMiniSetIndex(position);
    } else if (kind == 0) {
        gGlobalCalendar.SetSelectedFontStyleFile(file);
        pref.SetMainSetIndex(position);
    } else if (kind == 1) {
        gGlobalCalendar.SetSelectedBigMiniFontStyleFile(file);
        pref.SetBigMiniSetIndex(position);
    } else if (kind == 2) {
        gGlobalCalendar.SetSelectedLineFontStyleFile(file);
        pref.SetLineSetIndex(position);
    } else {
        // A kind outside 0 to 2 has changed no preference, so the file need not be written.
        return;
    }
    gGlobalCalendar.WritePrefFile();
}

void CalendarWizardRunDialogController::ApplyDialogFields(IActiveContext*, const WidgetID&) {
    InterfacePtr<ICalendarWizardRunDialogData> data(this, IID_ICALENDARWIZARDRUNDIALOGDATA);
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!data || !panel) return;
    IPanelControlData* p = panel.get();
    // The option lists as the dialog shows them (the paper list may have
    // been rebuilt while it was open).
    const CalendarWizardDataInfo info(*data->GetInfo());
    // Puts the choice into index even when it is not valid, so the shared i may be used only after
    // a true result.
    auto valid = [&](const WidgetID& id, const K2Vector<PMString>& list, int32& index) {
        index = GetDropDownSelection(p, id);
        return InList(index, list);
    };
    int32 i = 0;

    ApplyFontStyleSet(p, data.get(), false);

    // Ties each period drop-down to its option list and its setter, so that one loop handles all
    // four. An entry without a valid choice is passed over, and the others are still stored.
    struct Period {
        WidgetID id;
        const K2Vector<PMString>* list;
        void (ICalendarWizardRunDialogData::*set)(int32);
    };
    const Period period[] = {{kStartYear, &info.startYearOptions, &ICalendarWizardRunDialogData::SetStartYear},
                             {kStartMonth, &info.startMonthOptions, &ICalendarWizardRunDialogData::SetStartMonth},
                             {kEndYear, &info.endYearOptions, &ICalendarWizardRunDialogData::SetEndYear},
                             {kEndMonth, &info.endMonthOptions, &ICalendarWizardRunDialogData::SetEndMonth}};
    for (const Period& field : period) {
        PMString text;
        const int32 index = GetDropDownSelection(p, field.id, &text);
        if (InList(index, *field.list)) (data.get()->*field.set)(text.GetAsNumber());
    }

    data->SetPageShift(Checked(p, kPageShift));
    // The loop runs once and serves only as a target for break: the first drop-down without a
    // valid choice ends the group, what was stored before it stays, and the following groups still
    // run.
    do {
        if (!valid(kTarget, info.targetOptions, i)) break;
        data->SetTargetIndex(i);
        if (!valid(kOrientation, info.orientationOptions, i)) break;
        data->SetOrientationIndex(i);
        if (!valid(kPaperSize, info.paperSizeOptions, i)) break;
        data->SetPaperSizeIndex(i);
        // Kept aside because the page order check overwrites i. The paper size goes into the saved
        // preferences only after all four choices of this group have proved valid.
        const int32 paper = i;
        if (!valid(kPageOrder, info.pageOrderOptions, i)) break;
        data->SetPageOrderIndex(i);
        gGlobalCalendar.GetPref().SetPaperSizeIndex(paper);
        gGlobalCalendar.WritePrefFile();
    } while (false);

    do {
        if (!valid(kWeekHeaderType, info.weekHeaderTypeOptions, i)) break;
        data->SetWeekHeaderTypeIndex(i);
        // Stored only once the header type is valid; the box for lunar days below depends in the
        // same way on the drop-downs before it.
        data->SetHideWeekHeader(Checked(p, kHideWeekHeader));
        if (!valid(kWeekStart, info.weekStartOptions, i)) break;
        data->SetWeekStartIndex(i);
        if (!valid(kLunarInterval, info.lunarIntervalOptions, i)) break;
        data->SetLunarIntervalIndex(i);
        data->SetLunarIntervalByLunarDay(Checked(p, kLunarIntervalByLunarDay));
        if (!valid(kLunarDisplay, info.lunarDisplayOptions, i)) break;
        data->SetLunarDisplayIndex(i);
        if (!valid(kSolarTermName, info.solarTermNameOptions, i)) break;
        data->SetSolarTermNameIndex(i);
    } while (false);

    do {
        if (!valid(kMonthTitle, info.monthTitleOptions, i)) break;
        data->SetMonthTitleIndex(i);
        data->SetHideMonthTitle(Checked(p, kHideMonthTitle));
        if (!valid(kWeekRows, info.weekRowsOptions, i)) break;
        // The drop-down's first entry means five rows and any later one six; the mini calendars
        // use the same rule.
        data->SetWeekRows(i == 0 ? 5 : 6);
    } while (false);

    // Runs for all kinds, even those whose mini calendar widgets are disabled, because a disabled
    // drop-down still has a selection.
    ApplyFontStyleSet(p, data.get(), true);

    do {
        // Stored ahead of the checks, so the on or off state is kept even if one of the mini
        // drop-downs has no valid choice. The layer flag at the end of the group is stored only if
        // all of them are valid.
        data->SetShowMiniCalendars(Checked(p, kShowMiniCalendars));
        if (!valid(kMiniPlacement, info.miniPlacementOptions, i)) break;
        data->SetMiniPlacementIndex(i);
        if (!valid(kMiniMonthTitle, info.miniMonthTitleOptions, i)) break;
        data->SetMiniMonthTitleIndex(i);
        if (!valid(kMiniWeekRows, info.miniWeekRowsOptions, i)) break;
        data->SetMiniWeekRows(i == 0 ? 5 : 6);
        if (!valid(kMiniWeekday, info.miniWeekdayOptions, i)) break;
        data->SetMiniWeekdayIndex(i);
        data->SetAddMiniCalendarLayer(Checked(p, kAddMiniCalendarLayer));
    } while (false);

    // The layer boxes depend on no drop-down, so they are stored whatever happened in the groups
    // above.
    data->SetAddTextLayer(Checked(p, kAddTextLayer));
    data->SetAddHolidayLayer(Checked(p, kAddHolidayLayer));
    data->SetAddLunarLayer(Checked(p, kAddLunarLayer));
    data->SetAddSolarTermLayer(Checked(p, kAddSolarTermLayer));
    data->SetAddPictureLayer(Checked(p, kAddPictureLayer));
    data->SetAddBackgroundLayer(Checked(p, kAddBackgroundLayer));
}

// --- observer -----------------------------------------------------------------

class CalendarWizardRunDialogObserver : public CDialogObserver {
public:
    explicit CalendarWizardRunDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;

private:
    // False when the paper-size editor was wanted but is missing or was
    // cancelled.
    bool HandleCustomPaperSize(IPanelControlData* panel);
    // Writes the width and height of the selected paper size into their two text boxes.
    void ShowPaperSize(IPanelControlData* panel);
};
CREATE_PMINTERFACE(CalendarWizardRunDialogObserver, kCalendarWizardRunDialogObserverImpl);

namespace {
const AttachedWidgetList& AttachedWidgets() {
    // Built once, on first use, and shared by AutoAttach and AutoDetach, so that each widget is
    // detached with the same interface it was attached with.
    static const AttachedWidgetList widgets = [] {
        AttachedWidgetList list;
        // A box has to be in this list for its branch in Update to run; the other layer boxes
        // switch nothing and are only read when the dialog is confirmed.
        for (WidgetID id : {kHideWeekHeader, kHideMonthTitle, kShowMiniCalendars, kAddLunarLayer, kAddSolarTermLayer,
                            kAddMiniCalendarLayer})
            list.emplace_back(id, IID_ITRISTATECONTROLDATA);
        list.emplace_back(kPaperSize, IID_ISTRINGLISTCONTROLDATA);
        return list;
    }();
    return widgets;
}
}  // namespace

void CalendarWizardRunDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    for (const auto& widget : AttachedWidgets())
        AttachToWidget(widget.first, widget.second, panel);
}

void CalendarWizardRunDialogObserver::AutoDetach() {
    CDialogObserver::AutoDetach();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    for (const auto& widget : AttachedWidgets())
        DetachFromWidget(widget.first, widget.second, panel);
}

void CalendarWizardRunDialogObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                             void* changedBy) {
    // The base class handles the OK and Cancel buttons, so Update leaves as soon as it sees one of
    // them and does nothing more with the dialog.
    CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
    InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
    if (!view) return;
    const WidgetID id = view->GetWidgetID();
    if (id == kOKButtonWidgetID || id == kCancelButton_WidgetID) return;
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    IPanelControlData* p = panel.get();
    if (id == kPaperSize && protocol == IID_ISTRINGLISTCONTROLDATA) {
        // After a cancelled or missing editor the width and height boxes keep the values of the
        // size shown before.
        if (!HandleCustomPaperSize(p)) return;
        ShowPaperSize(p);
        return;
    }
    if (protocol != IID_ITRISTATECONTROLDATA || (theChange != kTrueStateMessage && theChange != kFalseStateMessage))
        return;
    const bool on = theChange == kTrueStateMessage;
    // Both ends belong to the run, so passing the same number twice, as the week header branch
    // does, switches a single widget.
    auto enableIf = [p](bool enable, uint32 first, uint32 last) {
        if (enable)
            EnableDialogWidgets(p, first, last);
        else
            DisableDialogWidgets(p, first, last);
    };
    if (id == kHideWeekHeader) {
        for (WidgetID w : {kWeekHeaderTypeLabel, kWeekHeaderType, kWeekStartLabel, kWeekStart})
            enableIf(!on, w.Get(), w.Get());
    } else if (id == kHideMonthTitle) {
        // The two hide boxes work the other way round from the layer boxes: checking one disables
        // the options it makes pointless.
        enableIf(!on, kMonthTitleLabel.Get(), kMonthTitle.Get());
    } else if (id == kShowMiniCalendars) {
        enableIf(on, kMiniFontStyleSetLabel.Get(), kAddMiniCalendarLayer.Get());
    } else if (id == kAddLunarLayer) {
        enableIf(on, kLunarIntervalLabel.Get(), kLunarDisplay.Get());
    } else if (id == kAddSolarTermLayer) {
        enableIf(on, kSolarTermNameLabel.Get(), kSolarTermName.Get());
    } else if (id == kAddMiniCalendarLayer) {
        // Checking this box disables only the placement caption and drop-down; the other mini
        // calendar options stay usable.
        enableIf(!on, kMiniPlacementLabel.Get(), kMiniPlacement.Get());
    } else {
        return;
    }
    ShowPaperSize(p);
}

// The custom-size entry is the paper list's last entry; choosing it opens the
// paper-size editor, which stores what the user makes, and the list is then
// read back from its file.
bool CalendarWizardRunDialogObserver::HandleCustomPaperSize(IPanelControlData* panel) {
    IControlView* view = panel ? panel->FindWidget(kPaperSize, 9999) : nil;
    InterfacePtr<IStringListControlData> list(view, IID_ISTRINGLISTCONTROLDATA);
    // A choice other than the last entry needs no editor and counts as handled, so the caller goes
    // on to show its size.
    if (!list || GetDropDownSelection(panel, kPaperSize) != list->Length() - 1) return true;
    // The editor opens with an empty name and 100 by 100 as a starting size, and must be given
    // these values before it runs.
    CalendarCustomPaperSize start;
    start.SetName(PMString());
    start.SetWidth(PMString("100"));
    start.SetHeight(PMString("100"));
    InterfacePtr<ICustomPaperSizeUtils> editor(UtilsBoss::QueryUtils<ICustomPaperSizeUtils>());
    if (!editor) return false;
    editor->SetInfo(start);
    editor->RunDialog();
    // The drop-down stays on the custom-size entry after a cancel, and ValidateDialogFields
    // refuses that entry until another one is chosen.
    if (editor->IsCancelled()) return false;
    editor->GetInfo();
    InterfacePtr<ICalendarWizardRunDialogData> data(this, IID_ICALENDARWIZARDRUNDIALOGDATA);
    // A rebuilt list selects its first entry without announcing it, which is why Update calls
    // ShowPaperSize itself afterwards.
    RefreshPaperSizeList(panel, data.get());
    return true;
}

void CalendarWizardRunDialogObserver::ShowPaperSize(IPanelControlData* panel) {
    const int32 index = GetDropDownSelection(panel, kPaperSize);
    int32 at = 0;
    for (const auto& entry : gGlobalCalendar.GetPaperSizeTable()) {
        // The table is walked entry by entry to reach a position: at is compared first and then
        // raised, so index 2 stops at the third entry. An index of -1 matches none, and the boxes
        // keep their text.
        if (at++ != index) continue;
        // An entry without a size object ends the search with the boxes unchanged.
        if (!entry.second || !panel) return;
        // Each text box is paired with its value, so width and height go through the same steps; a
        // box that the panel lacks is passed over and the other is still filled.
        for (const auto& shown : {std::make_pair(kPaperWidth, entry.second->GetWidth()),
                                  std::make_pair(kPaperHeight, entry.second->GetHeight())}) {
            InterfacePtr<ITextControlData> text(panel->FindWidget(shown.first, 9999), IID_ITEXTCONTROLDATA);
            if (text) text->SetString(Untranslatable(shown.second), kTrue, kFalse);
        }
        return;
    }
}
