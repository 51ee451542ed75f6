// The order plug-in's global state and its small text helpers.
#include <gtest/gtest.h>

#include "GlobalOrder.h"
#include "TestTexts.h"

namespace {

TEST(GlobalOrder, StartsWithTheCreatorsDefaultsAndFindsItsTemplates) {
    GlobalOrder global;
    // The last ID less the first is 0x1D, or 29, so 30 entries fill the run from 0xEC487 to
    // 0xEC4A4 without a gap.
    EXPECT_EQ(global.PostPressCheckBoxIDs.size(), 30u);
    EXPECT_EQ(*global.PostPressCheckBoxIDs.begin(), 0xEC487);
    EXPECT_EQ(*global.PostPressCheckBoxIDs.rbegin(), 0xEC4A4);
    EXPECT_EQ(global.FirstTabTitleWidgetID, 0xEC554);
    EXPECT_EQ(global.TabTitleCount, 4);
    EXPECT_EQ(global.GridCellLayout, 1);
    EXPECT_EQ(global.GridSource, 0);
    EXPECT_EQ(global.FindProductTemplateByNumber(1), nullptr);  // no current product

    // With the null entry put in front further down, the list reads null, 7, 9, 7. The lookup has
    // to step over the null and return index 1, not the later 7 at index 3.
    for (int32 id : {7, 9, 7}) {
        global.TemplateItems.push_back(std::make_unique<TemplateItem>());
        global.TemplateItems.back()->Id = id;
    }
    global.TemplateItems.insert(global.TemplateItems.begin(), nullptr);
    EXPECT_EQ(global.FindTemplateItemById(7), global.TemplateItems[1].get());  // the first of two
    EXPECT_EQ(global.FindTemplateItemById(8), nullptr);
    global.ClearTemplateItems();
    EXPECT_TRUE(global.TemplateItems.empty());

    global.CurrentProduct = std::make_unique<ProductItemQX>();
    // The map keys and the numbers disagree on purpose: "b" holds number 3 and "a" holds 12.
    // Finding 3 under "b" shows that the search compares the Number text as a number and ignores
    // the key.
    for (const char* key : {"b", "a"}) {
        auto item = std::make_unique<ProductTemplateItem>();
        item->Number = PMString(key[0] == 'a' ? "12" : "3");
        global.CurrentProduct->Templates[PMString(key)] = std::move(item);
    }
    EXPECT_EQ(global.FindProductTemplateByNumber(3), global.CurrentProduct->Templates[PMString("b")].get());
    EXPECT_EQ(global.FindProductTemplateByNumber(4), nullptr);
}

TEST(GlobalOrder, TextHelpers) {
    EXPECT_EQ(U8(GlobalOrder::GetLastPathSegment(PMString("https://x.example/t/T-1001.indd"))), "T-1001.indd");
    // Without a slash the result is empty, not the whole text.
    EXPECT_EQ(U8(GlobalOrder::GetLastPathSegment(PMString("no-slash"))), "");
    EXPECT_EQ(U8(GlobalOrder::GetLastPathSegment(PMString("ends/"))), "");
    // Digits are grouped from the right. 123456 fills two groups exactly and gets no leading
    // comma, and the minus sign is not counted as a digit.
    const std::pair<const char*, const char*> numbers[] = {
        {"12", "12"}, {"1234", "1,234"}, {"123456", "123,456"}, {"1234567", "1,234,567"}, {"-1234", "-1,234"}};
    for (const auto& n : numbers)
        EXPECT_EQ(U8(GlobalOrder::FormatWithThousandsSeparators(PMString(n.first))), n.second) << n.first;
    EXPECT_EQ(U8(PMStringConcat(PMString("ab"), PMString("cd"))), "abcd");
}

}  // namespace
