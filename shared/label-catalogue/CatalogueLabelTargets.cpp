/*
 * Connects label-catalogue code to the host through utility interfaces that are queried afresh on
 * each call and released on return. Where such an interface is missing, the functions fall back to
 * an empty result, an invalid UID or no action, so callers test the result.
 */
#include "CatalogueLabelTargets.h"

#include "ObjectModel.h"
#include "PageItems.h"
#include "Selection.h"
#include "Swatches.h"

namespace CatalogueLabel {

namespace {
// Matched by equality alone: an item of any other class, even a related one, is not refused.
constexpr ClassID kRefusedItemClasses[] = {ClassID(0x1702), ClassID(0x6601), ClassID(0x2501)};
}  // namespace

ActiveSelection QueryActiveSelection() {
    ActiveSelection active;
    InterfacePtr<IContextUtils> contexts(UtilsBoss::QueryUtils<IContextUtils>());
    InterfacePtr<IPMUnknown> object(contexts ? contexts->QueryActiveContext() : nil);
    InterfacePtr<IActiveContext> context(object.get(), IID_IACTIVECONTEXT);
    if (!context) return active;
    active.document.reset(static_cast<IDocument*>(context->QueryContextInterface(IID_IDOCUMENT)));
    if (!active.document) return active;
    active.selection.reset(context->QueryContextInterface(IID_ISELECTIONMANAGER));
    // Drops the document again, so that a caller never sees a document without its selection.
    if (!active.selection) active.document.reset();
    return active;
}

void RefreshDocument(IDocument* document) {
    InterfacePtr<IDocRefreshUtils> refresh(UtilsBoss::QueryUtils<IDocRefreshUtils>());
    if (refresh) refresh->RefreshDocument(document);
}

UID ColorUID(int32 index, IDocument* document) {
    InterfacePtr<ISwatchUtils> swatches(UtilsBoss::QueryUtils<ISwatchUtils>());
    return swatches ? swatches->GetColorByIndex(index, document).GetUID() : kInvalidUID;
}

bool IsRefusedItem(const UIDRef& item) {
    InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
    if (!hierarchy) return false;
    const ClassID cls = GetClass(hierarchy.get());
    for (const ClassID& refused : kRefusedItemClasses)
        if (cls == refused) return true;
    return false;
}

}  // namespace CatalogueLabel
