// Tree views and list views: node IDs, the hierarchy adapter that a plug-in
// puts on a tree widget (IID 0x673), the list adapter, the widget manager
// that makes and fills a row per node, the tree-view manager (0x66B), the
// controller with the selection (0x66A) and the row's node data (0x671).
//
// The host walks the adapter from its root and makes rows lazily: only for
// the nodes in view (the tree's frame height over the row height), and for
// nodes that a test reads. A refresh (ChangeRoot) drops the rows and makes
// those in view again.
#pragma once

#include <memory>

#include "CPMUnknown.h"
#include "Dialogs.h"
#include "HostIDs.h"
#include "IPMStream.h"
#include "K2Vector.h"
#include "PMString.h"
#include "Widgets.h"

typedef int32 NodeType;
constexpr NodeType kInvalidNodeType = 0;

// What a node ID holds; plug-ins derive their own node classes from it.
class NodeIDClass {
public:
    virtual ~NodeIDClass() {}
    virtual NodeType GetNodeType() const = 0;
    // -1, 0 or 1 against a node of the same type.
    virtual int32 Compare(const NodeIDClass* other) const = 0;
    virtual NodeIDClass* Clone() const = 0;
    virtual void Read(IPMStream* stream) = 0;
    virtual void Write(IPMStream* stream) = 0;
    virtual PMString GetDescription() const { return PMString(); }
};

// A value holding one node (or none): copies clone it.
class NodeID {
public:
    NodeID() = default;
    NodeID(NodeIDClass* adopted) : fNode(adopted) {}  // NOLINT: converts as in the host
    NodeID(const NodeID& o) : fNode(o.fNode ? o.fNode->Clone() : nullptr) {}
    NodeID(NodeID&&) noexcept = default;
    NodeID& operator=(const NodeID& o) {
        if (this != &o) fNode.reset(o.fNode ? o.fNode->Clone() : nullptr);
        return *this;
    }
    NodeID& operator=(NodeID&&) noexcept = default;

    NodeIDClass* Get() const { return fNode.get(); }
    bool IsValid() const { return fNode != nullptr; }
    NodeType GetNodeType() const { return fNode ? fNode->GetNodeType() : kInvalidNodeType; }
    // Orders by node type, then by the node class's Compare; no node first.
    int32 Compare(const NodeID& o) const {
        if (!fNode || !o.fNode) return fNode ? 1 : o.fNode ? -1 : 0;
        if (GetNodeType() != o.GetNodeType()) return GetNodeType() < o.GetNodeType() ? -1 : 1;
        return fNode->Compare(o.fNode.get());
    }
    bool operator==(const NodeID& o) const { return Compare(o) == 0; }
    bool operator!=(const NodeID& o) const { return Compare(o) != 0; }
    bool operator<(const NodeID& o) const { return Compare(o) < 0; }

private:
    std::unique_ptr<NodeIDClass> fNode;
};
typedef NodeID NodeID_rv;
typedef K2Vector<NodeID> NodeIDList;
inline const NodeID kInvalidNodeID;

// Typed access to a node: nil unless the node is of T's type.
template <class T>
class TreeNodePtr {
public:
    explicit TreeNodePtr(const NodeID& node)
        : fNode(node.GetNodeType() == T::kNodeType ? static_cast<const T*>(node.Get()) : nullptr) {}
    const T* operator->() const { return fNode; }
    const T* get() const { return fNode; }
    explicit operator bool() const { return fNode != nullptr; }
    bool operator!() const { return fNode == nullptr; }

private:
    const T* fNode;
};

// The host's list-item node: a row number (node type 0x602).
class IntNodeID : public NodeIDClass {
public:
    static constexpr NodeType kNodeType = 0x602;
    static NodeID_rv Create(int32 value) { return NodeID(new IntNodeID(value)); }
    explicit IntNodeID(int32 value) : fValue(value) {}
    int32 Get() const { return fValue; }
    NodeType GetNodeType() const override { return kNodeType; }
    int32 Compare(const NodeIDClass* other) const override {
        int32 o = static_cast<const IntNodeID*>(other)->fValue;
        return fValue < o ? -1 : fValue > o ? 1 : 0;
    }
    NodeIDClass* Clone() const override { return new IntNodeID(fValue); }
    void Read(IPMStream* stream) override { stream->XferInt32(fValue); }
    void Write(IPMStream* stream) override { stream->XferInt32(fValue); }
    PMString GetDescription() const override;

private:
    int32 fValue;
};

// On a tree widget: the plug-in's view of its model as a tree.
class ITreeViewHierarchyAdapter : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITREEVIEWHIERARCHYADAPTER;
    virtual NodeID_rv GetRootNode() const = 0;
    virtual NodeID_rv GetParentNode(const NodeID& node) const = 0;
    virtual int32 GetNumChildren(const NodeID& node) const = 0;
    virtual NodeID_rv GetNthChild(const NodeID& node, const int32& nth) const = 0;
    // -1 when child is not a child of parent.
    virtual int32 GetChildIndex(const NodeID& parent, const NodeID& child) const = 0;
    virtual NodeID_rv GetGenericNodeID() const = 0;
};

// A flat list: the plug-in tells the number of items; item n is the list
// item node of row n, a child of the root (row -1).
class ListTreeViewAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit ListTreeViewAdapter(IPMUnknown* boss) : CPMUnknown<ITreeViewHierarchyAdapter>(boss) {}
    virtual int32 GetNumListItems() const = 0;
    NodeID_rv GetRootNode() const override;
    NodeID_rv GetParentNode(const NodeID& node) const override;
    int32 GetNumChildren(const NodeID& node) const override;
    NodeID_rv GetNthChild(const NodeID& node, const int32& nth) const override;
    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override;
    NodeID_rv GetGenericNodeID() const override;
};

