// The creator's printing and paper pop-ups: printing type, printing colours
// and spot colour, and paper, paper colour and weight, each listing what the
// choice above it allows, with the codes of the choices kept in the order
// description while the dialog is open.
#include "CreatorChoiceRecords.h"
#include "CreatorChoices.h"
#include "CreatorPrintWidgets.h"
#include "DovaroOrderID.h"
#include "DovaroXCreatorDialogObserver.h"
#include "GlobalOrder.h"
#include "IDovaroCreatorData.h"
#include "OrderDialog.h"
#include "ProductLookups.h"

using namespace creatorwidgets;

namespace {

// The spots of the chosen printing colours, or the single "N/A" when they
// have none; the first entry is chosen.
bool FillSpots(IPanelControlData* panel, const ListChoice<ProductSpotItem>& spots, DovaroMetaData& d) {
    // The cascade's entries are const, so the "N/A" line goes into a copy. It is for display only:
    // the record gets an empty spot name and code instead.
    K2Vector<PMString> names = spots.entries;
    if (names.empty()) names.push_back(PMString("N/A"));
    // A pop-up that can't be filled stops here, before the record's spot is touched, so list and
    // record don't drift apart.
    if (!FillPopup(panel, kCreatorPrintingSpotWidgetID, names, 0)) return false;
    // Both fields are written even without a spot, as otherwise the spot of the colours chosen
    // before would stay in the record.
    d.SetPrintingSpot(spots.item ? spots.item->Name : PMString());
    d.SetPrintingSpotCode(spots.item ? spots.item->Code : PMString());
    return true;
}

// The chosen paper colour's weights, the first chosen (a colour without
// weights leaves the list empty and the weight as it was).
bool FillWeights(IPanelControlData* panel, const ListChoice<PMString>& weights, DovaroMetaData& d) {
    if (!FillPopup(panel, kCreatorPaperWeightWidgetID, weights.entries, 0)) return false;
    // FillPopup is asked for entry 0 even when the list is empty, so the weight is stored only
    // when the cascade really has a chosen one.
    if (weights.Chosen()) d.SetPaperWeight(weights.Text());
    return true;
}

// The handlers' record protocol: the edit works on a copy of the order
// description, which is written back whole however far the edit got.
// Nothing runs without the dialog's panel or data.
template <class Edit>
void EditCreatorRecord(IPMUnknown* owner, Edit edit) {
    // Both interfaces are queried from the observer's own object, and InterfacePtr releases them
    // when the function ends, on the early return too.
    InterfacePtr<IPanelControlData> panel(owner, IID_IPANELCONTROLDATA);
    InterfacePtr<IDovaroCreatorData> data(owner, IID_IDOVAROCREATORDATA);
    if (!panel || !data) return;
    DovaroMetaData copy = data->GetData();
    edit(panel.get(), copy);
    // A return inside edit leaves the lambda only, so this line still runs. If FillPaperChoices
    // sets the paper code and then finds no colour pop-up, the new paper code is saved and the
    // rest of the record goes back as it was read.
    data->SetData(copy);
}

}  // namespace

// Works from the top list down: type, colours, spot. Each step needs the item chosen in the step
// before, and the first list that can't be filled or has no item ends the walk. A product without
// printing types changes nothing at all.
void DovaroXCreatorDialogObserver::FillPrintingChoices() {
    if (!fChoices.Product || fChoices.Product->PrintingTypes.empty()) return;
    EditCreatorRecord(this, [this](IPanelControlData* panel, DovaroMetaData& d) {
        const PrintingCascade c = fChoices.FirstPrinting();
        if (!FillPopup(panel, kCreatorPrintingTypeWidgetID, c.type.entries, 0)) return;
        if (!c.type.item) return;
        d.SetPrintingTypeCode(c.type.item->Code);
        if (c.type.item->Colors.empty()) {
            ClearPopup(panel, kCreatorPrintingColorsWidgetID);
            return;
        }
        if (!FillPopup(panel, kCreatorPrintingColorsWidgetID, c.colors.entries, 0)) return;
        if (!c.colors.item) return;
        d.SetPrintingColorsCode(c.colors.item->Code);
        FillSpots(panel, c.spot, d);
    });
}

