// Filling the order panel's metadata tree from the front document, and the
// panel helpers around the tree.
#include "DocumentMetaDataTree.h"

#include "BrowserLauncher.h"
#include "Clipboard.h"
#include "Commands.h"
#include "Documents.h"
#include "DovaroOrderID.h"
#include "IDovaroCIP4MetaData.h"
#include "IDovaroOrderMetaData.h"
#include "IDovaroPostPressMetaData.h"
#include "IDovaroShortURLMetaData.h"
#include "IDovaroSpotColorMetaData.h"
#include "IMetaDataTreeModel.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "Panels.h"
#include "Selection.h"
#include "TextModel.h"
#include "TreeViews.h"
#include "Widgets.h"

namespace {

// A post-press item takes six entries in the list's key order: the first gives its title, the next
// five its detail rows. A changed number would make detail values appear as titles.
constexpr int32 kPostPressRun = 6;
constexpr int32 kShortURLRun = 3;

// The key is looked up here, once; the flag is then cleared so that the finished text is not taken
// for a key again when it is shown.
PMString Translated(const char* key) {
    PMString text(key, PMString::kTranslateDuringCall);
    text.SetTranslatable(kFalse);
    return text;
}

PMString Plain(const WideString& text) {
    PMString s(text);
    s.SetTranslatable(kFalse);
    return s;
}

// A zero-padded running number: every item number of one list has the same
// width, so the items sort in the order the list gave them.
PMString RunNumber(int32 n, int32 count) {
    // Three digits are the least, and each further power of ten in count adds one: 999 gives 3,
    // 1000 gives 4, and 12345 passes the loop twice and gives 5.
    int32 width = 3;
    for (int32 c = count; c >= 1000; c /= 10)
        ++width;
    PMString digits;
    digits.AppendNumber(n);
    PMString padded;
    for (int32 i = digits.CharCount(); i < width; ++i)
        padded.Append("0");
    padded.Append(digits);
    return padded;
}

typedef DocumentMetaDataLists::List List;

// Adds an entry of a list. Its key is its name joined to the number of the
// record in the map, so two entries with one name, or an entry named like a
// group or an item, each keep a row of their own in their own place; the
// row shows the name only.
void AddEntry(MetaDataTreeInfo& info, const PMString& parent, const PMString& name, const PMString& value) {
    PMString key(name);
    key.Append(kMetaDataEntrySeparator);
    // The map's size serves as a counter over all lists, since the final number of rows is not
    // known yet. The fixed 1000000 makes every number seven digits wide: with 12 records in the
    // map the next entry gets "0000013".
    const PMString number = RunNumber(int32(info.Records.size()) + 1, 1000000);
    key.Append(number);
    key.SetTranslatable(kFalse);
    info.Insert(parent, key, value);
}

void AddCIP4(MetaDataTreeInfo& info, const PMString& group, const List& list) {
    for (const auto& entry : list) {
        PMString key = Plain(entry.first);
        // "kDoc_" is five characters long and must be gone before the lookup, because the table
        // compares whole aliases: "kDoc_Title" is looked up as "Title".
        if (key.Contains("kDoc_")) key.Remove(0, 5);
        TranslateCIP4MetaDataKey(key);
        AddEntry(info, group, key, Plain(entry.second));
    }
}

void AddOrder(MetaDataTreeInfo& info, const PMString& group, const List& list) {
    for (const auto& entry : list) {
        PMString key = Plain(entry.first);
        // The same step as for the CIP4 keys, with the seven characters of "kOrder_".
        if (key.Contains("kOrder_")) key.Remove(0, 7);
        TranslateOrderMetaDataKey(key);
        AddEntry(info, group, key, Plain(entry.second));
    }
}

void AddPostPress(MetaDataTreeInfo& info, const PMString& group, const List& list) {
    // Rounded up, so that a last item with fewer than six entries counts too: 13 entries give (13
    // + 5) / 6 = 3 items. The count only sets the width of the running numbers.
    const int32 items = (int32(list.size()) + kPostPressRun - 1) / kPostPressRun;
    int32 position = 0;
    PMString item;
    for (const auto& entry : list) {
        // Positions 0, 6, 12 and so on start a new item. Their value becomes part of the item's
        // key, and their own name is not shown; the entries that follow go below this item until
        // the next start.
        if (position % kPostPressRun == 0) {
            item = RunNumber(position / kPostPressRun + 1, items);
            item.Append("_kPostPress_");
            item.Append(entry.second);
            item.SetTranslatable(kFalse);
            info.Insert(group, item, PMString());
        } else {
            AddEntry(info, item, Plain(entry.first), Plain(entry.second));
        }
        ++position;
    }
}

// Runs of three entries share a numbered item: positions 0 to 2 go below "1", 3 to 5 below "2".
// Unlike a post-press title, the first entry of a run also gets a row of its own.
void AddShortURL(MetaDataTreeInfo& info, const PMString& group, const List& list) {
    int32 position = 0, counter = 0;
    PMString item;
    for (const auto& entry : list) {
        if (position++ % kShortURLRun == 0) {
            item = PMString::AsNumber(++counter);
            item.SetTranslatable(kFalse);
            info.Insert(group, item, PMString());
        }
        AddEntry(info, item, Plain(entry.first), Plain(entry.second));
    }
}

void AddSpotColor(MetaDataTreeInfo& info, const PMString& group, const List& list) {
    for (const auto& entry : list)
        AddEntry(info, group, Plain(entry.first), Plain(entry.second));
}

// Gives nil when the document lacks the interface, which later reads as an empty list. The pointer
// leads into the document's own data and outlives the reference taken here, so the caller must
// hold the document while using it.
template <class Interface>
const List* ListOf(IPMUnknown* document) {
    InterfacePtr<Interface> list(document, Interface::kDefaultIID);
    return list ? &list->GetMetaData() : nil;
}

// The result carries an added reference, so callers put it straight into an InterfacePtr, which
// releases it.
IMetaDataTreeModel* QueryModel(IControlView* tree) {
    return tree ? static_cast<IMetaDataTreeModel*>(tree->QueryInterface(IID_IMETADATATREEMODEL)) : nil;
}

// Drops the tree's rows and makes them again from the model's root.
void RebuildRows(IControlView* tree) {
    // Call this after the model has changed, since the new rows are made from what the model holds
    // at that moment.
    InterfacePtr<ITreeViewMgr> rows(tree, IID_ITREEVIEWMGR);
    if (!rows) return;
    rows->ClearTree(kFalse);
    rows->ChangeRoot(kTrue);
}

}  // namespace

