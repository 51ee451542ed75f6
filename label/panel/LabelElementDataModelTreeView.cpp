// The hierarchy adapter over the label panel's model and the widget manager
// that fills the tree's rows. Showing a row asks for its child count, which
// reads that element's children from the catalogue.
#include "LabelElementDataModelTreeView.h"

#include "ILabelElementDataModel.h"
#include "LabelElementTreeViewCore.h"
#include "ObjectModel.h"
#include "Panels.h"
#include "PlugIn.h"
#include "Translation.h"
#include "Widgets.h"

// A label "Price" with 3 children reads "Price(3)" and its tag is not shown; with no children and
// the tag "P1" it reads "Price : P1".
PMString LabelElementRowText(const PMString& label, const PMString& tag, int32 childCount) {
    PMString text(label);
    // Label and tag are data, so the text is marked as not translatable and the host does not look
    // it up as a string key.
    text.SetTranslatable(kFalse);
    if (childCount > 0) {
        text.Append("(");
        text.AppendNumber(childCount);
        text.Append(")");
    } else if (!tag.IsEmpty()) {
        text.Append(" : ");
        text.Append(tag);
    }
    return text;
}

// The tests are substring matches and the first hit wins, so a type containing both "text" and
// "image" gets the text icon.
RsrcID LabelElementIconRsrcID(const PMString& type) {
    if (type.Contains("text")) return kLabelElementTextIconRsrcID;
    if (type.Contains("image")) return kLabelElementImageIconRsrcID;
    if (type.Contains("qrcode")) return kLabelElementQRCodeIconRsrcID;
    return 0;
}

namespace {

// Binds the shared adapter template to this panel's model and node ID. The plain class name also
// lets the registration macro take it as one argument, which the template's comma would split.
class LabelElementTreeViewHierarchyAdapterImpl
    : public LabelElementTreeViewHierarchyAdapter<ILabelElementDataModel, LabelElementTreeNodeID> {
public:
    using LabelElementTreeViewHierarchyAdapter::LabelElementTreeViewHierarchyAdapter;
};

class LabelElementTreeViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit LabelElementTreeViewWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 0) {}

    PMReal GetIndentForNode(const NodeID&) const override { return 26.0; }
    IControlView* CreateWidgetForNode(const NodeID&) const override {
        // Names this plug-in as the owner of the row resource, so the host looks for the view
        // there and not in another plug-in.
        const RsrcSpec spec(WLocaleSetting::GetLocale(), kDovaroLabelPluginID, kViewRsrcType, kLabelElementRowRsrcID,
                            kTrue);
        return static_cast<IControlView*>(CreateObject(::GetDataBase(this), spec, IID_ICONTROLVIEW));
    }
    WidgetID GetWidgetTypeForNode(const NodeID&) const override { return kLabelElementRowWidgetID; }

    // Returns kTrue on each path: a row that lacks a part keeps whatever was set up to that point.
    bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message) const override {
        CTreeViewWidgetMgr::ApplyNodeIDToWidget(node, widget, message);
        InterfacePtr<IPanelControlData> row(widget, IID_IPANELCONTROLDATA);
        // A widget without the label row inside gets only the base class's treatment.
        if (!row || !row->FindWidget(kLabelElementRowWidgetID, 9999)) return kTrue;
        IControlView* expander = row->FindWidget(kTreeNodeExpanderWidgetID, 9999);
        InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, IID_ITREEVIEWHIERARCHYADAPTER);
        // This one count decides the expander, the leaf layout and the text. Without an adapter it
        // is 0, so the row is shown as a leaf.
        const int32 children = adapter ? adapter->GetNumChildren(node) : 0;
        if (expander) expander->Show(children > 0);
        TreeNodePtr<LabelElementTreeNodeID> element(node);
        if (!element) return kTrue;
        IControlView* icon = row->FindWidget(kLabelElementIconWidgetID, 9999);
        IControlView* text = row->FindWidget(kLabelElementTextWidgetID, 9999);
        InterfacePtr<ITextControlData> textData(text, IID_ITEXTCONTROLDATA);
        if (!textData) return kTrue;
        const bool16 leaf = children > 0 ? kFalse : kTrue;
        LayoutTreeRow(*this, node, expander, icon, text, leaf);
        // Only a leaf gets its icon by type; the plug-in ID goes with the resource ID so that the
        // icon is found in this plug-in.
        if (leaf && icon) {
            icon->SetRsrcPluginID(kDovaroLabelPluginID);
            icon->SetRsrcID(LabelElementIconRsrcID(element->GetType()));
        }
        textData->SetString(LabelElementRowText(element->GetLabel(), element->GetTag(), children), kTrue, kTrue);
        return kTrue;
    }
};

}  // namespace

CREATE_PMINTERFACE(LabelElementTreeViewHierarchyAdapterImpl, kLabelElementTreeViewHierarchyAdapterImpl);
CREATE_PMINTERFACE(LabelElementTreeViewWidgetMgr, kLabelElementTreeViewWidgetMgrImpl);
