// The creator observer's frame: what it follows, the fill when the dialog
// opens, the dispatch of each change and the clean-up when it closes.
#include "DovaroXCreatorDialogObserver.h"

#include "Commands.h"
#include "CreatorWidgets.h"
#include "DovaroOrderID.h"
#include "FileUtils.h"
#include "IDovaroCreatorData.h"
#include "IDovaroOrderSettingsUtils.h"
#include "ISubject.h"
#include "ObjectModel.h"
#include "OrderDialog.h"
#include "PlugIn.h"
#include "SysFileData.h"

// The list is built once, on the first call, and serves both AutoAttach and AutoDetach, so each
// widget is detached with the same protocol it was attached with. A widget that Update should
// react to has to be added here as well.
const std::vector<std::pair<WidgetID, PMIID>>& DovaroXCreatorDialogObserver::AttachedWidgets() {
    static const std::vector<std::pair<WidgetID, PMIID>> widgets = [] {
        std::vector<std::pair<WidgetID, PMIID>> list;
        for (WidgetID id : {kCreatorFirstTabTitleWidgetID, kCreatorSecondTabTitleWidgetID,
                            kCreatorThirdTabTitleWidgetID, kCreatorFourthTabTitleWidgetID})
            list.emplace_back(id, IID_ICREATORTABPROTOCOL);
        list.emplace_back(kCreatorGridWidgetID, IID_ICREATORGRIDPROTOCOL);
        list.emplace_back(kCreatorSearchButtonWidgetID, IID_IBOOLEANCONTROLDATA);
        list.emplace_back(kCreatorDeleteTemplateButtonWidgetID, IID_IBOOLEANCONTROLDATA);
        for (WidgetID id : {kCreatorCategory1WidgetID, kCreatorCategory2WidgetID, kCreatorCategory3WidgetID})
            list.emplace_back(id, IID_ISTRINGLISTCONTROLDATA);
        for (WidgetID id : {kCreatorBleedTopWidgetID, kCreatorBleedBottomWidgetID, kCreatorBleedInsideWidgetID,
                            kCreatorBleedOutsideWidgetID})
            list.emplace_back(id, IID_ITEXTCONTROLDATA);
        list.emplace_back(kBleedPictureWidgetID, IID_IBOOLEANCONTROLDATA);
        for (WidgetID id : {kCreatorPrintingTypeWidgetID, kCreatorPrintingColorsWidgetID, kCreatorPaperWidgetID,
                            kCreatorPaperColorWidgetID, kCreatorPaperWeightWidgetID, kCreatorPrintingSpotWidgetID,
                            kCreatorSpareListWidgetID})
            list.emplace_back(id, IID_ISTRINGLISTCONTROLDATA);
        list.emplace_back(kCreatorNCRButtonWidgetID, IID_IBOOLEANCONTROLDATA);
        // The check box IDs are taken as one unbroken range with both ends included, so a new box
        // needs an ID inside it.
        for (uint32 id = kCreatorFirstPostPressBoxWidgetID.Get(); id <= kCreatorLastPostPressBoxWidgetID.Get(); ++id)
            list.emplace_back(WidgetID(id), IID_ITRISTATECONTROLDATA);
        return list;
    }();
    return widgets;
}

// Attaching comes before the fill, so a fill step that sends a notification already reaches
// Update. Without a panel the dialog is neither attached nor filled.
void DovaroXCreatorDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel) return;
    for (const auto& widget : AttachedWidgets())
        AttachToWidget(widget.first, widget.second, panel);
    FillCreatorDialog();
}

// The clean-up runs while the panel can still find its widgets, and the base class detaches last.
// The boxes are still attached when they are unchecked, but that is done without notification, so
// OnPostPressBoxOff does not run for them.
void DovaroXCreatorDialogObserver::AutoDetach() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (panel) {
        UncheckPostPressBoxes();
        ClearGrid();
        fChoices.Clear();
        for (const auto& widget : AttachedWidgets())
            DetachFromWidget(widget.first, widget.second, panel);
    }
    CDialogObserver::AutoDetach();
}

// Modify mode rebuilds the choices from the stored order, while a new order starts from the
// default categories. ShowMakerLogo does nothing as long as fChoices.Product is null, which is why
// it comes after the category steps.
void DovaroXCreatorDialogObserver::FillCreatorDialog() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    if (!panel || !data) return;
    const DovaroMetaData record(data->GetData());
    ResetTabs();
    if (record.IsModifyMode == 1) {
        RestoreCategoryChoices();
        RestorePrintingAndPaper();
        FillPostPressList();
    } else {
        SelectDefaultCategories();
    }
    InitTabTitles();
    ShowMakerLogo();
    ResetTemplateSearch();
}

