// The panel's frame and template buttons: big/mini and line calendars, one
// month into a template's frame, and laying out, deleting and building from
// template annotations.
#include "CalendarBigMiniLayoutDialog.h"
#include "CalendarDescriptionFillers.h"
#include "CalendarDocUtils.h"
#include "CalendarLineLayoutDialog.h"
#include "CalendarPanelContext.h"
#include "CalendarTemplateToolLayoutDialog.h"
#include "Documents.h"
#include "DovaroCalendarPanelObserver.h"
#include "FileUtils.h"
#include "GlobalCalendar.h"
#include "ICalendarWizardRunDialogUtils.h"
#include "IDovaroCalendarFacade.h"
#include "IDovaroCalendarSuite.h"
#include "IDovaroLabelSuite.h"
#include "PageItems.h"
#include "PathUtils.h"

namespace {

// Values for the kind member of the wizard record. The first two go through RunKindWizard, the
// third is set by TemplateDescription.
constexpr int32 kBigMiniKind = 1, kLineKind = 2, kTemplateKind = 3;

// The big/mini and line calendars have font style sets of their own. The set
// remembered for them is selected for the wizard without touching the main
// set, so "calendar.pref" keeps the user's choice for month calendars.
void SelectKindFontStyleSet(int32 kind, int32 index) {
    IDFile file;
    // When there is no file for the index, the earlier selection stays in force.
    if (!gGlobalCalendar.FontStyleSetFile(index, file)) return;
    // Every kind other than kBigMiniKind is treated as a line calendar here, so a new kind needs
    // its own branch.
    if (kind == kBigMiniKind)
        gGlobalCalendar.SetSelectedBigMiniFontStyleFile(file);
    else
        gGlobalCalendar.SetSelectedLineFontStyleFile(file);
}

// Runs the wizard for a frame calendar kind; false when it is missing or the
// user cancelled.
bool RunKindWizard(int32 kind, int32 setIndex, CalendarWizardDataInfo& info) {
    InterfacePtr<ICalendarWizardRunDialogUtils> wizard(UtilsBoss::QueryUtils<ICalendarWizardRunDialogUtils>());
    if (!wizard) return false;
    // A negative index means no remembered set and becomes 0, so -1 selects the first set. The
    // selection matters after the wizard too: the callers read their fonts from the selected file
    // once this function returns.
    SelectKindFontStyleSet(kind, setIndex < 0 ? 0 : setIndex);
    CalendarWizardDataInfo start;
    start.kind = kind;
    start.pageShift = 0;
    start.fontStyleSetIndex = setIndex < 0 ? 0 : setIndex;
    const CalendarPref& pref = gGlobalCalendar.GetPref();
    start.miniFontStyleSetIndex = pref.GetMiniSetIndex() < 0 ? 0 : pref.GetMiniSetIndex();
    start.initialPaperSizeIndex = pref.GetPaperSizeIndex() < 0 ? 0 : pref.GetPaperSizeIndex();
    // The option lists are filled before the custom paper sizes are added to them.
    FillCalendarOptionLists(start);
    AddCustomPaperSizeOptions(start);
    // The caller's record is overwritten even when the user cancels, so it may be used only when
    // the result is true.
    info = wizard->RunWizard(start);
    return !wizard->IsCancelled();
}

// Tells the user itself when the file can't be read, so callers just return on false.
bool ReadFontSet(const IDFile& file, CalendarFontObject& fonts) {
    if (gGlobalCalendar.ReadFontStyleFile(file, fonts) == kSuccess) return true;
    CalendarPanelAlert("0x1bf500kDovaroConfigCalendarNotFoundKey");
    return false;
}

// A run-utility dialog over a start record; false when the utility is
// missing or the user cancelled, else record holds the edited record.
template <class IUtils, class Record>
bool RunLayoutDialog(Record& record) {
    InterfacePtr<IUtils> utils(UtilsBoss::QueryUtils<IUtils>());
    if (!utils) return false;
    utils->SetInfo(record);
    utils->RunDialog();
    // Cancel is checked before the copy, which leaves the caller's record as it was.
    if (utils->IsCancelled()) return false;
    record = utils->GetInfo();
    return true;
}

// The one selected item of the label suite, or UIDRef::gNull.
UIDRef LabelSuiteItem(IActiveContext* context, bool& hasSuite) {
    InterfacePtr<IDovaroLabelSuite> labels(CalendarPanelContext::QueryLabelSuite(context));
    // Lets the caller tell a missing suite from a suite without a usable selection, as both return
    // UIDRef::gNull.
    hasSuite = bool(labels);
    UIDRef item = UIDRef::gNull;
    if (labels) labels->GetSelectedItem(item);
    return item;
}

// A null suite also gives UIDRef::gNull. Callers rely on this: once they have a real item, the
// suite pointer is known to be non-null and they use it without another check.
UIDRef CalendarSuiteItem(IDovaroCalendarSuite* suite) {
    UIDRef item = UIDRef::gNull;
    if (suite) suite->GetSelectedItem(item);
    return item;
}

// A template description of one month of year, with the day tables.
CalendarWizardDataInfo TemplateDescription(int32 year, int32 month) {
    // Start and end are the same month, so year 2025 and month 3 describe March 2025 alone.
    CalendarWizardDataInfo info;
    info.kind = kTemplateKind;
    info.pageShift = 0;
    info.startYear = info.endYear = year;
    info.startMonth = info.endMonth = month;
    return info;
}

}  // namespace

