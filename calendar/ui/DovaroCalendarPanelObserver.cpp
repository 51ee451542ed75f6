/*
 * Runs the calendar palette panel: limits its size, reacts to its buttons and keeps its label text
 * in step with the selection. AutoAttach subscribes the observer to the widgets, fills the year
 * list, makes the folders and then loads the calendar data; AutoDetach undoes the subscriptions
 * and empties the year list. Button presses arrive in Update, which picks the handler by widget
 * ID. Handlers gather their input from the panel, the wizard and gGlobalCalendar, the state shared
 * with the rest of the plug-in, and pass the work to a facade or a selection suite.
 */
#include "DovaroCalendarPanelObserver.h"

#include "CAlert.h"
#include "CalendarDescriptionFillers.h"
#include "CalendarPanelContext.h"
#include "CalendarTemplateUpload.h"
#include "CalendarUserLabel.h"
#include "CalendarWizardDataInfo.h"
#include "Documents.h"
#include "DovaroPanelHelpers.h"
#include "FileUtils.h"
#include "GlobalCalendar.h"
#include "ICalendarWizardRunDialogUtils.h"
#include "IDovaroCalendarFacade.h"
#include "IDovaroCalendarSuite.h"
#include "IDovaroLabelSuite.h"
#include "IDovaroUtils.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "Selection.h"
#include "Widgets.h"

namespace {

// Every widget the observer listens to, in the order it attaches them, with
// the interest it listens for.
const AttachedWidgetList& ObservedWidgets() {
    // Built once on first use and shared by attach and detach, so both walk the same pairs and no
    // subscription is left behind.
    static const AttachedWidgetList widgets = [] {
        AttachedWidgetList list;
        for (WidgetID id : {kCalendarMakeButtonWidgetID, kCalendarBigMiniButtonWidgetID, kCalendarLineButtonWidgetID,
                            kCalendarUserLabelButtonWidgetID, kCalendarClearLabelButtonWidgetID,
                            kCalendarNotifyButtonWidgetID, kCalendarUploadButtonWidgetID})
            list.emplace_back(id, IID_ITRISTATECONTROLDATA);
        // The drop-down is observed, but Update has no case for it; ChosenYear reads the selection
        // when a year is needed.
        list.emplace_back(kCalendarYearDropDownWidgetID, IID_ISTRINGLISTCONTROLDATA);
        for (WidgetID id : {kCalendarLayoutAnnotationsButtonWidgetID, kCalendarDeleteAnnotationButtonWidgetID,
                            kCalendarBuildFromAnnotationsButtonWidgetID})
            list.emplace_back(id, IID_ITRISTATECONTROLDATA);
        // The month buttons have consecutive IDs, so m = 0 gives 0x1BF695 and m = 11 gives
        // 0x1BF6A0. Update relies on the same run of IDs to get the month back.
        for (uint32 m = 0; m < 12; ++m)
            list.emplace_back(WidgetID(kCalendarFirstMonthButtonWidgetID.Get() + m), IID_ITRISTATECONTROLDATA);
        return list;
    }();
    return widgets;
}

// A folder the base plug-in names, made when it is missing.
void EnsureFolder(const PMString& path) {
    // An existing directory is left as it is. The outcome of the creation is not reported, so
    // callers go on with the path either way.
    IDFile folder = FileUtils::PMStringToSysFile(path);
    if (!FileUtils::IsDirectory(folder)) FileUtils::CreateFolderIfNeeded(folder, kFalse);
}

// The result may be empty when the interface is not available; callers test it before use, and the
// reference is released with the returned pointer.
InterfacePtr<IDovaroUtils> QueryDovaroUtils() {
    return InterfacePtr<IDovaroUtils>(UtilsBoss::QueryUtils<IDovaroUtils>());
}

// The start description the panel hands the wizard for a calendar kind.
CalendarWizardDataInfo WizardStart(int32 kind, int32 setIndex) {
    CalendarWizardDataInfo info;
    const CalendarPref& pref = gGlobalCalendar.GetPref();
    info.kind = kind;
    info.pageShift = 0;
    // A negative index means that no preference is stored; it becomes 0, so -1 starts the wizard
    // on the first entry. The mini set and the paper size below follow the same rule.
    info.fontStyleSetIndex = setIndex < 0 ? 0 : setIndex;
    info.miniFontStyleSetIndex = pref.GetMiniSetIndex() < 0 ? 0 : pref.GetMiniSetIndex();
    info.initialPaperSizeIndex = pref.GetPaperSizeIndex() < 0 ? 0 : pref.GetPaperSizeIndex();
    FillCalendarOptionLists(info);
    AddCustomPaperSizeOptions(info);
    return info;
}

// Reads a font style set file; shows the panel's alert when it cannot.
bool ReadFontSet(const IDFile& file, CalendarFontObject& fonts) {
    // The alert is shown here, so a caller that gets false only has to stop, and must not use the
    // font object.
    if (gGlobalCalendar.ReadFontStyleFile(file, fonts) == kSuccess) return true;
    CalendarPanelAlert("0x1bf500kDovaroConfigCalendarNotFoundKey");
    return false;
}

}  // namespace