std::unique_ptr<MetaDataTreeInfo> MakeDocumentMetaDataTreeInfo(const DocumentMetaDataLists& lists) {
    auto info = std::make_unique<MetaDataTreeInfo>();
    const PMString root = Translated("0xeC400kDovaroOrderTreeRootKey");
    // The root goes in first, with an empty parent, because each group names it as its parent.
    info->Insert(PMString(), root, PMString());
    struct Section {
        const List* list;
        const char* groupKey;
        void (*add)(MetaDataTreeInfo&, const PMString&, const List&);
    };
    // The order here is the order in which the groups are inserted. A new list needs a line here,
    // a member in DocumentMetaDataLists and a ListOf call in BuildDocumentMetaDataTree.
    const Section sections[] = {
        {lists.CIP4, "0xeC400kCIP4MetaDataKey", AddCIP4},
        {lists.PostPress, "0xeC400kPostPressMetaDataKey", AddPostPress},
        {lists.Order, "0xeC400kOrderMetaDataKey", AddOrder},
        {lists.ShortURL, "0xeC400kShortURLMetaDataKey", AddShortURL},
        {lists.SpotColor, "0xeC400kSpotColorMetaDataKey", AddSpotColor},
    };
    for (const Section& section : sections) {
        // A list that is missing or empty gets no group, so the tree shows no heading without
        // rows; with five such lists only the root is left.
        if (!section.list || section.list->empty()) continue;
        const PMString group = Translated(section.groupKey);
        info->Insert(root, group, PMString());
        section.add(*info, group, *section.list);
    }
    return info;
}

IControlView* FindPanelWidget(const WidgetID& panelWidgetID, const WidgetID& widgetID) {
    InterfacePtr<IPanelUtils> panels(static_cast<IPanelUtils*>(UtilsBoss::QueryUtils(IID_IPANELUTILS)));
    InterfacePtr<IPanelControlData> panel(panels ? panels->QueryPanelByWidgetID(panelWidgetID) : nil);
    return panel ? panel->FindWidget(widgetID, 9999) : nil;
}

