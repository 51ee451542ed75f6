/*
 * Drives the label panel: its size limits, the look-up of its widgets, the stepping through data
 * records and the response to its buttons. When the observer attaches, it starts listening to the
 * widgets and prepares the folders and the configuration file. A click then arrives in Update,
 * which passes it to a function from LabelActionHandlers() or handles it here. For a record step,
 * the number field is read, StepRecord works out the target without touching the panel, and
 * ShowRecord applies it. The record index and count live in TheGlobalLabel(), while the field's
 * text is where the next step starts from.
 */
#include "DovaroLabelPanel.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

#include "DataMergeRecordView.h"
#include "Documents.h"
#include "DovaroLabelActionComponent.h"
#include "DovaroPanelHelpers.h"
#include "FileUtils.h"
#include "IDovaroLabelSuite.h"
#include "IDovaroUtils.h"
#include "LabelGlobal.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "Selection.h"
#include "TreeViews.h"
#include "Widgets.h"

namespace {

// The widgets the observer listens to, in the order it attaches them. The
// three command buttons and the text-fitting button come last: the observer
// dispatches them as well, so it has to hear them.
const AttachedWidgetList& ObservedWidgets() {
    // Built once and used for attaching and detaching alike, so both work on the same widgets.
    static const AttachedWidgetList widgets = [] {
        AttachedWidgetList list;
        for (WidgetID id :
             {kLabelPanelPreviewCheckBoxWidgetID, kLabelPanelFirstButtonWidgetID, kLabelPanelPreviousButtonWidgetID,
              kLabelPanelNextButtonWidgetID, kLabelPanelLastButtonWidgetID, kLabelPanelLayerButtonWidgetID,
              kLabelPanelGroupButtonWidgetID, kLabelPanelUserLabelButtonWidgetID, kLabelPanelRemoveButtonWidgetID,
              kLabelPanelCommandButtonWidgetID, kLabelPanelNumberingButtonWidgetID, kLabelPanelUploadButtonWidgetID,
              kLabelPanelCommandAButtonWidgetID, kLabelPanelCommandBButtonWidgetID, kLabelPanelFittingButtonWidgetID})
            list.emplace_back(id, IID_ITRISTATECONTROLDATA);
        return list;
    }();
    return widgets;
}

// A folder the base plug-in names, made when it is missing; a folder that
// cannot be made is not reported.
void EnsureFolder(const PMString& path) {
    // The path is empty when the base plug-in could not be asked, and then there is nothing to
    // make.
    if (path.IsEmpty()) return;
    IDFile folder = FileUtils::PMStringToSysFile(path);
    if (!FileUtils::IsDirectory(folder)) FileUtils::CreateFolderIfNeeded(folder, kFalse);
}

// The returned pointer owns the reference the query added and is empty when the utilities are not
// available, which is why callers test it before use.
InterfacePtr<IDovaroUtils> QueryDovaroUtils() {
    return InterfacePtr<IDovaroUtils>(UtilsBoss::QueryUtils<IDovaroUtils>());
}

// An action without a registered handler does nothing. The panel is passed on as it is, even when
// it is nil.
void Run(const std::function<void(IPMUnknown*)>& handler, IPMUnknown* panel) {
    if (handler) handler(panel);
}

}  // namespace

// --- view ------------------------------------------------------------------

PMPoint ConstrainLabelPanelSize(const PMPoint& proposed) {
    // The tests lie a hair outside the limits, so a size off by mere rounding is left alone
    // instead of being corrected again and again. A proposal of 100 by 900 becomes 250 by 800;
    // width and height are limited independently.
    PMReal width = proposed.X(), height = proposed.Y();
    if (width < 249.99999999) width = 250;
    if (height < 299.99999999) height = 300;
    if (width > 1024.00000001) width = 1024;
    if (height > 800.00000001) height = 800;
    return PMPoint(width, height);
}

// Applies no limits itself; those belong to ConstrainDimensions.
void DovaroLabelPanelView::Resize(const PMPoint& dimensions, bool16 invalidate) {
    PalettePanelView::Resize(dimensions, invalidate);
}

PMPoint DovaroLabelPanelView::ConstrainDimensions(const PMPoint& proposed) const {
    return ConstrainLabelPanelSize(proposed);
}

// --- look-ups ------------------------------------------------------------------

