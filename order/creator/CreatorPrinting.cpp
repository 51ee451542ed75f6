// The creator's printing and paper pop-ups: printing type, printing colours
// and spot colour, and paper, paper colour and weight, each listing what the
// choice above it allows, with the codes of the choices kept in the order
// description while the dialog is open.
#include "CreatorChoiceRecords.h"
#include "CreatorPrintWidgets.h"
#include "DovaroOrderID.h"
#include "DovaroXCreatorDialogObserver.h"
#include "GlobalOrder.h"
#include "IDovaroCreatorData.h"
#include "OrderDialog.h"
#include "ProductLookups.h"

using namespace creatorwidgets;

namespace {

// A printing colours item lists its spots, or the single "N/A" when it has
// none; the first entry is chosen.
bool FillSpots(IPanelControlData* panel, const ProductPrintingColorsItem& colors, DovaroMetaData& d) {
    K2Vector<PMString> names = MapItemNames(colors.Spots);
    const ProductSpotItem* first = FirstMapItem(colors.Spots);
    if (names.empty()) names.push_back(PMString("N/A"));
    if (!FillPopup(panel, kCreatorPrintingSpotWidgetID, names, 0)) return false;
    d.SetPrintingSpot(first ? first->Name : PMString());
    d.SetPrintingSpotCode(first ? first->Code : PMString());
    return true;
}

// The paper colour's weights, the first chosen (a colour without weights
// leaves the list empty and the weight as it was).
bool FillWeights(IPanelControlData* panel, const ProductPaperColorItem& color, DovaroMetaData& d) {
    const K2Vector<PMString> weights = color.GetWeights();
    if (!FillPopup(panel, kCreatorPaperWeightWidgetID, weights, 0)) return false;
    if (!weights.empty()) d.SetPaperWeight(weights[0]);
    return true;
}

// The handlers' record protocol: the edit works on a copy of the order
// description, which is written back whole however far the edit got.
// Nothing runs without the dialog's panel or data.
template <class Edit>
void EditCreatorRecord(IPMUnknown* owner, Edit edit) {
    InterfacePtr<IPanelControlData> panel(owner, IID_IPANELCONTROLDATA);
    InterfacePtr<IDovaroCreatorData> data(owner, IID_IDOVAROCREATORDATA);
    if (!panel || !data) return;
    DovaroMetaData copy = data->GetData();
    edit(panel.get(), copy);
    data->SetData(copy);
}

}  // namespace

void DovaroXCreatorDialogObserver::FillPrintingChoices() {
    if (!Product || Product->PrintingTypes.empty()) return;
    EditCreatorRecord(this, [this](IPanelControlData* panel, DovaroMetaData& d) {
        ChosenPrintingTypeItem = FirstMapItem(Product->PrintingTypes);
        if (!FillPopup(panel, kCreatorPrintingTypeWidgetID, MapItemNames(Product->PrintingTypes), 0)) return;
        if (!ChosenPrintingTypeItem) return;
        d.SetPrintingTypeCode(ChosenPrintingTypeItem->Code);
        if (ChosenPrintingTypeItem->Colors.empty()) {
            ClearPopup(panel, kCreatorPrintingColorsWidgetID);
            return;
        }
        ChosenPrintingColorsItem = FirstMapItem(ChosenPrintingTypeItem->Colors);
        if (!FillPopup(panel, kCreatorPrintingColorsWidgetID, MapItemNames(ChosenPrintingTypeItem->Colors), 0)) return;
        if (!ChosenPrintingColorsItem) return;
        d.SetPrintingColorsCode(ChosenPrintingColorsItem->Code);
        FillSpots(panel, *ChosenPrintingColorsItem, d);
    });
}

void DovaroXCreatorDialogObserver::FillPaperChoices() {
    if (!Product || Product->PaperItems.empty()) return;
    EditCreatorRecord(this, [this](IPanelControlData* panel, DovaroMetaData& d) {
        for (const WidgetID& id : {kCreatorPaperWidgetID, kCreatorPaperColorWidgetID, kCreatorPaperWeightWidgetID})
            if (!ClearPopup(panel, id)) return;
        ChosenPaperItem = FirstMapItem(Product->PaperItems);
        if (!FillPopup(panel, kCreatorPaperWidgetID, MapItemNames(Product->PaperItems), 0)) return;
        if (!ChosenPaperItem) return;
        d.SetPaperCode(ChosenPaperItem->Code);
        if (ChosenPaperItem->Colors.empty()) return;
        ChosenPaperColorItem = FirstMapItem(ChosenPaperItem->Colors);
        if (!FillPopup(panel, kCreatorPaperColorWidgetID, MapItemNames(ChosenPaperItem->Colors), 0)) return;
        if (!ChosenPaperColorItem) return;
        d.SetPaperColorCode(ChosenPaperColorItem->Code);
        FillWeights(panel, *ChosenPaperColorItem, d);
    });
}

