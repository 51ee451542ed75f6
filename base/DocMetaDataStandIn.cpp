// The five metadata lists of a product document, as interfaces on the
// document. Each reads its list from what the document keeps (see
// ProductDocumentStandIn.h) when asked, so it always shows the document's
// present description; SetMetaData writes the list back into the document.
#include "CPMUnknown.h"
#include "DovaroBaseID.h"
#include "IDataBase.h"
#include "ObjectModel.h"
#include "IDovaroCIP4MetaData.h"
#include "IDovaroOrderMetaData.h"
#include "IDovaroPostPressMetaData.h"
#include "IDovaroShortURLMetaData.h"
#include "IDovaroSpotColorMetaData.h"
#include "PlugIn.h"
#include "ProductDocumentStandIn.h"

namespace {

using ProductDocuments::MetaDataList;
using ProductDocuments::MetaDataLists;

template <class Interface, MetaDataList MetaDataLists::*Member>
class DocMetaDataList : public CPMUnknown<Interface> {
public:
    explicit DocMetaDataList(IPMUnknown* boss) : CPMUnknown<Interface>(boss) {}
    MetaDataList& GetMetaData() override {
        fList = ProductDocuments::LoadLists(DataBase()).*Member;
        return fList;
    }
    void SetMetaData(const MetaDataList& entries) override {
        MetaDataLists lists = ProductDocuments::LoadLists(DataBase());
        lists.*Member = entries;
        ProductDocuments::StoreLists(DataBase(), lists);
        fList = entries;
    }

private:
    IDataBase* DataBase() const { return ::GetDataBase(this); }
    MetaDataList fList;
};

typedef DocMetaDataList<IDovaroCIP4MetaData, &MetaDataLists::cip4> DocCIP4MetaData;
typedef DocMetaDataList<IDovaroOrderMetaData, &MetaDataLists::order> DocOrderMetaData;
typedef DocMetaDataList<IDovaroPostPressMetaData, &MetaDataLists::postPress> DocPostPressMetaData;
typedef DocMetaDataList<IDovaroShortURLMetaData, &MetaDataLists::shortURL> DocShortURLMetaData;
typedef DocMetaDataList<IDovaroSpotColorMetaData, &MetaDataLists::spotColor> DocSpotColorMetaData;
CREATE_PMINTERFACE(DocCIP4MetaData, kDovaroCIP4MetaDataImpl);
CREATE_PMINTERFACE(DocOrderMetaData, kDovaroOrderMetaDataImpl);
CREATE_PMINTERFACE(DocPostPressMetaData, kDovaroPostPressMetaDataImpl);
CREATE_PMINTERFACE(DocShortURLMetaData, kDovaroShortURLMetaDataImpl);
CREATE_PMINTERFACE(DocSpotColorMetaData, kDovaroSpotColorMetaDataImpl);

}  // namespace
