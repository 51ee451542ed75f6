/*
 * Holds the one shared table of handlers and finds the front document through the active context.
 */
#include "OrderPanelHandlers.h"

#include "DocIDs.h"
#include "Documents.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "Selection.h"

OrderPanelHandlers& TheOrderPanelHandlers() {
    // Created on first use, so owners can register during static initialisation, whatever the
    // order of their source files.
    static OrderPanelHandlers handlers;
    return handlers;
}

UIDRef OrderFrontDocument() {
    InterfacePtr<IContextUtils> contexts(UtilsBoss::QueryUtils<IContextUtils>());
    // Each step passes nil on to the next.
    InterfacePtr<IPMUnknown> object(contexts ? contexts->QueryActiveContext() : nil);
    InterfacePtr<IActiveContext> context(object.get(), IID_IACTIVECONTEXT);
    InterfacePtr<IDocument> document(context ? static_cast<IDocument*>(context->QueryContextInterface(IID_IDOCUMENT))
                                             : nil);
    return document ? ::GetUIDRef(document.get()) : UIDRef::gNull;
}
