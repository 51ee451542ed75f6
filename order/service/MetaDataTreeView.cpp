// The metadata tree on the host's tree view: the model on the tree widget,
// the hierarchy adapter over it, the widget manager that fills the rows, the
// row's event handler (a double-click on a short-address entry opens it) and
// the tree's observer.
#include "DocumentMetaDataTree.h"
#include "DovaroOrderID.h"
#include "EventHandler.h"
#include "IMetaDataTreeModel.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "Translation.h"
#include "TreeViewCore.h"
#include "TreeViews.h"
#include "Widgets.h"

namespace {

// Puts the tree logic behind the host's interface. Each call goes straight to fCore, which holds
// all the state, so rules about expansion and missing keys belong there and not here.
class MetaDataTreeModel : public CPMUnknown<IMetaDataTreeModel> {
public:
    explicit MetaDataTreeModel(IPMUnknown* boss) : CPMUnknown<IMetaDataTreeModel>(boss) {}

    PMString GetRootName() const override { return fCore.GetRootName(); }
    PMString GetRootValue() const override { return fCore.GetRootValue(); }
    MetaDataTreeNode* GetNode(const PMString& key) const override { return fCore.GetNode(key); }
    PMString GetParentName(const PMString& key) const override { return fCore.GetParentName(key); }
    PMString GetParentValue(const PMString& key) const override { return fCore.GetParentValue(key); }
    int32 GetChildCount(const PMString& key) override { return fCore.GetChildCount(key); }
    PMString GetChildName(const PMString& key, int32 index) override { return fCore.GetChildName(key, index); }
    PMString GetChildValue(const PMString& key, int32 index) override { return fCore.GetChildValue(key, index); }
    int32 FindChildIndex(const PMString& key, const PMString& name) override { return fCore.FindChildIndex(key, name); }
    void BuildTree(MetaDataTreeInfo* info) override { fCore.BuildTree(info); }
    void Clear() override { fCore.Clear(); }

private:
    MetaDataTreeModelCore fCore;
};

// Answers the host's questions about the tree's shape by asking the model on the same boss object.
// It keeps no state: a node ID carries only name and value, and the name is the key for looking
// the node up again.
class MetaDataTreeViewHierarchyAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit MetaDataTreeViewHierarchyAdapter(IPMUnknown* boss) : CPMUnknown<ITreeViewHierarchyAdapter>(boss) {}

    NodeID_rv GetRootNode() const override {
        InterfacePtr<IMetaDataTreeModel> model(this, IID_IMETADATATREEMODEL);
        // With no model, or an empty one, the root is a valid ID with an empty name, not an
        // invalid ID.
        if (!model) return MetaDataTreeNodeID::Create();
        return MetaDataTreeNodeID::Create(model->GetRootName(), model->GetRootValue());
    }
    NodeID_rv GetParentNode(const NodeID& node) const override {
        TreeNodePtr<MetaDataTreeNodeID> n(node);
        InterfacePtr<IMetaDataTreeModel> model(this, IID_IMETADATATREEMODEL);
        // The model answers with empty texts for the root's parent, which would become a valid but
        // nameless ID. Testing for the root first gives the host kInvalidNodeID instead.
        if (!n || !model || n->GetName().IsEmpty() || n->GetName() == model->GetRootName()) return kInvalidNodeID;
        return MetaDataTreeNodeID::Create(model->GetParentName(n->GetName()), model->GetParentValue(n->GetName()));
    }
    int32 GetNumChildren(const NodeID& node) const override {
        TreeNodePtr<MetaDataTreeNodeID> n(node);
        InterfacePtr<IMetaDataTreeModel> model(this, IID_IMETADATATREEMODEL);
        // Although this method is const, the question can change the model: counting the children
        // of a node not yet expanded makes their nodes.
        return n && model ? model->GetChildCount(n->GetName()) : 0;
    }
    NodeID_rv GetNthChild(const NodeID& node, const int32& nth) const override {
        TreeNodePtr<MetaDataTreeNodeID> n(node);
        InterfacePtr<IMetaDataTreeModel> model(this, IID_IMETADATATREEMODEL);
        if (!n || !model) return kInvalidNodeID;
        // Name and value are fetched by two calls with the same index. The first expands the node
        // if needed, so both read the same child list.
        return MetaDataTreeNodeID::Create(model->GetChildName(n->GetName(), nth),
                                          model->GetChildValue(n->GetName(), nth));
    }
    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override {
        TreeNodePtr<MetaDataTreeNodeID> p(parent), c(child);
        InterfacePtr<IMetaDataTreeModel> model(this, IID_IMETADATATREEMODEL);
        // The child is found by name alone; its value plays no part. Without a model or a usable
        // ID the answer is -1.
        return p && c && model ? model->FindChildIndex(p->GetName(), c->GetName()) : -1;
    }
    NodeID_rv GetGenericNodeID() const override { return MetaDataTreeNodeID::Create(); }
};

