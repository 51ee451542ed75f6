// Look-ups and list builders over the maker list, the taxonomy and the
// current product: letter case, first matches, groups by code, appending.
#include <gtest/gtest.h>

#include "ProductLookups.h"

namespace {

using Names = K2Vector<PMString>;

// Stores a fresh item under the key, replacing one already there, and returns a raw pointer to it.
// The map keeps ownership, so the pointer stays good only while that entry is neither replaced nor
// erased; adding other keys does not disturb it.
template <class T>
T* Put(std::map<PMString, std::unique_ptr<T>>& map, const char* key) {
    return (map[PMString(key)] = std::make_unique<T>()).get();
}

TEST(MakerLookups, CodesMatchIgnoringCaseAndFirstMakerWins) {
    DovaroMakerList makers;
    // The empty entry has the lowest key, so a walk in key order meets it before either real maker
    // and has to step over it.
    makers.Makers[PMString("0")] = nullptr;
    DovaroMaker* a = Put(makers.Makers, "1");
    a->Code = "ABC";
    a->ServerAddress = "order.a.example";
    DovaroMaker* b = Put(makers.Makers, "2");
    b->Code = "abc";
    b->ServerAddress = "order.b.example";
    // Both makers match "abc" once case is ignored. The one under key "1" is met first, so its
    // address is expected even though the second maker's code is the exact spelling.
    EXPECT_EQ(FindMakerServerByCode(&makers, "abc"), PMString("order.a.example"));
    EXPECT_EQ(FindMakerServerByCode(&makers, "xyz"), PMString(""));
    EXPECT_EQ(FindMakerServerByCode(nullptr, "abc"), PMString(""));

    Names codes{"kept"};
    CollectMakerCodes(&makers, codes);
    CollectMakerCodes(nullptr, codes);
    // Collecting appends after what the list already holds and does not merge codes that differ
    // only in case. The empty entry and the null maker list add nothing.
    EXPECT_EQ(codes, Names({"kept", "ABC", "abc"}));
}

// Two main categories that share a name (in different letter case) in two
// top groups, and one more.
void FillRegistry(DovaroProductRegistry& r) {
    auto entry = [](const char* name) {
        auto e = std::make_unique<ProductTaxonomyEntry>();
        e->Name = name;
        return e;
    };
    auto product = [](const char* name, const char* code) {
        auto p = std::make_unique<ProductTaxonomyProduct>();
        p->Name = name;
        p->Code = code;
        return p;
    };
    // The two passes build Cards > Business > Standard card (G4) and CARDS > Wedding > Invitation
    // (G101), each in its own top group. The name is wrapped in std::string because comparing the
    // bare pointers with == would not compare the text.
    for (const char* main : {"Cards", "CARDS"}) {
        auto group = std::make_unique<ProductTaxonomyGroup>();
        auto m = entry(main);
        auto sub = entry(std::string(main) == "Cards" ? "Business" : "Wedding");
        // The null stands ahead of the real product, so a look-up that stopped at it would never
        // reach the product.
        sub->Products.push_back(nullptr);
        sub->Products.push_back(product(std::string(main) == "Cards" ? "Standard card" : "Invitation",
                                        std::string(main) == "Cards" ? "G4" : "G101"));
        m->Entries.push_back(std::move(sub));
        m->Entries.push_back(nullptr);
        group->Entries.push_back(std::move(m));
        group->Entries.push_back(nullptr);
        r.Groups.push_back(std::move(group));
    }
    // A null group in the middle: "Forms" in the group after it is found only if the walk carries
    // on past the null.
    r.Groups.push_back(nullptr);
    r.Groups.push_back(std::make_unique<ProductTaxonomyGroup>());
    r.Groups.back()->Entries.push_back(entry("Forms"));
}

TEST(TaxonomyLookups, CategoriesAndProductsByName) {
    DovaroProductRegistry r;
    FillRegistry(r);
    Names names{"kept"};
    CollectCategory1Names(&r, names);
    EXPECT_EQ(names, Names({"kept", "Cards", "CARDS", "Forms"}));

    names = {"kept"};
    CollectCategory2Names(&r, "cards", names);
    // "cards" matches the main category of both top groups, so the sub-categories of both are
    // gathered, in group order.
    EXPECT_EQ(names, Names({"kept", "Business", "Wedding"}));

    // The product lists show names; the code stays with the entry.
    names = {};
    CollectCategory3Names(&r, "CARDS", "business", names);
    EXPECT_EQ(names, Names({"Standard card"}));
    names = {"kept"};
    CollectCategory3Names(&r, "Cards", "Posters", names);
    CollectCategory3Names(nullptr, "Cards", "Business", names);
    EXPECT_EQ(names, Names({"kept"}));

    // The first group also matches "cards" but holds only "Business", so the search has to go on
    // to the second group instead of giving up at the first matching main category.
    const ProductTaxonomyProduct* found = FindTaxonomyEntry(&r, "cards", "WEDDING", "invitation");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Code, PMString("G101"));
    // "Forms" has no sub-categories. The other two names exist under "CARDS", but all three levels
    // must match along one path.
    EXPECT_FALSE(FindTaxonomyEntry(&r, "Forms", "Wedding", "Invitation"));
    EXPECT_FALSE(FindTaxonomyEntry(nullptr, "Cards", "Business", "Standard card"));
}

