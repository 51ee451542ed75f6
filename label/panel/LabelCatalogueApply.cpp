// The double-click on a row of the label panel's element tree, the frame
// label it falls back to for a frame selection, the tree's reload, and the
// row handler and tree observer that the host calls.
#include "LabelCatalogueApply.h"

#include "CAlert.h"
#include "CatalogueLabelTargets.h"
#include "Documents.h"
#include "DovaroLabelPrefix.h"
#include "DovaroMenuPanLabelInfo.h"
#include "DovaroUserLabelInfo.h"
#include "FileUtils.h"
#include "IDFile.h"
#include "IDovaroLabelSuite.h"
#include "IDovaroPageItemLabelUtils.h"
#include "IDovaroUtils.h"
#include "ILabelElementDataModel.h"
#include "IMenuPanLabelDialogRunUtils.h"
#include "LabelGlobal.h"
#include "ObjectModel.h"
#include "PageItemLabelRecord.h"
#include "PageItemLabelWriters.h"
#include "PageItems.h"
#include "Panels.h"
#include "PlugIn.h"
#include "Selection.h"
#include "Swatches.h"
#include "TreeViewCore.h"
#include "UserLabelDialog.h"
#include "Widgets.h"

// Turns a double-clicked tree row into a label on the selection. ApplyLabelElement finds the row's
// node in the tree's model, copies it into an Element and, by selection and labelling mode, hands
// it to the user-label path, the menu-label path or ApplyFrameLabel. Both item paths keep one
// order: start values from the suite, modal dialog, label on the item, name field, then the keys;
// a step that fails ends the path. TheGlobalLabel supplies the labelling mode and the CSV reader
// that decides what ReloadLabelCatalogue loads. CSV columns are recognised by the root label
// below, so the model's CSV root has to contain it.
const char* const kDataMergeColumnsRootLabel = "root_csv_data_merge";

