// The calendar panel's label catalogue tree on the host's tree view: the
// hierarchy adapter over the catalogue model, the widget manager that fills
// the rows, the observer that loads the catalogue whenever the tree is
// shown, and the row handler whose double-click labels the selection.
#include "CalendarLabelElementTreeView.h"

#include "CAlert.h"
#include "CatalogueLabelTargets.h"
#include "Documents.h"
#include "DovaroCalendarPanelObserver.h"
#include "DovaroUserLabelInfo.h"
#include "FileUtils.h"
#include "ICalendarLabelElementDataModel.h"
#include "IDFile.h"
#include "IDovaroLabelSuite.h"
#include "IDovaroPageItemLabelUtils.h"
#include "IDovaroUtils.h"
#include "LabelElementTreeViewCore.h"
#include "LabelStore.h"
#include "ObjectModel.h"
#include "PageItemLabelPairs.h"
#include "PageItems.h"
#include "Panels.h"
#include "PlugIn.h"
#include "Selection.h"
#include "Swatches.h"
#include "Widgets.h"

namespace {

using namespace CatalogueLabel;

// "Label-": the prefix of every catalogue label text.
constexpr int32 kLabelPrefixLength = 6;

void Alert(const char* key) { CAlert::ModalAlert(PMString(key), PMString("OK"), kNullString, kNullString, 1, 1); }

// The checks and the labelling of an item that the suite named (a text
// selection's frame, an item inside a group). True when the item was
// labelled; every refusal has told the user already.
bool ApplyToSelectedItem(IDovaroLabelSuite* suite, IDocument* document, const UIDRef& item, int32 index,
                         const PMString& labelText, const PMString& tag, const PMString& db, const PMString& type) {
    // The checks run in a fixed order and stop at the first that fails, so the user sees one alert
    // per attempt. All of them come before the first write, so a refused item is unchanged.
    if (!suite->CanInsertLabel()) {
        Alert("0x1bf500kDovaroInvalidCalendarMasterLabelInsertKey");
        return false;
    }
    // The index comes from GetSelectedItemAndIndex(). Only values below 1 pass; 1 and above are
    // refused with the group alert.
    if (index >= 1) {
        Alert("0x1bf500kDovaroInvalidGroupLabelInsertKey");
        return false;
    }
    if (suite->CountTextLabels() > 0) {
        Alert("0x1bf500kDovaroAlreadyTextCalendarLabelAppliedKey");
        return false;
    }
    if (CatalogueLabel::IsRefusedItem(item)) {
        Alert("0x1bf500kDovaroCalendarFrameInvalidKey");
        return false;
    }
    InterfacePtr<IGraphicFrameData> frame(item, UseDefaultIID());
    // A graphic frame without text content refuses an element whose type contains "text". The
    // missing text content is recognised by kInvalidUID.
    if (frame && frame->IsGraphicFrame() && frame->GetTextContentUID() == kInvalidUID && type.Contains("text")) {
        Alert("0x1bf500kDovaroCalendarFrameTypeInvalidKey");
        return false;
    }
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    // The reverse case: a text frame refuses a type containing "image". A type with neither word
    // passes both tests, whatever the frame is.
    if (types && types->IsTextFrame(item) == 1 && type.Contains("image")) {
        Alert("0x1bf500kDovaroCalendarFrameTypeInvalidKey");
        return false;
    }

    PageItemLabelRecord record;
    record.text = WideString(labelText);
    record.firstNumber = 6;
    record.flag = 1;
    // A UID has meaning only within one database, so the colours are looked up in the document
    // passed in, which has to be the one that holds the item.
    record.firstUID = ColorUID(kFirstColorIndex, document);
    record.secondNumber = 0;
    record.thirdNumber = 0;
    record.secondUID = ColorUID(kSecondColorIndex, document);
    InterfacePtr<IDovaroPageItemLabelUtils> labels(UtilsBoss::QueryUtils<IDovaroPageItemLabelUtils>());
    // The visible label has to succeed first. On failure neither the panel's text box nor the
    // item's pairs are touched.
    if (!labels || labels->SetPageItemLabel(item, record) == kFailure) return false;

    InterfacePtr<ITextControlData> labelBox(FindPanelWidget(kCalendarPanelWidgetID, kCalendarLabelTextWidgetID),
                                            IID_ITEXTCONTROLDATA);
    if (!labelBox) return false;
    // The box shows the text without its prefix: "Label-Title" loses its first 6 characters and
    // appears as "Title". This is done on a copy, since the pairs written below need the full
    // text.
    PMString shown(labelText);
    shown.Remove(0, kLabelPrefixLength);
    labelBox->SetString(shown, kTrue, kTrue);

    // kFalse leaves out the auto-sized mark, which only the frame path in
    // ApplyCalendarFrameLabel() asks for.
    WriteCalendarLabelElementPairs(item, labelText, tag, db, type, kFalse);
    return true;
}

}  // namespace

