// Product documents of the base plug-in: a new document made from an order
// description (trim size, bleeds, page count), an open document set up from
// one, and the description kept with the document. The document keeps the
// whole description (every member, both lists) as its plug-in data, and
// beside it the five metadata lists that are views of it (the short-URL
// list is filled by registration only and survives a new description).
// Both are saved and loaded with the document.
#pragma once

#include <map>
#include <string>

#include "DovaroMetaData.h"
#include "PMString.h"
#include "UIDRef.h"

class IDataBase;

namespace ProductDocuments {

typedef std::map<WideString, WideString> MetaDataList;

struct MetaDataLists {
    MetaDataList cip4, order, postPress, shortURL, spotColor;
};

// The description as text and back; false (out untouched) for a text that
// is not a description.
std::string FormatDescription(const DovaroMetaData& description);
bool ParseDescription(const std::string& text, DovaroMetaData& description);

// The lists a description gives (the short-URL list stays empty).
MetaDataLists DeriveLists(const DovaroMetaData& description);
std::string FormatLists(const MetaDataLists& lists);
MetaDataLists ParseLists(const std::string& text);

// What a document keeps. LoadDescription is false when it holds none.
bool LoadDescription(IDataBase* db, DovaroMetaData& description);
// Stores the description and refills the lists from it.
void StoreDescription(IDataBase* db, const DovaroMetaData& description);
MetaDataLists LoadLists(IDataBase* db);
void StoreLists(IDataBase* db, const MetaDataLists& lists);

// The IDovaroUtils operations (0 = success).
int32 ApplyMetaData(int32 phase);
int32 CreateProductDocument(DovaroMetaData& description);
int32 ApplyProductToDocument(const UIDRef& document, DovaroMetaData& description);
int32 ApplyProductToTemplateDocument(DovaroMetaData& description);
int32 CompleteProductDocument(DovaroMetaData& description);
int32 UpdateDocMetaData(const UIDRef& document);
int32 PutDocMetaData(const UIDRef& document, const DovaroMetaData& description);
int32 GetDocMetaData(const UIDRef& document, DovaroMetaData& description);

}  // namespace ProductDocuments
