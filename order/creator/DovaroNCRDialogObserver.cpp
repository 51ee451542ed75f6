/*
 * Fills the paper and printing drop-downs of the NCR sheets from the current product and holds the
 * choices in per-sheet strings until an accepted OK writes them into the product. AutoAttach
 * clears those strings, and FillNCRSheetLists then takes either defaults or the stored sheets,
 * depending on the record's Restore value. After that, Update reads a changed list into its string
 * and calls the handler that refills what depends on it: paper drives colour, colour drives
 * weight, and printing colours drive spot. Lists are filled and selected without notification, so
 * the code that fills a list has to set the matching string itself.
 */
#include "DovaroNCRDialogObserver.h"

#include "CControlView.h"
#include "CreatorChoices.h"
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

// Turns translation off so that the host shows product names as they are instead of looking them
// up as string keys. The text is taken by value, so the caller's string keeps its own setting.
PMString Shown(PMString text) {
    text.SetTranslatable(kFalse);
    return text;
}

PMString NotAvailableText() { return NCRText("0xeC400kNatAvailableTextKey"); }

// Borrowed from the global order, which keeps ownership; null while no product is current. It is
// read afresh on each call, so do not hold the pointer across a change of product.
const ProductItemQX* Product() { return TheGlobalOrder().CurrentProduct.get(); }

// A product without papers is treated like no product: the fills and the paper handlers return
// before they clear a list, and OK leaves the page count and the differ option as they were.
bool HasPapers(const ProductItemQX* product) { return product && !product->PaperItems.empty(); }

// Uses find, not operator[], so that asking for a sheet never adds an empty one to the product.
// Null stands for both a missing key and an entry without a record. The product still owns the
// result.
const NCRPaperQX* StoredSheet(const ProductItemQX& product, const char* key) {
    auto it = product.NCRSheets.find(PMString(key));
    return it == product.NCRSheets.end() ? nil : it->second.get();
}

// A drop-down of the dialog, found and emptied; false when the widget or its
// list is missing.
class NCRList {
public:
    // Must have returned true before Append is called, as Append uses fList unchecked. The list is
    // emptied without redraw or notification, so clearing it does not come back through Update.
    bool FindAndClear(IPanelControlData* panel, const WidgetID& id) {
        fView = panel ? panel->FindWidget(id, 9999) : nil;
        fList = InterfacePtr<IStringListControlData>(fView, IID_ISTRINGLISTCONTROLDATA);
        if (!fList) return false;
        fList->Clear(kFalse, kFalse);
        return true;
    }
    // Entries go to the end, so a list's indexes follow the order of the calls: after one leading
    // entry, product entry 0 sits at index 1.
    void Append(const PMString& text) { fList->AddString(Shown(text), IStringListControlData::kEnd, kFalse, kFalse); }
    void Append(const K2Vector<PMString>& texts) {
        for (const PMString& text : texts)
            Append(text);
    }
    // False when the drop-down has no list controller.
    bool Select(int32 index) {
        InterfacePtr<IDropDownListController> controller(fView, IID_IDROPDOWNLISTCONTROLLER);
        if (!controller) return false;
        // The last kFalse suppresses the change message. Were it sent, Update would run the
        // handlers in the middle of a fill and overwrite strings being restored.
        controller->Select(index, kFalse, kFalse);
        return true;
    }
    // The single "not available" entry, selected; false without a controller.
    bool ShowNotAvailable() {
        // The entry is added before the controller is looked for, so it is in the list even when
        // this returns false.
        Append(NotAvailableText());
        return Select(0);
    }

private:
    // Not reference counted: the panel owns the view, so an NCRList should live no longer than the
    // method that holds the panel.
    IControlView* fView = nil;
    InterfacePtr<IStringListControlData> fList;
};