// --- view ------------------------------------------------------------------

void DovaroCalendarPanelView::Resize(const PMPoint& dimensions, bool16 invalidate) {
    PalettePanelView::Resize(dimensions, invalidate);
}

// Each side is limited on its own: a proposal of 200 x 900 becomes 350 x 800. The comparisons
// leave a tiny tolerance around the limits, so a size that misses 350 or 1024 only by
// floating-point rounding is passed through unchanged.
PMPoint DovaroCalendarPanelView::ConstrainDimensions(const PMPoint& proposed) const {
    PMReal width = proposed.X(), height = proposed.Y();
    if (width < 349.99999999) width = 350;
    if (height < 299.99999999) height = 300;
    if (width > 1024.00000001) width = 1024;
    if (height > 800.00000001) height = 800;
    return PMPoint(width, height);
}

// --- shared helpers ----------------------------------------------------------

IControlView* FindPanelWidget(const WidgetID& panelWidgetID, const WidgetID& widgetID) {
    // Every step tolerates a nil from the one before. The returned view carries no reference of
    // its own, so a caller that wants to hold on to it should wrap it in an InterfacePtr, as
    // ChosenYear does.
    InterfacePtr<IPanelUtils> panels(static_cast<IPanelUtils*>(UtilsBoss::QueryUtils(IID_IPANELUTILS)));
    InterfacePtr<IPanelControlData> panel(panels ? panels->QueryPanelByWidgetID(panelWidgetID) : nil);
    return panel ? panel->FindWidget(widgetID, 9999) : nil;
}

void CalendarPanelAlert(const char* key) {
    CAlert::ModalAlert(PMString(key), PMString("OK"), kNullString, kNullString, 1, 1);
}

void ShowCalendarFailure(ErrorCode result) {
    // Other error codes, success included, pass through without a message, so the result of a
    // build can be handed over untested.
    if (result == kDovaroCalendarPaperSizeError) CalendarPanelAlert("0x1bf500kCalendarPaperSizeTooSmallKey");
}

bool CalendarPanelAsk(const PMString& message) {
    // ModalAlert returns the number of the button pressed, and "Yes" is button 1; it is also the
    // default button.
    return CAlert::ModalAlert(message, PMString("Yes"), PMString("No"), kNullString, 1, 2) == 1;
}

void RefreshFrontDocument(IActiveContext* context) {
    // Without a front document or the refresh utility nothing happens, so callers need no check of
    // their own.
    InterfacePtr<IDocument> document(CalendarPanelContext::QueryFrontDocument(context));
    InterfacePtr<IDocRefreshUtils> refresh(UtilsBoss::QueryUtils<IDocRefreshUtils>());
    if (document && refresh) refresh->RefreshDocument(document.get());
}

// --- observer ----------------------------------------------------------------

DovaroCalendarPanelObserver::DovaroCalendarPanelObserver(IPMUnknown* boss)
    : ActiveSelectionObserver(boss, IID_IOBSERVER) {}

DovaroCalendarPanelObserver::~DovaroCalendarPanelObserver() {}

void DovaroCalendarPanelObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                         void* changedBy) {
    // The base class goes first, because it handles the selection messages that end in
    // HandleSelectionChanged; the filter below would drop them.
    ActiveSelectionObserver::Update(theChange, theSubject, protocol, changedBy);
    // A button reports a press as kTrueStateMessage. Other changes, such as those of the year
    // drop-down, end here.
    if (theChange != kTrueStateMessage) return;
    InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
    if (!view) return;
    const uint32 id = view->GetWidgetID().Get();
    // The months are a range rather than twelve cases. For 0x1BF697 the difference to the first ID
    // is 2, so MakeMonth gets 3. The upper bound is exclusive because first + 12 is 0x1BF6A1, the
    // layout button.
    if (id >= kCalendarFirstMonthButtonWidgetID.Get() && id < kCalendarFirstMonthButtonWidgetID.Get() + 12)
        return MakeMonth(int32(id - kCalendarFirstMonthButtonWidgetID.Get()) + 1);
    switch (id) {
        case kCalendarMakeButtonWidgetID.Get():
            return MakeCalendar();
        case kCalendarBigMiniButtonWidgetID.Get():
            return MakeBigMiniCalendar();
        case kCalendarLineButtonWidgetID.Get():
            return MakeLineCalendar();
        case kCalendarUserLabelButtonWidgetID.Get():
            return ApplyUserLabel();
        case kCalendarClearLabelButtonWidgetID.Get():
            return ClearLabel();
        case kCalendarNotifyButtonWidgetID.Get():
            return NotifyPanelButton();
        case kCalendarUploadButtonWidgetID.Get():
            return UploadCalendarTemplate();
        case kCalendarLayoutAnnotationsButtonWidgetID.Get():
            return LayoutAnnotations();
        case kCalendarDeleteAnnotationButtonWidgetID.Get():
            return DeleteAnnotation();
        case kCalendarBuildFromAnnotationsButtonWidgetID.Get():
            return BuildFromAnnotations();
        default:
            return;
    }
}

// The order matters: the year list needs the panel's widgets, and PrepareFolders hands
// gGlobalCalendar its data folder before InitDataFiles is called.
void DovaroCalendarPanelObserver::AutoAttach() {
    ActiveSelectionObserver::AutoAttach();
    InterfacePtr<ISubject> own(this, IID_ISUBJECT);
    if (own) own->AttachObserver(this, IID_IPANELCONTROLDATA, IID_IOBSERVER);
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!panel) return;
    AttachToWidgets(kTrue);
    FillYearList();
    PrepareFolders();
    gGlobalCalendar.InitDataFiles();
}

// Mirrors AutoAttach with the same interface IDs, since a detach must name the pair that was
// attached.
void DovaroCalendarPanelObserver::AutoDetach() {
    ActiveSelectionObserver::AutoDetach();
    InterfacePtr<ISubject> own(this, IID_ISUBJECT);
    if (own) own->DetachObserver(this, IID_IPANELCONTROLDATA, IID_IOBSERVER);
    AttachToWidgets(kFalse);
    // FillYearList appends to this list, so without the clear a panel shown a second time would
    // hold sixteen years instead of eight.
    fYearList.clear();
    gGlobalCalendar.ClearCustomPaperSizes();
}

void DovaroCalendarPanelObserver::HandleSelectionChanged(const ISelectionMessage* message) {
    if (message) RefreshLabelText();
}

// The leading :: selects the free helper; without it the call would resolve to this member.
// ApplyUserLabel and UploadCalendarTemplate use the same form.
void DovaroCalendarPanelObserver::AttachToWidgets(bool16 attach) { ::AttachToWidgets(this, ObservedWidgets(), attach); }

void DovaroCalendarPanelObserver::PrepareFolders() {
    // The upload paths are kept in members because UploadCalendarTemplate needs them later; when
    // the utility is missing they keep their previous value. The data folder is not kept here but
    // passed on to gGlobalCalendar.
    if (auto utils = QueryDovaroUtils()) {
        fFirstUploadFolder = utils->GetFirstUploadFolder();
        EnsureFolder(fFirstUploadFolder);
    }
    if (auto utils = QueryDovaroUtils()) {
        fSecondUploadFolder = utils->GetSecondUploadFolder();
        EnsureFolder(fSecondUploadFolder);
    }
    if (auto utils = QueryDovaroUtils()) {
        PMString dataFolder;
        utils->GetCalendarDataFolder(dataFolder);
        EnsureFolder(dataFolder);
        gGlobalCalendar.SetDataFolder(dataFolder);
    }
}

