// The creator's size handlers: the tab switch as far as the grid goes, the
// print tab's size cells, a chosen cell or template written into the six
// size and bleed fields, and the bleed link.
//
// The six fields are written without change notification: a size or a
// template brings its own four bleeds (which need not be equal), and the
// bleed link is for the user's own edits only.
#include <array>

#include "Commands.h"
#include "CreatorFields.h"
#include "CreatorGrid.h"
#include "CreatorSizeLists.h"
#include "CreatorWidgets.h"
#include "DovaroOrderID.h"
#include "DovaroXCreatorDialogObserver.h"
#include "IDovaroCreatorData.h"

namespace {

// The position in this array is the bleed number LinkedBleedTargets works with, so the order must
// stay top, bottom, inside, outside.
const std::array<WidgetID, 4> kBleedFields = {kCreatorBleedTopWidgetID, kCreatorBleedBottomWidgetID,
                                              kCreatorBleedInsideWidgetID, kCreatorBleedOutsideWidgetID};

// Writes width, height and the four bleeds, in that order, silently.
void SetSizeFields(IPanelControlData* panel, const std::array<PMString, 6>& texts) {
    // Texts and fields are paired by position alone; both callers list their texts in this same
    // order.
    const std::array<WidgetID, 6> fields = {kCreatorWidthWidgetID,       kCreatorHeightWidgetID,
                                            kCreatorBleedTopWidgetID,    kCreatorBleedBottomWidgetID,
                                            kCreatorBleedInsideWidgetID, kCreatorBleedOutsideWidgetID};
    for (size_t i = 0; i < fields.size(); ++i)
        SetCreatorFieldText(panel, fields[i], texts[i]);
}

}  // namespace

// Sets the global grid source for the tab and then fills the grid to match. The source has to come
// first: RebuildSizeList returns unless it is 0, and ApplyProductTemplate unless it is 1. Without
// a product, nothing is switched.
void DovaroXCreatorDialogObserver::OnTabChanged(const WidgetID& tabTitle) {
    // The Query call returns a reference already counted for the caller; InterfacePtr takes it
    // over and releases it.
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (!panel || !controller || !CreatorWidget(panel, tabTitle) || !fChoices.Product) return;
    GlobalOrder& global = TheGlobalOrder();
    // The template tabs show template names in the title field; the user's
    // own title is kept to be put back on the print tab.
    auto keepTitle = [&] {
        const PMString title = CreatorFieldText(panel, kCreatorDocumentTitleWidgetID);
        // An empty title field doesn't wipe out a title kept earlier.
        if (!title.IsEmpty()) fChoices.DocumentName = Untranslatable(title);
    };
    if (tabTitle == kCreatorFirstTabTitleWidgetID) {
        global.GridSource = 0;
        global.GridCellLayout = 1;
        LayoutGridPane(kFalse);
        RebuildSizeList();
    } else if (tabTitle == kCreatorSecondTabTitleWidgetID) {
        global.GridSource = 1;
        global.GridCellLayout = 3;
        // The title must be read before a template is applied, because ApplyProductTemplate writes
        // the template's name into the same field.
        keepTitle();
        LayoutGridPane(kTrue);
        SearchTemplates();
    } else if (tabTitle == kCreatorThirdTabTitleWidgetID) {
        global.GridSource = 2;
        LayoutGridPane(kTrue);
        LayoutPlaceholderGrid(10);
    } else if (tabTitle == kCreatorFourthTabTitleWidgetID) {
        global.GridSource = 3;
        keepTitle();
        LayoutGridPane(kTrue);
        LayoutPlaceholderGrid(10);
    }
}

// Turns the number stored in a cell back into its item. On the print tab it is the id that
// FillUserSizeGrid put there, on the second tab a template number. The other two sources have
// nothing to apply.
void DovaroXCreatorDialogObserver::OnGridCellChosen(IIntData* cell) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel || !CreatorWidget(panel, kCreatorGridWidgetID) || !cell) return;
    const int32 key = cell->Get();
    // Item ids start at 1, so 0 or less stands for a cell without an item.
    if (key <= 0) return;
    GlobalOrder& global = TheGlobalOrder();
    if (global.GridSource == 0) {
        if (TemplateItem* item = global.FindTemplateItemById(key)) ApplySizeItem(item);
    } else if (global.GridSource == 1) {
        if (ProductTemplateItem* found = global.FindProductTemplateByNumber(key)) ApplyProductTemplate(found);
    }
}