// Makes and fills the rows. All nodes share one row resource and one widget type, so rows differ
// only in their texts, expander and position.
class MetaDataTreeViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit MetaDataTreeViewWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 0) {}

    IControlView* CreateWidgetForNode(const NodeID&) const override {
        const RsrcSpec spec(WLocaleSetting::GetLocale(), kDovaroOrderPluginID, kViewRsrcType, kMetaDataTreeRowRsrcID,
                            kTrue);
        // The cast is right only because IID_ICONTROLVIEW is the interface asked for; the two must
        // change together.
        return static_cast<IControlView*>(CreateObject(::GetDataBase(this), spec, IID_ICONTROLVIEW));
    }
    WidgetID GetWidgetTypeForNode(const NodeID&) const override { return kMetaDataTreeRowWidgetID; }
    PMReal GetIndentForNode(const NodeID&) const override { return 20.0; }

    // Fills one row in stages: the base class first, then the expander, the texts and finally the
    // frames. A missing part ends the work early but still returns kTrue, so what was set up to
    // then stays.
    bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32) const override {
        CTreeViewWidgetMgr::ApplyNodeIDToWidget(node, widget, 0);
        InterfacePtr<IPanelControlData> row(widget, IID_IPANELCONTROLDATA);
        IControlView* element = row ? row->FindWidget(kMetaDataTreeRowWidgetID, 9999) : nil;
        if (!element) return kTrue;
        PMRect frame = element->GetFrame();
        frame.Left(0);
        element->SetFrame(frame, kTrue);
        IControlView* expander = row->FindWidget(kTreeNodeExpanderWidgetID, 9999);
        InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, IID_ITREEVIEWHIERARCHYADAPTER);
        if (!expander || !adapter) return kTrue;
        // Counting the children expands this node, so showing a row makes the nodes one level
        // below it.
        expander->Show(adapter->GetNumChildren(node) > 0);

        TreeNodePtr<MetaDataTreeNodeID> n(node);
        InterfacePtr<IMetaDataTreeModel> model(this, IID_IMETADATATREEMODEL);
        // An ID can name a node the model does not hold, for example after the tree was cleared.
        // Such a row gets no new texts.
        if (!n || !model || !model->GetNode(n->GetName())) return kTrue;
        PMString name = MetaDataDisplayName(n->GetName());
        PMString value = n->GetValue();
        // These are data, not string table keys, so they must be shown as they stand and not be
        // translated.
        name.SetTranslatable(kFalse);
        value.SetTranslatable(kFalse);
        IControlView* nameView = row->FindWidget(kMetaDataTreeNameWidgetID, 9999);
        InterfacePtr<ITextControlData> nameText(nameView, IID_ITEXTCONTROLDATA);
        // A nil nameView gives a nil nameText, so this test also covers the uses of nameView
        // further down.
        if (!nameText) return kTrue;
        nameText->SetString(name, kTrue, kFalse);
        InterfacePtr<ITextControlData> valueText(row->FindWidget(kMetaDataTreeValueWidgetID, 9999),
                                                 IID_ITEXTCONTROLDATA);
        if (!valueText) return kTrue;
        valueText->SetString(value, kTrue, kFalse);
        // The row starts at the node's indent; the name reaches to the row's
        // right edge.
        PMRect rowFrame = widget->GetFrame();
        // The width is read before the left edge moves, or the row would shrink by the indent.
        // With a row from 0 to 200 and an indent of 40, the frame becomes 40 to 240, still 200
        // wide, and the name's right edge is set to 200.
        const PMReal width = rowFrame.Width();
        rowFrame.Left(GetIndent(node));
        rowFrame.Right(rowFrame.Left() + width);
        widget->SetFrame(rowFrame, kTrue);
        PMRect nameFrame = nameView->GetFrame();
        // Called while the view still has its old frame, so the area it covered is redrawn too.
        nameView->Invalidate();
        nameFrame.Right(rowFrame.Width());
        nameView->SetFrame(nameFrame, kTrue);
        return kTrue;
    }
};