TEST(ProductLookups, ItemsByNameOrCodeAndTheirNestedItems) {
    ProductItemQX p;
    p.PrintingTypes[PMString("0")] = nullptr;
    ProductPrintingTypeItem* offset = Put(p.PrintingTypes, "1");
    offset->Name = "Offset";
    offset->Code = "P1";
    ProductPrintingColorsItem* colours = Put(offset->Colors, "a");
    colours->Name = "4 colours";
    Put(offset->Colors, "b")->Name = "양면 8 colours";
    Put(colours->Spots, "a")->Name = "Gold";
    Put(colours->Spots, "b")->Name = "Silver";
    // Key and name are the same here and only the code differs, so the failed search for
    // "SNOW-CODE" below shows that the code is not consulted.
    ProductPaperItem* paper = Put(p.PaperItems, "Snow");
    paper->Name = "Snow";
    paper->Code = "SNOW-CODE";
    Put(paper->Colors, "1")->Name = "White";
    ProductPostPressItem* foil = Put(p.PostPressItems, "1");
    foil->Code = "F1";
    foil->Name = "Foil";

    EXPECT_EQ(FindProductMap2Item(&p, "OFFSET"), offset);
    EXPECT_EQ(FindProductMap3Item(&p, "snow"), paper);
    EXPECT_FALSE(FindProductMap3Item(&p, "SNOW-CODE"));  // papers are found by name
    EXPECT_EQ(FindProductMap4Item(&p, "f1"), foil);
    EXPECT_FALSE(FindProductMap2Item(nullptr, "Offset"));
    EXPECT_EQ(FindMapItemByFirstString(offset, "4 COLOURS"), colours);
    EXPECT_EQ(FindMapPlainItemByFirstString(colours, "silver"), colours->Spots[PMString("b")].get());
    EXPECT_EQ(FindMapNumberedItemByFirstString(paper, "white"), paper->Colors[PMString("1")].get());
    EXPECT_FALSE(FindMapItemByFirstString(nullptr, "4 colours"));
    EXPECT_FALSE(FindMapPlainItemByFirstString(nullptr, "Gold"));
    EXPECT_FALSE(FindMapNumberedItemByFirstString(nullptr, "White"));

    Names names{"kept"};
    CollectMapItemFirstStrings(offset, names);
    CollectMapPlainItemFirstStrings(colours, names);
    CollectMapItemFirstStrings(nullptr, names);
    // Nested names come out in key order, "a" before "b", and each call appends to the same list;
    // a null parent leaves it unchanged.
    EXPECT_EQ(names, Names({"kept", "4 colours", "양면 8 colours", "Gold", "Silver"}));
}

TEST(ProductLookups, PostPressGroupsFollowTheSortedCodes) {
    ProductItemQX p;
    const char* codes[] = {"B", "A", "B", "a"};
    for (int i = 0; i < 4; ++i) {
        ProductPostPressItem* item = Put(p.PostPressItems, std::to_string(i + 1).c_str());
        item->Code = codes[i];
        item->Name = PMString("item" + std::to_string(i + 1));
    }
    // Groups "A", "B", "a" (upper case sorts first); "A" and "a" are both
    // represented by the first item whose code matches either: item 2.
    Names names{"kept"};
    ListProductMap4Groups(&p, names);
    EXPECT_EQ(names, Names({"kept", "item2", "item1", "item2"}));
    K2Vector<int32> positions{7};
    ListProductMap4GroupsFiltered(&p, {"a"}, positions);
    // Positions count groups from 0 in the sorted order A, B, a. The filter "a" ignores case and
    // so picks 0 and 2, added after the 7 already present.
    EXPECT_EQ(positions, K2Vector<int32>({7, 0, 2}));
    EXPECT_EQ(ListProductMap4GroupItems(&p, 1), p.PostPressItems[PMString("1")].get());
    // Position 2 is group "a", yet item 2 with code "A" is returned, not item 4, because the first
    // match ignoring case wins. Valid positions are 0 to 2; those on either side give null.
    EXPECT_EQ(ListProductMap4GroupItems(&p, 2), p.PostPressItems[PMString("2")].get());
    EXPECT_FALSE(ListProductMap4GroupItems(&p, -1));
    EXPECT_FALSE(ListProductMap4GroupItems(&p, 3));
    EXPECT_FALSE(ListProductMap4GroupItems(nullptr, 0));

    names = {"kept"};
    ListProductMap4Groups(nullptr, names);
    EXPECT_EQ(names, Names({"kept"}));
}

TEST(ProductLookups, PrintingTypesSharingACodeAreAllListed) {
    ProductItemQX p;
    const char* types[][2] = {{"Offset", "P2"}, {"Digital", "P1"}, {"Offset fine", "P2"}, {"Risograph", "p1"}};
    for (int i = 0; i < 4; ++i) {
        ProductPrintingTypeItem* item = Put(p.PrintingTypes, std::to_string(i).c_str());
        item->Name = types[i][0];
        item->Code = types[i][1];
    }
    Names names{"kept"};
    ListProductMap2Groups(&p, names);
    // Unlike the post-press groups, where one item stands for each code, both "P2" types appear.
    // "P1" and "p1" count as separate codes: the expected order fits P1, P2, p1, and "Digital" and
    // "Risograph" are each listed once.
    EXPECT_EQ(names, Names({"kept", "Digital", "Offset", "Offset fine", "Risograph"}));
}

}  // namespace