void DovaroXCreatorDialogObserver::ShowMakerLogo() {
    if (!fChoices.Product) return;
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (!panel || !controller) return;
    IControlView* header = CreatorWidget(panel, kCreatorHeaderPictureWidgetID);
    if (!header) return;
    // A resource ID has meaning just within its plug-in, so both are set together.
    header->SetRsrcPluginID(kDovaroOrderPluginID);
    header->SetRsrcID(kCreatorHeaderPictureRsrcID);
    // Held only for this look-up.
    InterfacePtr<IDovaroOrderSettingsUtils> settings(UtilsBoss::QueryUtils<IDovaroOrderSettingsUtils>());
    // The header picture is already set at this point; a missing setting or an empty path merely
    // leaves the logo as it is.
    if (!settings || !settings->HasValues(0)) return;
    const PMString logoPath = settings->GetValue(0);
    if (logoPath.IsEmpty()) return;
    IControlView* logo = CreatorWidget(panel, kCreatorMakerLogoWidgetID);
    if (!logo) return;
    InterfacePtr<ISysFileData> file(logo, IID_ISYSFILEDATA);
    if (file) file->Set(FileUtils::PMStringToSysFile(logoPath));
    // Setting the file does not by itself redraw the view, so it is marked for repainting.
    logo->Invalidate();
}

// The search box is emptied with notification on, but it is not among the attached widgets, so
// this does not come back into Update. The search row is then hidden until the grid pane is laid
// out with it again.
void DovaroXCreatorDialogObserver::ResetTemplateSearch() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    if (!panel || !controller || !data) return;
    InterfacePtr<ITextControlData> box(CreatorWidget(panel, kCreatorSearchBoxWidgetID), IID_ITEXTCONTROLDATA);
    if (box) box->SetString(PMString(), kTrue, kTrue);
    LayoutGridPane(kFalse);
}

void DovaroXCreatorDialogObserver::UncheckPostPressBoxes() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (!panel || !controller) return;
    for (int32 id : TheGlobalOrder().PostPressCheckBoxIDs) {
        InterfacePtr<ITriStateControlData> box(CreatorWidget(panel, WidgetID(id)), IID_ITRISTATECONTROLDATA);
        // The two kFalse arguments suppress redraw and notification, so the product's post-press
        // choices are not touched through Update. The set of IDs stays filled too.
        if (box) box->Deselect(kFalse, kFalse);
    }
}

