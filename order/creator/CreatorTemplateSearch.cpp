#include "CreatorTemplateSearch.h"

DovaroQXTemplateSearch MakeTemplateSearch(const DovaroMaker& maker, const ProductItemQX& product,
                                          const PMString& query) {
    DovaroQXTemplateSearch search;
    search.MakerID = maker.GetId();
    search.ProductCode = product.ProductCode;
    search.Query = query;
    search.Query.SetTranslatable(kFalse);
    search.FileType = PMString("INDD");
    return search;
}
