/*
 * Turns a choice at one level of the paper or printing chain into the lists of the levels under
 * it. Each Choose function fills one list from its parent item and gives an empty one for a null
 * parent, so a level that falls on nothing empties the levels chained after it. The free cascades
 * only compute and keep nothing. The CreatorChoices methods run the same steps against Product and
 * also remember the chosen items as plain pointers into the product's maps, so those pointers must
 * be dropped with ForgetItems before the product is replaced.
 */
#include "CreatorChoices.h"

ListChoice<ProductPaperItem> ChoosePaperItem(const ProductItemQX* product, ChoicePick pick, const PMString& name,
                                             const PMString& filter) {
    return product ? ChooseInMap(product->PaperItems, pick, name, filter) : ListChoice<ProductPaperItem>();
}

ListChoice<ProductPaperColorItem> ChoosePaperColorItem(const ProductPaperItem* paper, ChoicePick pick,
                                                       const PMString& name) {
    return paper ? ChooseInMap(paper->Colors, pick, name) : ListChoice<ProductPaperColorItem>();
}

// Weights are bare texts, so item stays null and only index tells the choice. With the weights
// "80", "100", "80" and the name "80", kNamed stops at index 0 because Chosen() then blocks the
// later match, while kLastNamed lets each match overwrite the one before and ends at 2. A name
// that is not there leaves index at -1 with the entries still listed.
ListChoice<PMString> ChoosePaperWeight(const ProductPaperColorItem* color, ChoicePick pick, const PMString& name) {
    ListChoice<PMString> choice;
    if (!color) return choice;
    choice.entries = color->GetWeights();
    for (size_t i = 0; i < choice.entries.size(); ++i) {
        const bool named = pick != ChoicePick::kFirst && choice.entries[i].Compare(kFalse, name) == 0;
        if ((pick == ChoicePick::kFirst && i == 0) || (pick == ChoicePick::kNamed && named && !choice.Chosen()) ||
            (pick == ChoicePick::kLastNamed && named))
            choice.index = int32(i);
    }
    return choice;
}

ListChoice<ProductPrintingTypeItem> ChoosePrintingTypeItem(const ProductItemQX* product, ChoicePick pick,
                                                           const PMString& name) {
    return product ? ChooseInMap(product->PrintingTypes, pick, name) : ListChoice<ProductPrintingTypeItem>();
}

ListChoice<ProductPrintingColorsItem> ChoosePrintingColorsItem(const ProductPrintingTypeItem* type, ChoicePick pick,
                                                               const PMString& name) {
    return type ? ChooseInMap(type->Colors, pick, name) : ListChoice<ProductPrintingColorsItem>();
}

ListChoice<ProductSpotItem> ChooseSpotItem(const ProductPrintingColorsItem* colors, ChoicePick pick,
                                           const PMString& name) {
    return colors ? ChooseInMap(colors->Spots, pick, name) : ListChoice<ProductSpotItem>();
}

// The filter narrows the papers only. When no paper passes it, c.paper.item is null and both the
// colours and the weights come out empty.
PaperCascade CascadeFromPaper(const ProductItemQX* product, ChoicePick pick, const PMString& paper,
                              const PMString& filter) {
    PaperCascade c;
    c.paper = ChoosePaperItem(product, pick, paper, filter);
    c.color = ChoosePaperColorItem(c.paper.item, ChoicePick::kFirst);
    c.weight = ChoosePaperWeight(c.color.item, ChoicePick::kFirst);
    return c;
}

// An unknown colour name still lists the paper's colours, with none chosen, and leaves the weights
// empty; there is no fall back to the first colour.
PaperCascade CascadeFromPaperColor(const ProductItemQX* product, const PMString& paper, const PMString& color) {
    PaperCascade c;
    c.paper = ChoosePaperItem(product, ChoicePick::kNamed, paper);
    c.color = ChoosePaperColorItem(c.paper.item, ChoicePick::kNamed, color);
    c.weight = ChoosePaperWeight(c.color.item, ChoicePick::kFirst);
    return c;
}

PrintingCascade CascadeFromPrintingType(const ProductItemQX* product, ChoicePick pick, const PMString& type) {
    PrintingCascade c;
    c.type = ChoosePrintingTypeItem(product, pick, type);
    c.colors = ChoosePrintingColorsItem(c.type.item, ChoicePick::kFirst);
    c.spot = ChooseSpotItem(c.colors.item, ChoicePick::kFirst);
    return c;
}

PrintingCascade CascadeFromPrintingColors(const ProductItemQX* product, const PMString& type, const PMString& colors) {
    PrintingCascade c;
    c.type = ChoosePrintingTypeItem(product, ChoicePick::kNamed, type);
    c.colors = ChoosePrintingColorsItem(c.type.item, ChoicePick::kNamed, colors);
    c.spot = ChooseSpotItem(c.colors.item, ChoicePick::kFirst);
    return c;
}

// Stored names are matched level by level with no fall back to a first entry: if the colour is
// gone from the product, the paper is still chosen, the colours are listed with index -1 and no
// weights are listed.
PaperCascade RestoredPaper(const ProductItemQX* product, const PMString& paper, const PMString& color,
                           const PMString& weight, const PMString& filter) {
    PaperCascade c;
    c.paper = ChoosePaperItem(product, ChoicePick::kLastNamed, paper, filter);
    c.color = ChoosePaperColorItem(c.paper.item, ChoicePick::kLastNamed, color);
    c.weight = ChoosePaperWeight(c.color.item, ChoicePick::kLastNamed, weight);
    return c;
}