PMString CalendarLabelElementRowText(const PMString& label, const PMString& tag, int32 childCount) {
    PMString text(label);
    // The text comes from the catalogue or is composed here, so it must not be looked up as a
    // translation key. For example "Month" with 12 children becomes "Month(12)", and "Day" with
    // tag "d" and no children becomes "Day : d".
    text.SetTranslatable(kFalse);
    if (childCount > 0) {
        text.Append("(");
        text.AppendNumber(childCount);
        text.Append(")");
    } else {
        text.Append(" : ");
        text.Append(tag);
    }
    return text;
}

// Uses the same two words as the frame checks in ApplyToSelectedItem(), so a changed type name has
// to be followed in both places. "text" is tested first and wins when a type contains both words.
RsrcID CalendarLabelElementIconRsrcID(const PMString& type) {
    if (type.Contains("text")) return kCalendarLabelElementTextIconRsrcID;
    if (type.Contains("image")) return kCalendarLabelElementImageIconRsrcID;
    return 0;
}

// Works as read, merge and write back: the item's whole pair list is fetched, this element's pairs
// are merged in, and the result is stored through the scripting utility. A missing interface on
// the way ends it silently, with the item's pairs unchanged.
void WriteCalendarLabelElementPairs(const UIDRef& item, const PMString& labelText, const PMString& tag,
                                    const PMString& db, const PMString& type, bool16 autoSized) {
    InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
    InterfacePtr<ILabelStore> store(hierarchy.get(), IID_ILABELSTORE);
    if (!store) return;
    LabelPairList current;
    store->GetAllLabels(current);
    // The store takes a whole pair list. The element's own keys are
    // replaced; the other pairs (other plug-ins' labels, the calendar's
    // frame and annotation labels) are handed back as they were.
    const LabelPairList pairs =
        MergePageItemLabelPairs(current, MakePageItemLabelPairs(labelText, tag, db, type, autoSized, item.GetUID()));

    InterfacePtr<IScriptUtils> script(UtilsBoss::QueryUtils<IScriptUtils>());
    if (!script) return;
    // The request is needed only to reach the script engine, whose context SetAllLabels() takes as
    // an argument.
    InterfacePtr<IScriptRequest> request(script->CreateScriptRequest(kScriptRequestBoss));
    InterfacePtr<IScriptEngine> engine(request ? request->QueryEngine() : nil);
    if (!engine) return;
    const ScriptInfo::EngineContext context = engine->GetEngineContext();
    // The call takes a list of targets; here it holds the one store that was read above, so the
    // merged pairs go back to the item they came from.
    ScriptTargetList stores;
    stores.push_back(store.get());
    InterfacePtr<IScriptUtils> writer(UtilsBoss::QueryUtils<IScriptUtils>());
    if (writer) writer->SetAllLabels(stores, context, pairs, kTrue);
}

// Leaves the choice of item and the visible label to the suite, then adds the pairs to the item
// the suite reports.
void ApplyCalendarFrameLabel(const PMString& labelText, const PMString& tag, const PMString& db, const PMString& type) {
    ActiveSelection active(QueryActiveSelection());
    if (!active) return;
    InterfacePtr<IDovaroLabelSuite> suite(active.selection.get(), IID_IDOVAROLABELSUITE);
    if (!suite) {
        Alert("0x1bf500kDovaroCalendarFrameInvalidKey");
        RefreshDocument(active.document);
        return;
    }
    // One label already present among the selected frames refuses the whole request, before
    // anything is changed.
    if (suite->CountFrameLabels() > 0) {
        Alert("0x1bf500kDovaroAlreadyFrameCalendarLabelAppliedKey");
        return;
    }
    DovaroUserLabelInfo info;
    info.labelText = labelText;
    // The suite fills this in. If it is still gNull after the call, no item was reported and no
    // pairs are written, but the document is refreshed all the same.
    UIDRef item = UIDRef::gNull;
    suite->ApplyUserLabel(info, item);
    if (item != UIDRef::gNull) WriteCalendarLabelElementPairs(item, labelText, tag, db, type, kTrue);
    RefreshDocument(active.document);
}