// The target frame is checked before any dialog opens, so the user doesn't fill in the wizard for
// nothing. The wizard, the font file and the layout dialog follow, and a cancel or failure at any
// of them returns before the suite is asked to make anything.
void DovaroCalendarPanelObserver::MakeBigMiniCalendar() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!panel) return;
    InterfacePtr<IActiveContext> context(CalendarPanelContext::QuerySessionContext());
    // A missing context gives a nil selection and ends the method, so the context is non-null
    // below this check.
    InterfacePtr<IPMUnknown> selection(context ? context->QueryContextInterface(IID_ISELECTIONMANAGER) : nil);
    if (!selection) return;
    bool hasLabels = false;
    const UIDRef item = LabelSuiteItem(context.get(), hasLabels);
    if (!hasLabels || item == UIDRef::gNull) return CalendarPanelAlert("0x1bf500kDovaroCalendarFrameForLayoutKey");

    CalendarWizardDataInfo info;
    if (!RunKindWizard(kBigMiniKind, gGlobalCalendar.GetPref().GetBigMiniSetIndex(), info)) return;
    CalendarFontObject fonts;
    // Must come after RunKindWizard, which selects the file that is read here.
    if (!ReadFontSet(gGlobalCalendar.GetSelectedBigMiniFontStyleFile(), fonts)) return;
    CalendarBigMiniLayoutSet layout;
    if (!RunLayoutDialog<ICalendarBigMiniLayoutUtil>(layout)) return;
    // The layout dialog keeps its values as text. They are converted into the record only now
    // because RunKindWizard replaces the whole record.
    info.bigMiniColumns = layout.columnsText.GetAsNumber();
    info.bigMiniRows = layout.rowsText.GetAsNumber();
    info.bigMiniRowGap = layout.rowGapText.GetAsDouble();
    info.bigMiniColumnGap = layout.columnGapText.GetAsDouble();
    SetBigMiniFontObject(info, fonts);
    LoadWizardCustomPaperSizes(info);
    LoadWizardHolidays(info);
    InterfacePtr<IDovaroCalendarSuite> suite(CalendarPanelContext::QueryCalendarSuite(context.get()));
    if (suite) suite->MakeBigMiniCalendarInFrame(item, info);
}

