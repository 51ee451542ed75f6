// Look-ups and list builders over the records the service requests fill:
// the maker list, the taxonomy registry and the current product. Each takes
// the record it reads (null is allowed and finds nothing); texts are
// compared ignoring letter case and the first match in the container's
// order wins; list builders append to the caller's list without clearing
// it. Null entries of any container are skipped.
#pragma once

#include "DovaroMakerList.h"
#include "DovaroProductRegistry.h"
#include "K2Vector.h"
#include "PMString.h"
#include "ProductItemQX.h"

// The server address of the first maker whose code matches; "" when none.
PMString FindMakerServerByCode(const DovaroMakerList* makers, PMString code);
// Appends every maker's code in map order.
void CollectMakerCodes(const DovaroMakerList* makers, K2Vector<PMString>& codes);

// Appends the name of every main category of every top group.
void CollectCategory1Names(const DovaroProductRegistry* registry, K2Vector<PMString>& names);
// Appends the sub-category names of every main category named category1.
void CollectCategory2Names(const DovaroProductRegistry* registry, PMString category1, K2Vector<PMString>& names);
// Appends the product names of every sub-category named category2 under a
// main category named category1.
void CollectCategory3Names(const DovaroProductRegistry* registry, PMString category1, PMString category2,
                           K2Vector<PMString>& names);
// The first product named productName under those two categories; the
// registry keeps it.
ProductTaxonomyProduct* FindTaxonomyEntry(const DovaroProductRegistry* registry, PMString category1, PMString category2,
                                          PMString productName);

// The printing type, paper and post-press group of a product by name, name
// and group code.
ProductPrintingTypeItem* FindProductMap2Item(const ProductItemQX* product, PMString name);
ProductPaperItem* FindProductMap3Item(const ProductItemQX* product, PMString name);
ProductPostPressItem* FindProductMap4Item(const ProductItemQX* product, PMString code);
// The printing colours of a printing type, the spot of printing colours and
// the colour of a paper, by name.
ProductPrintingColorsItem* FindMapItemByFirstString(const ProductPrintingTypeItem* parent, PMString name);
ProductSpotItem* FindMapPlainItemByFirstString(const ProductPrintingColorsItem* parent, PMString name);
ProductPaperColorItem* FindMapNumberedItemByFirstString(const ProductPaperItem* parent, PMString name);
// Appends the names of a printing type's printing colours, or of printing
// colours' spots, in key order.
void CollectMapItemFirstStrings(const ProductPrintingTypeItem* parent, K2Vector<PMString>& names);
void CollectMapPlainItemFirstStrings(const ProductPrintingColorsItem* parent, K2Vector<PMString>& names);

// Post-press groups. The group codes are the distinct codes (compared
// exactly) of the product's post-press items, sorted ascending; a group's
// position is its code's place in that order, and it is represented by the
// first item in key order whose code matches ignoring case.
// Appends each group's name (its representative's).
void ListProductMap4Groups(const ProductItemQX* product, K2Vector<PMString>& names);
// Appends, ascending, the positions of the groups whose code matches any of
// codes.
void ListProductMap4GroupsFiltered(const ProductItemQX* product, const K2Vector<PMString>& codes,
                                   K2Vector<int32>& positions);
// The representative of the group at position; null outside the groups.
ProductPostPressItem* ListProductMap4GroupItems(const ProductItemQX* product, int32 position);

// Appends the name of every printing type, grouped by code: the distinct
// codes (compared exactly) ascending, and within a code the printing types
// with exactly that code in key order. Printing types sharing a code are
// all listed, so a choice made among them can be found again.
void ListProductMap2Groups(const ProductItemQX* product, K2Vector<PMString>& names);