namespace {

// The user-label dialog's run utility (IID 0x1BFB06) as this plug-in offers it.
typedef IUserLabelDialogRunUtilsT<0x1BFB06> UserLabelRunUtils;

using namespace CatalogueLabel;

void Alert(const char* key) { CAlert::ModalAlert(PMString(key), PMString("OK"), kNullString, kNullString, 1, 1); }

IControlView* FindLabelPanelWidget(const WidgetID& widget) {
    // The search goes down up to 9999 levels, so widgets nested in groups are found too. A missing
    // utility, panel or widget gives nil, and the widget comes back without an added reference.
    InterfacePtr<IPanelUtils> panels(static_cast<IPanelUtils*>(UtilsBoss::QueryUtils(IID_IPANELUTILS)));
    InterfacePtr<IPanelControlData> panel(panels ? panels->QueryPanelByWidgetID(kDovaroLabelPanelWidgetID) : nil);
    return panel ? panel->FindWidget(widget, 9999) : nil;
}

// Both colours from the document's swatches when either is missing.
void FillMissingColors(UID& first, UID& second, IDocument* document) {
    // The pair is kept only when both are valid: with a valid first and an invalid second colour,
    // the first is replaced as well.
    if (first != kInvalidUID && second != kInvalidUID) return;
    first = ColorUID(kFirstColorIndex, document);
    second = ColorUID(kSecondColorIndex, document);
}

// Size goes into firstNumber and position into secondNumber, the reverse of DovaroUserLabelInfo,
// where firstNumber is the position and secondNumber the size. Callers holding such an info must
// therefore pass its secondNumber first.
PageItemLabelRecord MakePageItemLabel(const PMString& text, int32 size, UID first, int32 position, UID second) {
    PageItemLabelRecord record;
    record.text = WideString(text);
    record.firstNumber = size;
    record.flag = 1;
    record.firstUID = first;
    record.secondNumber = position;
    record.thirdNumber = 0;
    record.secondUID = second;
    return record;
}

bool SetPageItemLabel(const UIDRef& item, const PageItemLabelRecord& record) {
    InterfacePtr<IDovaroPageItemLabelUtils> labels(UtilsBoss::QueryUtils<IDovaroPageItemLabelUtils>());
    // A result of 1 is the failure; a missing utility also counts as a refusal, so callers stop
    // before they write keys.
    return labels && labels->SetPageItemLabel(item, record) != 1;
}

// Shows the name in the panel's label-name field, when the panel has one.
void ShowLabelName(const PMString& name) {
    InterfacePtr<ITextControlData> field(FindLabelPanelWidget(kLabelNameFieldWidgetID), IID_ITEXTCONTROLDATA);
    if (!field) return;
    // ApplyLabelElement put the prefix on the name; the field shows it without.
    field->SetString(DovaroLabelPrefix::Without(name), kTrue, kTrue);
}

// forget() passes the reference on to the caller; otherwise the temporary InterfacePtr would
// release it on return.
IHierarchy* QueryPageItem(const UIDRef& item) { return InterfacePtr<IHierarchy>(item, UseDefaultIID()).forget(); }

// The row's data, copied out of the model's node. For a CSV column only label and type are filled;
// tag, db and reserved1 stay empty.
struct Element {
    PMString label, tag, db, type, reserved1;
    bool csvColumn = false;
};

// The checks of an item that the suite named; false (after the alert) when
// the item refuses the element.
bool CheckItem(IDovaroLabelSuite* suite, const UIDRef& item, int32 index, const Element& e) {
    // The checks run from the whole selection to the single item, and the first refusal returns,
    // so the user sees one alert at most.
    if (!suite->CanInsertLabel()) {
        Alert("0x1bfb00kDovaroInvalidLabelInsertKey");
        return false;
    }
    if (index >= 1) {
        Alert("0x1bfb00kDovaroGroupLabelStringKey");
        return false;
    }
    suite->CountTextLabels();  // asked as the base plug-in expects; the answer does not matter here
    if (CatalogueLabel::IsRefusedItem(item)) {
        Alert("0x1bfb00kDovaroFrameInvalidKey");
        return false;
    }
    InterfacePtr<IGraphicFrameData> frame(item, UseDefaultIID());
    // A text element needs a frame with text content. Contains matches part of the type, so a
    // longer type name with "text" inside it is caught as well.
    if (frame && frame->IsGraphicFrame() && frame->GetTextContentUID() == kInvalidUID && e.type.Contains("text")) {
        Alert("0x1bfb00kDovaroFrameTypeInvalidKey");
        return false;
    }
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    // The opposite case: image and QR code elements are refused on a text frame. When the type
    // utility is missing, this check is passed over.
    if (types && types->IsTextFrame(item) == 1 && (e.type.Contains("image") || e.type.Contains("qrcode"))) {
        Alert("0x1bfb00kDovaroFrameTypeInvalidKey");
        return false;
    }
    return true;
}

// A CSV column, or a catalogue element outside menu-board labelling.
// False when the labelling stopped before the redraw.
bool ApplyUserLabelToItem(IDovaroLabelSuite* suite, IDocument* document, const UIDRef& item, const PMString& name,
                          const Element& e) {
    DovaroUserLabelInfo info;
    // The suite's current user label supplies the dialog's start values; the name and the tag
    // below replace its texts.
    suite->GetUserLabel(info);
    FillMissingColors(info.firstUID, info.secondUID, document);
    InterfacePtr<UserLabelRunUtils> dialog(UtilsBoss::QueryUtils<UserLabelRunUtils>());
    if (!dialog) return false;
    info.labelText = name;
    info.secondText = e.tag;
    info.firstShort = 0;
    // A CSV column starts with fixed values here, while a catalogue element keeps the numbers the
    // suite gave. Both numbers are written as keys at the end, as the dialog returns them.
    if (e.csvColumn) {
        info.thirdNumber = 0;
        info.fourthNumber = 1;
    }
    dialog->SetInfo(info);
    dialog->RunDialog();
    // Cancelling leaves here before the item is touched, and false also spares the redraw.
    if (dialog->IsCancelled()) return false;
    info = dialog->GetInfo();

    // The label carries the element's name; the dialog sets its look.
    if (!SetPageItemLabel(item,
                          MakePageItemLabel(name, info.secondNumber, info.firstUID, info.firstNumber, info.secondUID)))
        return false;
    if (e.type.Contains("qrcode")) {
        // These are copies, so the defaults QRCodeTexts fills in reach only the QR code insertion;
        // the keys below still get the element's own tag.
        PMString tag = e.tag, reserved1 = e.reserved1;
        if (!QRCodeTexts(e.csvColumn, tag, reserved1)) return false;
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        if (!utils || utils->InsertQRCode(item, tag, reserved1) == 1) return false;
    }
    // The pairs are the item's; the field only shows the name.
    ShowLabelName(name);
    // The keys come last, so they are written only once the label and any QR code have been
    // accepted.
    WriteUserLabelKeys(QueryPageItem(item), item, name, e.tag, e.db, e.type, info.thirdNumber, info.fourthNumber);
    return true;
}

// A catalogue element in menu-board labelling.
bool ApplyMenuLabelToItem(IDovaroLabelSuite* suite, IDocument* document, const UIDRef& item, const PMString& name,
                          const Element& e) {
    DovaroUserLabelInfo user;
    // Menu labelling borrows colours and size from the current user label: secondNumber is the
    // size there, and the position is left to the menu dialog's info.
    suite->GetUserLabel(user);
    DovaroMenuPanLabelInfo info;
    info.colorUID1 = user.firstUID;
    info.colorUID2 = user.secondUID;
    FillMissingColors(info.colorUID1, info.colorUID2, document);
    info.labelSize = user.secondNumber;
    info.labelText = name;
    info.menuType = e.tag;  // the catalogue's tag proposes the menu kind
    info.userDefined = 0;
    InterfacePtr<IMenuPanLabelDialogRunUtils> dialog(UtilsBoss::QueryUtils<IMenuPanLabelDialogRunUtils>());
    if (!dialog) return false;
    dialog->SetInfo(info);
    dialog->RunDialog();
    if (dialog->IsCancelled()) return false;
    // From here the dialog's text counts: unlike the user-label path, which keeps the element's
    // name, a name edited in the dialog goes into the label, the field and the keys.
    info = dialog->GetInfo();

    if (!SetPageItemLabel(
            item, MakePageItemLabel(info.labelText, info.labelSize, info.colorUID1, info.position, info.colorUID2)))
        return false;
    ShowLabelName(info.labelText);
    WriteMenuLabelKeys(QueryPageItem(item), item, info.labelText, e.tag, e.db, e.type, info.multiline, info.csvUsage,
                       info.parentRef, info.menuContent, info.menuProperty);
    return true;
}

}  // namespace

