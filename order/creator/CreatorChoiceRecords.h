// The record work behind the creator's post-press and NCR choices, apart
// from the widgets: look-ups of a product's map items by name, the product's
// post-press choices and NCR sheets as the order description stores them,
// and what the NCR dialog's answer or a dropped NCR form writes into the
// description. The printing and paper cascades are in CreatorChoices.h.
#pragma once

#include <map>
#include <memory>

#include "CreatorCategories.h"
#include "DovaroMetaData.h"
#include "K2Vector.h"
#include "NCRPaperInfo.h"
#include "PMString.h"
#include "ProductItemQX.h"

// The product code of the multi-part (NCR) form, whose papers the NCR dialog
// chooses sheet by sheet.
constexpr const char* kNCRProductCode = "G20102";

// True when the product is the NCR form (its code compared ignoring case).
bool IsNCRProduct(const ProductItemQX* product);

// The first item of a map in key order that is not null; null when none.
template <class Item>
Item* FirstMapItem(const std::map<PMString, std::unique_ptr<Item>>& map) {
    for (const auto& entry : map)
        if (entry.second) return entry.second.get();
    return nullptr;
}

// The name of every item of a map in key order, null items left out.
template <class Item>
K2Vector<PMString> MapItemNames(const std::map<PMString, std::unique_ptr<Item>>& map) {
    K2Vector<PMString> names;
    for (const auto& entry : map)
        if (entry.second) names.push_back(entry.second->Name);
    return names;
}

// The first item in key order whose name equals name ignoring case; null when none.
template <class Item>
Item* FindMapItemByName(const std::map<PMString, std::unique_ptr<Item>>& map, const PMString& name) {
    for (const auto& entry : map)
        if (entry.second && entry.second->Name.Compare(kFalse, name) == 0) return entry.second.get();
    return nullptr;
}

// The last such item (a restored list selects the later of two equal names,
// so the item it stands for is the later one too).
template <class Item>
Item* FindLastMapItemByName(const std::map<PMString, std::unique_ptr<Item>>& map, const PMString& name) {
    Item* found = nullptr;
    for (const auto& entry : map)
        if (entry.second && entry.second->Name.Compare(kFalse, name) == 0) found = entry.second.get();
    return found;
}

// Post-press choices.
// Adds a copy of the choice under its code; a code already there keeps its
// choice. Gives the choice kept under the code.
PostPressInfo* InsertPostPressChoice(ProductItemQX& product, const PostPressInfo& choice);
// Removes the first choice in key order whose code equals code ignoring
// case; false when none matched.
bool RemovePostPressChoice(ProductItemQX* product, PMString code);
// The choice of the list's row: the row-th entry in key order, null for an
// empty entry or a row outside the map.
const PostPressInfo* PostPressChoiceOfRow(const ProductItemQX* product, int32 row);
// The choice an order description's post-press entry stands for.
PostPressInfo PostPressChoiceFromEntry(const PostPressMetaData& entry);
// Adds the choice of every post-press entry of the description, in order;
// an entry whose code is already there is left out.
void RestorePostPressChoices(const DovaroMetaData& description, ProductItemQX& product);
// The index of the description's first entry whose name equals the group
// name ignoring case; -1 when none.
int32 FindPostPressEntryByName(const DovaroMetaData& description, const PMString& groupName);

// NCR sheets.
// Adds a sheet for every NCR sheet record of the description, in order,
// under its sheet name; a name already there keeps its sheet.
void RestoreNCRSheetsFromDescription(const DovaroMetaData& description, ProductItemQX& product);
// The creator's summary of the product's sheets: two lines for each sheet
// present (Upper, Lower, Middle1 to Middle3), then the text of the
// different-papers answer ("Y" ignoring case) or of the same-papers one.
PMString NCRSummaryText(const ProductItemQX* product, const PMString& differOption);
// A confirmed NCR dialog: the description is an NCR form now, with the
// dialog's page count and different-papers answer.
void ApplyNCRAnswer(DovaroMetaData& description, const NCRPaperInfo& answer);
// The sheets are gone (a new printing type of the NCR form): the product's
// sheets are freed and the description is no NCR form any more (its gate
// back to "1=N", no answer, one page, no sheet records), so nothing brings
// the dropped sheets back when the product is opened again. False when
// there were no sheets (nothing changed).
bool DropNCRSheets(ProductItemQX& product, DovaroMetaData& description);
