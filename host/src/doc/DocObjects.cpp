// The interfaces on a document's objects: the document with its layer,
// page and spread lists, spreads, pages and their margins, the hierarchy
// and geometry of every object, frame data, labels and tags of page items,
// and the page setup preferences on the workspace.
#include <algorithm>

#include "DocImpl.h"
#include "DocImplIDs.h"
#include "DocItems.h"
#include "DocList.h"
#include "DocRecords.h"
#include "Documents.h"
#include "LabelStore.h"
#include "PageItems.h"
#include "Preferences.h"

using hostdoc::Document;
using hostdoc::ItemKind;

namespace {

class DocumentImpl : public DocImpl<IDocument> {
public:
    explicit DocumentImpl(IPMUnknown* boss) : DocImpl<IDocument>(boss) {}
    // Without a model the caller's string stays as it was.
    void GetName(PMString& name) const override {
        if (Document* doc = Doc()) name = PMString(doc->name);
    }
    void SetName(const PMString& name) override {
        if (Document* doc = Doc()) doc->name = name.GetUTF8String();
    }
    UIDRef GetDocWorkSpace() const override {
        Document* doc = Doc();
        return doc ? UIDRef(DB(), doc->workspace) : UIDRef::gNull;
    }
    // The page list is reached through the very object that carries this interface, so the
    // reference names that object itself.
    UIDRef GetPagesRef() const override { return UIDRef(DB(), Me()); }
};
HOST_IMPLEMENTATION(DocumentImpl, kDocumentImpl);

// Index 0 is the pages layer, so content layers start at 1 and the count includes both sorts.
class LayerListImpl : public DocImpl<ILayerList> {
public:
    explicit LayerListImpl(IPMUnknown* boss) : DocImpl<ILayerList>(boss) {}
    int32 GetCount() const override { return Doc() ? int32(Doc()->layers.size()) : 0; }
    UID GetNthLayerUID(int32 n) const override {
        // The count is 0 without a model, so the range check also keeps the nil document from
        // being read.
        return n >= 0 && n < GetCount() ? Doc()->layers[size_t(n)] : kInvalidUID;
    }
    UID FindByName(const PMString& name) const override {
        Document* doc = Doc();
        if (!doc) return kInvalidUID;
        std::string wanted = name.GetUTF8String();
        // The comparison is exact, case included, and the search runs from the back, so the lowest
        // of several layers with one name is found. The pages layer takes part too.
        for (UID uid : doc->layers)
            if (doc->layerData[uid].name == wanted) return uid;
        return kInvalidUID;
    }
    UID GetActiveLayerUID() const override { return Doc() ? Doc()->activeLayer : kInvalidUID; }
    PMString GetLayerName(UID layer) const override {
        Document* doc = Doc();
        if (!doc) return PMString();
        auto it = doc->layerData.find(layer);
        return it != doc->layerData.end() ? PMString(it->second.name) : PMString();
    }
};
HOST_IMPLEMENTATION(LayerListImpl, kLayerListImpl);

// Indexes run through the whole document, not one spread. The order is worked out again on each
// call, so an index is good only until pages are added.
class PageListImpl : public DocImpl<IPageList> {
public:
    explicit PageListImpl(IPMUnknown* boss) : DocImpl<IPageList>(boss) {}
    int32 GetPageCount() const override { return Doc() ? int32(Doc()->PagesInOrder().size()) : 0; }
    UID GetNthPageUID(int32 n) const override {
        if (!Doc()) return kInvalidUID;
        std::vector<UID> pages = Doc()->PagesInOrder();
        return n >= 0 && n < int32(pages.size()) ? pages[size_t(n)] : kInvalidUID;
    }
    // The text is a page's own label where it has one, otherwise its place counted from 1: index 0
    // gives "1". The four flags have no effect.
    void GetPageString(UID page, PMString& text, bool16, bool16, bool16, bool16) const override {
        text.clear();
        int32 index = GetPageIndex(page);
        // An unknown page leaves the text empty. Leaving here also keeps the lookup below from
        // adding an entry for it to the model.
        if (index < 0) return;
        const std::string& own = Doc()->pages[page].pageText;
        text = own.empty() ? PMString::AsNumber(index + 1) : PMString(own);
    }
    int32 GetPageIndex(UID page) const override {
        if (!Doc()) return -1;
        std::vector<UID> pages = Doc()->PagesInOrder();
        auto it = std::find(pages.begin(), pages.end(), page);
        return it == pages.end() ? -1 : int32(it - pages.begin());
    }
};
HOST_IMPLEMENTATION(PageListImpl, kPageListImpl);

class SpreadListImpl : public DocImpl<ISpreadList> {
public:
    explicit SpreadListImpl(IPMUnknown* boss) : DocImpl<ISpreadList>(boss) {}
    int32 GetSpreadCount() const override { return Doc() ? int32(Doc()->spreads.size()) : 0; }
    UID GetNthSpreadUID(int32 n) const override {
        return n >= 0 && n < GetSpreadCount() ? Doc()->spreads[size_t(n)] : kInvalidUID;
    }
};
HOST_IMPLEMENTATION(SpreadListImpl, kSpreadListImpl);

// Here page indexes count within the one spread, unlike those of the page list.
class SpreadImpl : public DocImpl<ISpread> {
public:
    explicit SpreadImpl(IPMUnknown* boss) : DocImpl<ISpread>(boss) {}
    int32 GetNumPages() const override { return Spread() ? int32(Spread()->pages.size()) : 0; }
    UID GetNthPageUID(int32 n) const override {
        return n >= 0 && n < GetNumPages() ? Spread()->pages[size_t(n)] : kInvalidUID;
    }
    int32 GetPageIndex(UID page) const override {
        const hostdoc::Spread* s = Spread();
        if (!s) return -1;
        auto it = std::find(s->pages.begin(), s->pages.end(), page);
        return it == s->pages.end() ? -1 : int32(it - s->pages.begin());
    }
    // Adds to the list without emptying it first. Only the direct items of a spread layer are
    // tested, so a group counts as a whole by its bounds. With a page from 600 to 1200, an item
    // from 550 to 650 is reported for this page and for its left neighbour, one from 500 to 600
    // only for the neighbour.
    void GetItemsOnPage(int32 n, UIDList* items, bool16, bool16, bool16) const override {
        UID page = GetNthPageUID(n);
        if (!items || page == kInvalidUID) return;
        // The document cannot be nil here, as the valid page UID was read from it.
        Document& doc = *Doc();
        // A list without a database is replaced by an empty one on this document, because the UIDs
        // appended below belong to it.
        if (!items->GetDataBase()) *items = UIDList(DB());
        const PMRect& pageBounds = doc.pages[page].bounds;
        // Layers and their items both run from back to front, and the result keeps that order.
        for (UID sl : Spread()->spreadLayers) {
            const hostdoc::SpreadLayer& layer = doc.spreadLayers[sl];
            if (layer.pagesLayer) continue;
            for (UID item : layer.items)
                if (docitems::Overlaps(doc.items[item].bounds, pageBounds)) items->Append(item);
        }
    }

private:
    // Returns nil when the carrying object has no spread entry; the methods above then report no
    // pages.
    const hostdoc::Spread* Spread() const {
        Document* doc = Doc();
        if (!doc) return nil;
        auto it = doc->spreadData.find(Me());
        return it == doc->spreadData.end() ? nil : &it->second;
    }
};
HOST_IMPLEMENTATION(SpreadImpl, kSpreadImpl);

class MarginsImpl : public DocImpl<IMargins> {
public:
    explicit MarginsImpl(IPMUnknown* boss) : DocImpl<IMargins>(boss) {}
    // A nil pointer skips that side. If the object is not a page, none of the values is written,
    // so callers should set them beforehand.
    void GetMargins(PMReal* left, PMReal* top, PMReal* right, PMReal* bottom, bool16) const override {
        Document* doc = Doc();
        if (!doc) return;
        auto it = doc->pages.find(Me());
        if (it == doc->pages.end()) return;
        const hostdoc::Margins& m = it->second.margins;
        if (left) *left = m.left;
        if (top) *top = m.top;
        if (right) *right = m.right;
        if (bottom) *bottom = m.bottom;
    }
};
HOST_IMPLEMENTATION(MarginsImpl, kMarginsImpl);

// Joins the separate tables of the model into one tree: spread, spread layers, then pages or
// items, then the children of a group or the text-frame object of a frame. GetParentUID and
// Children have to agree on these links, so a change to one needs the matching change in the
// other.
class HierarchyImpl : public DocImpl<IHierarchy> {
public:
    explicit HierarchyImpl(IPMUnknown* boss) : DocImpl<IHierarchy>(boss) {}
    int32 GetChildCount() const override { return int32(Children().size()); }
    UID GetChildUID(int32 n) const override {
        std::vector<UID> children = Children();
        return n >= 0 && n < int32(children.size()) ? children[size_t(n)] : kInvalidUID;
    }
    // An index out of range becomes kInvalidUID, for which Query returns nil.
    IHierarchy* QueryChild(int32 n) const override { return Query(GetChildUID(n)); }
    UID GetParentUID() const override {
        Document* doc = Doc();
        if (!doc) return kInvalidUID;
        UID me = Me();
        // The kind of object is found by trying its UID in one table after another. A free item
        // reports kInvalidUID as its parent.
        if (auto item = doc->items.find(me); item != doc->items.end()) return item->second.parent;
        // A page stores its spread, but in the tree it hangs below the pages spread layer, so the
        // parent is looked up through document layer 0.
        if (auto page = doc->pages.find(me); page != doc->pages.end())
            return docitems::SpreadLayerFor(*doc, page->second.spread, doc->layers.empty() ? 0 : doc->layers[0]);
        if (auto sl = doc->spreadLayers.find(me); sl != doc->spreadLayers.end()) return sl->second.spread;
        // Spreads are the roots. Leaving here also saves the search through all items that
        // follows.
        if (doc->spreadData.count(me)) return kInvalidUID;
        // What remains may be a text-frame object, whose parent is the frame that shows it.
        const hostdoc::PageItem* frame = docitems::FrameOfTextFrameObject(*doc, me);
        return frame ? frame->uid : kInvalidUID;
    }
    IHierarchy* QueryParent() const override { return Query(GetParentUID()); }
    int32 GetChildIndex(UID child) const override {
        std::vector<UID> children = Children();
        auto it = std::find(children.begin(), children.end(), child);
        return it == children.end() ? -1 : int32(it - children.begin());
    }

private:
    // Returns a copy, so a caller's walk is not disturbed by later changes to the model.
    std::vector<UID> Children() const {
        Document* doc = Doc();
        if (!doc) return {};
        UID me = Me();
        if (auto item = doc->items.find(me); item != doc->items.end()) {
            if (item->second.kind == ItemKind::kGroup) return item->second.children;
            // A frame with text has its text-frame object as its single child here; the item's own
            // children list is not reported.
            if (item->second.textFrame != kInvalidUID) return {item->second.textFrame};
            return item->second.children;
        }
        // The item list of a pages layer stays empty, so its children come from the spread's page
        // list.
        if (auto sl = doc->spreadLayers.find(me); sl != doc->spreadLayers.end())
            return sl->second.pagesLayer ? doc->spreadData[sl->second.spread].pages : sl->second.items;
        if (auto spread = doc->spreadData.find(me); spread != doc->spreadData.end()) return spread->second.spreadLayers;
        // Pages and text-frame objects end up here: they are the leaves of the tree.
        return {};
    }
    // The interface comes with a reference that the caller has to release.
    IHierarchy* Query(UID uid) const {
        DocDataBase* db = DB();
        return db && uid != kInvalidUID ? static_cast<IHierarchy*>(db->Instantiate(uid, IID_IHIERARCHY)) : nil;
    }
};
HOST_IMPLEMENTATION(HierarchyImpl, kHierarchyImpl);

class GeometryImpl : public DocImpl<IGeometry> {
public:
    explicit GeometryImpl(IPMUnknown* boss) : DocImpl<IGeometry>(boss) {}
    PMRect GetBounds() const override {
        PMRect bounds;
        // The result of BoundsOf is not needed: for an object without bounds, such as a spread
        // layer, the rectangle stays as constructed. Bounds of items, pages and spreads share one
        // coordinate system, so they can be compared directly.
        if (Document* doc = Doc()) docitems::BoundsOf(*doc, Me(), bounds);
        return bounds;
    }
};
HOST_IMPLEMENTATION(GeometryImpl, kGeometryImpl);

class GraphicFrameDataImpl : public DocImpl<IGraphicFrameData> {
public:
    explicit GraphicFrameDataImpl(IPMUnknown* boss) : DocImpl<IGraphicFrameData>(boss) {}
    // Text frames, graphic frames and plain rectangles count as frames; groups and other items do
    // not.
    bool16 IsGraphicFrame() const override {
        hostdoc::PageItem* item = Item();
        return item && (item->kind == ItemKind::kTextFrame || item->kind == ItemKind::kGraphicFrame ||
                        item->kind == ItemKind::kRectangle);
    }
    // This is the text-frame object, not the story. A frame without text gives kInvalidUID.
    UID GetTextContentUID() const override {
        hostdoc::PageItem* item = Item();
        return item ? item->textFrame : kInvalidUID;
    }
};
HOST_IMPLEMENTATION(GraphicFrameDataImpl, kGraphicFrameDataImpl);

// Sits on the text-frame object, which has no entry among the page items. Item() would find
// nothing for it, so the frame is searched by its text-frame UID.
class ContentItemImpl : public DocImpl<IContentItem> {
public:
    explicit ContentItemImpl(IPMUnknown* boss) : DocImpl<IContentItem>(boss) {}
    UID GetFrameUID() const override {
        Document* doc = Doc();
        const hostdoc::PageItem* frame = doc ? docitems::FrameOfTextFrameObject(*doc, Me()) : nil;
        return frame ? frame->uid : kInvalidUID;
    }
};
HOST_IMPLEMENTATION(ContentItemImpl, kContentItemImpl);

// Goes from the text-frame object to its frame and from there to the story. Linked frames have
// separate text-frame objects but give the same story.
class TextFrameItemImpl : public DocImpl<ITextFrameItem> {
public:
    explicit TextFrameItemImpl(IPMUnknown* boss) : DocImpl<ITextFrameItem>(boss) {}
    UID GetTextModelUID() const override {
        Document* doc = Doc();
        const hostdoc::PageItem* frame = doc ? docitems::FrameOfTextFrameObject(*doc, Me()) : nil;
        return frame ? frame->story : kInvalidUID;
    }
};
HOST_IMPLEMENTATION(TextFrameItemImpl, kTextFrameItemImpl);

class FrameLinkUIDImpl : public DocImpl<IFrameLinkUID> {
public:
    explicit FrameLinkUIDImpl(IPMUnknown* boss) : DocImpl<IFrameLinkUID>(boss) {}
    // An object that is not a page item gives kInvalidUID, the same answer as an item whose link
    // is not set.
    UID GetLinkUID() const override { return Item() ? Item()->frameLink : kInvalidUID; }
};
HOST_IMPLEMENTATION(FrameLinkUIDImpl, kFrameLinkUIDImpl);

class PageItemTagImpl : public DocImpl<IPageItemTag> {
public:
    explicit PageItemTagImpl(IPMUnknown* boss) : DocImpl<IPageItemTag>(boss) {}
    // Replaces the whole tag, with no merging of old and new fields. An object that is not a page
    // item is left alone and nothing is recorded.
    void SetTag(const WideString& text, int32 size, int16 flag, UID colour, int32 position, int32 index,
                UID secondColour) override {
        hostdoc::PageItem* item = Item();
        if (!item) return;
        hostdoc::ItemTag& tag = item->tag;
        // Set apart from the text, so an item tagged with an empty string still counts as tagged.
        tag.present = true;
        tag.text = text.GetUTF8String();
        tag.size = size;
        tag.flag = flag;
        tag.colour = colour;
        tag.position = position;
        tag.index = index;
        tag.secondColour = secondColour;
        // Adds one record per call, after all fields are filled in. Tagging an item twice leaves
        // two records but one tag on the item; the records are reset when the session ends.
        docrecords::Get().tags.push_back({item->uid, tag});
    }
    bool16 HasTag() const override { return Item() && Item()->tag.present; }
    WideString GetTagText() const override { return Item() ? WideString(Item()->tag.text.c_str()) : WideString(); }
};
HOST_IMPLEMENTATION(PageItemTagImpl, kPageItemTagImpl);

class LabelStoreImpl : public DocImpl<ILabelStore> {
public:
    explicit LabelStoreImpl(IPMUnknown* boss) : DocImpl<ILabelStore>(boss) {}
    // The return value tells a missing label from an empty one, since value is empty in both
    // cases.
    bool16 ReadLabel(const PMString& key, PMString& value) const override {
        value.clear();
        hostdoc::PageItem* item = Item();
        if (!item) return kFalse;
        std::string wanted = key.GetUTF8String();
        // Keys are compared exactly, and the first match in stored order wins.
        for (const auto& p : item->labels)
            if (p.first == wanted) {
                value = PMString(p.second);
                return kTrue;
            }
        return kFalse;
    }
    void GetAllLabels(LabelPairList& pairs) const override {
        // Emptied first, so an item without labels, or an object that is no item, gives an empty
        // list.
        pairs.clear();
        if (hostdoc::PageItem* item = Item())
            for (const auto& p : item->labels)
                pairs.push_back(LabelPair(PMString(p.first), PMString(p.second)));
    }
};
HOST_IMPLEMENTATION(LabelStoreImpl, kLabelStoreImpl);

// These values belong to the document as a whole. They are read straight from the model without
// using the carrying object's UID.
class PageSetupPrefsImpl : public DocImpl<IPageSetupPrefs> {
public:
    explicit PageSetupPrefsImpl(IPMUnknown* boss) : DocImpl<IPageSetupPrefs>(boss) {}
    // This is the size the document was set up with. Pages added later may differ, as AddPages
    // takes a size for each and does not change this one.
    PMPageSize GetPageSizePref() const override {
        Document* doc = Doc();
        return doc ? PMPageSize(doc->pageWidth, doc->pageHeight) : PMPageSize();
    }
    int16 GetSetupNumber() const override { return Doc() ? Doc()->setupNumber : 0; }
    PMRect GetBleedPref() const override { return Doc() ? Doc()->bleed : PMRect(); }
};
HOST_IMPLEMENTATION(PageSetupPrefsImpl, kPageSetupPrefsImpl);

class PageSetupFlagPrefsImpl : public DocImpl<IPageSetupFlagPrefs> {
public:
    explicit PageSetupFlagPrefsImpl(IPMUnknown* boss) : DocImpl<IPageSetupFlagPrefs>(boss) {}
    // Zero can mean a flag of zero or an object without a document model.
    int16 GetFlag() const override { return Doc() ? Doc()->pageSetupFlag : 0; }
};
HOST_IMPLEMENTATION(PageSetupFlagPrefsImpl, kPageSetupFlagPrefsImpl);

// On the application.
class DocumentListImpl : public CPMUnknown<IDocumentList> {
public:
    explicit DocumentListImpl(IPMUnknown* boss) : CPMUnknown<IDocumentList>(boss) {}
    int32 GetDocCount() const override { return doclist::Count(); }
    // An index out of range passes through as nil: Nth returns no database and QueryDocument then
    // returns no document.
    IDocument* QueryNthDoc(int32 n) const override { return doclist::QueryDocument(doclist::Nth(n)); }
    // Returns nil when no document is open. Otherwise the caller gets a reference to release, as
    // with QueryNthDoc.
    IDocument* QueryFrontDocument() const override { return doclist::QueryDocument(doclist::Front()); }
};
HOST_IMPLEMENTATION(DocumentListImpl, kDocumentListImpl);

}  // namespace

// Preferences live on the document's workspace object, so the given object serves only to find the
// database. Returns nil without a document database or a workspace; a result carries a reference
// for the caller to release.
IPMUnknown* QueryPreferences(PMIID iid, const IPMUnknown* document) {
    DocDataBase* db = DocDataBaseOf(document);
    if (!db || db->Model().workspace == kInvalidUID) return nil;
    return db->Instantiate(db->Model().workspace, iid);
}