// For example, a CSV column from ApplyLabelElement arrives with both texts empty and leaves with
// "plaintext" and "insert data". A catalogue element with a tag but no reserved text passes
// unchanged.
bool QRCodeTexts(bool csvColumn, PMString& tag, PMString& reserved1) {
    if (csvColumn) {
        if (tag.IsEmpty()) tag = PMString("plaintext");
        if (reserved1.IsEmpty()) reserved1 = PMString("insert data");
        return true;
    }
    return !tag.IsEmpty() || !reserved1.IsEmpty();
}

void ApplyLabelElement(const LabelElementTreeNodeID& row) {
    InterfacePtr<ILabelElementDataModel> model(FindLabelPanelWidget(kLabelElementTreeWidgetID), UseDefaultIID());
    const LabelElementDataNode* node = model ? model->GetNode(row.GetLabel()) : nil;
    // A node without a parent is the root; this test also guards the parent access below.
    if (!node || !node->parent) return;
    ActiveSelection active(QueryActiveSelection());
    if (!active) return;

    Element e;
    e.label = node->label;
    e.type = node->type;
    // The parent decides, not the loaded reader: a direct child of the CSV root is a column.
    e.csvColumn = node->parent->label.Contains(PMString(kDataMergeColumnsRootLabel));
    if (!e.csvColumn) {
        e.tag = node->tag;
        e.db = node->db;
        e.reserved1 = node->reserved1;
    }
    // Mode 1 is menu-board labelling and mode 0 user labelling. A menu element needs mode 1, but
    // in mode 1 other catalogue elements are accepted too and get a menu label.
    const int32 mode = TheGlobalLabel().GetMenuPanLabelingMode();
    if (!e.csvColumn) {
        if (e.tag.IsEmpty() || e.tag.Contains("null")) return;  // a group row
        if (e.db.Contains("menu") && mode != 1) {
            Alert("0x1bfb00kDovaroChangeLabelingMenuPanMenuKey");
            return;
        }
    }

    const PMString name = DovaroLabelPrefix::With(e.label);
    InterfacePtr<IDovaroLabelSuite> suite(active.selection.get(), IID_IDOVAROLABELSUITE);
    if (!suite) {
        RefreshDocument(active.document);
        // Without the suite nothing can be labelled, so the document is only redrawn.
        return;
    }
    UIDRef item = UIDRef::gNull;
    int32 index = 0;
    suite->GetSelectedItemAndIndex(item, index);
    // No single item was named: the selection may be one of frames, which ApplyFrameLabel tests,
    // labels and redraws itself.
    if (item == UIDRef::gNull) {
        ApplyFrameLabel(name, e.tag, e.db, e.type);
        return;
    }
    if (!CheckItem(suite, item, index, e)) return;

    bool applied = true;  // any other mode only redraws
    // The CSV test comes first, so a column gets a user label even in mode 1.
    if (e.csvColumn || mode == 0)
        applied = ApplyUserLabelToItem(suite, active.document, item, name, e);
    else if (mode == 1)
        applied = ApplyMenuLabelToItem(suite, active.document, item, name, e);
    if (applied) RefreshDocument(active.document);
}

