// The metadata tree's model as the tree widget carries it. Text results are
// new strings; see MetaDataTreeModelCore for what each operation answers.
#pragma once

#include "DovaroOrderID.h"
#include "IPMUnknown.h"
#include "MetaDataTreeModel.h"

class IMetaDataTreeModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IMETADATATREEMODEL;
    virtual PMString GetRootName() const = 0;
    virtual PMString GetRootValue() const = 0;
    virtual MetaDataTreeNode* GetNode(const PMString& key) const = 0;
    virtual PMString GetParentName(const PMString& key) const = 0;
    virtual PMString GetParentValue(const PMString& key) const = 0;
    virtual int32 GetChildCount(const PMString& key) = 0;
    virtual PMString GetChildName(const PMString& key, int32 index) = 0;
    virtual PMString GetChildValue(const PMString& key, int32 index) = 0;
    virtual int32 FindChildIndex(const PMString& key, const PMString& name) = 0;
    // The model owns info from then on.
    virtual void BuildTree(MetaDataTreeInfo* info) = 0;
    virtual void Clear() = 0;
};