IControlView* FindPanelWidget(const WidgetID& panelWidgetID, const WidgetID& widgetID) {
    // The view returned is borrowed: no reference is added for the caller, so it must not be
    // released. A missing utility, panel or widget gives nil.
    InterfacePtr<IPanelUtils> panels(static_cast<IPanelUtils*>(UtilsBoss::QueryUtils(IID_IPANELUTILS)));
    InterfacePtr<IPanelControlData> panel(panels ? panels->QueryPanelByWidgetID(panelWidgetID) : nil);
    return panel ? panel->FindWidget(widgetID, 9999) : nil;
}

IControlView* FindLabelPanelWidget(const WidgetID& widgetID) {
    return FindPanelWidget(kDovaroLabelPanelWidgetID, widgetID);
}

namespace LabelPanelContext {

// The caller owns the reference that comes back and should hold it in an InterfacePtr, as
// ApplyUserLabel does. The same goes for the two queries below.
IActiveContext* QueryActiveContext() {
    InterfacePtr<IContextUtils> contexts(UtilsBoss::QueryUtils<IContextUtils>());
    InterfacePtr<IPMUnknown> object(contexts ? contexts->QueryActiveContext() : nil);
    return static_cast<IActiveContext*>(object ? object->QueryInterface(IID_IACTIVECONTEXT) : nil);
}

// Gives nil without a context as well as without a document, so callers can pass on an unchecked
// context and test the result alone.
IDocument* QueryFrontDocument(IActiveContext* context) {
    return context ? static_cast<IDocument*>(context->QueryContextInterface(IID_IDOCUMENT)) : nil;
}

// The suite is reached through the context's selection manager, so its answers concern the current
// selection.
IDovaroLabelSuite* QueryLabelSuite(IActiveContext* context) {
    InterfacePtr<IPMUnknown> selection(context ? context->QueryContextInterface(IID_ISELECTIONMANAGER) : nil);
    return static_cast<IDovaroLabelSuite*>(selection ? selection->QueryInterface(IID_IDOVAROLABELSUITE) : nil);
}

}  // namespace LabelPanelContext

// Reaches the folders through the panel's observer. The cast proves that the observer is the label
// panel's own; for another panel the result is false and both outputs stay untouched. The paths
// are those stored by the observer's latest PrepareFolders.
bool LabelPanelUploadFolders(IPMUnknown* panel, PMString& second, PMString& third) {
    InterfacePtr<IPMUnknown> observer(panel ? panel->QueryInterface(IID_IOBSERVER) : nil);
    auto* labelObserver = dynamic_cast<DovaroLabelPanelObserver*>(observer.get());
    if (!labelObserver) return false;
    second = labelObserver->GetSecondFolder();
    third = labelObserver->GetThirdFolder();
    return true;
}

// --- record navigation -----------------------------------------------------------

bool ReadRecordPosition(const PMString& text, int32& position) {
    // Accepts one number with blanks around it and drops its fraction: " 12 " and "12.7" both give
    // 12, while an empty text and "12a" fail. On failure position keeps its former value.
    const std::string digits = text.GetUTF8String();
    const char* start = digits.c_str();
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // be mistaken for a failure.
    errno = 0;
    const double value = std::strtod(start, &end);
    // strtod also reads words such as "inf" and "nan" as numbers, hence the test for a finite
    // value.
    if (end == start || errno == ERANGE || !std::isfinite(value)) return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0') return false;
    // The range is checked before the conversion, because converting a double that does not fit an
    // int32 is undefined. Cutting the fraction first lets "-0.5" through as 0, while "-1" is
    // refused.
    const double whole = std::trunc(value);
    if (whole < 0 || whole > double(std::numeric_limits<int32>::max())) return false;
    position = int32(whole);
    return true;
}

// Works out a move without carrying it out. StepRecords takes record 0 as no move and a negative
// enable value as leaving that button as it is. Previous and Next need a readable position; First
// and Last do not.
RecordStep StepRecord(const WidgetID& button, bool hasPosition, int32 position, int32 count) {
    RecordStep step;
    // Widened, so the step past the largest position cannot overflow.
    const int64 at = position;
    if (button == kLabelPanelFirstButtonWidgetID) {
        step.record = 1;
        step.enableLast = 1;
    } else if (button == kLabelPanelPreviousButtonWidgetID) {
        // From record 2 this goes to 1 and disables First; from record 1 the target would be 0, so
        // nothing moves.
        if (!hasPosition || at - 1 <= 0) return step;
        step.record = int32(at - 1);
        if (step.record == 1) step.enableFirst = 0;
        step.enableLast = 1;
    } else if (button == kLabelPanelNextButtonWidgetID) {
        // With 20 records, 19 goes to 20 and disables Last, while 20 stays where it is.
        if (!hasPosition || at + 1 > count) return step;
        step.record = int32(at + 1);
        if (step.record == count) step.enableLast = 0;
        step.enableFirst = 1;
    } else if (button == kLabelPanelLastButtonWidgetID) {
        // Without records there is no last one to go to.
        if (count <= 0) return step;
        step.record = count;
        step.enableFirst = 1;
    }
    return step;
}