void ApplyFrameLabel(const PMString& name, const PMString&, const PMString&, const PMString&) {
    ActiveSelection active(QueryActiveSelection());
    if (!active) return;
    InterfacePtr<IDovaroLabelSuite> suite(active.selection.get(), IID_IDOVAROLABELSUITE);
    if (!suite) {
        Alert("0x1bfb00kDovaroFrameInvalidKey");
        RefreshDocument(active.document);
        return;
    }
    suite->CountFrameLabels();  // asked as the base plug-in expects; the answer does not matter here
    // Any other selection ends here without an alert or a redraw.
    if (!suite->IsFrameSelection()) return;
    DovaroUserLabelInfo info;
    info.labelText = name;
    info.firstNumber = 0;
    // No existing label is read on this path, so the dialog starts with position 0 and the
    // document's two default swatches.
    info.firstUID = ColorUID(kFirstColorIndex, active.document);
    info.secondUID = ColorUID(kSecondColorIndex, active.document);
    InterfacePtr<UserLabelRunUtils> dialog(UtilsBoss::QueryUtils<UserLabelRunUtils>());
    if (!dialog) return;
    info.labelText = name;
    info.firstShort = 0;
    dialog->SetInfo(info);
    dialog->RunDialog();
    if (dialog->IsCancelled()) return;
    info = dialog->GetInfo();
    UIDRef labelled = UIDRef::gNull;
    // The suite labels the selection itself, so this path writes no keys and leaves the name field
    // alone.
    suite->ApplyUserLabel(info, labelled);
    RefreshDocument(active.document);
}

void ReloadLabelCatalogue(IPMUnknown* treeObject) {
    InterfacePtr<ILabelElementDataModel> model(treeObject, UseDefaultIID());
    if (!model) return;
    GlobalLabel& global = TheGlobalLabel();
    // The reader, not the path, tells whether a data source is loaded; dropping it brings the
    // catalogue back at the next reload.
    if (global.GetCSVReader()) {
        model->LoadDataMergeColumns(global.GetCSVPath());
    } else {
        IDFile file;
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        if (utils) utils->GetLabelCatalogueFile(file);
        model->LoadLabelCatalogue(FileUtils::SysFileToPMString(file));
    }
    InterfacePtr<ITreeViewMgr> tree(treeObject, IID_ITREEVIEWMGR);
    if (!tree) return;
    // The rows are rebuilt only after the model is filled, because they are drawn from its nodes.
    tree->ClearTree(kFalse);
    tree->ChangeRoot(kTrue);
}

namespace {

// Passes itself as the tree object, so it has to sit on the same boss as the element model and the
// tree view manager; without the model the reload does nothing.
class LabelElementTreeViewObserver : public CObserver {
public:
    explicit LabelElementTreeViewObserver(IPMUnknown* boss) : CObserver(boss) {}

    void AutoAttach() override {
        // The model and rows are filled afresh at every attach, before the observer is attached to
        // the tree.
        ReloadLabelCatalogue(this);
        AttachTreeObserver(this);
    }
    void AutoDetach() override { DetachTreeObserver(this); }
};
CREATE_PMINTERFACE(LabelElementTreeViewObserver, kLabelElementTreeViewObserverImpl);

class LabelElementTreeViewNodeEH : public TreeViewNodeEHCore {
public:
    explicit LabelElementTreeViewNodeEH(IPMUnknown* boss)
        : TreeViewNodeEHCore(boss, IID_ILABELELEMENTSTANDARDNODEEH) {}

    bool16 ButtonDblClk(IEvent* e) override {
        InterfacePtr<ITreeNodeIDData> data(this, IID_ITREENODEIDDATA);
        if (data) {
            const NodeID node = data->Get();
            TreeNodePtr<LabelElementTreeNodeID> element(node);
            // The pointer is empty when the node is of another type, and such a row is not
            // labelled.
            if (element) ApplyLabelElement(*element.get());
        }
        // The event goes on to the standard handler whether or not a label was applied, and only
        // after any dialog has closed.
        return Forward(&IEventHandler::ButtonDblClk, e);
    }
};
CREATE_PMINTERFACE(LabelElementTreeViewNodeEH, kLabelElementTreeViewNodeEHImpl);

}  // namespace
