// The order plug-in's requests for product templates on the print service
// (the template list with its thumbnails, the download and opening of one
// template, the upload of a document as a template, the deletion of a
// template), the look-up in the taxonomy, the page size and bleed writers
// of an order description. Every name the service gives becomes a local
// file name through the rules of SafeFileNames.h.
#pragma once

#include "DovaroMetaData.h"
#include "DovaroQXTemplateSearch.h"
#include "PMRect.h"
#include "PMString.h"
#include "SafeFileNames.h"
#include "Preferences.h"
#include "ProductItemQX.h"
#include "UIDRef.h"

class ProductTaxonomyProduct;

// Fetches the templates of a search into the product's template map and
// their thumbnails into the cache's "Thumbnail" folder (only those not
// there yet). Quiet on failure: the map shows what was read, and the
// templates fetched before are gone once the service answered.
void LoadTemplateList(ProductItemQX* product, DovaroQXTemplateSearch* search);
// Frees every template of the product (and forgets the chosen template when
// it was one of them).
void ClearProductTemplates(ProductItemQX& product);
// Lets the user choose a folder, downloads the template there, gives it the
// template's name and opens it. The file of the template's name is replaced
// whole or not at all, and a link in the folder under either name is never
// written through (the download-failed alert). 1: no template or no folder;
// the download's failure after its alert; 0 when nothing could be opened;
// else the result of opening the layout window.
int32 DownloadAndOpenTemplate(ProductTemplateItem* record);
// Offers the document to the service as a template of the selected maker,
// after the category selector and a login. Always 1.
int32 UploadQXTemplateRequest(UIDRef document, DovaroMetaData* metadata);
// Deletes the template on the service after a login: 1 when no request was
// sent, else the deletion's result.
int32 DeleteQXTemplateRequest(ProductTemplateItem* record);
// The product named name3 under name1 and name2 in the global taxonomy
// (letter case ignored), or null.
ProductTaxonomyProduct* FindTaxonomyEntry(PMString name1, PMString name2, PMString name3);
// Writes the page size (points) into PaperWidth and PaperHeight in mm.
void SetMetaDataPageSize(PMPageSize size, DovaroMetaData* metadata);
// Writes the bleeds (points: left inside, top, right outside, bottom) in mm;
// Reserved10 gets the top's text when top equals inside or bottom equals
// outside.
void SetMetaDataBleeds(PMRect bleeds, DovaroMetaData* metadata);