void BuildDocumentMetaDataTree() {
    InterfacePtr<IContextUtils> contexts(UtilsBoss::QueryUtils<IContextUtils>());
    InterfacePtr<IPMUnknown> object(contexts ? contexts->QueryActiveContext() : nil);
    InterfacePtr<IActiveContext> context(object, IID_IACTIVECONTEXT);
    // This reference is held to the end of the function and keeps the document, and with it the
    // five list pointers, alive while the records are made.
    InterfacePtr<IPMUnknown> document(context ? context->QueryContextInterface(IID_IDOCUMENT) : nil);
    if (!document) return;
    DocumentMetaDataLists lists;
    lists.CIP4 = ListOf<IDovaroCIP4MetaData>(document);
    lists.PostPress = ListOf<IDovaroPostPressMetaData>(document);
    lists.Order = ListOf<IDovaroOrderMetaData>(document);
    lists.ShortURL = ListOf<IDovaroShortURLMetaData>(document);
    lists.SpotColor = ListOf<IDovaroSpotColorMetaData>(document);
    std::unique_ptr<MetaDataTreeInfo> info = MakeDocumentMetaDataTreeInfo(lists);
    IControlView* tree = FindPanelWidget(kDovaroOrderPanelWidgetID, kMetaDataTreeViewWidgetID);
    InterfacePtr<IMetaDataTreeModel> model(QueryModel(tree));
    // Leaving here still frees the records, because the unique_ptr owns them until the release
    // below. That is why the model is checked first.
    if (!model) return;
    model->BuildTree(info.release());
    RebuildRows(tree);
}

void SetDocumentInfoText(const PMString& text) {
    IControlView* widget = FindPanelWidget(kDovaroOrderPanelWidgetID, kDocumentInfoTextWidgetID);
    InterfacePtr<ITextControlData> data(widget, IID_ITEXTCONTROLDATA);
    if (!data) return;
    // The message is already translated text at this point, so it can be marked not translatable
    // just like a text from the caller.
    PMString shown = text.IsEmpty() ? Translated("0xeC400kNoDocumentInfoMsgKey") : text;
    shown.SetTranslatable(kFalse);
    data->SetString(shown);
}

void ClearDocumentMetaDataTree() {
    IControlView* tree = FindPanelWidget(kDovaroOrderPanelWidgetID, kMetaDataTreeViewWidgetID);
    InterfacePtr<IMetaDataTreeModel> model(QueryModel(tree));
    if (!model) return;
    // The model is emptied before the rows are remade; the other way round the old records would
    // be shown again.
    model->Clear();
    RebuildRows(tree);
}

void OpenURLInBrowser(const PMString& url) { OpenInBrowser(url); }

void CopyMetaDataValueToClipboard() {
    IControlView* tree = FindPanelWidget(kDovaroOrderPanelWidgetID, kMetaDataTreeViewWidgetID);
    InterfacePtr<ITreeViewController> controller(tree, IID_ITREEVIEWCONTROLLER);
    if (!controller) return;
    NodeIDList selected;
    controller->GetSelectedItems(selected);
    if (selected.empty()) return;
    TreeNodePtr<MetaDataTreeNodeID> node(selected[0]);
    if (!node) return;
    // The text is copied before the clipboard is touched, and the copy lives until the function
    // ends, past the insert command that is given it.
    const std::shared_ptr<WideString> value = std::make_shared<WideString>(node->GetValue());

    InterfacePtr<IClipboardController> clipboard(GetExecutionContextSession(), IID_ICLIPBOARDCONTROLLER);
    // All checks that can return come before or with the acquiring. Once it has succeeded, no
    // return may be added before ReleaseClipboard, or the clipboard would stay acquired.
    if (!clipboard || !clipboard->CanAcquireClipboard() || !clipboard->AcquireClipboard()) return;
    clipboard->PrepareForCopy();
    InterfacePtr<IDataExchangeHandler> handler(clipboard->QueryHandler(kPMTextFlavor));
    if (handler) {
        clipboard->SetActiveHandler(handler);
        // Clearing comes before the insert at position 0; otherwise the new text would stand in
        // front of what an earlier copy left.
        handler->ClearScrap();
        InterfacePtr<ITextModel> scrap(handler->QueryScrapTextModel());
        InterfacePtr<ITextModelCmds> commands(scrap, IID_ITEXTMODELCMDS);
        InterfacePtr<ICommand> insert(commands ? commands->InsertCmd(0, *value) : nil);
        // An empty value leaves the cleared scrap empty; the host refuses to
        // insert no text.
        if (insert && !value->IsEmpty()) CmdUtils::ProcessCommand(insert);
    }
    // Reached without a text handler too, so each successful acquire has its release.
    clipboard->ReleaseClipboard();
}