void DovaroXCreatorDialogObserver::FillPaperChoices() {
    if (!fChoices.Product || fChoices.Product->PaperItems.empty()) return;
    EditCreatorRecord(this, [this](IPanelControlData* panel, DovaroMetaData& d) {
        // All three lists are emptied before the first is filled, so a walk that stops early
        // leaves the lower lists empty instead of showing entries of another product. A missing
        // pop-up ends the edit before any code is set.
        for (const WidgetID& id : {kCreatorPaperWidgetID, kCreatorPaperColorWidgetID, kCreatorPaperWeightWidgetID})
            if (!ClearPopup(panel, id)) return;
        const PaperCascade c = fChoices.FirstPaper();
        if (!FillPopup(panel, kCreatorPaperWidgetID, c.paper.entries, 0)) return;
        if (!c.paper.item) return;
        d.SetPaperCode(c.paper.item->Code);
        // Nothing more needs filling for a paper without colours: its colour and weight lists were
        // already emptied above.
        if (c.paper.item->Colors.empty()) return;
        if (!FillPopup(panel, kCreatorPaperColorWidgetID, c.color.entries, 0)) return;
        if (!c.color.item) return;
        d.SetPaperColorCode(c.color.item->Code);
        FillWeights(panel, c.weight, d);
    });
}

