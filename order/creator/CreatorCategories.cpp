// The creator's three linked pop-ups: first category, second category and
// product, filled from the product registry; choosing a product fetches its
// record, which becomes the current product.
#include "CreatorCategories.h"

#include "CreatorWidgets.h"
#include "DovaroOrderID.h"
#include "DovaroXCreatorDialogObserver.h"
#include "IDovaroCreatorData.h"
#include "OrderServiceRequests.h"
#include "ProductLookups.h"

namespace {

const DovaroProductRegistry* Registry() { return TheGlobalOrder().ProductRegistry.get(); }

// Lists and selections never notify, so a fill does not reach Update again.
bool ClearList(IPanelControlData* panel, const WidgetID& id) {
    InterfacePtr<IStringListControlData> list(CreatorWidget(panel, id), IID_ISTRINGLISTCONTROLDATA);
    if (!list) return false;
    list->Clear(kFalse, kFalse);
    return true;
}

bool AppendToList(IPanelControlData* panel, const WidgetID& id, const PMString& name) {
    InterfacePtr<IStringListControlData> list(CreatorWidget(panel, id), IID_ISTRINGLISTCONTROLDATA);
    if (!list) return false;
    list->AddString(name, IStringListControlData::kEnd, kFalse, kFalse);
    return true;
}

bool SelectInList(IPanelControlData* panel, const WidgetID& id, int32 index) {
    InterfacePtr<IDropDownListController> choice(CreatorWidget(panel, id), IID_IDROPDOWNLISTCONTROLLER);
    if (!choice) return false;
    choice->Select(index, kFalse, kFalse);
    return true;
}

void SetText(IPanelControlData* panel, const WidgetID& id, const PMString& text) {
    InterfacePtr<ITextControlData> data(CreatorWidget(panel, id), IID_ITEXTCONTROLDATA);
    if (data) data->SetString(text, kTrue, kTrue);
}

// Fills the list with the non-empty names and selects the one restored.
bool FillAndSelect(IPanelControlData* panel, const WidgetID& id, const K2Vector<PMString>& names,
                   const PMString& stored) {
    if (!ClearList(panel, id)) return false;
    K2Vector<PMString> shown;
    for (const PMString& name : names)
        if (!name.IsEmpty()) shown.push_back(Untranslatable(name));
    for (const PMString& name : shown)
        if (!AppendToList(panel, id, name)) return false;
    return SelectInList(panel, id, RestoredIndex(shown, stored));
}

}  // namespace

int32 RestoredIndex(const K2Vector<PMString>& names, const PMString& stored) {
    int32 index = 0;
    for (int32 i = 0; i < int32(names.size()); ++i)
        if (names[size_t(i)].Compare(kFalse, stored) == 0) index = i;
    return index;
}

PMString WithTypeSuffix(PMString category2) {
    const PMString suffix(u"형");
    if (!category2.IsEmpty() && category2.GetChar(category2.CharCount() - 1) != suffix.GetChar(0))
        category2.Append(suffix);
    return category2;
}

ProductItemQX* DovaroXCreatorDialogObserver::FetchProduct(const PMString& code) {
    // The fetch drops the current record, which these point into.
    TheGlobalOrder().CurrentProductTemplate = nullptr;
    ForgetProductItems();
    Product = nullptr;
    ProductItemQX* fetched = FetchProductItem(code);
    TheGlobalOrder().CurrentProduct.reset(fetched);
    Product = fetched;
    return fetched;
}

void DovaroXCreatorDialogObserver::FillCategory2List(PMString category1) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel || !ClearList(panel, kCreatorCategory2WidgetID)) return;
    K2Vector<PMString> names;
    CollectCategory2Names(Registry(), category1, names);
    bool first = true;
    for (const PMString& name : names) {
        if (name.IsEmpty()) continue;
        if (!AppendToList(panel, kCreatorCategory2WidgetID, Untranslatable(name))) return;
        if (first) Category2Name = Untranslatable(name);
        first = false;
    }
    SelectInList(panel, kCreatorCategory2WidgetID, 0);
}

void DovaroXCreatorDialogObserver::OnCategory2Changed(PMString category1, PMString category2) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel || !ClearList(panel, kCreatorCategory3WidgetID)) return;
    K2Vector<PMString> names;
    CollectCategory3Names(Registry(), category1, category2, names);
    for (size_t i = 0; i < names.size(); ++i) {
        if (!AppendToList(panel, kCreatorCategory3WidgetID, names[i])) return;
        if (i == 0) Category3Name = names[i];
    }
    if (!SelectInList(panel, kCreatorCategory3WidgetID, 0)) return;
    const ProductTaxonomyProduct* entry = FindTaxonomyEntry(Registry(), category1, category2, Category3Name);
    if (!entry) return;
    // The code field follows the product fetched, so that OK never confirms
    // the code of the product shown before.
    ProductItemQX* product = FetchProduct(entry->Code);
    SetText(panel, kCreatorProductCodeWidgetID, product ? Untranslatable(product->ProductCode) : PMString());
    if (TheGlobalOrder().GridSource == 1) SearchTemplates();
}

