/*
 * Builds a two-level tree from a CSV file: a fixed root and, below it, one typed node for each
 * name in the header row. Loading replaces the old tree, reads the header into fCSVReader,
 * registers the root and then expands it. While fCSVReader is set, expansion follows the header;
 * without it, the base class expands the nodes.
 */
#include "LabelElementDataModel.h"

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

    // The tree needs only the column names, so only the header line is read.
    fCSVReader.reset(new DovaroCSVFileHelper);
    IPMStream* stream = StreamUtil::CreateFileStreamRead(FileUtils::PMStringToSysFile(path));
    if (stream) {
        fCSVReader->ReadHeaderRow(stream);
        stream->Close();
        stream->Release();
    }

    // The root is made even when the file could not be opened. It must be registered and set
    // before the expansion, which looks it up by its key and compares it with GetRoot().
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
    // Only the root has children here, so expanding a column does nothing.
    if (!node || node != GetRoot()) return;
    for (int32 i = 0; i < fCSVReader->fHeader.Length(); ++i) {
        std::unique_ptr<LabelElementDataNode> column(new LabelElementDataNode);
        PMString name(fCSVReader->fHeader[i]);
        name.SetTranslatable(kFalse);
        // A leading mark gives the column's type: "@" an image, "#" a QR code.
        if (name.Contains(PMString("@"))) {
            name.Remove(0, 1);
            column->type = PMString("image", PMString::kDontTranslateDuringCall);
        } else if (name.Contains(PMString("#"))) {
            name.Remove(0, 1);
            column->type = PMString("qrcode", PMString::kDontTranslateDuringCall);
        } else {
            column->type = PMString("text", PMString::kDontTranslateDuringCall);
        }
        column->label = name;
        column->parent = node;
        // The child must be added before RegisterNode takes ownership, because column is null
        // after the move.
        node->AddChild(*column);
        RegisterNode(std::move(column));
    }
}

CREATE_PMINTERFACE(LabelElementDataModel, kLabelElementDataModelImpl);
