/*
 * Searches the templates of the selected maker for the current product and lists them in the
 * creator's grid. SearchTemplates builds the request and loads the result into the product record,
 * and FillTemplateGrid then rebuilds the cells from that record and applies the first template.
 * DeleteChosenTemplate goes through the same search again after a successful delete. They share
 * their state through GlobalOrder, where GridSource must be 1 for a search or a delete.
 */
#include "CreatorTemplateSearch.h"

#include "Commands.h"
#include "CreatorFields.h"
#include "CreatorGrid.h"
#include "CreatorWidgets.h"
#include "DovaroOrderID.h"
#include "DovaroXCreatorDialogObserver.h"
#include "IDovaroCreatorData.h"
#include "SysFileData.h"
#include "TemplateRequests.h"

DovaroQXTemplateSearch MakeTemplateSearch(const DovaroMaker& maker, const ProductItemQX& product,
                                          const PMString& query) {
    DovaroQXTemplateSearch search;
    search.MakerID = maker.GetId();
    search.ProductCode = product.ProductCode;
    search.Query = query;
    search.Query.SetTranslatable(kFalse);
    search.FileType = PMString("INDD");
    return search;
}

// The observer's template search handlers. The templates found live in the
// current product record; the chosen one is forgotten before every search,
// which may free it.

void DovaroXCreatorDialogObserver::SearchTemplates() {
    GlobalOrder& global = TheGlobalOrder();
    if (global.GridSource != 1 || !global.CurrentProduct || !global.SelectedMaker) return;
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (!panel || !controller) return;
    DovaroQXTemplateSearch search = MakeTemplateSearch(*global.SelectedMaker, *global.CurrentProduct,
                                                       CreatorFieldText(panel, kCreatorSearchBoxWidgetID));
    global.CurrentProductTemplate = nullptr;
    LoadTemplateList(global.CurrentProduct.get(), &search);
    FillTemplateGrid();
}

void DovaroXCreatorDialogObserver::FillTemplateGrid() {
    GlobalOrder& global = TheGlobalOrder();
    if (!global.CurrentProduct) return;
    const int32 n = int32(global.CurrentProduct->Templates.size());
    ClearGrid();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    InterfacePtr<IGridCellData> grid(QueryCreatorGrid(panel));
    if (!panel || !data || !grid) return;
    // The lock follows the modify mode and is set on the grid only at the end, after the cells are
    // filled and the first is selected.
    const bool16 locked = data->GetData().IsModifyMode;
    LayOutCreatorGrid(grid, n, global.GridCellLayout);
    int32 i = 0;
    for (const auto& entry : global.CurrentProduct->Templates) {
        ProductTemplateItem* item = entry.second.get();
        if (!item) continue;
        // Null entries are skipped before the number is taken, so the items stay in a row: A,
        // null, B go to cells 0 and 1.
        const int32 position = i++;
        IControlView* cell = grid->GetCell(position);
        if (!cell) continue;
        InterfacePtr<ISysFileData> file(cell, IID_ISYSFILEDATA);
        if (file) file->Set(item->ThumbnailFile);
        InterfacePtr<IIntData> key(cell, IID_IINTDATA);
        if (key) key->Set(item->Number.GetAsNumber());
        // Only the first cell is selected and has its template applied. With an empty list the
        // loop does not run, and no template is applied here.
        if (position != 0) continue;
        InterfacePtr<IBooleanControlData> state(cell, IID_IBOOLEANCONTROLDATA);
        if (!state) continue;
        state->Select(kTrue, kTrue);
        ApplyProductTemplate(item);
    }
    SelectFirstCreatorGridCell(grid);
    grid->SetLocked(locked);
}

void DovaroXCreatorDialogObserver::DeleteChosenTemplate() {
    GlobalOrder& global = TheGlobalOrder();
    if (global.GridSource != 1 || !global.CurrentProduct || !global.CurrentProductTemplate) return;
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    // A result of 0 counts as success. The search then reloads the list and drops the pointer to
    // the deleted template; on another result the grid and the choice stay as they are.
    if (!panel || !controller) return;
    // No question first: the delete button is the user's answer.
    if (DeleteQXTemplateRequest(global.CurrentProductTemplate) == 0) SearchTemplates();
}
