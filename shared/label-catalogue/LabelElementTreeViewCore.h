// What the plug-ins' label catalogue trees share on the host's tree view
// beyond what every tree does (TreeViewCore.h): the hierarchy adapter over a
// label model.
#pragma once

#include "InterfacePtr.h"
#include "TreeViewCore.h"
#include "TreeViews.h"

// The model's view as a tree, for any model with the label model's text
// operations (root, parent and child texts, child count, child index). The
// adapter holds no state: every call asks its object for the model afresh.
template <class Model, class NodeIDT>
class LabelElementTreeViewHierarchyAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit LabelElementTreeViewHierarchyAdapter(IPMUnknown* boss) : CPMUnknown<ITreeViewHierarchyAdapter>(boss) {}

    NodeID_rv GetRootNode() const override {
        InterfacePtr<Model> model(this, UseDefaultIID());
        if (!model) return NodeIDT::Create();
        return NodeIDT::Create(model->GetRootLabel(), model->GetRootTag(), model->GetRootDb(), model->GetRootType(),
                               model->GetRootReserved1());
    }
    NodeID_rv GetParentNode(const NodeID& node) const override {
        TreeNodePtr<NodeIDT> n(node);
        InterfacePtr<Model> model(this, UseDefaultIID());
        if (!n || !model || n->GetLabel() == model->GetRootLabel()) return kInvalidNodeID;
        const PMString& key = n->GetLabel();
        const PMString label = model->GetParentLabel(key);
        if (label.IsEmpty()) return kInvalidNodeID;
        return NodeIDT::Create(label, model->GetParentTag(key), model->GetParentDb(key), model->GetParentType(key),
                               model->GetParentReserved1(key));
    }
    int32 GetNumChildren(const NodeID& node) const override {
        TreeNodePtr<NodeIDT> n(node);
        InterfacePtr<Model> model(this, UseDefaultIID());
        return n && model ? model->GetChildCount(n->GetLabel()) : 0;
    }
    NodeID_rv GetNthChild(const NodeID& node, const int32& nth) const override {
        TreeNodePtr<NodeIDT> n(node);
        InterfacePtr<Model> model(this, UseDefaultIID());
        if (!n || !model) return kInvalidNodeID;
        const PMString& key = n->GetLabel();
        return NodeIDT::Create(model->GetChildLabel(key, nth), model->GetChildTag(key, nth),
                               model->GetChildDb(key, nth), model->GetChildType(key, nth),
                               model->GetChildReserved1(key, nth));
    }
    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override {
        TreeNodePtr<NodeIDT> p(parent), c(child);
        InterfacePtr<Model> model(this, UseDefaultIID());
        return p && c && model ? model->FindChildIndex(p->GetLabel(), c->GetLabel()) : -1;
    }
    NodeID_rv GetGenericNodeID() const override { return NodeIDT::Create(); }
};