void DovaroXCreatorDialogObserver::RebuildSizeList() {
    GlobalOrder& global = TheGlobalOrder();
    if (global.GridSource != 0) return;
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    if (!data || !fChoices.Product) return;
    const DovaroMetaData record(data->GetData());
    // The post-press choices belong to the product record: a new record
    // comes without any, and a plain return to this tab keeps the user's.
    RefreshPostPressList();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    // Showing the product code is optional: without panel or controller the size list is still
    // built.
    if (panel && controller) SetCreatorFieldText(panel, kCreatorProductCodeWidgetID, fChoices.Product->ProductCode);
    const SizeListChoice choice = RebuildSizeItems(global, *fChoices.Product, record);
    // An own-size list has one cell and a rebuilt standard list starts at its first, so both pass
    // 0.
    if (choice.ownSize)
        FillUserSizeGrid(0);
    else
        FillSizeGrid(0);
}

// The counterpart of RebuildSizeList for a saved description. It leaves the post-press list and
// the product code field alone, and chooses the cell whose size equals the saved one.
void DovaroXCreatorDialogObserver::RestoreSizeList() {
    GlobalOrder& global = TheGlobalOrder();
    if (global.GridSource != 0) return;
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    if (!data || !fChoices.Product) return;
    const DovaroMetaData record(data->GetData());
    const SizeListChoice choice = RestoreSizeItems(global, *fChoices.Product, record);
    // A description without a size built nothing, so the grid keeps what it shows.
    if (!choice.built) return;
    if (choice.ownSize)
        FillUserSizeGrid(0);
    else
        FillSizeGrid(choice.choose);
}

// Puts the kept title back and then shares the cell filling with the own-size path. If no title
// was kept, the field isn't touched.
void DovaroXCreatorDialogObserver::FillSizeGrid(int32 chosen) {
    if (!TheGlobalOrder().CurrentProduct) return;
    // Back from the template tab: the user's own title again.
    if (!fChoices.DocumentName.IsEmpty()) {
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
        if (panel && controller) SetCreatorFieldText(panel, kCreatorDocumentTitleWidgetID, fChoices.DocumentName);
    }
    FillUserSizeGrid(chosen);
}

// Makes one cell per global template item, stores the item's id in it, and for the chosen cell
// also selects it and writes its size into the fields. The global list must be built before the
// call.
void DovaroXCreatorDialogObserver::FillUserSizeGrid(int32 chosen) {
    GlobalOrder& global = TheGlobalOrder();
    if (!global.CurrentProduct) return;
    const int32 n = int32(global.TemplateItems.size());
    ClearGrid();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    InterfacePtr<IGridCellData> grid(QueryCreatorGrid(panel));
    if (!panel || !data || !grid) return;
    const bool16 locked = data->GetData().IsModifyMode;
    LayOutCreatorGrid(grid, n, global.GridCellLayout);
    // The list's size is read again on each pass, because selecting a cell below sends a
    // notification; should the list get shorter, the loop stops instead of reading past its end.
    for (int32 i = 0; i < n && i < int32(global.TemplateItems.size()); ++i) {
        TemplateItem* item = global.TemplateItems[size_t(i)].get();
        IControlView* cell = grid->GetCell(i);
        // Skipping keeps cell i paired with item i; the cells after a gap don't move up.
        if (!item || !cell) continue;
        InterfacePtr<IIntData> key(cell, IID_IINTDATA);
        if (key) key->Set(item->Id);
        if (i != chosen) continue;
        InterfacePtr<IBooleanControlData> state(cell, IID_IBOOLEANCONTROLDATA);
        if (!state) continue;
        state->Select(kTrue, kTrue);
        // Called directly, so the six fields are filled without relying on what the notification
        // sets off.
        ApplySizeItem(item);
    }
    grid->Relayout(kTrue);
    SelectFirstCreatorGridCell(grid);
    // The lock of a description in modify mode is applied last, after the cells are filled and the
    // chosen one is selected.
    grid->SetLocked(locked);
}

