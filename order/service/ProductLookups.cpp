/*
 * Answers look-ups by scanning the maker, taxonomy and product containers through a few shared
 * templates. The public functions mostly check the parent pointer and pass a small function that
 * picks the field to compare or collect, while the taxonomy ones nest callbacks from main category
 * to sub-category to product. The post-press group functions each rebuild the same sorted code
 * list, so a position obtained from one is valid in another only while the product's post-press
 * items stay unchanged. Returned pointers still belong to the containers and end with their
 * entries.
 */
#include "ProductLookups.h"

#include <algorithm>
#include <set>

namespace {

bool SameText(const PMString& a, const PMString& b) { return a.Compare(kFalse, b) == 0; }

// The first non-null item of a map whose text (chosen by field) matches.
template <class Map, class Field>
auto FindIn(const Map& map, const PMString& text, Field field) -> typename Map::mapped_type::pointer {
    // The map key is not consulted, since the text sought is a field of the item; every look-up is
    // therefore a linear scan. The pointer returned allows changes even when the map is const,
    // because a const smart pointer does not make its target const.
    for (const auto& entry : map)
        if (entry.second && SameText(field(*entry.second), text)) return entry.second.get();
    return nullptr;
}

template <class Map>
void AppendNames(const Map& map, K2Vector<PMString>& names) {
    for (const auto& entry : map)
        if (entry.second) names.push_back(entry.second->Name);
}

// The distinct texts (compared exactly) that field gives for the non-null
// items of map, sorted ascending.
template <class Map, class Field>
std::vector<PMString> SortedCodes(const Map& map, Field field) {
    // The set does both jobs at once: it drops repeated codes and keeps the rest in ascending
    // order, which is what gives group positions their meaning.
    std::set<PMString> codes;
    for (const auto& entry : map)
        if (entry.second) codes.insert(field(*entry.second));
    return std::vector<PMString>(codes.begin(), codes.end());
}

// A named function rather than a lambda, so that all post-press look-ups and group lists read the
// same field.
const PMString& PostPressCode(const ProductPostPressItem& item) { return item.Code; }

}  // namespace

PMString FindMakerServerByCode(const DovaroMakerList* makers, PMString code) {
    if (!makers) return PMString();
    const DovaroMaker* maker = FindIn(makers->Makers, code, [](const DovaroMaker& m) { return m.Code; });
    return maker ? maker->ServerAddress : PMString();
}

void CollectMakerCodes(const DovaroMakerList* makers, K2Vector<PMString>& codes) {
    if (!makers) return;
    for (const auto& entry : makers->Makers)
        if (entry.second) codes.push_back(entry.second->Code);
}

namespace {

// Calls visit for every main category named category1 (every one when
// category1 is null).
template <class Visit>
void ForMainCategories(const DovaroProductRegistry* registry, const PMString* category1, Visit visit) {
    // The null check here covers every taxonomy function below, as they all reach the registry
    // through this walk.
    if (!registry) return;
    for (const auto& group : registry->Groups) {
        if (!group) continue;
        // The walk goes on after a match, so a name that occurs in two groups is visited twice and
        // both sets of children are seen.
        for (const auto& entry : group->Entries)
            if (entry && (!category1 || SameText(entry->Name, *category1))) visit(*entry);
    }
}

template <class Visit>
void ForSubCategories(const DovaroProductRegistry* registry, const PMString& category1, const PMString& category2,
                      Visit visit) {
    // Capturing by reference is enough because the walk calls the callback before it returns and
    // keeps nothing.
    ForMainCategories(registry, &category1, [&](const ProductTaxonomyEntry& main) {
        for (const auto& sub : main.Entries)
            if (sub && SameText(sub->Name, category2)) visit(*sub);
    });
}

}  // namespace

void CollectCategory1Names(const DovaroProductRegistry* registry, K2Vector<PMString>& names) {
    // Passing null instead of a name switches the name filter off.
    ForMainCategories(registry, nullptr, [&](const ProductTaxonomyEntry& main) { names.push_back(main.Name); });
}

void CollectCategory2Names(const DovaroProductRegistry* registry, PMString category1, K2Vector<PMString>& names) {
    // Two main categories with the same name both add their sub-categories, and repeated names are
    // kept.
    ForMainCategories(registry, &category1, [&](const ProductTaxonomyEntry& main) {
        for (const auto& sub : main.Entries)
            if (sub) names.push_back(sub->Name);
    });
}

void CollectCategory3Names(const DovaroProductRegistry* registry, PMString category1, PMString category2,
                           K2Vector<PMString>& names) {
    ForSubCategories(registry, category1, category2, [&](const ProductTaxonomyEntry& sub) {
        for (const auto& product : sub.Products)
            if (product) names.push_back(product->Name);
    });
}

