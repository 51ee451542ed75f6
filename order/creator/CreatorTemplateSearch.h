// The template search of the creator's template tab: the record it sends
// for the selected maker, the current product and the search box's text.
#pragma once

#include "DovaroMaker.h"
#include "DovaroQXTemplateSearch.h"
#include "ProductItemQX.h"

// The search for the maker's templates of the product matching query (as
// typed, possibly empty), for InDesign documents. The address is the
// request's own (LoadTemplateList sets it); query stays data, never a path.
DovaroQXTemplateSearch MakeTemplateSearch(const DovaroMaker& maker, const ProductItemQX& product,
                                          const PMString& query);