// Turns one notification into one branch of handler calls. The grid and tab protocols are dealt
// with first because they carry their data in changedBy; the remaining branches identify the
// widget from theSubject.
void DovaroXCreatorDialogObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                          void* changedBy) {
    CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
    if (protocol == IID_ICREATORGRIDPROTOCOL) {
        // The cast from void* is valid only if the sender passed an IIntData pointer with this
        // message, so sender and observer must agree on the type.
        if (theChange == kCreatorGridCellChosenMessage) OnGridCellChosen(static_cast<IIntData*>(changedBy));
        return;
    }
    if (protocol == IID_ICREATORTABPROTOCOL) {
        IControlView* title = static_cast<IControlView*>(changedBy);
        if (theChange == kCreatorTabChangedMessage && title) OnTabChanged(title->GetWidgetID());
        return;
    }
    InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!view || !controller || !panel) return;
    const WidgetID widget = view->GetWidgetID();
    // Meant for buttons and check boxes; pop-ups and text fields are handled below without looking
    // at it.
    const bool on = theChange == kTrueStateMessage;
    const GlobalOrder& global = TheGlobalOrder();
    auto read = [this](const WidgetID& id, PMString& name) { GetDropDownSelection(this, id, &name); };

    // The controller does the work for these two buttons, so a press must not go on to the
    // branches below.
    if ((widget == kCancelButton_WidgetID || widget == kOKButtonWidgetID) && on) return;
    if (widget == kCreatorSearchButtonWidgetID && on) {
        // A press while the grid shows another source is dropped here, so searching and deleting
        // apply just to GridSource 1.
        if (global.GridSource == 1) SearchTemplates();
    } else if (widget == kCreatorDeleteTemplateButtonWidgetID && on) {
        if (global.GridSource == 1) DeleteChosenTemplate();
    } else if (widget == kCreatorCategory1WidgetID) {
        // The order follows the dependencies: the second list is refilled from the first category
        // and handled, then tabs, sizes and finally printing and paper are brought up to date.
        // Category2Name is not read from its pop-up here; OnCategory2Changed gets what fChoices
        // holds after the refill. Names are passed by value, so a handler may overwrite fChoices
        // while it runs.
        read(kCreatorCategory1WidgetID, fChoices.Category1Name);
        FillCategory2List(fChoices.Category1Name);
        OnCategory2Changed(fChoices.Category1Name, fChoices.Category2Name);
        UpdateTabsForCategory();
        RebuildSizeList();
        RefreshPrintingAndPaper();
    } else if (widget == kCreatorCategory2WidgetID) {
        // The first category is read again as well, because a second category is looked up beneath
        // it. The tabs are not updated here, unlike after a change of the first category.
        read(kCreatorCategory1WidgetID, fChoices.Category1Name);
        read(kCreatorCategory2WidgetID, fChoices.Category2Name);
        OnCategory2Changed(fChoices.Category1Name, fChoices.Category2Name);
        RebuildSizeList();
        RefreshPrintingAndPaper();
    } else if (widget == kCreatorCategory3WidgetID) {
        read(kCreatorCategory1WidgetID, fChoices.Category1Name);
        read(kCreatorCategory2WidgetID, fChoices.Category2Name);
        read(kCreatorCategory3WidgetID, fChoices.Category3Name);
        OnCategory3Changed(fChoices.Category3Name);
        RebuildSizeList();
        RefreshPrintingAndPaper();
    } else if (widget == kBleedPictureWidgetID) {
        OnBleedLinkToggled();
    } else if ((widget == kCreatorBleedTopWidgetID || widget == kCreatorBleedBottomWidgetID ||
                widget == kCreatorBleedInsideWidgetID || widget == kCreatorBleedOutsideWidgetID) &&
               BleedLinked == 1) {
        // Reached just while the fields are linked. With the link off, an edit matches no branch
        // and the other three fields keep their values.
        CopyLinkedBleed(widget);
    } else if (widget == kCreatorPrintingTypeWidgetID) {
        // This handler receives the widget's ID rather than a name, so nothing is read into
        // fChoices beforehand.
        OnPrintingTypeChanged(kCreatorPrintingTypeWidgetID);
    } else if (widget == kCreatorPrintingColorsWidgetID) {
        read(kCreatorPrintingTypeWidgetID, fChoices.PrintingTypeName);
        read(kCreatorPrintingColorsWidgetID, fChoices.PrintingColorsName);
        OnPrintingColorsChanged(fChoices.PrintingTypeName, fChoices.PrintingColorsName);
    } else if (widget == kCreatorPrintingSpotWidgetID) {
        read(kCreatorPrintingSpotWidgetID, fChoices.PrintingSpotName);
        OnPrintingSpotChanged(fChoices.PrintingSpotName);
    } else if (widget == kCreatorPaperWidgetID) {
        read(kCreatorPaperWidgetID, fChoices.PaperName);
        OnPaperChanged(fChoices.PaperName);
    } else if (widget == kCreatorPaperColorWidgetID) {
        // A paper colour belongs to a paper, so both names are refreshed before the handler looks
        // up the pair.
        read(kCreatorPaperWidgetID, fChoices.PaperName);
        read(kCreatorPaperColorWidgetID, fChoices.PaperColorName);
        OnPaperColorChanged(fChoices.PaperName, fChoices.PaperColorName);
    } else if (widget == kCreatorPaperWeightWidgetID) {
        read(kCreatorPaperWeightWidgetID, fChoices.PaperWeightName);
        OnPaperWeightChanged(fChoices.PaperWeightName);
    } else if (widget == kCreatorNCRButtonWidgetID && on) {
        RunNCRDialog();
    } else if (global.PostPressCheckBoxIDs.count(widget.Get())) {
        // Just the boxes listed in PostPressCheckBoxIDs get this far; others in the attached ID
        // range are ignored. A change other than kTrueStateMessage counts as switching the box
        // off.
        if (on)
            OnPostPressBoxOn(widget);
        else
            OnPostPressBoxOff(widget);
    }
}

CREATE_PMINTERFACE(DovaroXCreatorDialogObserver, kDovaroXCreatorDialogObserverImpl);
