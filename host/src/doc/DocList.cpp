/*
 * Keeps the open documents with their databases and selection objects, and tracks which one is in
 * front. New and loaded documents both pass through Register, which makes them the front document
 * before the responders are told. Closing signals first, then takes the document off the list,
 * releases it and picks a new front. At the end of the session the same closing path runs with the
 * signals switched off.
 */
#include "DocList.h"

#include "DocSelection.h"

#include <algorithm>

#include "ActiveSelectionInternal.h"
#include "DocIDs.h"
#include "DocIO.h"
#include "DocItems.h"
#include "DocRecords.h"
#include "DocumentEvents.h"
#include "Documents.h"
#include "ISubject.h"
#include "SessionInternal.h"

namespace doclist {

namespace {
struct Store {
    std::vector<std::unique_ptr<OpenDocument>> docs;  // in the order opened
    DocDataBase* front = nil;
    int32 untitled = 0;
    bool ending = false;  // the session is closing its documents: no signals
};
// The store is built on first use, so it does not depend on the order in which static objects of
// different files are set up.
Store& S() {
    static Store s;
    return s;
}

void EndOfSession() {
    S().ending = true;
    CloseAll();
    S().ending = false;
    // The next session counts its new documents from Untitled-1 again.
    S().untitled = 0;
    docrecords::Reset();
}
// Documents are closed when the session ends, before the libraries whose
// implementations their objects carry are unloaded.
struct RegisterTeardown {
    RegisterTeardown() { SessionTeardown::Set(TeardownPhase::kDocuments, &EndOfSession); }
} gRegisterTeardown;

OpenDocument& Register(std::unique_ptr<DocDataBase> db) {
    auto doc = std::make_unique<OpenDocument>();
    doc->db = std::move(db);
    // The selection objects belong to the document's database without
    // being persistent objects of it.
    doc->selection = Registry::NewObject(kAbstractSelectionBoss, doc->db.get(), kInvalidUID);
    // A class for which no object can be made gets no entry, and SelectionPart then returns nil
    // for it.
    for (ClassID cls : {kDefaultSelectionBoss, kLayoutSelectionBoss, kTextSelectionBoss})
        if (HostObject* part = Registry::NewObject(cls, doc->db.get(), kInvalidUID)) doc->parts[cls] = part;
    S().docs.push_back(std::move(doc));
    // The front must be set before FrontChanged runs, so that the listeners behind it find the new
    // document.
    S().front = S().docs.back()->db.get();
    ActiveSelection::FrontChanged();
    return *S().docs.back();
}

// Tells the plug-ins' responders what happened to a document, as the host
// does for its own life cycle.
void Tell(ServiceID service, DocDataBase* db) {
    // Without a database the signal carries a null reference, as Close does before and after the
    // document goes.
    if (S().ending) return;
    DocumentEvents::Signal(service, db ? UIDRef(db, DocDataBase::kDocumentUID) : UIDRef::gNull);
}

// The selection objects were created on this database, so their references are dropped before the
// database is destroyed.
void Release(OpenDocument& doc) {
    for (auto& p : doc.parts)
        p.second->Release();
    doc.parts.clear();
    if (doc.selection) doc.selection->Release();
    doc.selection = nil;
    doc.db.reset();
}

void NameNew(DocDataBase& db) { db.Model().name = "Untitled-" + std::to_string(++S().untitled); }
}  // namespace

DocDataBase* NewDocument(PMReal width, PMReal height, int32 count, int32 perSpread) {
    auto db = std::make_unique<DocDataBase>();
    db->SetClass(DocDataBase::kDocumentUID, kDocBoss);
    docitems::BuildNewDocument(*db, width, height, count, perSpread);
    NameNew(*db);
    DocDataBase* made = Register(std::move(db)).db.get();
    Tell(kAfterNewDocSignalResponderService, made);
    return made;
}

DocDataBase* Adopt(hostdoc::Document model, std::string* error) {
    auto db = std::make_unique<DocDataBase>();
    db->Model() = std::move(model);
    db->SetClass(DocDataBase::kDocumentUID, kDocBoss);
    // On failure the database is destroyed on return: nothing has been registered or signalled
    // yet, and the list and the front stay as they were.
    if (!docitems::RegisterModelClasses(*db, error)) return nil;
    // A model that brings its own name keeps it and uses up no number.
    if (db->Model().name.empty()) NameNew(*db);
    DocDataBase* opened = Register(std::move(db)).db.get();
    Tell(kAfterOpenDocSignalResponderService, opened);
    return opened;
}

DocDataBase* OpenFile(const std::string& path, std::string* error) {
    hostdoc::Document model;
    if (hostdoc::LoadDocumentJSON(path, model, error) != kSuccess) return nil;
    return Adopt(std::move(model), error);
}

DocDataBase* Front() { return S().front; }
int32 Count() { return int32(S().docs.size()); }
DocDataBase* Nth(int32 n) { return n >= 0 && n < Count() ? S().docs[size_t(n)]->db.get() : nil; }

void BringToFront(DocDataBase* db) {
    // Unknown databases and the present front are ignored, so no signal goes out without a change.
    // The order of the list stays as opened.
    if (!Find(db) || S().front == db) return;
    S().front = db;
    ActiveSelection::FrontChanged();
    Tell(kAfterFrontDocChangedSignalResponderService, db);
}

// Ignores a database that is not open. The responders get the document while it is still listed
// and alive, and it is released after that.
void Close(DocDataBase* db) {
    auto& docs = S().docs;
    auto it = std::find_if(docs.begin(), docs.end(), [&](const auto& d) { return d->db.get() == db; });
    if (it == docs.end()) return;
    Tell(kBeforeCloseDocSignalResponderService, nil);
    Tell(kDuringCloseDocSignalResponderService, db);
    // A responder may have closed documents itself.
    it = std::find_if(docs.begin(), docs.end(), [&](const auto& d) { return d->db.get() == db; });
    if (it == docs.end()) return;
    std::unique_ptr<OpenDocument> doc = std::move(*it);
    // Taken off the list before it is released, so that Find no longer returns a document that is
    // being taken apart.
    docs.erase(it);
    // The most recently opened of the others comes to the front.
    bool wasFront = S().front == db;
    // With A, B and C opened in that order and B in front, closing B brings C forward. Closing a
    // document behind the front leaves the front alone.
    if (wasFront) S().front = docs.empty() ? nil : docs.back()->db.get();
    Release(*doc);
    if (wasFront) ActiveSelection::FrontChanged();
    Tell(kAfterCloseDocSignalResponderService, nil);
    // Sent after the closing signal, and left out when the last document has gone.
    if (wasFront && S().front) Tell(kAfterFrontDocChangedSignalResponderService, S().front);
}

void CloseAll() {
    // The list is read afresh on each pass because a responder may change it during Close.
    while (!S().docs.empty())
        Close(S().docs.back()->db.get());
}

// The pointer is only compared with those in the list and not read.
OpenDocument* Find(const IDataBase* db) {
    if (!db) return nil;
    for (auto& d : S().docs)
        if (d->db.get() == db) return d.get();
    return nil;
}

IDocument* QueryDocument(DocDataBase* db) {
    return db ? static_cast<IDocument*>(db->Instantiate(DocDataBase::kDocumentUID, IID_IDOCUMENT)) : nil;
}

HostObject* SelectionPart(OpenDocument& doc, ClassID cls) {
    auto it = doc.parts.find(cls);
    return it == doc.parts.end() ? nil : it->second;
}

}  // namespace doclist

namespace HostContext {
// Answers for the front document, and for two interfaces only: its document and its selection
// manager. Without an open document the result is nil.
IPMUnknown* QueryContextInterface(PMIID iid) {
    DocDataBase* front = doclist::Front();
    if (!front) return nil;
    if (iid == IID_IDOCUMENT) return doclist::QueryDocument(front);
    if (iid == IID_ISELECTIONMANAGER) {
        doclist::OpenDocument* doc = doclist::Find(front);
        return doc && doc->selection ? doc->selection->QueryInterface(IID_ISELECTIONMANAGER) : nil;
    }
    return nil;
}
const hostdoc::Document* FrontDocumentModel() { return doclist::Front() ? &doclist::Front()->Model() : nil; }
}  // namespace HostContext

// Finds the selection state through the database the object belongs to, so any object of an open
// document leads to the same state. The result points into the open document and ends with it.
const DocHarness::SelectionSpec* SelectionStateOf(const IPMUnknown* obj) {
    HostObject* o = HostObjectOf(obj);
    doclist::OpenDocument* doc = o ? doclist::Find(o->GetDataBase()) : nil;
    return doc ? &doc->state : nil;
}