void DovaroXCreatorDialogObserver::OnCategory3Changed(PMString productName) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (!panel || !controller) return;
    SetText(panel, kCreatorProductCodeWidgetID, PMString());
    const ProductTaxonomyProduct* entry = FindTaxonomyEntry(Registry(), Category1Name, Category2Name, productName);
    if (!entry) return;
    if (ProductItemQX* product = FetchProduct(entry->Code))
        SetText(panel, kCreatorProductCodeWidgetID, Untranslatable(product->ProductCode));
    if (TheGlobalOrder().GridSource == 1) SearchTemplates();
}

void DovaroXCreatorDialogObserver::RestoreCategoryChoices() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    if (!panel || !controller || !data) return;
    const DovaroMetaData record(data->GetData());
    DocumentName = record.ProductName;
    SetText(panel, kCreatorDocumentTitleWidgetID, Untranslatable(DocumentName));
    SetText(panel, kCreatorDescriptionWidgetID, Untranslatable(record.ProductDescription));

    K2Vector<PMString> names;
    Category1Name = record.Category1;
    CollectCategory1Names(Registry(), names);
    if (!FillAndSelect(panel, kCreatorCategory1WidgetID, names, Category1Name)) return;
    Category2Name = WithTypeSuffix(record.Category2);
    names.clear();
    CollectCategory2Names(Registry(), Category1Name, names);
    if (!FillAndSelect(panel, kCreatorCategory2WidgetID, names, Category2Name)) return;
    Category3Name = record.Category3;
    names.clear();
    CollectCategory3Names(Registry(), Category1Name, Category2Name, names);
    if (!FillAndSelect(panel, kCreatorCategory3WidgetID, names, Category3Name)) return;

    if (FetchProduct(record.ProductCode))
        SetText(panel, kCreatorProductCodeWidgetID, Untranslatable(record.ProductCode));
}

void DovaroXCreatorDialogObserver::SelectDefaultCategories() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    if (!panel || !controller || !data) return;
    DovaroMetaData record(data->GetData());
    DocumentName = record.ProductName;
    SetText(panel, kCreatorDocumentTitleWidgetID, Untranslatable(DocumentName));
    SetText(panel, kCreatorProductCodeWidgetID, PMString());

    // The first non-empty name of each category list is the one chosen.
    auto fillCategory = [&](const WidgetID& id, const K2Vector<PMString>& names, PMString& chosen) {
        if (!ClearList(panel, id)) return false;
        bool first = true;
        for (const PMString& name : names) {
            if (name.IsEmpty()) continue;
            if (!AppendToList(panel, id, Untranslatable(name))) return false;
            if (first) chosen = Untranslatable(name);
            first = false;
        }
        if (!SelectInList(panel, id, 0)) return false;
        ShowAndEnableWidget(id);
        return true;
    };
    PMString category1, category2;
    K2Vector<PMString> names;
    CollectCategory1Names(Registry(), names);
    if (!fillCategory(kCreatorCategory1WidgetID, names, category1)) return;
    names.clear();
    CollectCategory2Names(Registry(), category1, names);
    if (!fillCategory(kCreatorCategory2WidgetID, names, category2)) return;
    names.clear();
    CollectCategory3Names(Registry(), category1, category2, names);
    if (!ClearList(panel, kCreatorCategory3WidgetID)) return;
    for (size_t i = 0; i < names.size(); ++i) {
        if (!AppendToList(panel, kCreatorCategory3WidgetID, names[i])) return;
        if (i == 0) Category3Name = names[i];
    }
    if (!SelectInList(panel, kCreatorCategory3WidgetID, 0)) return;
    ShowAndEnableWidget(kCreatorCategory3WidgetID);

    const ProductTaxonomyProduct* entry = FindTaxonomyEntry(Registry(), category1, category2, Category3Name);
    if (!entry) return;
    record.ProductCode = entry->Code;
    data->SetData(record);
    ProductItemQX* product = FetchProduct(entry->Code);
    if (!product) return;
    SetText(panel, kCreatorProductCodeWidgetID, Untranslatable(product->ProductCode));
    RebuildSizeList();
    SetText(panel, kCreatorNCRSummaryWidgetID, PMString());
    ShowPrintingChoices(kTrue);
    FillPrintingChoices();
    FillPaperChoices();
    LayoutPostPressBoxes();
}
