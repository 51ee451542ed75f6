/*
 * Looks up a scripted answer for an operation, and finds the front document's database by way of
 * session, application and document list.
 */
#include "StandInServing.h"

#include <string>

#include "Documents.h"
#include "HostTrace.h"
#include "IDataBase.h"
#include "ObjectModel.h"

bool Scripted(const char* operation, int32& result) {
    int scripted = 0;
    // Returning here leaves result as the caller set it, so the operation can go on with its own
    // work.
    if (!HostTrace::ScriptedResult(operation, scripted)) return false;
    result = int32(scripted);
    HostTrace::Note(std::string("base: ") + operation + " answers the scripted result " + std::to_string(result));
    return true;
}

IDataBase* FrontDataBase() {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
    InterfacePtr<IDocumentList> list(app, UseDefaultIID());
    InterfacePtr<IDocument> front(list ? list->QueryFrontDocument() : nil);
    return front ? ::GetDataBase(front) : nil;
}