// The target chosen in the wizard decides the path: 2 fills the selected frame, 0 makes a new
// document, 1 uses the front document. Fonts, paper sizes and holidays are loaded first because
// all three paths need them.
void DovaroCalendarPanelObserver::MakeLineCalendar() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!panel) return;
    CalendarWizardDataInfo info;
    if (!RunKindWizard(kLineKind, gGlobalCalendar.GetPref().GetLineSetIndex(), info)) return;
    CalendarFontObject fonts;
    if (!ReadFontSet(gGlobalCalendar.GetSelectedLineFontStyleFile(), fonts)) return;
    SetLineFontObject(info, fonts);
    LoadWizardCustomPaperSizes(info);
    LoadWizardHolidays(info);

    // The frame path skips the layout dialog, so the position and sizes it would supply are not
    // set here.
    if (info.targetIndex == 2) {
        InterfacePtr<IActiveContext> context(CalendarPanelContext::QuerySessionContext());
        bool hasLabels = false;
        const UIDRef item = LabelSuiteItem(context.get(), hasLabels);
        if (item == UIDRef::gNull) return;
        InterfacePtr<IDovaroCalendarSuite> suite(CalendarPanelContext::QueryCalendarSuite(context.get()));
        if (suite) suite->MakeLineCalendarInFrame(item, info);
        return;
    }
    // Turns away other targets before the layout dialog opens. It also means that the final else
    // below can only stand for target 1.
    if (info.targetIndex != 0 && info.targetIndex != 1) return;
    CalendarLineLayoutSet layout;
    // The dialog opens at the remembered position. What the user picks goes into this calendar's
    // record and is not stored back in the preferences here.
    layout.position = gGlobalCalendar.GetPref().GetLineLayoutPositionIndex();
    if (!RunLayoutDialog<ICalendarLineLayoutUtil>(layout)) return;
    info.linePosition = layout.position;
    info.lineSize1 = layout.firstSizeText.GetAsDouble();
    info.lineSize2 = layout.secondSizeText.GetAsDouble();
    InterfacePtr<IDovaroCalendarFacade> facade(UtilsBoss::QueryUtils<IDovaroCalendarFacade>());
    if (!facade) return;
    if (info.targetIndex == 0)
        ShowCalendarFailure(facade->MakeLineCalendarInNewDocument(info));
    else
        ShowCalendarFailure(facade->MakeLineCalendarInFrontDocument(info));
}

// Fills the selected frame with the given month of the year chosen in the panel. No wizard runs,
// so the record is built directly by TemplateDescription.
void DovaroCalendarPanelObserver::MakeMonth(int32 month) {
    InterfacePtr<IActiveContext> context(CalendarPanelContext::QueryActiveContext());
    InterfacePtr<IDocument> document(CalendarPanelContext::QueryFrontDocument(context.get()));
    if (!document) return;
    InterfacePtr<IDovaroCalendarSuite> suite(CalendarPanelContext::QueryCalendarSuite(context.get()));
    const UIDRef item = CalendarSuiteItem(suite.get());
    if (item == UIDRef::gNull) return;
    int32 year = 0;
    if (!ChosenYear(year)) return;
    CalendarWizardDataInfo info = TemplateDescription(year, month);
    // The loaders receive a record whose year and month are already set, so they must follow
    // TemplateDescription.
    LoadWizardHolidays(info);
    LoadWizardLunarDates(info);
    LoadWizardSolarTerms(info);
    if (suite->MakeMonthInFrame(item, info) != kFailure) RefreshFrontDocument(context.get());
}

// Builds a whole year from the annotations in the front document, after the user confirms. The
// font and data loading comes after the question, so a refusal costs nothing.
void DovaroCalendarPanelObserver::BuildFromAnnotations() {
    InterfacePtr<IActiveContext> context(CalendarPanelContext::QueryActiveContext());
    InterfacePtr<IDocument> document(CalendarPanelContext::QueryFrontDocument(context.get()));
    if (!document) return;
    int32 year = 0;
    if (!ChosenYear(year)) return;
    PMString question = PMString::AsNumber(year);
    PMString rest("0x1bf500kCalendarTemplateBuildCalendarByAnnotationTextKey");
    // The text is translated before it is joined to the year, because the joined string is no
    // longer a key. For 2025 the question is "2025" followed by the translated text, and it is
    // marked untranslatable so that it is shown as it stands.
    rest.Translate();
    question.Append(rest);
    question.SetTranslatable(kFalse);
    if (!CalendarPanelAsk(question)) return;

    CalendarWizardDataInfo info = TemplateDescription(year, 1);
    info.templateYear = year;
    // The layer frames of a calendar are written with the month calendars'
    // font style set, the one "calendar.pref" remembers.
    IDFile mainSet;
    const int32 mainIndex = gGlobalCalendar.GetPref().GetMainSetIndex();
    // Without a file for the set, the build goes on and no main fonts are set. A file that exists
    // but can't be read stops the build, after ReadFontSet has told the user.
    if (gGlobalCalendar.FontStyleSetFile(mainIndex < 0 ? 0 : mainIndex, mainSet)) {
        CalendarFontObject fonts;
        if (!ReadFontSet(mainSet, fonts)) return;
        SetMainFontObject(info, fonts);
    }
    // Loaded while the record still covers the one year, before the range is widened for the lunar
    // dates.
    LoadWizardHolidays(info);
    // A template's pages also show the last days of the month before and the
    // first of the month after, so the lunar dates of the neighbour years
    // are needed too.
    info.startYear = year - 1;
    // For 2025 the lunar dates are loaded with a range of 2024 to 2026.
    info.endYear = year + 1;
    LoadWizardLunarDates(info);
    // The range has to shrink back to the one year before the next steps, or the solar terms and
    // the build itself would be given three years.
    info.startYear = info.endYear = year;
    LoadWizardSolarTerms(info);
    InterfacePtr<IDovaroCalendarFacade> facade(UtilsBoss::QueryUtils<IDovaroCalendarFacade>());
    if (facade && facade->BuildCalendarFromAnnotations(info) == kSuccess) RefreshFrontDocument(context.get());
}

