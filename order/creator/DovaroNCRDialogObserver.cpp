#include "DovaroNCRDialogObserver.h"

#include "CControlView.h"
#include "DovaroOrderID.h"
#include "GlobalOrder.h"
#include "IDovaroNCRData.h"
#include "ISubject.h"
#include "OrderDialog.h"
#include "PlugIn.h"
#include "Widgets.h"

namespace {

// Shown when the chosen printing colours offer no spot colour.
constexpr const char* kNoSpot = "N/A";

PMString Shown(PMString text) {
    text.SetTranslatable(kFalse);
    return text;
}

PMString NotAvailableText() { return NCRText("0xeC400kNatAvailableTextKey"); }

const ProductItemQX* Product() { return TheGlobalOrder().CurrentProduct.get(); }

bool HasPapers(const ProductItemQX* product) { return product && !product->PaperItems.empty(); }

const NCRPaperQX* StoredSheet(const ProductItemQX& product, const char* key) {
    auto it = product.NCRSheets.find(PMString(key));
    return it == product.NCRSheets.end() ? nil : it->second.get();
}

// A drop-down of the dialog, found and emptied; false when the widget or its
// list is missing.
class NCRList {
public:
    bool FindAndClear(IPanelControlData* panel, const WidgetID& id) {
        fView = panel ? panel->FindWidget(id, 9999) : nil;
        fList = InterfacePtr<IStringListControlData>(fView, IID_ISTRINGLISTCONTROLDATA);
        if (!fList) return false;
        fList->Clear(kFalse, kFalse);
        return true;
    }
    void Append(const PMString& text) { fList->AddString(Shown(text), IStringListControlData::kEnd, kFalse, kFalse); }
    // False when the drop-down has no list controller.
    bool Select(int32 index) {
        InterfacePtr<IDropDownListController> controller(fView, IID_IDROPDOWNLISTCONTROLLER);
        if (!controller) return false;
        controller->Select(index, kFalse, kFalse);
        return true;
    }
    // The single "not available" entry, selected; false without a controller.
    bool ShowNotAvailable() {
        Append(NotAvailableText());
        return Select(0);
    }

private:
    IControlView* fView = nil;
    InterfacePtr<IStringListControlData> fList;
};

const ProductPaperItem* FindPaper(const ProductItemQX& product, const PMString& name) {
    for (const auto& paper : product.PaperItems)
        if (paper.second && SameNCRName(paper.second->Name, name)) return paper.second.get();
    return nil;
}

}  // namespace

void DovaroNCRDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (!panel || !controller) return;
    for (const NCRSheetDescriptor& sheet : NCRSheetTable())
        for (const WidgetID& id : sheet.Widgets())
            AttachToWidget(id, IID_ISTRINGLISTCONTROLDATA, panel);
    AttachToWidget(kNCRDifferOptionWidgetID, IID_ITRISTATECONTROLDATA, panel);
    InterfacePtr<ITriStateControlData> box(panel->FindWidget(kNCRDifferOptionWidgetID, 9999), IID_ITRISTATECONTROLDATA);
    if (box) box->Deselect(kTrue, kTrue);
    for (PMString& s : fSheetStrings)
        s.clear();
    FillNCRSheetLists();
}

void DovaroNCRDialogObserver::AutoDetach() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (panel) {
        for (const NCRSheetDescriptor& sheet : NCRSheetTable())
            for (const WidgetID& id : sheet.Widgets())
                DetachFromWidget(id, IID_ISTRINGLISTCONTROLDATA, panel);
        DetachFromWidget(kNCRDifferOptionWidgetID, IID_ITRISTATECONTROLDATA, panel);
    }
    CDialogObserver::AutoDetach();
}

