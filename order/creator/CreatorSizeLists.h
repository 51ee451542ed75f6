// The size cells of the creator's print tab and the rules its six size and
// bleed fields follow: which cells a product and an order description give,
// which cell starts chosen, how the unit is added, how a cell gets an id the
// list does not use yet, and which fields a linked bleed is copied into.
// Plain code over GlobalOrder and the records, so the observer stays thin.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "DovaroMetaData.h"
#include "GlobalOrder.h"
#include "ProductItemQX.h"

// The highest id a template item can have (ids run from 1).
constexpr int32 kTemplateItemIdLimit = 32767;
// How many random ids are tried before the lowest free one is taken.
constexpr int32 kTemplateItemIdDraws = 64;

// text followed by "mm", unless it already ends with "mm" (letter case
// ignored): texts the user confirmed before come back with their unit.
PMString WithMillimetres(const PMString& text);

// One random id from 1 to kTemplateItemIdLimit.
using TemplateItemIdDraw = std::function<int32()>;
int32 RandomTemplateItemId();
// An id no item of the list has: drawn until unused, the lowest free id once
// kTemplateItemIdDraws draws all hit used ones; 0 when every id is taken.
int32 DrawTemplateItemId(const K2Vector<std::unique_ptr<TemplateItem>>& items,
                         const TemplateItemIdDraw& draw = RandomTemplateItemId);
// Gives the item a free id and appends it to the global list; false (and
// the item is dropped) when the list has no free id left.
bool AppendTemplateItem(GlobalOrder& global, std::unique_ptr<TemplateItem> item,
                        const TemplateItemIdDraw& draw = RandomTemplateItemId);

// The cell of a standard size; its four bleeds are given (with their unit).
std::unique_ptr<TemplateItem> MakeStandardSizeItem(const ProductSizeItem& size, int32 source,
                                                   const std::array<PMString, 4>& bleeds);
// The one cell of the description's own size: the translated own-size label,
// the description's width and height joined by " X " as its name, the unit
// added to the width and height, and the given bleeds.
std::unique_ptr<TemplateItem> MakeOwnSizeItem(const DovaroMetaData& record, int32 source,
                                              const std::array<PMString, 4>& bleeds);

// What a rebuilt or restored size list shows: nothing built, the standard
// sizes with the cell to choose, or the description's own size alone.
struct SizeListChoice {
    bool built = false;
    bool ownSize = false;
    int32 choose = 0;
};
// The print tab's list for a product chosen anew: every standard size (bleeds
// of 1 mm for the "G101" products, the size's own otherwise), or the
// description's own size with its bleeds when it is none of them. The first
// cell is the chosen one. Replaces the global list.
SizeListChoice RebuildSizeItems(GlobalOrder& global, const ProductItemQX& product, const DovaroMetaData& record);
// The list for a description being modified: only when the description has
// a size; every standard size with the description's bleeds as they stand,
// the last one equal to the description's size chosen, or the description's
// own size alone when none is equal.
SizeListChoice RestoreSizeItems(GlobalOrder& global, const ProductItemQX& product, const DovaroMetaData& record);

// True when a standard size of the product has the item's width and height
// (unit added, letter case ignored): applying it leaves no template chosen.
bool IsStandardSizeOfProduct(const ProductItemQX& product, const TemplateItem& item);

// The bleed fields by position: 0 top, 1 bottom, 2 inside, 3 outside. The
// positions a linked edit of one field is copied into, in writing order.
std::array<int32, 3> LinkedBleedTargets(int32 changed);