// Looks the element up again in the model by its label, because the parent test needs the model's
// node. The tag is also taken from there, while database and type come from the row's node ID.
void ApplyCalendarLabelElement(const CalendarLabelElementNodeID& node) {
    InterfacePtr<ICalendarLabelElementDataModel> model(
        FindPanelWidget(kCalendarPanelWidgetID, kCalendarLabelTreeWidgetID), UseDefaultIID());
    if (!model) return;
    const CalendarLabelElementDataNode* element = model->GetNode(node.GetLabel());
    if (!element) return;
    const PMString tag = element->tag;
    if (tag.IsEmpty() || tag.Contains("null")) return;
    if (!element->parent) return;  // the root names no element
    const PMString& db = node.GetDb();
    const PMString& type = node.GetType();
    // The prefix has to stay as long as kLabelPrefixLength, which is what gets cut off again for
    // the panel's text box. A node "Day" gives "Label-Day".
    PMString labelText("Label-");
    labelText.SetTranslatable(kFalse);
    labelText.Append(node.GetLabel());

    ActiveSelection active(QueryActiveSelection());
    if (!active) return;
    InterfacePtr<IDovaroLabelSuite> suite(active.selection.get(), IID_IDOVAROLABELSUITE);
    if (suite) {
        UIDRef item = UIDRef::gNull;
        int32 index = 0;
        suite->GetSelectedItemAndIndex(item, index);
        // No single item was named, so the selection is treated as whole frames.
        // ApplyCalendarFrameLabel() refreshes the document itself, which is why this branch
        // returns at once.
        if (item == UIDRef::gNull) {
            ApplyCalendarFrameLabel(labelText, tag, db, type);
            return;
        }
        // A refused item skips the refresh below.
        if (!ApplyToSelectedItem(suite, active.document, item, index, labelText, tag, db, type)) return;
    }
    RefreshDocument(active.document);
}

namespace {

// Joins the shared adapter template to this tree's model interface and node type. The child counts
// it gives decide in the widget manager whether a row is a parent or a leaf.
class CalendarLabelElementTreeViewHierarchyAdapter
    : public LabelElementTreeViewHierarchyAdapter<ICalendarLabelElementDataModel, CalendarLabelElementNodeID> {
public:
    using LabelElementTreeViewHierarchyAdapter::LabelElementTreeViewHierarchyAdapter;
};
CREATE_PMINTERFACE(CalendarLabelElementTreeViewHierarchyAdapter, kCalendarLabelElementTreeViewHierarchyAdapterImpl);

// CreateWidgetForNode() makes a row from the resource, still without content, and
// ApplyNodeIDToWidget() fills it for a given node.
class CalendarLabelElementTreeViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit CalendarLabelElementTreeViewWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 0) {}

    PMReal GetIndentForNode(const NodeID&) const override { return 20.0; }
    IControlView* CreateWidgetForNode(const NodeID&) const override {
        const RsrcSpec spec(WLocaleSetting::GetLocale(), kDovaroCalendarPluginID, kViewRsrcType,
                            kCalendarLabelElementRowRsrcID, kTrue);
        // The cast is valid only because IID_ICONTROLVIEW is the interface requested from
        // CreateObject(); the two have to be changed together.
        return static_cast<IControlView*>(CreateObject(::GetDataBase(this), spec, IID_ICONTROLVIEW));
    }
    // All nodes share one row type, whatever their level or kind, so the differences between
    // parents and leaves have to be made when the row is filled.
    WidgetID GetWidgetTypeForNode(const NodeID&) const override { return kCalendarLabelElementRowWidgetID; }

    // The base class goes first, then the row's own parts. A missing part ends the work early but
    // still returns kTrue, leaving the row as far as it was filled.
    bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message) const override {
        CTreeViewWidgetMgr::ApplyNodeIDToWidget(node, widget, message);
        InterfacePtr<IPanelControlData> row(widget, IID_IPANELCONTROLDATA);
        if (!row) return kTrue;
        IControlView* rowWidget = row->FindWidget(kCalendarLabelElementRowWidgetID, 9999);
        IControlView* expander = row->FindWidget(kTreeNodeExpanderWidgetID, 9999);
        if (!rowWidget || !expander) return kTrue;
        InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, IID_ITREEVIEWHIERARCHYADAPTER);
        // Without an adapter the count is 0, and the node is shown as a leaf.
        const int32 children = adapter ? adapter->GetNumChildren(node) : 0;
        // Set both ways on each call, so that a row filled again for a node with a different child
        // count gets the right state.
        expander->Show(children > 0);
        // Null when the node is not of this tree's type; the name and the icon are then left
        // alone.
        TreeNodePtr<CalendarLabelElementNodeID> element(node);
        if (!element) return kTrue;
        IControlView* icon = row->FindWidget(kCalendarLabelElementIconWidgetID, 9999);
        IControlView* name = row->FindWidget(kCalendarLabelElementNameWidgetID, 9999);
        InterfacePtr<ITextControlData> nameText(name, IID_ITEXTCONTROLDATA);
        if (!nameText) return kTrue;
        nameText->SetString(CalendarLabelElementRowText(element->GetLabel(), element->GetTag(), children), kTrue,
                            kTrue);
        // Parents show the expander and leaves show the icon. The same count also chooses the form
        // of the name, so the three always agree within a row.
        const bool16 leaf = children > 0 ? kFalse : kTrue;
        LayoutRowWidgets(node, row, expander, icon, name, leaf);
        if (leaf) SetElementIcon(icon, element->GetType());
        return kTrue;
    }

    void SetElementIcon(IControlView* icon, const PMString& type) const {
        if (!icon) return;
        // A resource ID identifies an icon only within one plug-in, so the plug-in is set along
        // with it, and first. A type with neither known word passes 0 as the icon.
        icon->SetRsrcPluginID(kDovaroCalendarPluginID);
        icon->SetRsrcID(CalendarLabelElementIconRsrcID(type));
    }
    void LayoutRowWidgets(const NodeID& node, IPanelControlData*, IControlView* expander, IControlView* icon,
                          IControlView* text, bool16 iconShown) const {
        LayoutTreeRow(*this, node, expander, icon, text, iconShown);
    }
};
CREATE_PMINTERFACE(CalendarLabelElementTreeViewWidgetMgr, kCalendarLabelElementTreeViewWidgetMgrImpl);