void DovaroNCRDialogObserver::FillNCRSheetLists() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    if (!panel || !controller || !data) return;
    const NCRPaperInfo info = data->GetData();
    for (const NCRSheetDescriptor& sheet : NCRSheetTable()) {
        if (info.Restore == 0) {
            FillNCRPaperLists(sheet);
            FillNCRPrintingLists(sheet);
        } else {
            RestoreNCRPaperLists(sheet);
            RestoreNCRPrintingLists(sheet);
        }
    }
    if (info.Restore == 0) return;
    InterfacePtr<ITriStateControlData> box(panel->FindWidget(kNCRDifferOptionWidgetID, 9999), IID_ITRISTATECONTROLDATA);
    if (!box) return;
    if (SameNCRName(info.DifferOption, "Y"))
        box->Select(kTrue, kTrue);
    else
        box->Deselect(kTrue, kTrue);
}

void DovaroNCRDialogObserver::FillNCRPaperLists(const NCRSheetDescriptor& sheet) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    const ProductItemQX* product = Product();
    if (!panel || !data || !HasPapers(product)) return;
    NCRList papers, colors, weights;
    if (!papers.FindAndClear(panel, sheet.paper) || !colors.FindAndClear(panel, sheet.paperColor) ||
        !weights.FindAndClear(panel, sheet.weight))
        return;
    const PMString noPaper = NCRNoPaperText();
    const PMString filter(sheet.filter);
    papers.Append(noPaper);
    const ProductPaperItem* chosen = nil;
    int32 index = 0;
    for (const auto& entry : product->PaperItems) {
        const ProductPaperItem* paper = entry.second.get();
        if (!paper || !paper->Name.Contains(filter)) continue;
        papers.Append(paper->Name);
        ++index;
        // A middle sheet starts without a paper; the others on their first.
        if (chosen || sheet.middle) continue;
        chosen = paper;
        At(sheet, kNCRPaper) = paper->Name;
        At(sheet, kNCRPaperCode) = paper->Code;
        papers.Select(index);
    }
    if (sheet.middle) {
        if (!papers.Select(0)) return;
        At(sheet, kNCRPaper) = noPaper;
        if (colors.ShowNotAvailable()) weights.ShowNotAvailable();
        return;
    }
    if (!chosen) return;
    const ProductPaperColorItem* color = nil;
    for (const auto& entry : chosen->Colors) {
        if (!entry.second) continue;
        colors.Append(entry.second->Name);
        if (color) continue;
        color = entry.second.get();
        At(sheet, kNCRPaperColor) = color->Name;
        At(sheet, kNCRPaperColorCode) = color->Code;
    }
    if (color) colors.Select(0);
    if (!color) return;
    const K2Vector<PMString> list = color->GetWeights();
    for (const PMString& weight : list)
        weights.Append(weight);
    if (list.empty()) return;
    At(sheet, kNCRPaperWeight) = list[0];
    weights.Select(0);
}

void DovaroNCRDialogObserver::RestoreNCRPaperLists(const NCRSheetDescriptor& sheet) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    const ProductItemQX* product = Product();
    if (!panel || !data || !HasPapers(product)) return;
    if (!sheet.middle && product->NCRSheets.empty()) return;
    const NCRPaperQX* stored = StoredSheet(*product, sheet.key);
    if (!stored) return;
    NCRList papers, colors, weights;
    if (!papers.FindAndClear(panel, sheet.paper) || !colors.FindAndClear(panel, sheet.paperColor) ||
        !weights.FindAndClear(panel, sheet.weight))
        return;
    At(sheet, kNCRPaper) = stored->Paper;
    At(sheet, kNCRPaperCode) = stored->PaperCode;
    const PMString filter(sheet.filter);
    papers.Append(NCRNoPaperText());
    // The last equal entry wins; a middle sheet falls back on the no-paper entry.
    const ProductPaperItem* chosen = nil;
    int32 selected = sheet.middle ? 0 : -1, index = 0;
    for (const auto& entry : product->PaperItems) {
        const ProductPaperItem* paper = entry.second.get();
        if (!paper || !paper->Name.Contains(filter)) continue;
        papers.Append(paper->Name);
        ++index;
        if (SameNCRName(paper->Name, At(sheet, kNCRPaper))) {
            chosen = paper;
            selected = index;
        }
    }
    if (selected >= 0) papers.Select(selected);
    if (!chosen) {
        if (sheet.middle && colors.ShowNotAvailable()) weights.ShowNotAvailable();
        return;
    }
    At(sheet, kNCRPaperColor) = stored->PaperColor;
    At(sheet, kNCRPaperColorCode) = stored->PaperColorCode;
    const ProductPaperColorItem* color = nil;
    selected = -1;
    index = -1;
    for (const auto& entry : chosen->Colors) {
        if (!entry.second) continue;
        colors.Append(entry.second->Name);
        ++index;
        if (SameNCRName(entry.second->Name, At(sheet, kNCRPaperColor))) {
            color = entry.second.get();
            selected = index;
        }
    }
    if (selected >= 0) colors.Select(selected);
    if (!color) return;
    At(sheet, kNCRPaperWeight) = stored->PaperWeight;
    selected = -1;
    index = -1;
    for (const PMString& weight : color->GetWeights()) {
        weights.Append(weight);
        ++index;
        if (SameNCRName(weight, At(sheet, kNCRPaperWeight))) selected = index;
    }
    if (selected >= 0) weights.Select(selected);
}