void DovaroCalendarPanelObserver::FillYearList() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    IControlView* dropDown = panel ? panel->FindWidget(kCalendarYearDropDownWidgetID, 9999) : nil;
    InterfacePtr<IStringListControlData> list(dropDown, IID_ISTRINGLISTCONTROLDATA);
    if (!list) return;
    // Only the widget is emptied here; fYearList is emptied in AutoDetach. The two must stay in
    // the same order, because ChosenYear uses the widget's index to look up fYearList.
    list->Clear(kFalse, kFalse);
    const int32 year = GetCurrentYear();
    PMString suffix("0x1bf500kCalendarYearStaticTextKey");
    // The suffix has to be translated before it is appended, because the finished entry is marked
    // as not translatable and the host will show it as it stands.
    suffix.Translate();
    for (int32 y = year - 2; y <= year + 5; ++y) {
        PMString entry;
        entry.AppendNumber(y);
        entry.Append(suffix);
        entry.SetTranslatable(kFalse);
        fYearList.push_back(entry);
    }
    // Next year is preselected. If the current year is 2024, the list runs from 2022 to 2029 and
    // the entry that contains "2025" is found at index 3.
    fDefaultYearText = PMString::AsNumber(year + 1);
    int32 selected = 0;
    for (int32 i = 0; i < int32(fYearList.size()); ++i) {
        list->AddString(fYearList[size_t(i)], -2, kFalse, kFalse);
        if (fYearList[size_t(i)].Contains(fDefaultYearText)) selected = i;
    }
    InterfacePtr<IDropDownListController> controller(dropDown, IID_IDROPDOWNLISTCONTROLLER);
    // The selection is set without notifying, so filling the list does not look like a choice by
    // the user.
    if (controller) controller->Select(selected, kFalse, kFalse);
}

bool DovaroCalendarPanelObserver::ChosenYear(int32& year) const {
    InterfacePtr<IDropDownListController> controller(
        FindPanelWidget(kCalendarPanelWidgetID, kCalendarYearDropDownWidgetID), IID_IDROPDOWNLISTCONTROLLER);
    if (!controller) return false;
    const int32 index = controller->GetSelected();
    // Rejects both no selection (-1) and an index beyond the list; year is then left untouched.
    if (index < 0 || index > int32(fYearList.size()) - 1) return false;
    // The entry is the number followed by the translated suffix, and the number is taken back out
    // of that text.
    year = fYearList[size_t(index)].GetAsNumber();
    return true;
}

void DovaroCalendarPanelObserver::RefreshLabelText() {
    InterfacePtr<IActiveContext> context(CalendarPanelContext::QueryActiveContext());
    InterfacePtr<IDocument> document(CalendarPanelContext::QueryFrontDocument(context.get()));
    // This and the other early returns leave the text box as it is, so a selection without label
    // texts does not clear it.
    if (!document) return;
    InterfacePtr<IDovaroLabelSuite> labels(CalendarPanelContext::QueryLabelSuite(context.get()));
    if (!labels || !labels->HasLabelTexts()) return;
    K2Vector<WideString> texts;
    labels->GetLabelTexts(texts);
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!panel) return;
    InterfacePtr<ITextControlData> box(panel->FindWidget(kCalendarLabelTextWidgetID, 9999), IID_ITEXTCONTROLDATA);
    InterfacePtr<ICounterControlData> counter(panel->FindWidget(kCalendarLabelTextCounterWidgetID, 9999),
                                              IID_ICOUNTERCONTROLDATA);
    if (!box || !counter) return;
    counter->SetValue(counter->GetValue(), kTrue, kTrue);
    PMString prefix("0x1bf500kDovaroLabelCalendarLabelPrefixStaticTextKey");
    prefix.Translate();
    PMString text;
    // Labels are the user's own text and must not be looked up as string keys.
    text.SetTranslatable(kFalse);
    for (const WideString& label : texts) {
        PMString line(label);
        if (line.Contains(prefix)) line.Remove(0, 6);
        text.Append(line);
        text.Append(char16_t(10));
    }
    box->SetString(text, kTrue, kTrue);
}

