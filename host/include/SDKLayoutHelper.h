// The SDK's layout helper: makes documents and opens their layout windows,
// finds spread layers, and makes text frames and rectangle frames.
#pragma once

#include "IDFile.h"
#include "InterfacePtr.h"
#include "PMRect.h"
#include "UIDRef.h"

class IDocument;

class SDKLayoutHelper {
public:
    SDKLayoutHelper() = default;

    // A new document of pageCount pages of width x height points, pages per
    // spread on each spread (one reference to its IDocument), or nil. It
    // becomes the front document.
    IDocument* CreateDocument(int32 uiFlags, PMReal width, PMReal height, int32 pageCount, int32 pagesPerSpread,
                              int32 arg6 = 0);
    // Opens the document's layout window (the document comes to the front).
    ErrorCode OpenLayoutWindow(const UIDRef& document);
    // Opens a saved document; its UIDRef, or UIDRef::gNull.
    UIDRef OpenDocument(const IDFile& file, int32 uiFlags = 2);
    // The spread's spread layer of the document's active layer.
    UIDRef GetActiveSpreadLayerRef(const UIDRef& spread);
    // The spread's spread layer of the document layer.
    UIDRef GetSpreadLayerRef(const UIDRef& spread, const UIDRef& documentLayer);
    // A text frame (with a story holding only its final character) on the
    // parent spread layer (or group), bounds in pasteboard points.
    UIDRef CreateTextFrame(const UIDRef& parent, const PMRect& bounds, int32 columns = 1, bool16 vertical = kFalse);
    // A rectangle frame. A parent with kInvalidUID gives a free frame of
    // that database that lies on no spread (for anchoring in text).
    UIDRef CreateRectangleFrame(const UIDRef& parent, const PMRect& bounds);
};