void DovaroXCreatorDialogObserver::RefreshPrintingAndPaper() {
    if (!Product || Product->ProductCode.IsEmpty()) return;
    if (IsNCRProduct(Product)) {
        ShowPrintingChoices(kFalse);
        FillPrintingChoices();
        // The new record came without post-press choices: the boxes of the
        // product before go, quietly, as for any other product.
        LayoutPostPressBoxes();
        return;
    }
    ShowPrintingChoices(kTrue);
    FillPrintingChoices();
    FillPaperChoices();
    LayoutPostPressBoxes();
}

void DovaroXCreatorDialogObserver::OnPrintingTypeChanged(const WidgetID& widget) {
    if (!Product || Product->ProductCode.IsEmpty()) return;
    if (IsNCRProduct(Product)) {
        if (Product->NCRSheets.empty()) return;
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
        SetText(panel.get(), kCreatorNCRSummaryWidgetID, PMString());
        // The form's sheets are to be chosen again: the description must not
        // keep calling the document an NCR form with the dropped sheets.
        DovaroMetaData copy = data ? data->GetData() : DovaroMetaData();
        DropNCRSheets(*Product, copy);
        if (data) data->SetData(copy);
        return;
    }
    GetDropDownSelection(this, widget, &PrintingTypeName);
    RefillPrintingColors(PrintingTypeName);
}

void DovaroXCreatorDialogObserver::RefillPrintingColors(PMString typeName) {
    EditCreatorRecord(this, [this, &typeName](IPanelControlData* panel, DovaroMetaData& d) {
        if (Product && !Product->PrintingTypes.empty())
            if (ProductPrintingTypeItem* type = FindMapItemByName(Product->PrintingTypes, typeName))
                ChosenPrintingTypeItem = type;
        if (!ChosenPrintingTypeItem) return;
        const auto& colors = ChosenPrintingTypeItem->Colors;
        if (!FillPopup(panel, kCreatorPrintingColorsWidgetID, MapItemNames(colors), 0)) return;
        ProductPrintingColorsItem* first = FirstMapItem(colors);
        if (!first) return;
        ChosenPrintingColorsItem = first;
        d.SetPrintingColorsCode(first->Code);
        FillSpots(panel, *first, d);
    });
}

void DovaroXCreatorDialogObserver::OnPrintingColorsChanged(PMString typeName, PMString colorsName) {
    EditCreatorRecord(this, [&](IPanelControlData* panel, DovaroMetaData& d) {
        if (Product && !Product->PrintingTypes.empty()) {
            if (ProductPrintingTypeItem* type = FindMapItemByName(Product->PrintingTypes, typeName))
                ChosenPrintingTypeItem = type;
            if (ChosenPrintingTypeItem)
                if (ProductPrintingColorsItem* colors = FindMapItemByName(ChosenPrintingTypeItem->Colors, colorsName))
                    ChosenPrintingColorsItem = colors;
        }
        if (ChosenPrintingColorsItem) FillSpots(panel, *ChosenPrintingColorsItem, d);
    });
}

void DovaroXCreatorDialogObserver::OnPrintingSpotChanged(PMString spotName) {
    EditCreatorRecord(this, [&](IPanelControlData*, DovaroMetaData& d) {
        if (!ChosenPrintingColorsItem) return;
        if (const ProductSpotItem* spot = FindMapItemByName(ChosenPrintingColorsItem->Spots, spotName)) {
            d.SetPrintingSpot(spot->Name);
            d.SetPrintingSpotCode(spot->Code);
        }
    });
}

void DovaroXCreatorDialogObserver::OnPaperChanged(PMString paperName) {
    EditCreatorRecord(this, [&](IPanelControlData* panel, DovaroMetaData& d) {
        if (Product && !Product->PaperItems.empty())
            if (ProductPaperItem* paper = FindMapItemByName(Product->PaperItems, paperName)) ChosenPaperItem = paper;
        if (!ChosenPaperItem) return;
        if (!ClearPopup(panel, kCreatorPaperColorWidgetID) || !ClearPopup(panel, kCreatorPaperWeightWidgetID)) return;
        const auto& colors = ChosenPaperItem->Colors;
        if (!FillPopup(panel, kCreatorPaperColorWidgetID, MapItemNames(colors), 0)) return;
        ProductPaperColorItem* first = FirstMapItem(colors);
        if (!first) return;
        ChosenPaperColorItem = first;
        d.SetPaperColorCode(first->Code);
        FillWeights(panel, *first, d);
    });
}

void DovaroXCreatorDialogObserver::OnPaperColorChanged(PMString paperName, PMString colorName) {
    EditCreatorRecord(this, [&](IPanelControlData* panel, DovaroMetaData& d) {
        if (Product && !Product->PaperItems.empty()) {
            if (ProductPaperItem* paper = FindMapItemByName(Product->PaperItems, paperName)) ChosenPaperItem = paper;
            if (ChosenPaperItem)
                if (ProductPaperColorItem* color = FindMapItemByName(ChosenPaperItem->Colors, colorName))
                    ChosenPaperColorItem = color;
        }
        if (ChosenPaperColorItem) FillWeights(panel, *ChosenPaperColorItem, d);
    });
}

