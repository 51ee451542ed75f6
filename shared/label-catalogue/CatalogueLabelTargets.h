// What applying a label-catalogue element asks of the host, alike for every
// plug-in with a label catalogue: the front document with its selection, the
// swatches of the visible label's two colours, the page-item classes that
// take no catalogue label, and the redraw after labelling.
#pragma once

#include "Documents.h"
#include "HostTypes.h"
#include "InterfacePtr.h"

class UIDRef;

namespace CatalogueLabel {

// The swatch indexes of the visible label's two colours.
constexpr int32 kFirstColorIndex = 8;
constexpr int32 kSecondColorIndex = 4;

// The front document and its selection; both nil when either is missing.
struct ActiveSelection {
    InterfacePtr<IDocument> document;
    InterfacePtr<IPMUnknown> selection;
    explicit operator bool() const { return document && selection; }
};
ActiveSelection QueryActiveSelection();

void RefreshDocument(IDocument* document);

// The document's swatch at index; kInvalidUID without one.
UID ColorUID(int32 index, IDocument* document);

// Whether the item is of a host page-item class that takes no catalogue
// label (false for an item that cannot be read).
bool IsRefusedItem(const UIDRef& item);

}  // namespace CatalogueLabel