ProductTaxonomyProduct* FindTaxonomyEntry(const DovaroProductRegistry* registry, PMString category1, PMString category2,
                                          PMString productName) {
    ProductTaxonomyProduct* found = nullptr;
    // The visitor has no way to stop the walk, so the test of found keeps the first match from
    // being overwritten by later ones.
    ForSubCategories(registry, category1, category2, [&](const ProductTaxonomyEntry& sub) {
        for (const auto& product : sub.Products)
            if (!found && product && SameText(product->Name, productName)) found = product.get();
    });
    return found;
}

ProductPrintingTypeItem* FindProductMap2Item(const ProductItemQX* product, PMString name) {
    return product ? FindIn(product->PrintingTypes, name, [](const ProductPrintingTypeItem& i) { return i.Name; })
                   : nullptr;
}

ProductPaperItem* FindProductMap3Item(const ProductItemQX* product, PMString name) {
    return product ? FindIn(product->PaperItems, name, [](const ProductPaperItem& i) { return i.Name; }) : nullptr;
}

ProductPostPressItem* FindProductMap4Item(const ProductItemQX* product, PMString code) {
    return product ? FindIn(product->PostPressItems, code, PostPressCode) : nullptr;
}

ProductPrintingColorsItem* FindMapItemByFirstString(const ProductPrintingTypeItem* parent, PMString name) {
    return parent ? FindIn(parent->Colors, name, [](const ProductPrintingColorsItem& i) { return i.Name; }) : nullptr;
}

ProductSpotItem* FindMapPlainItemByFirstString(const ProductPrintingColorsItem* parent, PMString name) {
    return parent ? FindIn(parent->Spots, name, [](const ProductSpotItem& i) { return i.Name; }) : nullptr;
}

ProductPaperColorItem* FindMapNumberedItemByFirstString(const ProductPaperItem* parent, PMString name) {
    return parent ? FindIn(parent->Colors, name, [](const ProductPaperColorItem& i) { return i.Name; }) : nullptr;
}

void CollectMapItemFirstStrings(const ProductPrintingTypeItem* parent, K2Vector<PMString>& names) {
    if (parent) AppendNames(parent->Colors, names);
}

void CollectMapPlainItemFirstStrings(const ProductPrintingColorsItem* parent, K2Vector<PMString>& names) {
    if (parent) AppendNames(parent->Spots, names);
}

void ListProductMap4Groups(const ProductItemQX* product, K2Vector<PMString>& names) {
    if (!product) return;
    // Codes are told apart exactly but looked up ignoring case. With codes "A1" and "a1" there are
    // two groups, and both resolve to whichever item comes first in key order, so its name is
    // listed twice. The list thus keeps one name per group and its index equals the group
    // position.
    for (const PMString& code : SortedCodes(product->PostPressItems, PostPressCode))
        if (const ProductPostPressItem* item = FindIn(product->PostPressItems, code, PostPressCode))
            names.push_back(item->Name);
}

void ListProductMap4GroupsFiltered(const ProductItemQX* product, const K2Vector<PMString>& codes,
                                   K2Vector<int32>& positions) {
    if (!product) return;
    const std::vector<PMString> groups = SortedCodes(product->PostPressItems, PostPressCode);
    // The loop runs over the groups and not over codes, so the positions come out ascending and a
    // repeated code adds nothing. Groups "A", "B", "C" with codes "c", "a", "a" give 0 and 2.
    for (size_t i = 0; i < groups.size(); ++i)
        if (std::any_of(codes.begin(), codes.end(), [&](const PMString& c) { return SameText(c, groups[i]); }))
            positions.push_back(int32(i));
}

ProductPostPressItem* ListProductMap4GroupItems(const ProductItemQX* product, int32 position) {
    // The sign is tested before the casts to size_t below, so that only real indices reach the
    // unsigned comparison.
    if (!product || position < 0) return nullptr;
    const std::vector<PMString> groups = SortedCodes(product->PostPressItems, PostPressCode);
    if (size_t(position) >= groups.size()) return nullptr;
    // This finds an item for any position in range, because each code in the list was taken from a
    // non-null item.
    return FindIn(product->PostPressItems, groups[size_t(position)], PostPressCode);
}

void ListProductMap2Groups(const ProductItemQX* product, K2Vector<PMString>& names) {
    if (!product) return;
    auto code = [](const ProductPrintingTypeItem& i) { return i.Code; };
    // One pass over the printing types is made per distinct code. The exact comparison must agree
    // with the one in SortedCodes: ignoring case here would list an item under both "a" and "A"
    // when both codes exist.
    for (const PMString& c : SortedCodes(product->PrintingTypes, code))
        for (const auto& entry : product->PrintingTypes)
            if (entry.second && entry.second->Code == c) names.push_back(entry.second->Name);
}