void DovaroNCRDialogObserver::FillNCRPrintingLists(const NCRSheetDescriptor& sheet) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    if (!panel || !data) return;
    const PMString printingType = data->GetData().PrintingType;
    const ProductItemQX* product = Product();
    if (!HasPapers(product)) return;
    NCRList colorsList, spots;
    if (!colorsList.FindAndClear(panel, sheet.printingColors) || !spots.FindAndClear(panel, sheet.spot)) return;
    const ProductPrintingTypeItem* type = FindNCRPrintingType(*product, printingType);
    if (!type) return;
    const ProductPrintingColorsItem* chosen = nil;
    for (const auto& entry : type->Colors) {
        if (!entry.second) continue;
        colorsList.Append(entry.second->Name);
        if (chosen) continue;
        chosen = entry.second.get();
        At(sheet, kNCRPrintingColors) = chosen->Name;
        At(sheet, kNCRPrintingColorsCode) = chosen->Code;
    }
    if (!colorsList.Select(chosen ? 0 : -1) || !chosen) return;
    bool anySpot = false;
    for (const auto& entry : chosen->Spots) {
        if (!entry.second) continue;
        spots.Append(entry.second->Name);
        if (anySpot) continue;
        anySpot = true;
        At(sheet, kNCRPrintingSpot) = entry.second->Name;
        At(sheet, kNCRPrintingSpotCode) = entry.second->Code;
    }
    if (!anySpot) {
        spots.Append(kNoSpot);
        At(sheet, kNCRPrintingSpot).clear();
        At(sheet, kNCRPrintingSpotCode).clear();
    }
    spots.Select(0);
}

void DovaroNCRDialogObserver::RestoreNCRPrintingLists(const NCRSheetDescriptor& sheet) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    if (!panel || !data) return;
    const PMString printingType = data->GetData().PrintingType;
    const ProductItemQX* product = Product();
    if (!HasPapers(product)) return;
    if (!sheet.middle && product->NCRSheets.empty()) return;
    const NCRPaperQX* stored = StoredSheet(*product, sheet.key);
    if (!stored) return;
    NCRList colorsList, spots;
    if (!colorsList.FindAndClear(panel, sheet.printingColors) || !spots.FindAndClear(panel, sheet.spot)) return;
    const ProductPrintingTypeItem* type = FindNCRPrintingType(*product, printingType);
    if (!type) return;
    At(sheet, kNCRPrintingColors) = stored->PrintingColors;
    At(sheet, kNCRPrintingColorsCode) = stored->PrintingColorsCode;
    // The last equal entry wins.
    const ProductPrintingColorsItem* chosen = nil;
    int32 selected = -1, index = -1;
    for (const auto& entry : type->Colors) {
        if (!entry.second) continue;
        colorsList.Append(entry.second->Name);
        ++index;
        if (SameNCRName(entry.second->Name, At(sheet, kNCRPrintingColors))) {
            chosen = entry.second.get();
            selected = index;
        }
    }
    if (!colorsList.Select(selected) || !chosen) return;
    At(sheet, kNCRPrintingSpot) = stored->PrintingSpot;
    At(sheet, kNCRPrintingSpotCode) = stored->PrintingSpotCode;
    selected = -1;
    index = -1;
    for (const auto& entry : chosen->Spots) {
        if (!entry.second) continue;
        spots.Append(entry.second->Name);
        ++index;
        if (SameNCRName(entry.second->Name, At(sheet, kNCRPrintingSpot))) selected = index;
    }
    if (index < 0) {
        spots.Append(kNoSpot);
        selected = 0;
        // A stored middle sheet keeps its spot texts.
        if (!sheet.middle) {
            At(sheet, kNCRPrintingSpot).clear();
            At(sheet, kNCRPrintingSpotCode).clear();
        }
    }
    if (selected >= 0) spots.Select(selected);
}