// The spots of the chosen printing colours, the first chosen, or the single
// "N/A" entry (and no spot) when they offer none.
void FillSpots(NCRList& spots, const ListChoice<ProductSpotItem>& choice, PMString& spot, PMString& spotCode) {
    // The two strings are references to the sheet's own, so filling the list also settles what OK
    // will store.
    spots.Append(choice.entries);
    if (choice.item) {
        spot = choice.item->Name;
        spotCode = choice.item->Code;
    } else {
        // The label goes into the list only. The strings are emptied, so "N/A" is not taken for
        // the name of a spot.
        spots.Append(kNoSpot);
        spot.clear();
        spotCode.clear();
    }
    spots.Select(0);
}

}  // namespace

void DovaroNCRDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (!panel || !controller) return;
    // The same widgets and protocols have to be detached in AutoDetach; a list added to the sheet
    // table is picked up by both loops.
    for (const NCRSheetDescriptor& sheet : NCRSheetTable())
        for (const WidgetID& id : sheet.Widgets())
            AttachToWidget(id, IID_ISTRINGLISTCONTROLDATA, panel);
    AttachToWidget(kNCRDifferOptionWidgetID, IID_ITRISTATECONTROLDATA, panel);
    InterfacePtr<ITriStateControlData> box(panel->FindWidget(kNCRDifferOptionWidgetID, 9999), IID_ITRISTATECONTROLDATA);
    // This does notify, and the box is already attached, but Update finds no sheet for its widget
    // and returns.
    if (box) box->Deselect(kTrue, kTrue);
    // Cleared before the fill because the fill methods can return early; a sheet they skip then
    // has empty strings, not those of an earlier opening.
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
    // Restore decides for the whole dialog, not per sheet. Paper and printing are filled by
    // separate calls, so an early return in one still lets the other run.
    for (const NCRSheetDescriptor& sheet : NCRSheetTable()) {
        if (info.Restore == 0) {
            FillNCRPaperLists(sheet);
            FillNCRPrintingLists(sheet);
        } else {
            RestoreNCRPaperLists(sheet);
            RestoreNCRPrintingLists(sheet);
        }
    }
    // Without a restore the box stays off, as AutoAttach left it.
    if (info.Restore == 0) return;
    InterfacePtr<ITriStateControlData> box(panel->FindWidget(kNCRDifferOptionWidgetID, 9999), IID_ITRISTATECONTROLDATA);
    if (!box) return;
    // "Y" is the value StoreNCRSheetChoices writes for a ticked box; other values count as
    // unticked.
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
    // All three lists are emptied before any is filled, so a return further down leaves the
    // dependent lists empty and not with entries of another paper.
    if (!papers.FindAndClear(panel, sheet.paper) || !colors.FindAndClear(panel, sheet.paperColor) ||
        !weights.FindAndClear(panel, sheet.weight))
        return;
    const PMString noPaper = NCRNoPaperText();
    // A middle sheet starts without a paper; the others on their first.
    const PaperCascade c = CascadeFromPaper(product, sheet.middle ? ChoicePick::kNone : ChoicePick::kFirst, PMString(),
                                            PMString(sheet.filter));
    // The no-paper entry takes index 0 in every sheet, which is why a paper's index in the product
    // is raised by one when it is selected.
    papers.Append(noPaper);
    papers.Append(c.paper.entries);
    if (sheet.middle) {
        if (!papers.Select(0)) return;
        // The no-paper text itself is kept as the paper's name; StoreNCRSheetChoices passes the
        // same text on when it stores the sheets. Code, colour and weight stay empty.
        At(sheet, kNCRPaper) = noPaper;
        if (colors.ShowNotAvailable()) weights.ShowNotAvailable();
        return;
    }
    if (!c.paper.item) return;
    At(sheet, kNCRPaper) = c.paper.item->Name;
    At(sheet, kNCRPaperCode) = c.paper.item->Code;
    // For the first paper the index is 0, so entry 1 is selected, just below the no-paper entry.
    papers.Select(c.paper.index + 1);
    colors.Append(c.color.entries);
    if (!c.color.item) return;
    At(sheet, kNCRPaperColor) = c.color.item->Name;
    At(sheet, kNCRPaperColorCode) = c.color.item->Code;
    // Colours and weights have no leading entry, so here 0 is the first real value.
    colors.Select(0);
    weights.Append(c.weight.entries);
    if (!c.weight.Chosen()) return;
    At(sheet, kNCRPaperWeight) = c.weight.Text();
    weights.Select(0);
}

