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

// The position of the last name equal to stored (letter case ignored), or -1.
int32 LastMatch(const K2Vector<PMString>& names, const PMString& stored) {
    int32 index = -1;
    for (int32 i = 0; i < int32(names.size()); ++i)
        if (names[size_t(i)].Compare(kFalse, stored) == 0) index = i;
    return index;
}

// Fills the list with the non-empty names and selects the stored name: as
// it is, else as the other spelling gives it. A stored name the list does
// not hold at all is added after the names and selected, so that confirming
// the dialog keeps it; an empty one selects the first entry. chosen is the
// name restored.
bool FillAndRestore(IPanelControlData* panel, const WidgetID& id, const K2Vector<PMString>& names,
                    const PMString& stored, const PMString& otherSpelling, PMString& chosen) {
    if (!ClearList(panel, id)) return false;
    K2Vector<PMString> shown;
    for (const PMString& name : names)
        if (!name.IsEmpty()) shown.push_back(Untranslatable(name));
    chosen = stored;
    int32 index = LastMatch(shown, stored);
    if (index < 0 && !otherSpelling.IsEmpty()) {
        index = LastMatch(shown, otherSpelling);
        if (index >= 0) chosen = otherSpelling;
    }
    if (index < 0 && !stored.IsEmpty()) {
        shown.push_back(Untranslatable(stored));
        index = int32(shown.size()) - 1;
    }
    for (const PMString& name : shown)
        if (!AppendToList(panel, id, name)) return false;
    return SelectInList(panel, id, index < 0 ? 0 : index);
}

}  // namespace

int32 RestoredIndex(const K2Vector<PMString>& names, const PMString& stored) {
    const int32 index = LastMatch(names, stored);
    return index < 0 ? 0 : index;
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
    fChoices.ForgetItems();
    fChoices.Product = nullptr;
    ProductItemQX* fetched = FetchProductItem(code);
    TheGlobalOrder().CurrentProduct.reset(fetched);
    fChoices.Product = fetched;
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
        if (first) fChoices.Category2Name = Untranslatable(name);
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
        if (i == 0) fChoices.Category3Name = names[i];
    }
    if (!SelectInList(panel, kCreatorCategory3WidgetID, 0)) return;
    const ProductTaxonomyProduct* entry = FindTaxonomyEntry(Registry(), category1, category2, fChoices.Category3Name);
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
    const ProductTaxonomyProduct* entry =
        FindTaxonomyEntry(Registry(), fChoices.Category1Name, fChoices.Category2Name, productName);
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
    fChoices.DocumentName = record.ProductName;
    SetText(panel, kCreatorDocumentTitleWidgetID, Untranslatable(fChoices.DocumentName));
    SetText(panel, kCreatorDescriptionWidgetID, Untranslatable(record.ProductDescription));

    // Each stored name is looked up as it is first; the second category also
    // as the registry may name it, with "형" appended.
    K2Vector<PMString> names;
    CollectCategory1Names(Registry(), names);
    if (!FillAndRestore(panel, kCreatorCategory1WidgetID, names, record.Category1, PMString(), fChoices.Category1Name))
        return;
    names.clear();
    CollectCategory2Names(Registry(), fChoices.Category1Name, names);
    const PMString suffixed = WithTypeSuffix(record.Category2);
    if (!FillAndRestore(panel, kCreatorCategory2WidgetID, names, record.Category2,
                        suffixed == record.Category2 ? PMString() : suffixed, fChoices.Category2Name))
        return;
    names.clear();
    CollectCategory3Names(Registry(), fChoices.Category1Name, fChoices.Category2Name, names);
    if (!FillAndRestore(panel, kCreatorCategory3WidgetID, names, record.Category3, PMString(), fChoices.Category3Name))
        return;

    // The code field keeps the stored code even when the product cannot be
    // fetched, so that confirming the dialog keeps it.
    FetchProduct(record.ProductCode);
    SetText(panel, kCreatorProductCodeWidgetID, Untranslatable(record.ProductCode));
}

void DovaroXCreatorDialogObserver::SelectDefaultCategories() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    if (!panel || !controller || !data) return;
    DovaroMetaData record(data->GetData());
    fChoices.DocumentName = record.ProductName;
    SetText(panel, kCreatorDocumentTitleWidgetID, Untranslatable(fChoices.DocumentName));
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
        if (i == 0) fChoices.Category3Name = names[i];
    }
    if (!SelectInList(panel, kCreatorCategory3WidgetID, 0)) return;
    ShowAndEnableWidget(kCreatorCategory3WidgetID);

    const ProductTaxonomyProduct* entry = FindTaxonomyEntry(Registry(), category1, category2, fChoices.Category3Name);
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