// Brings the lists in line with a newly chosen product. An NCR product gets its printing types but
// no paper lists; other products get both. The post-press boxes are laid out on both paths.
void DovaroXCreatorDialogObserver::RefreshPrintingAndPaper() {
    if (!fChoices.Product || fChoices.Product->ProductCode.IsEmpty()) return;
    if (IsNCRProduct(fChoices.Product)) {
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

// Takes one of two separate paths. For an NCR product the change drops the chosen sheets and the
// new type's name isn't read; for the others the name is read from the pop-up and the lists below
// it are filled again.
void DovaroXCreatorDialogObserver::OnPrintingTypeChanged(const WidgetID& widget) {
    if (!fChoices.Product || fChoices.Product->ProductCode.IsEmpty()) return;
    if (IsNCRProduct(fChoices.Product)) {
        // A product that offers no sheets has none to drop, so the summary and the description
        // stay as they are.
        if (fChoices.Product->NCRSheets.empty()) return;
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
        SetText(panel.get(), kCreatorNCRSummaryWidgetID, PMString());
        // The form's sheets are to be chosen again: the description must not
        // keep calling the document an NCR form with the dropped sheets.
        DovaroMetaData copy = data ? data->GetData() : DovaroMetaData();
        DropNCRSheets(*fChoices.Product, copy);
        if (data) data->SetData(copy);
        return;
    }
    // The name is kept in fChoices as well as passed on; RefillPrintingColors gets its own copy.
    GetDropDownSelection(this, widget, &fChoices.PrintingTypeName);
    RefillPrintingColors(fChoices.PrintingTypeName);
}

void DovaroXCreatorDialogObserver::RefillPrintingColors(PMString typeName) {
    // Capturing the parameter by reference is fine because EditCreatorRecord runs the lambda
    // before it returns. It must not be stored for later.
    EditCreatorRecord(this, [this, &typeName](IPanelControlData* panel, DovaroMetaData& d) {
        const PrintingCascade c = fChoices.PrintingTypeChanged(typeName);
        // fChoices.PrintingType has to be read after PrintingTypeChanged, not before. When it is
        // null, the colours and spot lists stay as they are.
        if (!fChoices.PrintingType) return;
        if (!FillPopup(panel, kCreatorPrintingColorsWidgetID, c.colors.entries, 0)) return;
        if (!c.colors.item) return;
        d.SetPrintingColorsCode(c.colors.item->Code);
        FillSpots(panel, c.spot, d);
    });
}

// The spot list is the only one below the colours, so it alone is refilled, with its first entry
// chosen and written to the record.
void DovaroXCreatorDialogObserver::OnPrintingColorsChanged(PMString typeName, PMString colorsName) {
    EditCreatorRecord(this, [&](IPanelControlData* panel, DovaroMetaData& d) {
        const PrintingCascade c = fChoices.PrintingColorsChanged(typeName, colorsName);
        if (fChoices.PrintingColors) FillSpots(panel, c.spot, d);
    });
}

// Changes the record only, no widget. The name and code are taken together from the item found, so
// they belong to the same spot; a name that gives no item leaves both alone.
void DovaroXCreatorDialogObserver::OnPrintingSpotChanged(PMString spotName) {
    EditCreatorRecord(this, [&](IPanelControlData*, DovaroMetaData& d) {
        if (const ProductSpotItem* spot = fChoices.SpotChanged(spotName).item) {
            d.SetPrintingSpot(spot->Name);
            d.SetPrintingSpotCode(spot->Code);
        }
    });
}

void DovaroXCreatorDialogObserver::OnPaperChanged(PMString paperName) {
    EditCreatorRecord(this, [&](IPanelControlData* panel, DovaroMetaData& d) {
        const PaperCascade c = fChoices.PaperChanged(paperName);
        if (!fChoices.Paper) return;
        // The weight list is emptied along with the colour list, because a paper without a chosen
        // colour ends the edit before FillWeights, and weights of the paper before would otherwise
        // stay on show.
        if (!ClearPopup(panel, kCreatorPaperColorWidgetID) || !ClearPopup(panel, kCreatorPaperWeightWidgetID)) return;
        if (!FillPopup(panel, kCreatorPaperColorWidgetID, c.color.entries, 0)) return;
        if (!c.color.item) return;
        d.SetPaperColorCode(c.color.item->Code);
        FillWeights(panel, c.weight, d);
    });
}

// The paper name is needed next to the colour name, as the weights are looked up for the two
// together. Only the weight list is refilled.
void DovaroXCreatorDialogObserver::OnPaperColorChanged(PMString paperName, PMString colorName) {
    EditCreatorRecord(this, [&](IPanelControlData* panel, DovaroMetaData& d) {
        const PaperCascade c = fChoices.PaperColorChanged(paperName, colorName);
        if (fChoices.PaperColor) FillWeights(panel, c.weight, d);
    });
}

void DovaroXCreatorDialogObserver::OnPaperWeightChanged(PMString weight) {
    EditCreatorRecord(this, [&](IPanelControlData*, DovaroMetaData& d) {
        // A text that isn't among the offered weights is ignored, and the record keeps its weight.
        if (fChoices.OffersWeight(weight)) d.SetPaperWeight(weight);
    });
}

// Rebuilds the lists for an existing description and selects its saved names, from the printing
// type down to the paper weight. It reads the global current product, not fChoices.Product. Each
// level is looked up in the item found one level above.
void DovaroXCreatorDialogObserver::RestorePrintingAndPaper() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    const ProductItemQX* product = TheGlobalOrder().CurrentProduct.get();
    if (!panel || !data || !product) return;
    // This copy is taken before RestoreSizeList and written back whole at the end, so a change
    // made to the stored description in between would be lost.
    DovaroMetaData d = data->GetData();
    fChoices.Category3Name = d.Category3;
    RestoreSizeList();
    // For these products the two calls read the description themselves, and d is not written back.
    if (IsNCRProduct(product)) {
        ShowPrintingChoices(kFalse);
        RestorePrintingTypeList();
        RestoreNCRSheets();
        return;
    }
    ShowPrintingChoices(kTrue);
    IPanelControlData* p = panel.get();

    if (!ClearPopup(p, kCreatorPrintingTypeWidgetID)) return;
    fChoices.PrintingTypeName = d.PrintingType;
    const ProductPrintingTypeItem* type = nullptr;
    // Without a saved type name the list stays empty and type stays null, which then keeps the
    // colours list empty and reduces the spot list to "N/A".
    if (!fChoices.PrintingTypeName.IsEmpty()) {
        K2Vector<PMString> names;
        ListProductMap2Groups(product, names);
        if (!FillPopup(p, kCreatorPrintingTypeWidgetID, names, RestoredIndex(names, fChoices.PrintingTypeName))) return;
        type = FindProductMap2Item(product, fChoices.PrintingTypeName);
        if (type) d.SetPrintingTypeCode(type->Code);
    }

    if (!ClearPopup(p, kCreatorPrintingColorsWidgetID)) return;
    const ProductPrintingColorsItem* colors = nullptr;
    // Needs both the type found above and a saved colours name: the names to list come from that
    // type's own item.
    if (type && !d.PrintingColors.IsEmpty()) {
        K2Vector<PMString> names;
        CollectMapItemFirstStrings(type, names);
        if (!FillPopup(p, kCreatorPrintingColorsWidgetID, names, RestoredIndex(names, d.PrintingColors))) return;
        colors = FindMapItemByFirstString(type, d.PrintingColors);
        if (colors) d.SetPrintingColorsCode(colors->Code);
    }

    if (!ClearPopup(p, kCreatorPrintingSpotWidgetID)) return;
    fChoices.PrintingSpotName = d.PrintingSpot;
    // A spot is listed only under colours that were found. Otherwise the pop-up shows "N/A", but
    // the spot name saved in d is not cleared.
    if (colors && !fChoices.PrintingSpotName.IsEmpty()) {
        K2Vector<PMString> names;
        CollectMapPlainItemFirstStrings(colors, names);
        if (!FillPopup(p, kCreatorPrintingSpotWidgetID, names, RestoredIndex(names, fChoices.PrintingSpotName))) return;
        if (const ProductSpotItem* spot = FindMapPlainItemByFirstString(colors, fChoices.PrintingSpotName))
            d.SetPrintingSpotCode(spot->Code);
    } else if (!FillPopup(p, kCreatorPrintingSpotWidgetID, {PMString("N/A")}, 0)) {
        return;
    }

    if (!ClearPopup(p, kCreatorPaperWidgetID)) return;
    // One call resolves paper, colour and weight from the saved names. The steps below use each
    // part only as far as the names above it are filled in.
    const PaperCascade c = RestoredPaper(product, d.Paper, d.PaperColor, d.PaperWeight);
    if (!d.Paper.IsEmpty()) {
        if (!FillPopup(p, kCreatorPaperWidgetID, c.paper.entries, RestoredIndex(c.paper.entries, d.Paper))) return;
        if (c.paper.item) d.SetPaperCode(c.paper.item->Code);
    }
    // An empty saved name must count as no paper, even if the cascade carries an item.
    const ProductPaperItem* paper = d.Paper.IsEmpty() ? nullptr : c.paper.item;

    // ClearPopup stands first so that the colour list is emptied even when there is no paper to
    // list colours for.
    if (!ClearPopup(p, kCreatorPaperColorWidgetID) || !paper) return;
    fChoices.PaperColorName = d.PaperColor;
    const ProductPaperColorItem* color = nullptr;
    if (!fChoices.PaperColorName.IsEmpty()) {
        if (!FillPopup(p, kCreatorPaperColorWidgetID, c.color.entries,
                       RestoredIndex(c.color.entries, fChoices.PaperColorName)))
            return;
        color = c.color.item;
        if (color) d.SetPaperColorCode(color->Code);
    }

    // The same order as for the colours: the weight list is emptied first, and only then does a
    // missing colour end the walk.
    if (!ClearPopup(p, kCreatorPaperWeightWidgetID) || !color) return;
    fChoices.PaperWeightName = d.PaperWeight;
    if (!fChoices.PaperWeightName.IsEmpty()) {
        if (!FillPopup(p, kCreatorPaperWeightWidgetID, c.weight.entries,
                       RestoredIndex(c.weight.entries, fChoices.PaperWeightName)))
            return;
    }
    // The codes collected in d reach the stored description only here; a return further up leaves
    // the stored one unchanged.
    data->SetData(d);
}

// Restores the type list alone and never writes the description. A saved type name is listed and
// selected; an empty one leaves the list cleared.
void DovaroXCreatorDialogObserver::RestorePrintingTypeList() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    if (!panel || !data) return;
    const DovaroMetaData d = data->GetData();
    if (!ClearPopup(panel.get(), kCreatorPrintingTypeWidgetID)) return;
    fChoices.PrintingTypeName = d.PrintingType;
    if (fChoices.PrintingTypeName.IsEmpty()) return;
    K2Vector<PMString> names;
    ListProductMap2Groups(TheGlobalOrder().CurrentProduct.get(), names);
    FillPopup(panel.get(), kCreatorPrintingTypeWidgetID, names, RestoredIndex(names, fChoices.PrintingTypeName));
}