void DovaroNCRDialogObserver::RestoreNCRPaperLists(const NCRSheetDescriptor& sheet) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    const ProductItemQX* product = Product();
    if (!panel || !data || !HasPapers(product)) return;
    if (!sheet.middle && product->NCRSheets.empty()) return;
    const NCRPaperQX* stored = StoredSheet(*product, sheet.key);
    // A sheet without a stored record is left before its lists are cleared, so they are not
    // touched at all.
    if (!stored) return;
    NCRList papers, colors, weights;
    if (!papers.FindAndClear(panel, sheet.paper) || !colors.FindAndClear(panel, sheet.paperColor) ||
        !weights.FindAndClear(panel, sheet.weight))
        return;
    // The strings come from the stored record, not from the lookup, which only supplies the list
    // entries and the positions to select.
    At(sheet, kNCRPaper) = stored->Paper;
    At(sheet, kNCRPaperCode) = stored->PaperCode;
    const PaperCascade c =
        RestoredPaper(product, stored->Paper, stored->PaperColor, stored->PaperWeight, PMString(sheet.filter));
    papers.Append(NCRNoPaperText());
    // With papers A, B and C and B stored, the lookup gives index 1 and the list selects entry 2,
    // since the no-paper entry comes first.
    papers.Append(c.paper.entries);
    // A middle sheet whose paper is gone falls back on the no-paper entry.
    if (c.paper.item)
        papers.Select(c.paper.index + 1);
    else if (sheet.middle)
        papers.Select(0);
    if (!c.paper.item) {
        if (sheet.middle && colors.ShowNotAvailable()) weights.ShowNotAvailable();
        return;
    }
    At(sheet, kNCRPaperColor) = stored->PaperColor;
    At(sheet, kNCRPaperColorCode) = stored->PaperColorCode;
    colors.Append(c.color.entries);
    if (!c.color.item) return;
    // No shift by one here: the colour list holds only the product's entries.
    colors.Select(c.color.index);
    At(sheet, kNCRPaperWeight) = stored->PaperWeight;
    weights.Append(c.weight.entries);
    // A stored weight that the colour no longer offers leaves the list without a new selection.
    if (c.weight.Chosen()) weights.Select(c.weight.index);
}

void DovaroNCRDialogObserver::FillNCRPrintingLists(const NCRSheetDescriptor& sheet) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    if (!panel || !data) return;
    // The printing type belongs to the dialog's record, not to a sheet, so all sheets offer
    // colours of the same type.
    const PMString printingType = data->GetData().PrintingType;
    const ProductItemQX* product = Product();
    if (!HasPapers(product)) return;
    NCRList colorsList, spots;
    if (!colorsList.FindAndClear(panel, sheet.printingColors) || !spots.FindAndClear(panel, sheet.spot)) return;
    const PrintingCascade c = CascadeFromPrintingType(product, ChoicePick::kNamed, printingType);
    // An unknown printing type leaves both lists empty and the sheet's printing strings unset.
    if (!c.type.item) return;
    colorsList.Append(c.colors.entries);
    if (c.colors.item) {
        At(sheet, kNCRPrintingColors) = c.colors.item->Name;
        At(sheet, kNCRPrintingColorsCode) = c.colors.item->Code;
    }
    // With no printing colours, -1 selects no entry and the spot list stays empty; "N/A" appears
    // only when there are colours that offer no spot.
    if (!colorsList.Select(c.colors.item ? 0 : -1) || !c.colors.item) return;
    FillSpots(spots, c.spot, At(sheet, kNCRPrintingSpot), At(sheet, kNCRPrintingSpotCode));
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
    const PrintingCascade c = RestoredPrinting(product, printingType, stored->PrintingColors, stored->PrintingSpot);
    if (!c.type.item) return;
    // Set only once the printing type is found in the product; before that the strings stay empty.
    At(sheet, kNCRPrintingColors) = stored->PrintingColors;
    At(sheet, kNCRPrintingColorsCode) = stored->PrintingColorsCode;
    colorsList.Append(c.colors.entries);
    if (!colorsList.Select(c.colors.index) || !c.colors.item) return;
    At(sheet, kNCRPrintingSpot) = stored->PrintingSpot;
    At(sheet, kNCRPrintingSpotCode) = stored->PrintingSpotCode;
    spots.Append(c.spot.entries);
    // Tests the entries and not the chosen item: a list that has spots but lacks the stored one
    // gets no "N/A" entry and no new selection.
    if (c.spot.entries.empty()) {
        spots.Append(kNoSpot);
        spots.Select(0);
        // A stored middle sheet keeps its spot texts.
        if (!sheet.middle) {
            At(sheet, kNCRPrintingSpot).clear();
            At(sheet, kNCRPrintingSpotCode).clear();
        }
    } else if (c.spot.Chosen()) {
        spots.Select(c.spot.index);
    }
}

