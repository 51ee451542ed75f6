/*
 * Builds and edits the tree of a document: spreads hold spread layers and pages, spread layers
 * hold items, and groups hold further items. A change usually takes a UID from the database first,
 * then stores the entry in the model and links it into its parent's list. Those lists run from
 * back to front, so appending puts an object on top. Bounds are absolute, so moving a page, a
 * group or a spread means shifting everything that lies on it as well. The first document layer is
 * the pages layer, and the code that moves or lists items skips its spread layers.
 */
#include "DocItems.h"

#include <algorithm>

#include "DocIDs.h"
#include "TextIDs.h"

using hostdoc::Document;
using hostdoc::ItemKind;
using hostdoc::PageItem;

namespace docitems {

namespace {
// The gap between spreads on the pasteboard, which lie one below the other.
constexpr PMReal kSpreadGap = 36;

PMRect Union(const PMRect& a, const PMRect& b) {
    return PMRect(std::min(a.Left(), b.Left()), std::min(a.Top(), b.Top()), std::max(a.Right(), b.Right()),
                  std::max(a.Bottom(), b.Bottom()));
}

PMRect Moved(const PMRect& r, PMReal dx, PMReal dy) {
    return PMRect(r.Left() + dx, r.Top() + dy, r.Right() + dx, r.Bottom() + dy);
}

// The list of children an item's parent keeps it in (a spread layer's items
// or a group's children), or nil.
std::vector<UID>* SiblingsOf(Document& doc, UID parent) {
    // Spread layers are tried first, then page items. The pointer leads into the model itself, so
    // callers change the real list through it.
    auto sl = doc.spreadLayers.find(parent);
    if (sl != doc.spreadLayers.end()) return &sl->second.items;
    auto group = doc.items.find(parent);
    if (group != doc.items.end()) return &group->second.children;
    return nil;
}

// Children store absolute bounds, not offsets from their group, so the same shift is applied down
// the whole subtree. A UID without an entry is passed over.
void MoveItem(Document& doc, UID uid, PMReal dx, PMReal dy) {
    auto it = doc.items.find(uid);
    if (it == doc.items.end()) return;
    it->second.bounds = Moved(it->second.bounds, dx, dy);
    for (UID child : it->second.children)
        MoveItem(doc, child, dx, dy);
}

// The union of the bounds of the spread's pages; items that stick out do not count. Returns false
// and leaves bounds untouched when no page is found.
bool SpreadBounds(const Document& doc, UID spread, PMRect& bounds) {
    auto s = doc.spreadData.find(spread);
    if (s == doc.spreadData.end() || s->second.pages.empty()) return false;
    bool first = true;
    for (UID p : s->second.pages) {
        auto page = doc.pages.find(p);
        if (page == doc.pages.end()) continue;
        // The first page found replaces whatever the caller had in bounds. A union with that old
        // value would stretch the result.
        bounds = first ? page->second.bounds : Union(bounds, page->second.bounds);
        first = false;
    }
    return !first;
}

// Moves a spread's pages and the items on it down by dy.
void MoveSpreadDown(Document& doc, UID spread, PMReal dy) {
    auto s = doc.spreadData.find(spread);
    if (s == doc.spreadData.end()) return;
    for (UID p : s->second.pages)
        doc.pages[p].bounds = Moved(doc.pages[p].bounds, 0, dy);
    for (UID sl : s->second.spreadLayers) {
        auto layer = doc.spreadLayers.find(sl);
        // The pages were moved above, so the pages layer has nothing left to shift.
        if (layer == doc.spreadLayers.end() || layer->second.pagesLayer) continue;
        for (UID item : layer->second.items)
            MoveItem(doc, item, 0, dy);
    }
}

// Stores the page but does not enter it in the spread's page list. The caller does that, because
// only it knows the position.
UID NewPage(DocDataBase& db, UID spread, const PMRect& bounds, const hostdoc::Margins& margins) {
    Document& doc = db.Model();
    hostdoc::Page page;
    page.uid = db.NewUID(kPageBoss);
    page.spread = spread;
    page.bounds = bounds;
    page.margins = margins;
    doc.pages[page.uid] = page;
    return page.uid;
}

UID NewSpreadLayer(DocDataBase& db, UID spread, UID layer, bool pagesLayer) {
    hostdoc::SpreadLayer sl;
    sl.uid = db.NewUID(kSpreadLayerBoss);
    sl.spread = spread;
    sl.layer = layer;
    sl.pagesLayer = pagesLayer;
    db.Model().spreadLayers[sl.uid] = sl;
    // The spread's entry must already exist. Appending keeps the spread layers in the order of the
    // document layers, as long as callers create them in that order.
    db.Model().spreadData[spread].spreadLayers.push_back(sl.uid);
    return sl.uid;
}

UID NewLayer(DocDataBase& db, const std::string& name) {
    hostdoc::Layer layer;
    layer.uid = db.NewUID(kDocumentLayerBoss);
    layer.name = name;
    db.Model().layerData[layer.uid] = layer;
    // The position in this list is the stacking order, and the first layer made becomes layer 0,
    // the pages layer.
    db.Model().layers.push_back(layer.uid);
    return layer.uid;
}

// The pages spread layer of a spread (the spread layer of document layer 0;
// its children are the spread's pages, its item list stays empty).
hostdoc::SpreadLayer* PagesLayerOf(Document& doc, UID spread) {
    auto s = doc.spreadData.find(spread);
    if (s == doc.spreadData.end()) return nil;
    for (UID sl : s->second.spreadLayers) {
        auto it = doc.spreadLayers.find(sl);
        if (it != doc.spreadLayers.end() && it->second.pagesLayer) return &it->second;
    }
    return nil;
}
}  // namespace

bool Overlaps(const PMRect& a, const PMRect& b) {
    // A rectangle without area is judged by its top-left corner alone, edges included. This test
    // looks only at a, so the order of the arguments matters: the item goes first, the page
    // second.
    if (a.Width() <= 0 || a.Height() <= 0)
        return a.Left() >= b.Left() && a.Left() <= b.Right() && a.Top() >= b.Top() && a.Top() <= b.Bottom();
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: 0 to 100
    // and 100 to 200 fail on 100 < 100.
    return a.Left() < b.Right() && b.Left() < a.Right() && a.Top() < b.Bottom() && b.Top() < a.Bottom();
}

// With 5 pages of 600 x 800 and 2 to a spread, this makes spreads of 2, 2 and 1 pages. Their tops
// lie at 0, 836 and 1672, and the pages of a pair span 0 to 600 and 600 to 1200. A count of zero
// or less gives the workspace and both layers but no spread.
void BuildNewDocument(DocDataBase& db, PMReal width, PMReal height, int32 count, int32 perSpread) {
    Document& doc = db.Model();
    doc.pageWidth = width;
    doc.pageHeight = height;
    doc.workspace = db.NewUID(kDocWorkSpaceBoss);
    // This has to come before any other layer, because the loop below marks the spread layer of
    // index 0 as the pages layer.
    NewLayer(db, "Pages");
    doc.activeLayer = NewLayer(db, "Layer 1");
    // With zero pages to a spread the inner loop would make no page, and the outer loop would
    // never end.
    if (perSpread < 1) perSpread = 1;
    PMReal top = 0;
    for (int32 made = 0; made < count;) {
        UID spread = db.NewUID(kSpreadBoss);
        hostdoc::Spread s;
        s.uid = spread;
        // The entry must be stored before the spread layers are made, since NewSpreadLayer adds
        // itself to the list inside it.
        doc.spreadData[spread] = s;
        doc.spreads.push_back(spread);
        for (size_t i = 0; i < doc.layers.size(); ++i)
            NewSpreadLayer(db, spread, doc.layers[i], i == 0);
        for (int32 i = 0; i < perSpread && made < count; ++i, ++made) {
            UID page = NewPage(db, spread, PMRect(i * width, top, (i + 1) * width, top + height), hostdoc::Margins());
            doc.spreadData[spread].pages.push_back(page);
        }
        top += height + kSpreadGap;
    }
}

UID AddLayer(DocDataBase& db, const std::string& name) {
    UID layer = NewLayer(db, name);
    for (UID spread : db.Model().spreads)
        NewSpreadLayer(db, spread, layer, false);
    return layer;
}

UID MakeStoryForFrame(DocDataBase& db, UID frame) {
    Document& doc = db.Model();
    auto it = doc.items.find(frame);
    if (it == doc.items.end()) return kInvalidUID;
    // A second call for the same frame makes nothing new and returns the story it already shows.
    if (it->second.story != kInvalidUID) return it->second.story;
    UID textFrame = db.NewUID(kTextFrameColumnBoss);
    hostdoc::Story story;
    story.uid = db.NewUID(kTextStoryBoss);
    story.frames.push_back(frame);
    story.text.assign(1, u'\r');  // the final character
    // One attribute entry for the one character, and a primary thread that spans 0 to 1: text,
    // attributes and thread lengths start out in agreement.
    story.attrs.push_back(hostdoc::CharAttrs());
    hostdoc::TextThread primary;
    primary.start = 0;
    primary.span = 1;
    story.threads.push_back(primary);
    doc.stories[story.uid] = story;
    PageItem& item = doc.items[frame];
    item.textFrame = textFrame;
    item.story = story.uid;
    // An item made as another kind, such as a rectangle, turns into a text frame here.
    item.kind = ItemKind::kTextFrame;
    return story.uid;
}

// Returns kInvalidUID for a parent that is neither a spread layer nor an item, before a UID is
// taken or the model is touched.
UID AddItem(DocDataBase& db, ItemKind kind, ClassID cls, const PMRect& bounds, UID parent) {
    Document& doc = db.Model();
    std::vector<UID>* siblings = parent == kInvalidUID ? nil : SiblingsOf(doc, parent);
    if (parent != kInvalidUID && !siblings) return kInvalidUID;
    // Without a class from the caller the kind decides: groups and other items have classes of
    // their own, and the remaining kinds, text frames among them, share the spline item class.
    if (cls == kInvalidClass)
        cls = kind == ItemKind::kGroup ? kGroupItemBoss : kind == ItemKind::kOther ? kOtherItemBoss : kSplineItemBoss;
    PageItem item;
    item.uid = db.NewUID(cls);
    item.kind = kind;
    item.cls = cls;
    item.bounds = bounds;
    item.parent = parent;
    doc.items[item.uid] = item;
    if (siblings) siblings->push_back(item.uid);
    // This must follow the insertion above, because MakeStoryForFrame looks the item up in the
    // model.
    if (kind == ItemKind::kTextFrame) MakeStoryForFrame(db, item.uid);
    return item.uid;
}

void DeleteItem(DocDataBase& db, UID uid) {
    Document& doc = db.Model();
    auto it = doc.items.find(uid);
    if (it == doc.items.end()) return;
    // A copy is needed. Each deleted child takes itself out of the children list in the model,
    // which would disturb the loop below, and the entry is gone by the time its story is looked
    // up.
    PageItem item = it->second;
    if (std::vector<UID>* siblings = SiblingsOf(doc, item.parent))
        siblings->erase(std::remove(siblings->begin(), siblings->end(), uid), siblings->end());
    for (UID child : item.children)
        DeleteItem(db, child);
    if (item.textFrame != kInvalidUID) db.Remove(item.textFrame);
    doc.items.erase(uid);
    db.Remove(uid);
    auto story = doc.stories.find(item.story);
    if (story == doc.stories.end()) return;
    std::vector<UID>& frames = story->second.frames;
    frames.erase(std::remove(frames.begin(), frames.end(), uid), frames.end());
    // Other frames still show the story, so its text and tables stay.
    if (!frames.empty()) return;
    // The story goes with its last frame, and with it its tables and the
    // frames anchored in its text.
    std::vector<UID> anchored;
    // Collected now because the list is part of the story, which is erased before these frames are
    // deleted.
    for (const auto& inl : story->second.inlineFrames)
        anchored.push_back(inl.frame);
    for (auto t = doc.tables.begin(); t != doc.tables.end();) {
        if (t->second.story == item.story) {
            db.Remove(t->first);
            t = doc.tables.erase(t);
        } else {
            ++t;
        }
    }
    doc.stories.erase(story);
    db.Remove(item.story);
    for (UID frame : anchored)
        DeleteItem(db, frame);
}

// All checks come before the new UID is taken, so a refusal changes nothing. The parent may itself
// be a group, which gives a nested group.
UID GroupItems(DocDataBase& db, const std::vector<UID>& uids) {
    Document& doc = db.Model();
    if (uids.empty()) return kInvalidUID;
    UID parent = kInvalidUID;
    PMRect bounds;
    for (size_t i = 0; i < uids.size(); ++i) {
        auto it = doc.items.find(uids[i]);
        if (it == doc.items.end() || (i > 0 && it->second.parent != parent)) return kInvalidUID;
        parent = it->second.parent;
        bounds = i == 0 ? it->second.bounds : Union(bounds, it->second.bounds);
    }
    std::vector<UID>* siblings = SiblingsOf(doc, parent);
    if (!siblings) return kInvalidUID;
    PageItem group;
    group.uid = db.NewUID(kGroupItemBoss);
    group.kind = ItemKind::kGroup;
    group.cls = kGroupItemBoss;
    group.bounds = bounds;
    group.parent = parent;
    // The group takes the place of its frontmost item; its children keep
    // their order.
    size_t at = 0;
    // Walking the siblings, not uids, keeps the stacking order whatever order the caller gave, and
    // enters a UID listed twice only once. For siblings a, b, c, d and uids c, a the children
    // become a, c and at ends as 2, so the list turns into a, b, group, d and then, after the
    // removal below, b, group, d.
    for (size_t i = 0; i < siblings->size(); ++i)
        if (std::find(uids.begin(), uids.end(), (*siblings)[i]) != uids.end()) {
            group.children.push_back((*siblings)[i]);
            at = i;
        }
    (*siblings)[at] = group.uid;
    siblings->erase(std::remove_if(siblings->begin(), siblings->end(),
                                   [&](UID u) { return std::find(uids.begin(), uids.end(), u) != uids.end(); }),
                    siblings->end());
    for (UID child : group.children)
        doc.items[child].parent = group.uid;
    doc.items[group.uid] = group;
    return group.uid;
}

// Take pages at 0 to 100 and 100 to 200, position 0 and one new page 50 wide. Then at is 1, x is
// 100 and added is 50: the second page moves to 150 to 250 and the new one fills 100 to 150.
ErrorCode AddPages(DocDataBase& db, UID spread, int32 position, const std::vector<PMRect>& sizes) {
    Document& doc = db.Model();
    auto s = doc.spreadData.find(spread);
    hostdoc::SpreadLayer* pagesLayer = PagesLayerOf(doc, spread);
    if (s == doc.spreadData.end() || !pagesLayer || sizes.empty()) return kFailure;
    std::vector<UID>& pages = s->second.pages;
    // Position -1 inserts before the first page, and in a spread of 3 pages position 7 is cut back
    // to 3, the end.
    size_t at = size_t(std::clamp<int32>(position + 1, 0, int32(pages.size())));
    PMRect before;
    // The old bottom edge must be measured before pages are added, as the growth is worked out
    // from it.
    SpreadBounds(doc, spread, before);
    PMReal x = pages.empty() ? 0
               : at == 0     ? doc.pages[pages[0]].bounds.Left()
                             : doc.pages[pages[at - 1]].bounds.Right();
    PMReal top = pages.empty() ? 0 : doc.pages[pages[0]].bounds.Top();
    // New pages take the margins of the page before them, or of the first page when they go in
    // front of it.
    hostdoc::Margins margins = pages.empty() ? hostdoc::Margins() : doc.pages[pages[at == 0 ? 0 : at - 1]].margins;
    PMReal added = 0;
    for (const PMRect& r : sizes)
        added += r.Width();
    // Later pages of the spread, and the items from there on, move right.
    for (size_t i = at; i < pages.size(); ++i)
        doc.pages[pages[i]].bounds = Moved(doc.pages[pages[i]].bounds, added, 0);
    for (UID sl : s->second.spreadLayers) {
        auto layer = doc.spreadLayers.find(sl);
        if (layer == doc.spreadLayers.end() || layer->second.pagesLayer) continue;
        // The left edge decides. An item that starts before the insertion point stays where it is,
        // even if it reaches across it.
        for (UID item : layer->second.items)
            if (doc.items[item].bounds.Left() >= x) MoveItem(doc, item, added, 0);
    }
    std::vector<UID> made;
    for (const PMRect& r : sizes) {
        made.push_back(NewPage(db, spread, PMRect(x, top, x + r.Width(), top + r.Height()), margins));
        x += r.Width();
    }
    pages.insert(pages.begin() + long(at), made.begin(), made.end());
    // A spread that grew taller pushes the spreads below it down.
    PMRect after;
    SpreadBounds(doc, spread, after);
    // New pages share the top of the first page, so the difference of the bottoms is the growth: a
    // page 1000 high beside pages 800 high gives 200. A shorter page moves nothing.
    PMReal grown = after.Bottom() - before.Bottom();
    if (grown > 0) {
        auto me = std::find(doc.spreads.begin(), doc.spreads.end(), spread);
        // The iterator is stepped on only if the spread was found, since going past the end is
        // undefined.
        for (auto it = me == doc.spreads.end() ? me : me + 1; it != doc.spreads.end(); ++it)
            MoveSpreadDown(doc, *it, grown);
    }
    return kSuccess;
}

UID SpreadLayerFor(const Document& doc, UID spread, UID layer) {
    auto s = doc.spreadData.find(spread);
    if (s == doc.spreadData.end()) return kInvalidUID;
    for (UID sl : s->second.spreadLayers) {
        auto it = doc.spreadLayers.find(sl);
        if (it != doc.spreadLayers.end() && it->second.layer == layer) return sl;
    }
    return kInvalidUID;
}

// Searches all items, so the cost grows with the document.
const PageItem* FrameOfTextFrameObject(const Document& doc, UID uid) {
    for (const auto& p : doc.items)
        if (p.second.textFrame == uid) return &p.second;
    return nil;
}

UID SpreadOfItem(const Document& doc, UID uid) {
    // Climbs from parent to parent until the UID is no longer an item, then expects a spread
    // layer. The limit ends the climb should parents ever form a ring; a free item ends with
    // kInvalidUID.
    for (int32 depth = 0; depth < 1000; ++depth) {
        auto it = doc.items.find(uid);
        if (it == doc.items.end()) {
            auto sl = doc.spreadLayers.find(uid);
            return sl == doc.spreadLayers.end() ? kInvalidUID : sl->second.spread;
        }
        uid = it->second.parent;
    }
    return kInvalidUID;
}

bool BoundsOf(const Document& doc, UID uid, PMRect& bounds) {
    auto item = doc.items.find(uid);
    if (item != doc.items.end()) {
        bounds = item->second.bounds;
        return true;
    }
    auto page = doc.pages.find(uid);
    if (page != doc.pages.end()) {
        bounds = page->second.bounds;
        return true;
    }
    // A UID that is no item or page is tried as a spread, so a layer, or a spread without pages,
    // returns false with bounds unchanged.
    return SpreadBounds(doc, uid, bounds);
}

}  // namespace docitems
