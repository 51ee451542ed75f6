// What the order panel's buttons and the document events hand to the parts
// of the plug-in that own the work: opening a product, the maker list, the
// order dialog and the cart, the metadata tree and its clipboard copy, the
// template upload, the swatches and the folder clean-up. Each owner fills its
// slots from its own source file by static registration; an empty slot does
// nothing (and counts as failure where a result is read).
#pragma once

#include <functional>

#include "HostTypes.h"
#include "PMString.h"
#include "UIDRef.h"

class DovaroMetaData;
class DovaroOrderRegInfo;

struct OrderPanelHandlers {
    // Opens or changes the product of the document (flag 1 from the panel).
    std::function<void(int32 flag, const UIDRef& document)> openProduct;
    // Fetches the makers and runs the maker list dialog.
    std::function<void(int32 force)> fetchMakerList;
    // Runs the order dialog on the record: true when the user confirmed (the
    // record then holds what the dialog gave back); false when the dialog is
    // missing or was cancelled.
    std::function<bool(DovaroOrderRegInfo& order)> runOrderDialog;
    std::function<int32(DovaroOrderRegInfo& order)> collectOrderMetaData;
    std::function<int32(DovaroOrderRegInfo& order)> addToCart;
    // The panel's document information text and metadata tree.
    std::function<void(const PMString& text)> setDocumentInfoText;
    std::function<void()> buildDocumentMetaDataTree;
    std::function<void()> clearDocumentMetaDataTree;
    std::function<void()> copyMetaDataValueToClipboard;
    std::function<void(UIDRef document, DovaroMetaData& description)> uploadQXTemplateRequest;
    std::function<void()> applySwatches;
    // Empties the folder (its files), or the folder two levels deep.
    std::function<void(const PMString& folder)> deleteFolderFiles;
    std::function<void(const PMString& folder)> deleteFolderTwoLevels;
};
OrderPanelHandlers& TheOrderPanelHandlers();

// The front document's reference, or UIDRef::gNull when there is no active
// context or no document in it.
UIDRef OrderFrontDocument();
