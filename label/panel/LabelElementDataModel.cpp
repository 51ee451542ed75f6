#include "LabelElementDataModel.h"

#include "DataMergeRecords.h"

#include <memory>

#include "DovaroDataMergeCSVFileHelper.h"
#include "FileUtils.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "StreamUtil.h"

const char* const LabelElementDataModel::kCSVRootLabel = "root_csv_data_merge";

void LabelElementDataModel::Clear() {
    LabelElementDataModelCore::Clear();
    fCSVReader.reset();
}

void LabelElementDataModel::LoadDataMergeColumns(const PMString& path) {
    LabelElementDataModelCore::Clear();
    if (path.IsEmpty()) return;

    // The tree needs only the column names, so only the header line is read,
    // with the line ends the data file's reader takes.
    auto reader = std::make_unique<DovaroDataMergeCSVFileHelper>();
    reader->ReadHeaderOfFile(FileUtils::PMStringToSysFile(path));
    fCSVReader = std::move(reader);

    std::unique_ptr<LabelElementDataNode> root(new LabelElementDataNode);
    root->label = PMString(kCSVRootLabel, PMString::kDontTranslateDuringCall);
    SetRoot(RegisterNode(std::move(root)));
    ExpandLabelElement(PMString(kCSVRootLabel, PMString::kDontTranslateDuringCall));
}

void LabelElementDataModel::ExpandLabelElement(const PMString& key) {
    if (!fCSVReader) {
        LabelElementDataModelCore::ExpandLabelElement(key);
        return;
    }
    LabelElementDataNode* node = LabelElementDataModelCore::GetNode(key);
    if (!node || node != GetRoot()) return;
    for (int32 i = 0; i < fCSVReader->fHeader.Length(); ++i) {
        std::unique_ptr<LabelElementDataNode> column(new LabelElementDataNode);
        // A mark in the header gives the column's type: "@" an image, "#" a QR code.
        column->type = DataMergeColumnType(fCSVReader->fHeader[i]);
        const PMString name = DataMergeColumnKey(fCSVReader->fHeader[i]);
        column->label = name;
        column->parent = node;
        node->AddChild(*column);
        RegisterNode(std::move(column));
    }
}

CREATE_PMINTERFACE(LabelElementDataModel, kLabelElementDataModelImpl);
