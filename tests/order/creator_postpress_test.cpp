// The creator's post-press choices: kept one per code, removed by code in
// any letter case, rebuilt from a stored description, and read row by row
// by the choices list.
#include <gtest/gtest.h>

#include "CreatorChoiceRecords.h"

namespace {

PostPressMetaData Entry(const char* code, const char* name, int32 corners = 0) {
    PostPressMetaData e;
    e.PostPressKey = code;
    e.PostPressColumn1 = name;
    e.PostPressColumn2 = "opt1";
    e.PostPressColumn3 = "opt2";
    e.PostPressColorText = "colour";
    e.PostPressNumber = corners;
    e.PostPressText5 = "3";
    e.PostPressText6 = "4";
    return e;
}

TEST(CreatorPostPressRecords, ADescriptionsEntriesBecomeChoicesOncePerCode) {
    DovaroMetaData d;
    d.PostPressList.push_back(Entry("C2", "Corners", 9));
    d.PostPressList.push_back(Entry("F1", "Foil"));
    d.PostPressList.push_back(Entry("C2", "Second corners", 1));
    ProductItemQX product;
    RestorePostPressChoices(d, product);
    ASSERT_EQ(product.PostPressChoices.size(), 2u);
    const PostPressInfo& corners = *product.PostPressChoices.at(PMString("C2"));
    EXPECT_EQ(corners.Name, PMString("Corners"));
    EXPECT_EQ(corners.CornerMask, 9);
    EXPECT_EQ(corners.Option1, PMString("opt1"));
    EXPECT_EQ(corners.Option2, PMString("opt2"));
    EXPECT_EQ(corners.Number1, PMString("3"));
    EXPECT_EQ(corners.Number2, PMString("4"));
    EXPECT_EQ(FindPostPressEntryByName(d, "foil"), 1);
    EXPECT_EQ(FindPostPressEntryByName(d, "Emboss"), -1);

    // Rows in key order; an empty entry has no choice.
    product.PostPressChoices[PMString("D0")] = nullptr;
    EXPECT_EQ(PostPressChoiceOfRow(&product, 0), &corners);
    EXPECT_EQ(PostPressChoiceOfRow(&product, 1), nullptr);
    EXPECT_EQ(PostPressChoiceOfRow(&product, 2)->Name, PMString("Foil"));
    EXPECT_EQ(PostPressChoiceOfRow(&product, 3), nullptr);
    EXPECT_EQ(PostPressChoiceOfRow(nullptr, 0), nullptr);
}

TEST(CreatorPostPressRecords, RemovalMatchesTheCodeInAnyCaseAndSkipsEmptyEntries) {
    ProductItemQX product;
    product.PostPressChoices[PMString("A0")] = nullptr;
    PostPressInfo foil;
    foil.Code = "f1";
    EXPECT_EQ(InsertPostPressChoice(product, foil)->Code, PMString("f1"));
    PostPressInfo again = foil;
    again.Name = "other";
    EXPECT_TRUE(InsertPostPressChoice(product, again)->Name.IsEmpty());
    EXPECT_FALSE(RemovePostPressChoice(&product, "X"));
    EXPECT_FALSE(RemovePostPressChoice(nullptr, "F1"));
    EXPECT_TRUE(RemovePostPressChoice(&product, "F1"));
    EXPECT_EQ(product.PostPressChoices.size(), 1u);
    EXPECT_FALSE(RemovePostPressChoice(&product, "F1"));
}

}  // namespace
