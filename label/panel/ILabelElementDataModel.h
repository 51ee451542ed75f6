// The label panel's tree of label elements: the label catalogue, or the
// columns of a CSV data source under one root while one is loaded.
#pragma once

#include "DovaroLabelID.h"
#include "ILabelElementDataModelT.h"

class ILabelElementDataModel : public ILabelElementDataModelT<IID_ILABELELEMENTDATAMODEL.Get()> {
public:
    // Replaces the tree by the columns of the CSV file at path, under the
    // root "root_csv_data_merge".
    virtual void LoadDataMergeColumns(const PMString& path) = 0;
    // Drops the tree and the CSV reader.
    virtual void Clear() = 0;
};