// Handles events on a single row. It sits on the row's widget, so it reads the node ID from there
// but has to look up the tree widget to reach the model.
class MetaDataTreeViewNodeEH : public TreeViewNodeEHCore {
public:
    explicit MetaDataTreeViewNodeEH(IPMUnknown* boss)
        : TreeViewNodeEHCore(boss, IID_IMETADATATREESTANDARDNODEEH) {}

    bool16 ButtonDblClk(IEvent* e) override {
        InterfacePtr<ITreeNodeIDData> data(this, IID_ITREENODEIDDATA);
        if (data) OpenShortURLRow(data->Get());
        // The event is passed on whether or not an address was opened, and the result is the one
        // from that forwarding.
        return Forward(&IEventHandler::ButtonDblClk, e);
    }

private:
    static void OpenShortURLRow(const NodeID& node) {
        TreeNodePtr<MetaDataTreeNodeID> n(node);
        if (!n) return;
        IControlView* tree = FindPanelWidget(kDovaroOrderPanelWidgetID, kMetaDataTreeViewWidgetID);
        InterfacePtr<IMetaDataTreeModel> model(tree, IID_IMETADATATREEMODEL);
        const MetaDataTreeNode* row = model ? model->GetNode(n->GetName()) : nil;
        // The row needs two levels above it: in group, entry, row, the group is the parent's
        // parent. This test keeps the next lines from following a nil pointer near the root.
        if (!row || !row->Parent || !row->Parent->Parent) return;
        const PMString group("0xeC400kShortURLMetaDataKey", PMString::kTranslateDuringCall);
        // The group's name is its key, which is translated text, so it is compared with the
        // translated form, ignoring letter case.
        if (row->Parent->Parent->Name.Compare(kFalse, group) != 0) return;
        // A row of the group whose value has no "http" in it, such as a plain text field, opens
        // nothing.
        if (n->GetValue().Contains("http")) OpenURLInBrowser(n->GetValue());
    }
};

class MetaDataTreeViewObserver : public CObserver {
public:
    explicit MetaDataTreeViewObserver(IPMUnknown* boss) : CObserver(boss, IID_IOBSERVER) {}
    // Attaching and detaching must stay a pair, so a change to one of the shared functions needs
    // its match in the other.
    void AutoAttach() override { AttachTreeObserver(this); }
    void AutoDetach() override { DetachTreeObserver(this); }
    // Selecting rows changes nothing.
    void Update(const ClassID&, ISubject*, const PMIID&, void*) override {}
};

}  // namespace

// Each line ties a class to the implementation ID by which the host creates it. A new interface
// class in this file needs a line of its own.
CREATE_PMINTERFACE(MetaDataTreeModel, kMetaDataTreeModelImpl);
CREATE_PMINTERFACE(MetaDataTreeViewHierarchyAdapter, kMetaDataTreeViewHierarchyAdapterImpl);
CREATE_PMINTERFACE(MetaDataTreeViewWidgetMgr, kMetaDataTreeViewWidgetMgrImpl);
CREATE_PMINTERFACE(MetaDataTreeViewNodeEH, kMetaDataTreeViewNodeEHImpl);
CREATE_PMINTERFACE(MetaDataTreeViewObserver, kMetaDataTreeViewObserverImpl);