// Works out what sort of frame is selected, lets the user adjust the layout in a dialog, and then
// has the suite lay the annotations out in that frame.
void DovaroCalendarPanelObserver::LayoutAnnotations() {
    InterfacePtr<IActiveContext> context(CalendarPanelContext::QueryActiveContext());
    InterfacePtr<IDocument> document(CalendarPanelContext::QueryFrontDocument(context.get()));
    if (!document) return;
    InterfacePtr<IDovaroCalendarSuite> suite(CalendarPanelContext::QueryCalendarSuite(context.get()));
    const UIDRef item = CalendarSuiteItem(suite.get());
    if (item == UIDRef::gNull) return CalendarPanelAlert("0x1bf500kDovaroCalendarFrameInvalidKey");

    // Stays 0 when no test below sets a kind, and also for a text frame that holds a table.
    int32 frameKind = 0;
    InterfacePtr<IGraphicFrameData> graphic(item, IID_IGRAPHICFRAMEDATA);
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    // The frame must have no text content to count here. A graphic frame with text falls through
    // to the text frame test.
    if (graphic && graphic->IsGraphicFrame() && graphic->GetTextContentUID() == kInvalidUID)
        frameKind = 6;
    else if (types && types->IsTextFrame(item))
        frameKind = FrameHasTable(item.GetDataBase(), item.GetUID()) ? 0 : kMonthTitleFrameKind;
    else if (types && types->IsSpecialItem(item))
        return;

    CalendarAnnotationLayoutInfo layout;
    // Only the dialog's starting value: RunLayoutDialog replaces the record with the edited one,
    // and that is what the suite receives.
    layout.frameKind = frameKind;
    if (!RunLayoutDialog<ICalendarTemplateToolLayoutUtil>(layout)) return;
    if (suite->LayoutAnnotations(item, layout) != kSuccess)
        return CalendarPanelAlert("0x1bf500kCalendarTemplateAnnotationFailedTextKey");
    CalendarPanelAlert("0x1bf500kCalendarTemplateAnnotationSuccessTextKey");
    RefreshFrontDocument(context.get());
}

// The frame is checked before the question, so the user is asked to confirm only when there is an
// item to work on.
void DovaroCalendarPanelObserver::DeleteAnnotation() {
    InterfacePtr<IActiveContext> context(CalendarPanelContext::QueryActiveContext());
    InterfacePtr<IDocument> document(CalendarPanelContext::QueryFrontDocument(context.get()));
    if (!document) return;
    InterfacePtr<IDovaroCalendarSuite> suite(CalendarPanelContext::QueryCalendarSuite(context.get()));
    const UIDRef item = CalendarSuiteItem(suite.get());
    if (item == UIDRef::gNull) return CalendarPanelAlert("0x1bf500kDovaroCalendarFrameInvalidKey");
    if (!CalendarPanelAsk(PMString("0x1bf500kCalendarTemplateAnnotationDeleteTextKey"))) return;
    // The document changed only when the deletion succeeded.
    if (suite->DeleteAnnotation(item, 0) == kSuccess) RefreshFrontDocument(context.get());
}