// The type is taken with kNamed, unlike the two levels below it: of two types with equal names the
// colours come from the first in key order, and within those the later of equal names wins.
PrintingCascade RestoredPrinting(const ProductItemQX* product, const PMString& type, const PMString& colors,
                                 const PMString& spot) {
    PrintingCascade c;
    c.type = ChoosePrintingTypeItem(product, ChoicePick::kNamed, type);
    c.colors = ChoosePrintingColorsItem(c.type.item, ChoicePick::kLastNamed, colors);
    c.spot = ChooseSpotItem(c.colors.item, ChoicePick::kLastNamed, spot);
    return c;
}

// Product and the names read from the pop-ups stay; only the pointers into the product's maps go.
void CreatorChoices::ForgetItems() {
    PrintingType = nullptr;
    PrintingColors = nullptr;
    Paper = nullptr;
    PaperColor = nullptr;
}

// Assigning a fresh object resets every field to its default initialiser, so a field added to the
// class is covered too. Product is not owned and is not freed here.
void CreatorChoices::Clear() { *this = CreatorChoices(); }

PrintingCascade CreatorChoices::FirstPrinting() {
    PrintingCascade c = CascadeFromPrintingType(Product, ChoicePick::kFirst);
    PrintingType = c.type.item;
    // A type without colours leaves PrintingColors on the item held before, although the returned
    // colour and spot lists are empty.
    if (PrintingType && !PrintingType->Colors.empty()) PrintingColors = c.colors.item;
    return c;
}

PaperCascade CreatorChoices::FirstPaper() {
    PaperCascade c = CascadeFromPaper(Product, ChoicePick::kFirst);
    Paper = c.paper.item;
    if (Paper && !Paper->Colors.empty()) PaperColor = c.color.item;
    return c;
}

PrintingCascade CreatorChoices::PrintingTypeChanged(const PMString& type) {
    PrintingCascade c;
    c.type = ChoosePrintingTypeItem(Product, ChoicePick::kNamed, type);
    // A name the product lacks keeps the earlier type, and the next line then lists that type's
    // colours. The returned type has index -1 in that case, so the caller can tell the name was
    // not found.
    if (c.type.item) PrintingType = c.type.item;
    c.colors = ChoosePrintingColorsItem(PrintingType, ChoicePick::kFirst);
    if (c.colors.item) PrintingColors = c.colors.item;
    // The spots hang on the colours found just now, not on the remembered PrintingColors: a type
    // without colours gives an empty spot list even while PrintingColors keeps its old item.
    c.spot = ChooseSpotItem(c.colors.item, ChoicePick::kFirst);
    return c;
}

PrintingCascade CreatorChoices::PrintingColorsChanged(const PMString& type, const PMString& colors) {
    PrintingCascade c;
    if (Product && !Product->PrintingTypes.empty()) {
        c.type = ChoosePrintingTypeItem(Product, ChoicePick::kNamed, type);
        if (c.type.item) PrintingType = c.type.item;
        c.colors = ChoosePrintingColorsItem(PrintingType, ChoicePick::kNamed, colors);
        if (c.colors.item) PrintingColors = c.colors.item;
    }
    // Here the remembered colours are used, so a colours name that was not found, or a product
    // without printing types, still lists the spots of the colours chosen before.
    c.spot = ChooseSpotItem(PrintingColors, ChoicePick::kFirst);
    return c;
}

// Nothing hangs below a spot, so the choice is only returned and no item is remembered for it.
ListChoice<ProductSpotItem> CreatorChoices::SpotChanged(const PMString& spot) const {
    return ChooseSpotItem(PrintingColors, ChoicePick::kNamed, spot);
}

PaperCascade CreatorChoices::PaperChanged(const PMString& paper) {
    PaperCascade c;
    c.paper = ChoosePaperItem(Product, ChoicePick::kNamed, paper);
    if (c.paper.item) Paper = c.paper.item;
    c.color = ChoosePaperColorItem(Paper, ChoicePick::kFirst);
    if (c.color.item) PaperColor = c.color.item;
    // As in PrintingTypeChanged, the last level follows the colour just found: a paper without
    // colours lists no weights, whatever PaperColor still points to.
    c.weight = ChoosePaperWeight(c.color.item, ChoicePick::kFirst);
    return c;
}

PaperCascade CreatorChoices::PaperColorChanged(const PMString& paper, const PMString& color) {
    PaperCascade c;
    if (Product && !Product->PaperItems.empty()) {
        c.paper = ChoosePaperItem(Product, ChoicePick::kNamed, paper);
        if (c.paper.item) Paper = c.paper.item;
        c.color = ChoosePaperColorItem(Paper, ChoicePick::kNamed, color);
        if (c.color.item) PaperColor = c.color.item;
    }
    // The weights follow the remembered colour, so an unknown colour name keeps listing the
    // weights of the colour chosen before.
    c.weight = ChoosePaperWeight(PaperColor, ChoicePick::kFirst);
    return c;
}

// Stricter than ChoosePaperWeight, which ignores case: for an offered "80g", "80G" is chosen there
// but refused here.
bool CreatorChoices::OffersWeight(const PMString& weight) const {
    if (!PaperColor) return false;
    for (const PMString& w : PaperColor->GetWeights())
        if (w == weight) return true;
    return false;
}