// Refills colour and weight after a paper change. Update has already put the new name in the
// sheet's string and passes it by value; the reference parameters are the sheet's other strings,
// which this method overwrites with the new paper's code, first colour and first weight.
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
    const PaperCascade c = CascadeFromPaper(product, ChoicePick::kNamed, paper);
    if (!c.paper.item) {
        if (colors.ShowNotAvailable()) weights.ShowNotAvailable();
        return;
    }
    paperCode = c.paper.item->Code;
    colors.Append(c.color.entries);
    if (c.color.item) {
        paperColor = c.color.item->Name;
        paperColorCode = c.color.item->Code;
    }
    if (!colors.Select(0) || !c.color.item) return;
    weights.Append(c.weight.entries);
    if (!c.weight.Chosen()) return;
    weight = c.weight.Text();
    weights.Select(0);
}

// Needs the paper as well as the colour, because the weights are looked up under that colour of
// that paper. The weight goes back to the first one even if the new colour also offers the earlier
// weight.
void DovaroNCRDialogObserver::OnNCRPaperColorChanged(const WidgetID& weightWidget, PMString paper, PMString paperColor,
                                                     PMString& paperColorCode, PMString& weight) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    const ProductItemQX* product = Product();
    if (!panel || !data || !HasPapers(product)) return;
    NCRList weights;
    if (!weights.FindAndClear(panel, weightWidget)) return;
    const PaperCascade c = CascadeFromPaperColor(product, paper, paperColor);
    if (!c.color.item) return;
    paperColorCode = c.color.item->Code;
    weights.Append(c.weight.entries);
    if (!c.weight.Chosen()) return;
    weight = c.weight.Text();
    weights.Select(0);
}

void DovaroNCRDialogObserver::OnNCRPrintingColorsChanged(const WidgetID& spotWidget, PMString printingColors,
                                                         PMString& printingColorsCode, PMString& spot,
                                                         PMString& spotCode) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    if (!panel || !data) return;
    const PrintingCascade c = CascadeFromPrintingColors(Product(), data->GetData().PrintingType, printingColors);
    // Checked before the spot list is cleared, so printing colours that are not found leave the
    // shown spots and their strings alone.
    if (!c.colors.item) return;
    printingColorsCode = c.colors.item->Code;
    NCRList spots;
    if (!spots.FindAndClear(panel, spotWidget)) return;
    FillSpots(spots, c.spot, spot, spotCode);
}

// No list depends on the spot, so only its code is looked up. The "N/A" entry matches no spot of
// the product, and the code then keeps its value.
void DovaroNCRDialogObserver::OnNCRPrintingSpotChanged(PMString printingColors, PMString spot, PMString& spotCode) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    if (!panel || !data) return;
    const PrintingCascade c = CascadeFromPrintingColors(Product(), data->GetData().PrintingType, printingColors);
    if (const ProductSpotItem* item = ChooseSpotItem(c.colors.item, ChoicePick::kNamed, spot).item)
        spotCode = item->Code;
}

