// The label panel's tree model: the shared catalogue tree, plus the columns
// of a CSV data source under the root "root_csv_data_merge" while the model
// holds a CSV reader of its own.
#pragma once

#include <memory>

#include "CPMUnknown.h"
#include "DovaroCSVFileHelper.h"
#include "ILabelElementDataModel.h"
#include "LabelElementDataModelCore.h"

class LabelElementDataModel : public CPMUnknown<ILabelElementDataModel>, private LabelElementDataModelCore {
public:
    // The root of the CSV column tree.
    static const char* const kCSVRootLabel;

    explicit LabelElementDataModel(IPMUnknown* boss) : CPMUnknown<ILabelElementDataModel>(boss) {}
    ~LabelElementDataModel() override = default;

    PMString GetRootLabel() const override { return LabelElementDataModelCore::GetRootLabel(); }
    PMString GetRootTag() const override { return LabelElementDataModelCore::GetRootTag(); }
    PMString GetRootDb() const override { return LabelElementDataModelCore::GetRootDb(); }
    PMString GetRootType() const override { return LabelElementDataModelCore::GetRootType(); }
    PMString GetRootReserved1() const override { return LabelElementDataModelCore::GetRootReserved1(); }
    LabelElementDataNode* GetNode(const PMString& key) const override {
        return LabelElementDataModelCore::GetNode(key);
    }
    PMString GetParentLabel(const PMString& key) const override {
        return LabelElementDataModelCore::GetParentLabel(key);
    }
    PMString GetParentTag(const PMString& key) const override { return LabelElementDataModelCore::GetParentTag(key); }
    PMString GetParentDb(const PMString& key) const override { return LabelElementDataModelCore::GetParentDb(key); }
    PMString GetParentType(const PMString& key) const override { return LabelElementDataModelCore::GetParentType(key); }
    PMString GetParentReserved1(const PMString& key) const override {
        return LabelElementDataModelCore::GetParentReserved1(key);
    }
    int32 GetChildCount(const PMString& key) override { return LabelElementDataModelCore::GetChildCount(key); }
    PMString GetChildLabel(const PMString& key, int32 index) override {
        return LabelElementDataModelCore::GetChildLabel(key, index);
    }
    PMString GetChildTag(const PMString& key, int32 index) override {
        return LabelElementDataModelCore::GetChildTag(key, index);
    }
    PMString GetChildDb(const PMString& key, int32 index) override {
        return LabelElementDataModelCore::GetChildDb(key, index);
    }
    PMString GetChildType(const PMString& key, int32 index) override {
        return LabelElementDataModelCore::GetChildType(key, index);
    }
    PMString GetChildReserved1(const PMString& key, int32 index) override {
        return LabelElementDataModelCore::GetChildReserved1(key, index);
    }
    int32 FindChildIndex(const PMString& key, const PMString& label) override {
        return LabelElementDataModelCore::FindChildIndex(key, label);
    }
    // Leaves the CSV reader alone: the panel loads the catalogue only while
    // no data source is loaded, or right after Clear.
    void LoadLabelCatalogue(const PMString& path) override { LabelElementDataModelCore::LoadLabelCatalogue(path); }
    void LoadDataMergeColumns(const PMString& path) override;
    void Clear() override;

protected:
    // With a CSV reader, only the root is expanded, into one leaf per header
    // column; without one, the catalogue's children are read.
    void ExpandLabelElement(const PMString& key) override;

private:
    std::unique_ptr<DovaroCSVFileHelper> fCSVReader;
};