void DovaroXCreatorDialogObserver::ApplySizeItem(TemplateItem* item) {
    // Only items made for the print tab have source 0, and only their texts belong in these
    // fields.
    if (!item || !fChoices.Product || item->Source != 0) return;
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (!panel || !controller) return;
    SetSizeFields(
        panel, {item->Width, item->Height, item->BleedTop, item->BleedBottom, item->BleedInside, item->BleedOutside});
    // A standard size replaces a template chosen before. An own size isn't in the product's list,
    // so the current template stays.
    if (IsStandardSizeOfProduct(*fChoices.Product, *item)) TheGlobalOrder().CurrentProductTemplate = nullptr;
}

void DovaroXCreatorDialogObserver::ApplyProductTemplate(ProductTemplateItem* item) {
    GlobalOrder& global = TheGlobalOrder();
    if (!item || !fChoices.Product || global.GridSource != 1) return;
    const int32 number = item->Number.GetAsNumber();
    ProductTemplateItem* entry = nullptr;
    // The template is looked up again by number among the product's own, and the first match wins.
    // The global pointer set at the end thus points to an entry the product owns and must not
    // outlive it.
    for (const auto& t : fChoices.Product->Templates)
        if (t.second && t.second->Number.GetAsNumber() == number) {
            entry = t.second.get();
            break;
        }
    if (!entry) return;
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (!panel || !controller) return;
    SetCreatorFieldText(panel, kCreatorDocumentTitleWidgetID, entry->Name);
    SetSizeFields(panel,
                  {entry->Width, entry->Height, WithMillimetres(entry->BleedTop), WithMillimetres(entry->BleedBottom),
                   WithMillimetres(entry->BleedInside), WithMillimetres(entry->BleedOutside)});
    global.CurrentProductTemplate = entry;
}

void DovaroXCreatorDialogObserver::LayoutPlaceholderGrid(int32 count) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IGridCellData> grid(QueryCreatorGrid(panel));
    LayOutPlaceholderCells(grid, count, TheGlobalOrder().GridCellLayout);
}

// Empties the cells only. The global template items must survive, as FillUserSizeGrid calls this
// with its list already built.
void DovaroXCreatorDialogObserver::ClearGrid() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IGridCellData> grid(QueryCreatorGrid(panel));
    if (grid) grid->ClearCells();
}

void DovaroXCreatorDialogObserver::OnBleedLinkToggled() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IBooleanControlData> toggle(CreatorWidget(panel, kBleedPictureWidgetID), IID_IBOOLEANCONTROLDATA);
    if (!toggle) return;
    // The link is the reverse of the picture's state: selected means the bleeds are not linked. A
    // missing picture leaves the link as it was.
    BleedLinked = toggle->IsSelected() ? kFalse : kTrue;
}

// Copies one bleed field into the other three. It doesn't look at BleedLinked, so the caller has
// to check the link first.
void DovaroXCreatorDialogObserver::CopyLinkedBleed(const WidgetID& field) {
    int32 changed = -1;
    for (size_t i = 0; i < kBleedFields.size(); ++i)
        if (kBleedFields[i] == field) changed = int32(i);
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<ITextControlData> source(CreatorWidget(panel, field), IID_ITEXTCONTROLDATA);
    // This also keeps an unknown field away from LinkedBleedTargets, which would treat -1 like the
    // outside bleed.
    if (changed < 0 || !source) return;
    const PMString text = Untranslatable(source->GetString());
    for (int32 target : LinkedBleedTargets(changed)) {
        InterfacePtr<ITextControlData> copy(CreatorWidget(panel, kBleedFields[size_t(target)]), IID_ITEXTCONTROLDATA);
        // A missing field ends the copying; fields already written keep the new text.
        if (!copy) return;
        // Redrawn but not announced: with a notification each copy would count as a new edit and
        // could be copied back in turn. A top bleed of "3mm" is written to bottom, inside and
        // outside, once each.
        copy->SetString(text, kTrue, kFalse);
    }
}
