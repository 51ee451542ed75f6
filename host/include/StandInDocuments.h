// What the stand-in's own plug-ins (the base plug-in stand-in) may do with a
// document beyond the interfaces the suite's plug-ins use: reach its plain
// model (host/model/DocModel.h) to fill frames, copy pages and render it,
// and then have the document's database take in the objects they added.
// The suite's plug-ins never include this.
#pragma once

#include <string>

class IDataBase;
namespace hostdoc {
class Document;
}

namespace StandInDocuments {

// The plain model of a document's database, or nil for a database that is
// not a document's.
hostdoc::Document* Model(IDataBase* db);

// After objects were added to the model directly (their UIDs taken with
// Document::NewUID): gives every object of the model its class in the
// database, so the interfaces reach the new ones. False, with the reason,
// when the model refers to something it does not hold.
bool TakeInNewObjects(IDataBase* db, std::string* error = nullptr);

}  // namespace StandInDocuments