void DovaroCalendarPanelObserver::MakeCalendar() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!panel) return;
    InterfacePtr<ICalendarWizardRunDialogUtils> wizard(UtilsBoss::QueryUtils<ICalendarWizardRunDialogUtils>());
    if (!wizard) return;
    const int32 mainSet = gGlobalCalendar.GetPref().GetMainSetIndex();
    // The set is selected before the wizard opens and must have a valid index, so a negative
    // preference falls back to set 0, as it does in WizardStart.
    gGlobalCalendar.SelectFontStyleSet(mainSet < 0 ? 0 : mainSet);
    CalendarWizardDataInfo info = wizard->RunWizard(WizardStart(0, mainSet));
    // RunWizard returns a description even after a cancel, so the flag must be tested before info
    // is used.
    if (wizard->IsCancelled()) return;

    CalendarFontObject mainFonts;
    // Fonts are read before any document is touched; an unreadable set file ends the command with
    // its alert and nothing built.
    if (!ReadFontSet(gGlobalCalendar.GetSelectedFontStyleFile(), mainFonts)) return;
    SetMainFontObject(info, mainFonts);
    // The mini set is read only when mini calendars are wanted, so a missing mini file does not
    // stop a calendar without them.
    if (info.showMiniCalendars == 1) {
        CalendarFontObject miniFonts;
        if (!ReadFontSet(gGlobalCalendar.GetSelectedMiniFontStyleFile(), miniFonts)) return;
        SetMiniFontObject(info, miniFonts);
    }
    // The build gets all its input through info, so these loaders have to run before the target is
    // chosen below.
    LoadWizardCustomPaperSizes(info);
    LoadWizardHolidays(info);
    LoadWizardLunarDates(info);
    LoadWizardSolarTerms(info);

    InterfacePtr<IDovaroCalendarFacade> facade(UtilsBoss::QueryUtils<IDovaroCalendarFacade>());
    // Target 0 builds in a new document, 1 in the front document and 2 in the selected frame; any
    // other value builds nothing.
    if (info.targetIndex == 0) {
        if (facade) ShowCalendarFailure(facade->MakeCalendarInNewDocument(info));
    } else if (info.targetIndex == 1) {
        if (facade) ShowCalendarFailure(facade->MakeCalendarInFrontDocument(info));
    } else if (info.targetIndex == 2) {
        InterfacePtr<IActiveContext> context(CalendarPanelContext::QuerySessionContext());
        InterfacePtr<IDovaroLabelSuite> labels(CalendarPanelContext::QueryLabelSuite(context.get()));
        if (!labels) return;
        UIDRef item = UIDRef::gNull;
        labels->GetSelectedItem(item);
        // The frame target needs a selected item; without one the command ends silently.
        if (item == UIDRef::gNull) return;
        InterfacePtr<IDovaroCalendarSuite> suite(CalendarPanelContext::QueryCalendarSuite(context.get()));
        if (suite) suite->MakeCalendarInFrame(item, info);
    }
}

void DovaroCalendarPanelObserver::ClearLabel() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!panel) return;
    InterfacePtr<IActiveContext> context(CalendarPanelContext::QueryActiveContext());
    InterfacePtr<IDocument> document(CalendarPanelContext::QueryFrontDocument(context.get()));
    if (!document) return;
    InterfacePtr<IDovaroLabelSuite> labels(CalendarPanelContext::QueryLabelSuite(context.get()));
    if (!labels) return;
    // The labels are cleared through the selection first and the box is emptied afterwards, so a
    // missing document or suite leaves both unchanged.
    labels->ClearLabels();
    InterfacePtr<ITextControlData> box(panel->FindWidget(kCalendarLabelTextWidgetID, 9999), IID_ITEXTCONTROLDATA);
    if (box) box->SetString(PMString("", PMString::kDontTranslateDuringCall), kTrue, kTrue);
}

void DovaroCalendarPanelObserver::ApplyUserLabel() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    ::ApplyUserLabel(panel.get());
}

// The registration names the two upload folders the panel prepared when it
// was shown.
void DovaroCalendarPanelObserver::UploadCalendarTemplate() {
    ::UploadCalendarTemplate(fFirstUploadFolder, fSecondUploadFolder);
}

void DovaroCalendarPanelObserver::NotifyPanelButton() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    // The panel is not used further; it is only a condition for sending the notification.
    if (!panel) return;
    if (auto utils = QueryDovaroUtils()) utils->NotifyPanelButton(1);
}

// These bind the classes to the implementation IDs from the header, through which the host creates
// them; the IDs must match the plug-in's resources.
CREATE_PMINTERFACE(DovaroCalendarPanelView, kDovaroCalendarPanelViewImpl);
CREATE_PMINTERFACE(DovaroCalendarPanelObserver, kDovaroCalendarPanelObserverImpl);