void DovaroNCRDialogObserver::OnNCRPaperChanged(const WidgetID& colorWidget, const WidgetID& weightWidget,
                                                PMString paper, PMString& paperCode, PMString& paperColor,
                                                PMString& paperColorCode, PMString& weight) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    const ProductItemQX* product = Product();
    if (!panel || !data || !HasPapers(product)) return;
    NCRList colors, weights;
    if (!colors.FindAndClear(panel, colorWidget) || !weights.FindAndClear(panel, weightWidget)) return;
    // The no-paper entry, or a paper the product lacks: the strings keep
    // the earlier paper's values.
    const ProductPaperItem* item = FindPaper(*product, paper);
    if (!item) {
        if (colors.ShowNotAvailable()) weights.ShowNotAvailable();
        return;
    }
    paperCode = item->Code;
    const ProductPaperColorItem* first = nil;
    for (const auto& entry : item->Colors) {
        if (!entry.second) continue;
        colors.Append(entry.second->Name);
        if (first) continue;
        first = entry.second.get();
        paperColor = first->Name;
        paperColorCode = first->Code;
    }
    if (!colors.Select(0) || !first) return;
    const K2Vector<PMString> list = first->GetWeights();
    for (const PMString& w : list)
        weights.Append(w);
    if (list.empty()) return;
    weight = list[0];
    weights.Select(0);
}

void DovaroNCRDialogObserver::OnNCRPaperColorChanged(const WidgetID& weightWidget, PMString paper, PMString paperColor,
                                                     PMString& paperColorCode, PMString& weight) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    const ProductItemQX* product = Product();
    if (!panel || !data || !HasPapers(product)) return;
    NCRList weights;
    if (!weights.FindAndClear(panel, weightWidget)) return;
    const ProductPaperItem* item = FindPaper(*product, paper);
    if (!item) return;
    const ProductPaperColorItem* color = nil;
    for (const auto& entry : item->Colors)
        if (entry.second && SameNCRName(entry.second->Name, paperColor)) {
            color = entry.second.get();
            break;
        }
    if (!color) return;
    paperColorCode = color->Code;
    const K2Vector<PMString> list = color->GetWeights();
    for (const PMString& w : list)
        weights.Append(w);
    if (list.empty()) return;
    weight = list[0];
    weights.Select(0);
}

void DovaroNCRDialogObserver::OnNCRPrintingColorsChanged(const WidgetID& spotWidget, PMString printingColors,
                                                         PMString& printingColorsCode, PMString& spot,
                                                         PMString& spotCode) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    if (!panel || !data) return;
    const PMString printingType = data->GetData().PrintingType;
    const ProductItemQX* product = Product();
    if (!product || product->PrintingTypes.empty()) return;
    const ProductPrintingTypeItem* type = FindNCRPrintingType(*product, printingType);
    if (!type) return;
    const ProductPrintingColorsItem* item = nil;
    for (const auto& entry : type->Colors)
        if (entry.second && SameNCRName(entry.second->Name, printingColors)) {
            item = entry.second.get();
            break;
        }
    if (!item) return;
    printingColorsCode = item->Code;
    NCRList spots;
    if (!spots.FindAndClear(panel, spotWidget)) return;
    bool anySpot = false;
    for (const auto& entry : item->Spots) {
        if (!entry.second) continue;
        spots.Append(entry.second->Name);
        if (anySpot) continue;
        anySpot = true;
        spot = entry.second->Name;
        spotCode = entry.second->Code;
    }
    if (!anySpot) {
        spots.Append(kNoSpot);
        spot.clear();
        spotCode.clear();
    }
    spots.Select(0);
}