// --- observer ----------------------------------------------------------------

DovaroLabelPanelObserver::DovaroLabelPanelObserver(IPMUnknown* boss) : ActiveSelectionObserver(boss, IID_IOBSERVER) {}

DovaroLabelPanelObserver::~DovaroLabelPanelObserver() {}

// The base class goes first, since selection changes also reach the observer through here. After
// that just a widget's switch to its true state counts, which is how a button press arrives.
void DovaroLabelPanelObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                      void* changedBy) {
    ActiveSelectionObserver::Update(theChange, theSubject, protocol, changedBy);
    InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
    if (!view || theChange != kTrueStateMessage) return;
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    DovaroLabelActionHandlers& handlers = LabelActionHandlers();
    const WidgetID id = view->GetWidgetID();
    // Case labels must be compile-time integers, so the widget IDs are compared by their raw
    // values.
    switch (id.Get()) {
        case kLabelPanelFirstButtonWidgetID.Get():
        case kLabelPanelPreviousButtonWidgetID.Get():
        case kLabelPanelNextButtonWidgetID.Get():
        case kLabelPanelLastButtonWidgetID.Get():
            return StepRecords(id);
        case kLabelPanelLayerButtonWidgetID.Get():
            return Run(handlers.assignLabelLayer, panel.get());
        case kLabelPanelFittingButtonWidgetID.Get():
            return Run(handlers.fitLabelTextAutomatically, panel.get());
        case kLabelPanelCommandAButtonWidgetID.Get():
        case kLabelPanelCommandButtonWidgetID.Get():
        case kLabelPanelCommandBButtonWidgetID.Get():
            // The buttons above share one handler, which needs the widget ID to tell them apart;
            // Run cannot pass that on.
            if (handlers.runCommandButton) handlers.runCommandButton(panel.get(), id);
            return;
        case kLabelPanelGroupButtonWidgetID.Get():
            return Run(handlers.applyGroupLabel, panel.get());
        case kLabelPanelUserLabelButtonWidgetID.Get():
            return ApplyUserLabel();
        case kLabelPanelRemoveButtonWidgetID.Get():
            return Run(handlers.removeSelectionLabels, panel.get());
        case kLabelPanelNumberingButtonWidgetID.Get():
            return Run(handlers.applyNumberingLabel, panel.get());
        case kLabelPanelUploadButtonWidgetID.Get():
            return Run(handlers.uploadTemplate, panel.get());
        default:
            return;
    }
}

// Besides its widgets, the observer listens to the panel's own subject. Without panel data there
// are no widgets to attach to, and the folders are left unprepared too.
void DovaroLabelPanelObserver::AutoAttach() {
    ActiveSelectionObserver::AutoAttach();
    InterfacePtr<ISubject> own(this, IID_ISUBJECT);
    if (own) own->AttachObserver(this, IID_IPANELCONTROLDATA, IID_IOBSERVER);
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!panel) return;
    AttachToWidgets(kTrue);
    PrepareFolders();
}

// Undoes AutoAttach with the same subject, protocol and widget list; an attachment made with
// another protocol would not be removed by this call.
void DovaroLabelPanelObserver::AutoDetach() {
    ActiveSelectionObserver::AutoDetach();
    InterfacePtr<ISubject> own(this, IID_ISUBJECT);
    if (own) own->DetachObserver(this, IID_IPANELCONTROLDATA, IID_IOBSERVER);
    AttachToWidgets(kFalse);
}

// The message is needed just as a sign that something changed; the handler gets the panel and not
// the message.
void DovaroLabelPanelObserver::HandleSelectionChanged(const ISelectionMessage* message) {
    if (!message) return;
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    Run(LabelActionHandlers().showSelectionLabels, panel.get());
}

// The leading :: selects the free helper; without it the name would resolve to this method, which
// takes other arguments.
void DovaroLabelPanelObserver::AttachToWidgets(bool16 attach) { ::AttachToWidgets(this, ObservedWidgets(), attach); }