class CalendarLabelElementTreeViewObserver : public CObserver {
public:
    explicit CalendarLabelElementTreeViewObserver(IPMUnknown* boss) : CObserver(boss) {}

    // The catalogue is loaded and the rows are rebuilt before the observer is attached to the
    // tree.
    void AutoAttach() override {
        ReloadLabelCatalogue();
        AttachTreeObserver(this);
    }
    void AutoDetach() override { DetachTreeObserver(this); }

    // Reads the catalogue file again and rebuilds the rows from it.
    void ReloadLabelCatalogue() {
        InterfacePtr<ICalendarLabelElementDataModel> model(this, UseDefaultIID());
        if (!model) return;
        IDFile file;
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        if (utils) utils->GetCalendarLabelCatalogueFile(file);
        // Runs even when the utility is missing; the path is then made from the
        // default-constructed file.
        model->LoadLabelCatalogue(FileUtils::SysFileToPMString(file));
        InterfacePtr<ITreeViewMgr> tree(this, IID_ITREEVIEWMGR);
        if (!tree) return;
        // The old rows belong to the previous catalogue, so they are cleared before the root is
        // set again. Both steps have to follow the load, because the new rows are built from the
        // model's contents.
        tree->ClearTree(kFalse);
        tree->ChangeRoot(kTrue);
    }
};
CREATE_PMINTERFACE(CalendarLabelElementTreeViewObserver, kCalendarLabelElementTreeViewObserverImpl);

class CalendarLabelElementTreeViewNodeEH : public TreeViewNodeEHCore {
public:
    explicit CalendarLabelElementTreeViewNodeEH(IPMUnknown* boss)
        : TreeViewNodeEHCore(boss, IID_ICALENDARLABELELEMENTSTANDARDNODEEH) {}

    bool16 ButtonDblClk(IEvent* e) override {
        InterfacePtr<ITreeNodeIDData> data(this, IID_ITREENODEIDDATA);
        if (data) {
            // Kept in a local because ApplyCalendarLabelElement() holds references to the node's
            // database and type texts while it works.
            const NodeID node = data->Get();
            TreeNodePtr<CalendarLabelElementNodeID> element(node);
            if (element) ApplyCalendarLabelElement(*element.get());
        }
        // The event is passed on whether or not a label was applied, so the usual double-click
        // handling of the row still takes place, and its answer is returned.
        return Forward(&IEventHandler::ButtonDblClk, e);
    }
    void ApplyFrameLabel(const PMString& labelText, const PMString& tag, const PMString& db, const PMString& type) {
        ApplyCalendarFrameLabel(labelText, tag, db, type);
    }
};
CREATE_PMINTERFACE(CalendarLabelElementTreeViewNodeEH, kCalendarLabelElementTreeViewNodeEHImpl);

}  // namespace