constexpr PMIID IID_ITREEVIEWWIDGETMGR{0xF70};  // stand-in only

// On a tree widget: makes and fills the row of a node.
class ITreeViewWidgetMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITREEVIEWWIDGETMGR;
    // Called once, before the first row is made.
    virtual void RegisterStyles() = 0;
    // A new row for the node, with one reference, or nil.
    virtual IControlView* CreateWidgetForNode(const NodeID& node) const = 0;
    virtual WidgetID GetWidgetTypeForNode(const NodeID& node) const = 0;
    // Binds a made row to its node and fills it; called for every row made.
    virtual bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message = 0) const = 0;
    virtual PMReal GetIndentForNode(const NodeID& node) const = 0;
    virtual bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* widgetList, int32 message) const = 0;
};

class CTreeViewWidgetMgr : public CPMUnknown<ITreeViewWidgetMgr> {
public:
    enum { kDefaultStyle = 2 };
    explicit CTreeViewWidgetMgr(IPMUnknown* boss, uint32 options = 0);
    ~CTreeViewWidgetMgr() override;
    void RegisterStyles() override {}
    // The row of the registered style (the lowest style registered), from
    // its view resource; nil when none is registered or the resource is
    // missing.
    IControlView* CreateWidgetForNode(const NodeID& node) const override;
    WidgetID GetWidgetTypeForNode(const NodeID& node) const override;
    // Gives the row's node data the node, then ApplyDataToWidget with the
    // row's panel control data.
    bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message = 0) const override;
    PMReal GetIndentForNode(const NodeID& node) const override;
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* widgetList, int32 message) const override;
    // The node's depth (the root's children at depth 0) times
    // GetIndentForNode.
    PMReal GetIndent(const NodeID& node) const;
    void RegisterStyleWidget(int32 style, RsrcID rowResource, PluginID plugin);
    // The options the manager was made with.
    uint32 GetOptions() const { return fOptions; }

private:
    struct Style {
        int32 style;
        RsrcID resource;
        PluginID plugin;
    };
    std::vector<Style> fStyles;
    uint32 fOptions;
};

// On a row: the node it shows.
class ITreeNodeIDData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITREENODEIDDATA;
    virtual void Set(const NodeID& node) = 0;
    virtual NodeID_rv Get() const = 0;
};

// On a tree widget (IID 0x66B). Operation 3 and operation 21 are the ones
// the plug-ins call; the others are the host's own.
class ITreeViewMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITREEVIEWMGR;
    // Operation 3: drops the rows and the selection and takes the root from
    // the adapter again (open nodes stay open); refresh makes the rows in
    // view at once.
    virtual void ChangeRoot(bool16 refresh = kFalse) = 0;
    virtual void ExpandNode(const NodeID& node) = 0;
    virtual void CollapseNode(const NodeID& node) = 0;
    virtual bool16 IsNodeExpanded(const NodeID& node) const = 0;
    // Fills the node's row again, when it is made.
    virtual void NodeChanged(const NodeID& node, int32 message = 0) = 0;
    // The rows selected before a change of the rows (recorded).
    virtual void SelectedRowsBeforeChange(const NodeIDList& selected) = 0;
    // The row made for the node (no reference), or nil when it is not made.
    virtual IControlView* FindWidgetForNode(const NodeID& node) const = 0;
    virtual void TreeOp10() = 0;
    virtual void TreeOp11() = 0;
    virtual void TreeOp12() = 0;
    virtual void TreeOp13() = 0;
    virtual void TreeOp14() = 0;
    virtual void TreeOp15() = 0;
    virtual void TreeOp16() = 0;
    virtual void TreeOp17() = 0;
    virtual void TreeOp18() = 0;
    virtual void TreeOp19() = 0;
    virtual void TreeOp20() = 0;
    // Operation 21: drops the rows and the selection and closes every node,
    // without asking the model; the rows come back when shown or read.
    virtual void ClearTree(bool16 invalidate = kTrue) = 0;
};

// On a tree widget (IID 0x66A): the selected rows. A change with notify
// broadcasts 0x76B on 0x66A through the tree widget's subject.
class ITreeViewController : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITREEVIEWCONTROLLER;
    // The selected nodes, in the order they were selected.
    virtual void GetSelectedItems(NodeIDList& selected) const = 0;
    virtual void Select(const NodeID& node, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void Deselect(const NodeID& node, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void DeselectAll(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void SetSelection(const NodeIDList& nodes, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual bool16 IsSelected(const NodeID& node) const = 0;
};

// A new widget from a view resource (spec: locale, plug-in, 'VIEW', ID),
// queried for iid (one reference); nil when the resource is missing.
IPMUnknown* CreateObject(IDataBase* db, const RsrcSpec& spec, PMIID iid);

// The host's widget classes: the tree widget (view, subject, widget parent,
// manager, controller) and the row (view, subject, widget parent, panel
// control data, node data, and the host's standard node event handler: a
// click selects the row, with the modifier adds it to the selection or takes
// it out; a double-click opens or closes a node with children). A plug-in's
// row class puts its own node handler under IID_IEVENTHANDLER and may bind
// the standard handler (implementation kTreeNodeEventHandlerImpl) under an
// IID of its own, as the shadow handler it forwards events to.
constexpr ClassID kTreeViewWidgetBoss{0x100610};
constexpr ClassID kTreeNodeWidgetBoss{0x100611};
// The host's expander inside a row.
constexpr WidgetID kTreeNodeExpanderWidgetID{0x61E};
constexpr ImplementationID kTreeNodeEventHandlerImpl{0x100615};
