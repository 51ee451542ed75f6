/*
 * Gives access to the model behind a database and registers the classes of its objects, with null
 * or false for a database that is no document.
 */
#include "StandInDocuments.h"

#include "DocDataBase.h"
#include "DocItems.h"

namespace StandInDocuments {

hostdoc::Document* Model(IDataBase* db) {
    DocDataBase* doc = DocDataBaseOf(db);
    return doc ? &doc->Model() : nullptr;
}

bool TakeInNewObjects(IDataBase* db, std::string* error) {
    DocDataBase* doc = DocDataBaseOf(db);
    if (!doc) {
        if (error) *error = "not a document";
        return false;
    }
    return docitems::RegisterModelClasses(*doc, error);
}

}  // namespace StandInDocuments
