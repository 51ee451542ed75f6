// The product creator dialog ('VIEW' 5700): its observer, which fills the
// dialog when it opens and turns each change the user makes into one
// handler call, and its controller.
//
// Every handler that reads or changes the order description copies it out
// of the dialog's IDovaroCreatorData, changes the copy and writes it back
// whole with SetData; none keeps a reference to the held record.
//
// The handlers are grouped by what they work on; each group lives in its
// own source file of this folder.
#pragma once

#include <utility>
#include <vector>

#include "CreatorChoices.h"
#include "DovaroMetaData.h"
#include "Dialogs.h"
#include "GlobalOrder.h"
#include "HostTypes.h"
#include "PMString.h"
#include "ProductItemQX.h"

class IIntData;
class IPanelControlData;
class ISubject;

class DovaroXCreatorDialogObserver : public CDialogObserver {
public:
    explicit DovaroXCreatorDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
    ~DovaroXCreatorDialogObserver() override {}

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

    // --- frame: attach, initial fill, detach ---
    void FillCreatorDialog();
    void ShowMakerLogo();
    void ResetTemplateSearch();
    void UncheckPostPressBoxes();

    // --- tabs and panes ---
    void ResetTabs();
    void InitTabTitles();
    void UpdateTabsForCategory();
    // count: 2 or 4 titles.
    void LayoutTabTitles(int32 count);
    // shown: whether the search row is shown below the grid.
    void LayoutGridPane(bool16 shown);
    void ShowPrintingChoices(bool16 shown);
    void ShowAndEnableWidget(const WidgetID& widget);
    void SetWidgetShown(const WidgetID& widget, bool16 shown);

    // --- categories and product ---
    void FillCategory2List(PMString category1);
    void OnCategory2Changed(PMString category1, PMString category2);
    void OnCategory3Changed(PMString productName);
    void RestoreCategoryChoices();
    void SelectDefaultCategories();
    // Fetches the product of this code as the current product (nil when the
    // request fails), after dropping every reference into the old one.
    ProductItemQX* FetchProduct(const PMString& code);

    // --- sizes, template size and bleeds ---
    void OnTabChanged(const WidgetID& tabTitle);
    void OnGridCellChosen(IIntData* cell);
    void RebuildSizeList();
    void RestoreSizeList();
    void FillSizeGrid(int32 chosen);
    void FillUserSizeGrid(int32 chosen);
    void ApplySizeItem(TemplateItem* item);
    void ApplyProductTemplate(ProductTemplateItem* item);
    void LayoutPlaceholderGrid(int32 count);
    void ClearGrid();
    void OnBleedLinkToggled();
    // Copies the edited bleed field into the other three.
    void CopyLinkedBleed(const WidgetID& field);

    // --- template search and delete ---
    void SearchTemplates();
    void FillTemplateGrid();
    void DeleteChosenTemplate();

    // --- printing, colour and paper ---
    void FillPrintingChoices();
    void FillPaperChoices();
    void RefreshPrintingAndPaper();
    void OnPrintingTypeChanged(const WidgetID& widget);
    void RefillPrintingColors(PMString printingType);
    void OnPrintingColorsChanged(PMString printingType, PMString printingColors);
    void OnPrintingSpotChanged(PMString spot);
    void OnPaperChanged(PMString paper);
    void OnPaperColorChanged(PMString paper, PMString paperColor);
    void OnPaperWeightChanged(PMString weight);
    void RestorePrintingAndPaper();
    void RestorePrintingTypeList();

    // --- post-press ---
    void FillPostPressList();
    void LayoutPostPressBoxes();
    void ResetPostPressBoxes();
    void OnPostPressBoxOn(const WidgetID& box);
    void OnPostPressBoxOff(const WidgetID& box);
    void PlacePostPressList(PMReal top);
    void RefreshPostPressList();

    // --- NCR sheets ---
    void RunNCRDialog();
    void ShowNCRSummary(PMString differentPapers);
    void RestoreNCRSheets();

    // Whether the four bleed fields are linked, as the link toggle shows.
    bool16 BleedLinked = kTrue;

protected:
    // The widgets the observer follows, with their protocols, in attach order.
    static const std::vector<std::pair<WidgetID, PMIID>>& AttachedWidgets();
    // The product, the items chosen in it and the names last read from the
    // pop-ups while the dialog is open: the state the handlers share.
    CreatorChoices fChoices;
};

// The creator dialog's controller: names the dialog, checks the fields on
// OK, copies them into the order description, and drops the post-press
// choices on cancel.
class DovaroXCreatorDialogController : public CDialogController {
public:
    explicit DovaroXCreatorDialogController(IPMUnknown* boss) : CDialogController(boss) {}
    void UserCancelled() override;
    ~DovaroXCreatorDialogController() override {}
    void InitializeDialogFields(IActiveContext* context) override;
    WidgetID ValidateDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetId) override;
};

// Frees every post-press choice of the product record and empties the map.
void ClearPostPressChoices(ProductItemQX* product);