// Every attach asks the base plug-in again: the folders are made when
// missing, the configuration file is read (or made) and menu-board
// labelling ends.
void DovaroLabelPanelObserver::PrepareFolders() {
    // The utilities are queried afresh for each path. When they are not available, a folder member
    // keeps the value of an earlier attach.
    if (auto utils = QueryDovaroUtils()) fFirstFolder = utils->GetLabelFolder();
    EnsureFolder(fFirstFolder);
    if (auto utils = QueryDovaroUtils()) fSecondFolder = utils->GetFirstUploadFolder();
    EnsureFolder(fSecondFolder);
    if (auto utils = QueryDovaroUtils()) fThirdFolder = utils->GetSecondUploadFolder();
    EnsureFolder(fThirdFolder);
    PMString configPath;
    if (auto utils = QueryDovaroUtils()) configPath = utils->GetLabelConfigFilePath();
    TheGlobalLabel().AttachLabelPanel(FileUtils::PMStringToSysFile(configPath));

    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    IControlView* prefix = panel ? panel->FindWidget(kLabelPanelPrefixTextWidgetID, 9999) : nil;
    InterfacePtr<ITextControlData> text(prefix, IID_ITEXTCONTROLDATA);
    // A missing prefix widget also ends here, because no text interface can come from nil; past
    // this test prefix is known to exist.
    if (!text) return;
    // Each attach puts the default prefix back over whatever the field held, without notifying
    // observers of the change.
    text->SetString(PMString("Label-", PMString::kDontTranslateDuringCall), kTrue, kFalse);
    prefix->Invalidate();
}

// Needs a front document and a selection that offers the label suite; otherwise the click has no
// effect.
void DovaroLabelPanelObserver::ApplyUserLabel() {
    InterfacePtr<IActiveContext> context(LabelPanelContext::QueryActiveContext());
    InterfacePtr<IDocument> document(LabelPanelContext::QueryFrontDocument(context.get()));
    if (!document) return;
    InterfacePtr<IDovaroLabelSuite> labels(LabelPanelContext::QueryLabelSuite(context.get()));
    if (!labels) return;
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    DovaroLabelActionHandlers& handlers = LabelActionHandlers();
    // Whatever the suite does not report as a frame selection goes to the text handler.
    Run(labels->IsFrameSelection() ? handlers.applyFrameUserLabel : handlers.applyTextUserLabel, panel.get());
}

// The record-number field is the navigation's source of truth; a field that
// is missing counts as 0, one that holds no usable number stops the steps
// that start from it.
void DovaroLabelPanelObserver::StepRecords(const WidgetID& button) {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    InterfacePtr<ITextControlData> field(panel ? panel->FindWidget(kLabelPanelRecordNumberWidgetID, 9999) : nil,
                                         IID_ITEXTCONTROLDATA);
    int32 position = 0;
    // Without a field the position is 0, so Next leads to record 1 and Previous stays put. With an
    // unreadable text just First and Last still work.
    const bool hasPosition = !field || ReadRecordPosition(field->GetString(), position);
    const RecordStep step = StepRecord(button, hasPosition, position, TheGlobalLabel().GetRecordCount());
    if (step.record == 0) return;
    ShowRecord(step.record);
    if (step.enableFirst >= 0) EnableButton(kLabelPanelFirstButtonWidgetID, step.enableFirst);
    if (step.enableLast >= 0) EnableButton(kLabelPanelLastButtonWidgetID, step.enableLast);
}

// Expects a record counted from 1. The global index is set even when the panel is missing, and
// before the list is refreshed, so that code reading it during the refresh finds the new record.
void DovaroLabelPanelObserver::ShowRecord(int32 record) {
    TheGlobalLabel().SetRecordIndex(record);
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!panel) return;
    RefreshTreeView(panel->FindWidget(kLabelPanelRecordListWidgetID, 9999));
    // This call counts records from 0, so record 1 is passed as 0.
    ShowDataMergeRecord(record - 1);
    InterfacePtr<ITextControlData> field(panel->FindWidget(kLabelPanelRecordNumberWidgetID, 9999),
                                         IID_ITEXTCONTROLDATA);
    // Writing the number back is what makes the next step start from this record.
    if (field) field->SetString(PMString::AsNumber(record), kTrue, kTrue);
}

// A button the panel does not have is skipped without notice.
void DovaroLabelPanelObserver::EnableButton(const WidgetID& button, bool16 enable) {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    IControlView* view = panel ? panel->FindWidget(button, 9999) : nil;
    if (view) view->Enable(enable, kTrue);
}

// Registers the view and the observer under the implementation IDs by which the object model
// creates them.
CREATE_PMINTERFACE(DovaroLabelPanelView, kDovaroLabelPanelViewImpl);
CREATE_PMINTERFACE(DovaroLabelPanelObserver, kDovaroLabelPanelObserverImpl);
