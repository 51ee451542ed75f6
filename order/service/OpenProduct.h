// Opening a maker's product into a document: the product taxonomy and the
// swatch list are fetched, an order description is prepared (for a new
// document, from the given document's own description, or from its name,
// page size and bleeds), the product creator edits it, and the base plug-in
// makes or sets up the document from it.
#pragma once

#include <functional>

#include "DovaroMetaData.h"
#include "PMRect.h"
#include "Preferences.h"
#include "UIDRef.h"

class ProductTemplateItem;

// flag 0: a new document (document is UIDRef::gNull); flag 1: the given
// document; any other flag goes straight to the creator.
void OpenProduct(int16 flag, UIDRef document);

// Steps of the flow that other parts of the plug-in own. Each owner fills
// its slot when it is linked in; an empty slot leaves its step out (an
// empty template download counts as a failed download).
struct OpenProductSteps {
    std::function<int32(ProductTemplateItem* chosen)> DownloadAndOpenTemplate;
    std::function<void(PMPageSize size, DovaroMetaData* description)> SetMetaDataPageSize;
    std::function<void(PMRect bleeds, DovaroMetaData* description)> SetMetaDataBleeds;
    std::function<void(DovaroMetaData& description)> ApplyPostPressSwatches;
    std::function<void(const PMString& text)> SetDocumentInfoText;
    std::function<void()> BuildDocumentMetaDataTree;
};
OpenProductSteps& OpenProductHandlers();