void DovaroXCreatorDialogObserver::OnPaperWeightChanged(PMString weight) {
    EditCreatorRecord(this, [&](IPanelControlData*, DovaroMetaData& d) {
        if (ChosenPaperColorItem && HasWeight(ChosenPaperColorItem->GetWeights(), weight)) d.SetPaperWeight(weight);
    });
}

void DovaroXCreatorDialogObserver::RestorePrintingAndPaper() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    const ProductItemQX* product = TheGlobalOrder().CurrentProduct.get();
    if (!panel || !data || !product) return;
    DovaroMetaData d = data->GetData();
    Category3Name = d.Category3;
    RestoreSizeList();
    if (IsNCRProduct(product)) {
        ShowPrintingChoices(kFalse);
        RestorePrintingTypeList();
        RestoreNCRSheets();
        return;
    }
    ShowPrintingChoices(kTrue);
    IPanelControlData* p = panel.get();

    if (!ClearPopup(p, kCreatorPrintingTypeWidgetID)) return;
    PrintingTypeName = d.PrintingType;
    const ProductPrintingTypeItem* type = nullptr;
    if (!PrintingTypeName.IsEmpty()) {
        K2Vector<PMString> names;
        ListProductMap2Groups(product, names);
        if (!FillPopup(p, kCreatorPrintingTypeWidgetID, names, RestoredIndex(names, PrintingTypeName))) return;
        type = FindProductMap2Item(product, PrintingTypeName);
        if (type) d.SetPrintingTypeCode(type->Code);
    }

    if (!ClearPopup(p, kCreatorPrintingColorsWidgetID)) return;
    const ProductPrintingColorsItem* colors = nullptr;
    if (type && !d.PrintingColors.IsEmpty()) {
        K2Vector<PMString> names;
        CollectMapItemFirstStrings(type, names);
        if (!FillPopup(p, kCreatorPrintingColorsWidgetID, names, RestoredIndex(names, d.PrintingColors))) return;
        colors = FindMapItemByFirstString(type, d.PrintingColors);
        if (colors) d.SetPrintingColorsCode(colors->Code);
    }

    if (!ClearPopup(p, kCreatorPrintingSpotWidgetID)) return;
    PrintingSpotName = d.PrintingSpot;
    if (colors && !PrintingSpotName.IsEmpty()) {
        K2Vector<PMString> names;
        CollectMapPlainItemFirstStrings(colors, names);
        if (!FillPopup(p, kCreatorPrintingSpotWidgetID, names, RestoredIndex(names, PrintingSpotName))) return;
        if (const ProductSpotItem* spot = FindMapPlainItemByFirstString(colors, PrintingSpotName))
            d.SetPrintingSpotCode(spot->Code);
    } else if (!FillPopup(p, kCreatorPrintingSpotWidgetID, {PMString("N/A")}, 0)) {
        return;
    }

    if (!ClearPopup(p, kCreatorPaperWidgetID)) return;
    const ProductPaperItem* paper = nullptr;
    if (!d.Paper.IsEmpty()) {
        const K2Vector<PMString> names = MapItemNames(product->PaperItems);
        if (!FillPopup(p, kCreatorPaperWidgetID, names, RestoredIndex(names, d.Paper))) return;
        paper = FindLastMapItemByName(product->PaperItems, d.Paper);
        if (paper) d.SetPaperCode(paper->Code);
    }

    if (!ClearPopup(p, kCreatorPaperColorWidgetID) || !paper) return;
    PaperColorName = d.PaperColor;
    const ProductPaperColorItem* color = nullptr;
    if (!PaperColorName.IsEmpty()) {
        const K2Vector<PMString> names = MapItemNames(paper->Colors);
        if (!FillPopup(p, kCreatorPaperColorWidgetID, names, RestoredIndex(names, PaperColorName))) return;
        color = FindLastMapItemByName(paper->Colors, PaperColorName);
        if (color) d.SetPaperColorCode(color->Code);
    }

    if (!ClearPopup(p, kCreatorPaperWeightWidgetID) || !color) return;
    PaperWeightName = d.PaperWeight;
    if (!PaperWeightName.IsEmpty()) {
        const K2Vector<PMString> weights = color->GetWeights();
        if (!FillPopup(p, kCreatorPaperWeightWidgetID, weights, RestoredIndex(weights, PaperWeightName))) return;
    }
    data->SetData(d);
}

void DovaroXCreatorDialogObserver::RestorePrintingTypeList() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    if (!panel || !data) return;
    const DovaroMetaData d = data->GetData();
    if (!ClearPopup(panel.get(), kCreatorPrintingTypeWidgetID)) return;
    PrintingTypeName = d.PrintingType;
    if (PrintingTypeName.IsEmpty()) return;
    K2Vector<PMString> names;
    ListProductMap2Groups(TheGlobalOrder().CurrentProduct.get(), names);
    FillPopup(panel.get(), kCreatorPrintingTypeWidgetID, names, RestoredIndex(names, PrintingTypeName));
}
