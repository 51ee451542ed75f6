// One product's details: its standard sizes, printing types, papers and
// post-press groups as the service offers them; the post-press choices and
// NCR sheets the product creator makes (the product reply leaves both
// empty); its templates; and four texts, the last its code. Every map keeps
// the order it was filled in by its keys and owns its items; a null item is
// skipped by every reader.
#pragma once

#include <map>
#include <memory>

#include "NCRPaperQX.h"
#include "PMString.h"
#include "PostPressInfo.h"
#include "ProductPaperItem.h"
#include "ProductPostPressItem.h"
#include "ProductPrintingTypeItem.h"
#include "ProductSizeItem.h"
#include "ProductTemplateItem.h"

class ProductItemQX {
public:
    ProductItemQX() = default;
    ProductItemQX(const ProductItemQX&) = delete;
    ProductItemQX& operator=(const ProductItemQX&) = delete;
    virtual ~ProductItemQX() = default;

    PMString GetProductName() const { return ProductName; }
    PMString GetProductCode() const { return ProductCode; }

    std::map<PMString, std::unique_ptr<ProductSizeItem>> Sizes;                  // map 1
    std::map<PMString, std::unique_ptr<ProductPrintingTypeItem>> PrintingTypes;  // map 2
    std::map<PMString, std::unique_ptr<ProductPaperItem>> PaperItems;            // map 3, by paper name
    std::map<PMString, std::unique_ptr<ProductPostPressItem>> PostPressItems;    // map 4
    std::map<PMString, std::unique_ptr<PostPressInfo>> PostPressChoices;         // map 5, by choice code
    std::map<PMString, std::unique_ptr<NCRPaperQX>> NCRSheets;                   // map 6, by sheet name
    std::map<PMString, std::unique_ptr<ProductTemplateItem>> Templates;          // map 7
    PMString ProductName;
    PMString ProductDescription;
    PMString ProductKind;
    PMString ProductCode;
};
