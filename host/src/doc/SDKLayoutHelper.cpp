/*
 * Turns layout requests into calls on the document list and the item functions. The methods that
 * take a UIDRef first resolve its database to a document database, and give up if there is none.
 * Failure comes back as nil, kFailure or UIDRef::gNull, so callers must test the result before
 * using it.
 */
#include "SDKLayoutHelper.h"

#include "DocIDs.h"
#include "DocItems.h"
#include "DocList.h"
#include "Documents.h"

IDocument* SDKLayoutHelper::CreateDocument(int32, PMReal width, PMReal height, int32 pageCount, int32 pagesPerSpread,
                                           int32) {
    // Page count and both dimensions must be positive; pagesPerSpread is passed on without a check
    // here.
    if (pageCount < 1 || width <= 0 || height <= 0) return nil;
    return doclist::QueryDocument(doclist::NewDocument(width, height, pageCount, pagesPerSpread));
}

ErrorCode SDKLayoutHelper::OpenLayoutWindow(const UIDRef& document) {
    DocDataBase* db = DocDataBaseOf(document.GetDataBase());
    // The database must also be in the document list, or there is nothing to bring to the front.
    if (!db || !doclist::Find(db)) return kFailure;
    doclist::BringToFront(db);
    return kSuccess;
}

UIDRef SDKLayoutHelper::OpenDocument(const IDFile& file, int32) {
    DocDataBase* db = doclist::OpenFile(file.GetPath());
    return db ? UIDRef(db, DocDataBase::kDocumentUID) : UIDRef::gNull;
}

UIDRef SDKLayoutHelper::GetActiveSpreadLayerRef(const UIDRef& spread) {
    DocDataBase* db = DocDataBaseOf(spread.GetDataBase());
    if (!db) return UIDRef::gNull;
    // The layer is whichever one is active in the model at the time of the call.
    UID sl = docitems::SpreadLayerFor(db->Model(), spread.GetUID(), db->Model().activeLayer);
    return sl == kInvalidUID ? UIDRef::gNull : UIDRef(db, sl);
}

UIDRef SDKLayoutHelper::GetSpreadLayerRef(const UIDRef& spread, const UIDRef& documentLayer) {
    DocDataBase* db = DocDataBaseOf(spread.GetDataBase());
    // A UID has meaning only within its own database, so spread and layer must come from the same
    // one.
    if (!db || documentLayer.GetDataBase() != spread.GetDataBase()) return UIDRef::gNull;
    UID sl = docitems::SpreadLayerFor(db->Model(), spread.GetUID(), documentLayer.GetUID());
    return sl == kInvalidUID ? UIDRef::gNull : UIDRef(db, sl);
}

UIDRef SDKLayoutHelper::CreateTextFrame(const UIDRef& parent, const PMRect& bounds, int32, bool16) {
    DocDataBase* db = DocDataBaseOf(parent.GetDataBase());
    if (!db) return UIDRef::gNull;
    UID item = docitems::AddItem(*db, hostdoc::ItemKind::kTextFrame, kInvalidClass, bounds, parent.GetUID());
    // AddItem reports failure as kInvalidUID, which is turned into a null reference.
    return item == kInvalidUID ? UIDRef::gNull : UIDRef(db, item);
}

UIDRef SDKLayoutHelper::CreateRectangleFrame(const UIDRef& parent, const PMRect& bounds) {
    DocDataBase* db = DocDataBaseOf(parent.GetDataBase());
    if (!db) return UIDRef::gNull;
    UID item = docitems::AddItem(*db, hostdoc::ItemKind::kRectangle, kInvalidClass, bounds, parent.GetUID());
    return item == kInvalidUID ? UIDRef::gNull : UIDRef(db, item);
}