void DovaroNCRDialogObserver::StoreNCRSheetChoices() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
    if (!panel || !controller || !data) return;
    // Works on a copy of the whole record, so the fields not set below go back unchanged.
    NCRPaperInfo info = data->GetData();
    ProductItemQX* product = TheGlobalOrder().CurrentProduct.get();
    if (HasPapers(product)) {
        // Writes straight into the current product's sheets, with no way back for a later Cancel;
        // call this only for an OK that will close the dialog.
        info.PageCount = StoreNCRSheetRecords(fSheetStrings, NCRNoPaperText(), product->NCRSheets);
        InterfacePtr<ITriStateControlData> box(panel->FindWidget(kNCRDifferOptionWidgetID, 9999),
                                               IID_ITRISTATECONTROLDATA);
        // A missing check box counts as unticked and gives "N".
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
    // The controller's ApplyDialogFields is empty, so this branch is the one place where OK saves
    // the choices.
    if (id == kOKButtonWidgetID) {
        // Only an OK the dialog accepts stores the choices: after a refused
        // one, Cancel must leave the product's sheets as they were.
        if (theChange == kTrueStateMessage && protocol == IID_IBOOLEANCONTROLDATA &&
            FindUnchosenNCRPaper(this) == kDefaultWidgetId)
            StoreNCRSheetChoices();
        return;
    }
    // The sheet table maps a widget to its sheet, so the branches below serve the lists of all
    // sheets alike.
    const NCRSheetDescriptor* sheet = FindNCRSheetOfWidget(id);
    if (!sheet) return;  // Cancel and the check box change nothing here
    if (id == sheet->paper) {
        // The string has to be updated before the handler runs, as the handler looks the paper up
        // by this name. Choosing a second paper, for example, sets its name here, and the handler
        // then sets its code, first colour, colour code and weight without a further Update.
        GetDropDownSelection(this, id, &At(*sheet, kNCRPaper));
        OnNCRPaperChanged(sheet->paperColor, sheet->weight, At(*sheet, kNCRPaper), At(*sheet, kNCRPaperCode),
                          At(*sheet, kNCRPaperColor), At(*sheet, kNCRPaperColorCode), At(*sheet, kNCRPaperWeight));
    } else if (id == sheet->paperColor) {
        GetDropDownSelection(this, id, &At(*sheet, kNCRPaperColor));
        OnNCRPaperColorChanged(sheet->weight, At(*sheet, kNCRPaper), At(*sheet, kNCRPaperColor),
                               At(*sheet, kNCRPaperColorCode), At(*sheet, kNCRPaperWeight));
    } else if (id == sheet->weight) {
        // The weight ends its chain: it has no code and no dependent list, so storing the text is
        // enough.
        GetDropDownSelection(this, id, &At(*sheet, kNCRPaperWeight));
    } else if (id == sheet->printingColors) {
        GetDropDownSelection(this, id, &At(*sheet, kNCRPrintingColors));
        // The colours' name is passed by value and the other three strings by reference, so the
        // handler can replace the spot chosen under the earlier colours.
        OnNCRPrintingColorsChanged(sheet->spot, At(*sheet, kNCRPrintingColors), At(*sheet, kNCRPrintingColorsCode),
                                   At(*sheet, kNCRPrintingSpot), At(*sheet, kNCRPrintingSpotCode));
    } else if (id == sheet->spot) {
        GetDropDownSelection(this, id, &At(*sheet, kNCRPrintingSpot));
        OnNCRPrintingSpotChanged(At(*sheet, kNCRPrintingColors), At(*sheet, kNCRPrintingSpot),
                                 At(*sheet, kNCRPrintingSpotCode));
    }
}

CREATE_PMINTERFACE(DovaroNCRDialogObserver, kDovaroNCRDialogObserverImpl);
