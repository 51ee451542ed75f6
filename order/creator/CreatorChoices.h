// The product creator's choices as plain data, apart from any widget: the
// product, the printing type, printing colours, paper and paper colour chosen
// in it, and the cascades below each choice (paper -> paper colour -> weight,
// printing type -> printing colours -> spot colour). A cascade takes the
// product and the names chosen above and gives, for each pop-up below, the
// entries it lists and the entry it falls on. The creator dialog and the NCR
// dialog fill their pop-ups from these and keep no item of their own.
//
// Names compare without regard to letter case everywhere; items missing from
// a map (null) are neither listed nor chosen.
#pragma once

#include <map>
#include <memory>

#include "K2Vector.h"
#include "PMString.h"
#include "ProductItemQX.h"

// How a list falls on its entry.
enum class ChoicePick {
    kNone,       // lists its entries and chooses none
    kFirst,      // the first entry
    kNamed,      // the first entry of the given name
    kLastNamed,  // the last entry of the given name (a restored list selects the later of two equal names)
};

// A pop-up's entries, which of them is chosen (-1: none) and the item that
// entry stands for (null for a weight, which is only its text).
template <class Item>
struct ListChoice {
    K2Vector<PMString> entries;
    int32 index = -1;
    const Item* item = nullptr;

    bool Chosen() const { return index >= 0; }
    PMString Text() const { return Chosen() ? entries[size_t(index)] : PMString(); }
};

// The entries of a map's items in key order, those whose name holds filter
// when one is given, and the entry pick falls on.
template <class Item>
ListChoice<Item> ChooseInMap(const std::map<PMString, std::unique_ptr<Item>>& map, ChoicePick pick,
                             const PMString& name = PMString(), const PMString& filter = PMString()) {
    ListChoice<Item> choice;
    for (const auto& entry : map) {
        const Item* item = entry.second.get();
        if (!item || (!filter.IsEmpty() && !item->Name.Contains(filter))) continue;
        choice.entries.push_back(item->Name);
        const bool named = pick != ChoicePick::kFirst && item->Name.Compare(kFalse, name) == 0;
        const bool take = (pick == ChoicePick::kFirst && !choice.item) ||
                          (pick == ChoicePick::kNamed && named && !choice.item) ||
                          (pick == ChoicePick::kLastNamed && named);
        if (!take) continue;
        choice.item = item;
        choice.index = int32(choice.entries.size()) - 1;
    }
    return choice;
}

// Each level of the cascades; a null parent lists nothing.
ListChoice<ProductPaperItem> ChoosePaperItem(const ProductItemQX* product, ChoicePick pick,
                                             const PMString& name = PMString(), const PMString& filter = PMString());
ListChoice<ProductPaperColorItem> ChoosePaperColorItem(const ProductPaperItem* paper, ChoicePick pick,
                                                       const PMString& name = PMString());
ListChoice<PMString> ChoosePaperWeight(const ProductPaperColorItem* color, ChoicePick pick,
                                       const PMString& name = PMString());
ListChoice<ProductPrintingTypeItem> ChoosePrintingTypeItem(const ProductItemQX* product, ChoicePick pick,
                                                           const PMString& name = PMString());
ListChoice<ProductPrintingColorsItem> ChoosePrintingColorsItem(const ProductPrintingTypeItem* type, ChoicePick pick,
                                                               const PMString& name = PMString());
ListChoice<ProductSpotItem> ChooseSpotItem(const ProductPrintingColorsItem* colors, ChoicePick pick,
                                           const PMString& name = PMString());

struct PaperCascade {
    ListChoice<ProductPaperItem> paper;
    ListChoice<ProductPaperColorItem> color;
    ListChoice<PMString> weight;
};

struct PrintingCascade {
    ListChoice<ProductPrintingTypeItem> type;
    ListChoice<ProductPrintingColorsItem> colors;
    ListChoice<ProductSpotItem> spot;
};

// A paper chosen as pick says (among the papers whose name holds filter, when
// one is given): the chosen paper's colours with the first chosen, and that
// colour's weights with the first chosen.
PaperCascade CascadeFromPaper(const ProductItemQX* product, ChoicePick pick, const PMString& paper = PMString(),
                              const PMString& filter = PMString());
// A paper colour chosen by name under the paper of that name: its weights,
// the first chosen.
PaperCascade CascadeFromPaperColor(const ProductItemQX* product, const PMString& paper, const PMString& color);
// A printing type chosen as pick says: its printing colours with the first
// chosen, and their spot colours with the first chosen.
PrintingCascade CascadeFromPrintingType(const ProductItemQX* product, ChoicePick pick,
                                        const PMString& type = PMString());
// Printing colours chosen by name under the printing type of that name: their
// spot colours, the first chosen.
PrintingCascade CascadeFromPrintingColors(const ProductItemQX* product, const PMString& type, const PMString& colors);
// Stored names restored, each level on the last entry of its name.
PaperCascade RestoredPaper(const ProductItemQX* product, const PMString& paper, const PMString& color,
                           const PMString& weight, const PMString& filter = PMString());
// Stored names restored: the first printing type of its name, then the last
// printing colours and spot colour of theirs.
PrintingCascade RestoredPrinting(const ProductItemQX* product, const PMString& type, const PMString& colors,
                                 const PMString& spot);

// The creator's choices while its dialog is open: the product and the items
// last chosen in it, with the names last read from the pop-ups. A name the
// product lacks keeps the item chosen before, as the pop-ups can only offer
// what the product has.
class CreatorChoices {
public:
    // The same record as GlobalOrder's current product; not owned.
    ProductItemQX* Product = nullptr;
    const ProductPrintingTypeItem* PrintingType = nullptr;
    const ProductPrintingColorsItem* PrintingColors = nullptr;
    const ProductPaperItem* Paper = nullptr;
    const ProductPaperColorItem* PaperColor = nullptr;

    // The names the dialog last read from its pop-ups and title.
    PMString DocumentName;
    PMString Category1Name, Category2Name, Category3Name;
    PMString PrintingTypeName, PrintingColorsName, PrintingSpotName;
    PMString PaperName, PaperColorName, PaperWeightName;

    // Drops the items chosen in the product; done before anything replaces it.
    void ForgetItems();
    // Everything dropped: no product, no items, no names.
    void Clear();

    // The product's first printing type, its first colours and their first spot.
    PrintingCascade FirstPrinting();
    // The product's first paper, its first colour and that colour's first weight.
    PaperCascade FirstPaper();
    // A printing type chosen by name: the colours of the type now chosen, the
    // first of them chosen (colours stay as they were when the type has none).
    PrintingCascade PrintingTypeChanged(const PMString& type);
    // Printing colours chosen by name: the spots of the colours now chosen.
    PrintingCascade PrintingColorsChanged(const PMString& type, const PMString& colors);
    // A spot colour chosen by name among the chosen colours' spots.
    ListChoice<ProductSpotItem> SpotChanged(const PMString& spot) const;
    // A paper chosen by name: the colours of the paper now chosen, the first
    // of them chosen, and its weights.
    PaperCascade PaperChanged(const PMString& paper);
    // A paper colour chosen by name: the weights of the colour now chosen.
    PaperCascade PaperColorChanged(const PMString& paper, const PMString& color);
    // True when the chosen paper colour offers the weight (compared exactly).
    bool OffersWeight(const PMString& weight) const;
};
