// The order panel's document metadata tree: filling it from the front
// document's five metadata lists, the key tables that name the CIP4 and order
// entries in the user's language, the panel helpers other parts of the panel
// call, and copying the selected row's value to the clipboard.
#pragma once

#include <map>
#include <memory>

#include "MetaDataTreeModel.h"
#include "PMString.h"

class IControlView;

// The translated text of the first row of the table with an alias equal to
// key (letter case ignored); a key that no row knows stays as it is. Either
// way the key ends up not translatable.
void TranslateCIP4MetaDataKey(PMString& key);
void TranslateOrderMetaDataKey(PMString& key);

// The five lists of a product document, as the base plug-in keeps them.
struct DocumentMetaDataLists {
    typedef std::map<WideString, WideString> List;
    const List* CIP4 = nil;
    const List* PostPress = nil;
    const List* Order = nil;
    const List* ShortURL = nil;
    const List* SpotColor = nil;
};

// The record map of the tree: the root, and a group per non-empty list with
// its entries. Post-press items are keyed by a zero-padded running number,
// "_kPostPress_" and the title, so that two items with one title stay apart;
// the row shows only the title.
std::unique_ptr<MetaDataTreeInfo> MakeDocumentMetaDataTreeInfo(const DocumentMetaDataLists& lists);

// Rebuilds the panel's tree from the front document's lists; without a front
// document the tree stays as it is.
void BuildDocumentMetaDataTree();
// Puts the value of the first selected row on the clipboard as text (a group
// row gives an empty text); with nothing selected nothing happens.
void CopyMetaDataValueToClipboard();

// The widget of that ID in the panel (any depth), or nil; no added reference.
IControlView* FindPanelWidget(const WidgetID& panelWidgetID, const WidgetID& widgetID);
// Shows the text in the panel's document information field; an empty text
// shows the "no document" message.
void SetDocumentInfoText(const PMString& text);
// Empties the panel's tree.
void ClearDocumentMetaDataTree();
// Opens a short-address entry's value in the browser when it holds "http".
void OpenURLInBrowser(const PMString& url);
