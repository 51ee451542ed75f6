// Host-internal: the application's open documents, the front document and
// each document's selection objects.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "DocDataBase.h"
#include "DocHarness.h"

class IDocument;

namespace doclist {

struct OpenDocument {
    std::unique_ptr<DocDataBase> db;
    HostObject* selection = nil;           // the abstract selection
    std::map<ClassID, HostObject*> parts;  // its concrete parts, by class
    DocHarness::SelectionSpec state;
};

// A new document (count pages of width x height points) at the front.
DocDataBase* NewDocument(PMReal width, PMReal height, int32 count, int32 perSpread);
// Opens a document from a plain model at the front; nil when it is not
// consistent.
DocDataBase* Adopt(hostdoc::Document model, std::string* error);
// Opens a saved document (the host's JSON) at the front; nil when it cannot
// be read.
DocDataBase* OpenFile(const std::string& path, std::string* error = nullptr);
DocDataBase* Front();
int32 Count();
DocDataBase* Nth(int32 n);
void BringToFront(DocDataBase* db);
void Close(DocDataBase* db);
void CloseAll();
OpenDocument* Find(const IDataBase* db);
// The document object's IDocument (one reference), or nil.
IDocument* QueryDocument(DocDataBase* db);
// The concrete part of a selection of the class (no reference), or nil.
HostObject* SelectionPart(OpenDocument& doc, ClassID cls);

}  // namespace doclist