void DovaroNCRDialogObserver::OnNCRPrintingSpotChanged(PMString printingColors, PMString spot, PMString& spotCode) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    if (!panel || !data) return;
    const PMString printingType = data->GetData().PrintingType;
    const ProductItemQX* product = Product();
    if (!product || product->PrintingTypes.empty()) return;
    const ProductPrintingTypeItem* type = FindNCRPrintingType(*product, printingType);
    if (!type) return;
    for (const auto& colors : type->Colors) {
        if (!colors.second || !SameNCRName(colors.second->Name, printingColors)) continue;
        for (const auto& entry : colors.second->Spots)
            if (entry.second && SameNCRName(entry.second->Name, spot)) {
                spotCode = entry.second->Code;
                return;
            }
        return;
    }
}

void DovaroNCRDialogObserver::StoreNCRSheetChoices() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    if (!panel || !controller || !data) return;
    NCRPaperInfo info = data->GetData();
    ProductItemQX* product = TheGlobalOrder().CurrentProduct.get();
    if (HasPapers(product)) {
        info.PageCount = StoreNCRSheetRecords(fSheetStrings, NCRNoPaperText(), product->NCRSheets);
        InterfacePtr<ITriStateControlData> box(panel->FindWidget(kNCRDifferOptionWidgetID, 9999),
                                               IID_ITRISTATECONTROLDATA);
        info.DifferOption = box && box->IsSelected() ? "Y" : "N";
    }
    data->SetData(info);
}

void DovaroNCRDialogObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                     void* changedBy) {
    CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
    InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
    if (!view) return;
    const WidgetID id = view->GetWidgetID();
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    if (!controller || !panel || !data) return;
    if (id == kOKButtonWidgetID) {
        // Only an OK the dialog accepts stores the choices: after a refused
        // one, Cancel must leave the product's sheets as they were.
        if (theChange == kTrueStateMessage && protocol == IID_IBOOLEANCONTROLDATA &&
            FindUnchosenNCRPaper(this) == kDefaultWidgetId)
            StoreNCRSheetChoices();
        return;
    }
    const NCRSheetDescriptor* sheet = FindNCRSheetOfWidget(id);
    if (!sheet) return;  // Cancel and the check box change nothing here
    if (id == sheet->paper) {
        GetDropDownSelection(this, id, &At(*sheet, kNCRPaper));
        OnNCRPaperChanged(sheet->paperColor, sheet->weight, At(*sheet, kNCRPaper), At(*sheet, kNCRPaperCode),
                          At(*sheet, kNCRPaperColor), At(*sheet, kNCRPaperColorCode), At(*sheet, kNCRPaperWeight));
    } else if (id == sheet->paperColor) {
        GetDropDownSelection(this, id, &At(*sheet, kNCRPaperColor));
        OnNCRPaperColorChanged(sheet->weight, At(*sheet, kNCRPaper), At(*sheet, kNCRPaperColor),
                               At(*sheet, kNCRPaperColorCode), At(*sheet, kNCRPaperWeight));
    } else if (id == sheet->weight) {
        GetDropDownSelection(this, id, &At(*sheet, kNCRPaperWeight));
    } else if (id == sheet->printingColors) {
        GetDropDownSelection(this, id, &At(*sheet, kNCRPrintingColors));
        OnNCRPrintingColorsChanged(sheet->spot, At(*sheet, kNCRPrintingColors), At(*sheet, kNCRPrintingColorsCode),
                                   At(*sheet, kNCRPrintingSpot), At(*sheet, kNCRPrintingSpotCode));
    } else if (id == sheet->spot) {
        GetDropDownSelection(this, id, &At(*sheet, kNCRPrintingSpot));
        OnNCRPrintingSpotChanged(At(*sheet, kNCRPrintingColors), At(*sheet, kNCRPrintingSpot),
                                 At(*sheet, kNCRPrintingSpotCode));
    }
}

CREATE_PMINTERFACE(DovaroNCRDialogObserver, kDovaroNCRDialogObserverImpl);
