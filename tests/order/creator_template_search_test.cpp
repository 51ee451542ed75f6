// The creator's template search: the record it sends.
#include <gtest/gtest.h>

#include "CreatorTemplateSearch.h"

namespace {

std::string U8(const PMString& s) { return s.GetUTF8String(); }

TEST(CreatorTemplateSearchRecord, CarriesTheMakerTheProductAndTheTextAsTyped) {
    DovaroMaker maker;
    maker.Id = PMString("M01");
    ProductItemQX product;
    product.ProductCode = PMString("BC01");
    const DovaroQXTemplateSearch search = MakeTemplateSearch(maker, product, PMString("../x?y"));
    EXPECT_EQ(U8(search.RequestURL), "");
    EXPECT_EQ(U8(search.MakerID), "M01");
    EXPECT_EQ(U8(search.ProductCode), "BC01");
    EXPECT_EQ(U8(search.Query), "../x?y");
    EXPECT_EQ(U8(search.FileType), "INDD");
    EXPECT_EQ(U8(search.Reserved6), "");
}

}  // namespace
