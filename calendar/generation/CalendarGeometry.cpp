/*
 * Measures page items in millimetres, gathers frames from groups, pages and whole documents, and
 * computes strip and grid layouts. The page walks start from the item list a spread gives for one
 * page index, drop what PassedBy accepts and recurse into groups. Found frames go through Add into
 * a map the caller owns, so successive calls append to it. FindFramesOnPage first gathers
 * candidates in a map of its own, then filters them by kind and by geometry relative to the page.
 * The strip and grid functions read no document and depend on their arguments alone.
 */
#include "CalendarGeometry.h"

#include <cmath>

#include "CalendarDocUtils.h"
#include "CalendarHostSteps.h"
#include "Documents.h"
#include "Measurement.h"
#include "ObjectModel.h"
#include "PageItems.h"
#include "UIDList.h"

namespace {

using CalendarFacade::IsTextFrameItem;

// Without the facade the result is a default rectangle, so callers that subtract its edges go on
// without a separate failure path.
PMRect FacadeBounds(const UIDRef& item, int32 code, bool16 flag) {
    InterfacePtr<IGeometryFacade> facade(UtilsBoss::QueryUtils<IGeometryFacade>());
    return facade ? facade->GetItemBounds(item, CoordinateSpace(code, PMMatrix()), flag) : PMRect();
}

bool16 IsGroupItem(const UIDRef& item) {
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    return types && types->IsGroup(item);
}

// Items that the walks pass by (a nil reference, or one the further item
// test accepts).
bool PassedBy(const UIDRef& item) {
    // The nil test comes first so that the type utility is asked only about a real reference.
    if (item.GetDataBase() == nil || item.GetUID() == kInvalidUID) return true;
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    return types && types->IsSkippedItem(item);
}

// A graphic frame: whether the frame data says so, and its text content.
bool IsGraphicFrame(const UIDRef& item, UID* textContent = nil) {
    // textContent is written only when the answer is true; after false the caller's variable keeps
    // its old value, which is why callers preset it to kInvalidUID.
    InterfacePtr<IGraphicFrameData> data(item, UseDefaultIID());
    if (!data || !data->IsGraphicFrame()) return false;
    if (textContent) *textContent = data->GetTextContentUID();
    return true;
}

// A frame: a graphic frame without text content, or a text frame.
bool IsFrame(const UIDRef& item) {
    UID text = kInvalidUID;
    // The text UID counts only once IsGraphicFrame has returned true, so the order of the &&
    // matters. A graphic frame that has text content can still pass through the text-frame test.
    return (IsGraphicFrame(item, &text) && text == kInvalidUID) || IsTextFrameItem(item);
}

// The next key is the current size, which works only while the keys run from 0 without gaps: with
// 0, 1 and 2 present the new frame gets 3. Erasing key 0 from those three would make the next call
// overwrite key 2.
void Add(CalendarFrameMap& frames, const UIDRef& item) {
    int32 key = int32(frames.size());
    frames[key] = item;
}

// The index counts pages within this spread, not within the document. The list stays empty when
// the reference has no spread interface.
UIDList ItemsOnPage(const UIDRef& spread, int32 pageIndex) {
    UIDList items(spread.GetDataBase());
    InterfacePtr<ISpread> s(spread, UseDefaultIID());
    if (s) s->GetItemsOnPage(pageIndex, &items, kFalse, kFalse, kTrue);
    return items;
}

// Positions come back from points through the unit with rounding noise
// (a frame placed exactly 1 mm off can measure 1.000000000000007 mm), so the
// inclusive ends of a range allow for that much.
constexpr PMReal kRoundingSlack = 1e-9;

// Both ends are inclusive. With target 1 and tolerance 0, a measured 1.000000000000007 still
// passes because the slack widens the range to 1 ± 0.000000001.
bool Within(PMReal value, PMReal target, PMReal tolerance) {
    return target - tolerance - kRoundingSlack <= value && value <= target + tolerance + kRoundingSlack;
}

}  // namespace

PMRect GetItemBounds(const UIDRef& item) { return FacadeBounds(item, 0, kTrue); }

void GetItemGeometryInUnits(const UIDRef& reference, const UIDRef& item, PMReal& refLeft, PMReal& refTop,
                            PMReal& refWidth, PMReal& refHeight, PMReal& x, PMReal& y, PMReal& width, PMReal& height) {
    // The user's unit is the session's millimetres.
    InterfacePtr<IUnitOfMeasure> unit(CalendarFacade::QueryMillimetreUnit());
    // The geometry interface is only a presence test for the reference. It stands before the first
    // assignment, so the eight outputs are either all set or all left as the caller had them.
    InterfacePtr<IGeometry> geometry(reference, UseDefaultIID());
    if (!unit || !geometry) return;
    PMRect ref = FacadeBounds(reference, 2, kFalse);
    refLeft = unit->PointsToUnits(ref.Left());
    refTop = unit->PointsToUnits(ref.Top());
    refWidth = unit->PointsToUnits(ref.Right() - ref.Left());
    refHeight = unit->PointsToUnits(ref.Bottom() - ref.Top());
    // Both rectangles come from the same kind of call, so their difference is a true offset in one
    // coordinate space; ref above uses another code and must not be mixed in. An item whose left
    // edge lies 28.35 points right of the reference's gives x of about 10 mm.
    PMRect a = GetItemBounds(reference);
    PMRect b = GetItemBounds(item);
    x = unit->PointsToUnits(b.Left() - a.Left());
    y = unit->PointsToUnits(b.Top() - a.Top());
    width = unit->PointsToUnits(b.Right() - b.Left());
    height = unit->PointsToUnits(b.Bottom() - b.Top());
}

void GetRelativeGeometryInUnits(const UIDRef& reference, const UIDRef& item, PMReal& x, PMReal& y, PMReal& width,
                                PMReal& height) {
    // The reference values are needed only to satisfy the call and are dropped. As the four
    // outputs may stay untouched, callers should initialise them.
    PMReal refLeft = 0, refTop = 0, refWidth = 0, refHeight = 0;
    GetItemGeometryInUnits(reference, item, refLeft, refTop, refWidth, refHeight, x, y, width, height);
}

bool16 IsItemInside(const UIDRef& container, const UIDRef& target) {
    InterfacePtr<IHierarchy> hierarchy(container, UseDefaultIID());
    if (!hierarchy) return kFalse;
    for (int32 i = 0; i < hierarchy->GetChildCount(); ++i) {
        UIDRef child(container.GetDataBase(), hierarchy->GetChildUID(i));
        // The child itself is compared before any descent, so a group can be the target too. Only
        // groups are entered: an item nested in a child of another kind is not found.
        if (child == target) return kTrue;
        if (IsGroupItem(child) && IsItemInside(child, target)) return kTrue;
    }
    return kFalse;
}

UIDRef FindPageOfItem(const UIDRef& item) {
    IDataBase* db = item.GetDataBase();
    InterfacePtr<IHierarchy> current(item, UseDefaultIID());
    UIDRef spread;
    // Deep enough for any real nesting; a cycle cannot hold the walk.
    for (int32 depth = 0; current && depth < 10000; ++depth) {
        // The parent's UID is read before current moves up, because it is what names the spread
        // once the parent turns out to be one.
        UID parent = current->GetParentUID();
        if (parent == kInvalidUID) break;
        current.reset(current->QueryParent());
        if (current && GetClass(current) == kSpreadBoss) {
            spread = UIDRef(db, parent);
            break;
        }
    }
    // If no spread was met, the reference is still nil, the query yields nothing and the result is
    // a nil UIDRef.
    InterfacePtr<ISpread> s(spread, UseDefaultIID());
    if (!s) return UIDRef();
    for (int32 i = 0; i < s->GetNumPages(); ++i) {
        UIDList items = ItemsOnPage(spread, i);
        for (int32 k = 0; k < items.Length(); ++k) {
            UIDRef candidate = items.GetRef(k);
            if (PassedBy(candidate)) continue;
            // Page lists may name only the outer group, so a grouped item is found by looking
            // inside each listed group. The first page in spread order that holds it wins.
            if (candidate == item || (IsGroupItem(candidate) && IsItemInside(candidate, item)))
                return UIDRef(db, s->GetNthPageUID(i));
        }
    }
    return UIDRef();
}

void CollectGroupFrames(const UIDRef& group, CalendarFrameMap& frames) {
    InterfacePtr<IHierarchy> hierarchy(group, UseDefaultIID());
    if (!hierarchy) return;
    for (int32 i = 0; i < hierarchy->GetChildCount(); ++i) {
        UIDRef child(group.GetDataBase(), hierarchy->GetChildUID(i));
        // The frame test comes before the group test, and children that are neither are left out.
        // Frames keep child order, with a nested group's frames inserted where that group stands.
        if (IsFrame(child))
            Add(frames, child);
        else if (IsGroupItem(child))
            CollectGroupFrames(child, frames);
    }
}

void CollectPageFrames(const UIDRef& spread, int32 pageIndex, IDataBase* db, CalendarFrameMap& frames) {
    UIDList items = ItemsOnPage(spread, pageIndex);
    for (int32 k = 0; k < items.Length(); ++k) {
        UIDRef item(db, items.At(k));
        if (PassedBy(item)) continue;
        if (IsFrame(item))
            Add(frames, item);
        else if (IsGroupItem(item))
            CollectGroupFrames(item, frames);
    }
}

void CollectDocumentFrames(IDocument* document, CalendarFrameMap& frames) {
    IDataBase* db = document ? GetDataBase(document) : nil;
    InterfacePtr<IPageList> pages(document, UseDefaultIID());
    InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
    if (!db || !pages || !spreads) return;
    // The outer loop follows the page list so that the keys come out in document page order. Each
    // page is then looked up in the spreads, since the item list needs the spread and the index
    // inside it: the second page of a spread is passed on as i = 1.
    for (int32 p = 0; p < pages->GetPageCount(); ++p) {
        UID page = pages->GetNthPageUID(p);
        for (int32 s = 0; s < spreads->GetSpreadCount(); ++s) {
            UIDRef spreadRef(db, spreads->GetNthSpreadUID(s));
            InterfacePtr<ISpread> spread(spreadRef, UseDefaultIID());
            if (!spread) continue;
            for (int32 i = 0; i < spread->GetNumPages(); ++i)
                if (spread->GetNthPageUID(i) == page) CollectPageFrames(spreadRef, i, db, frames);
        }
    }
}

void FindFramesOnPage(const UIDRef& spread, int32 pageIndex, IDataBase* db, const UIDRef& page, int32 matchMode,
                      int32 frameKind, PMReal tolerance, PMReal x, PMReal y, PMReal width, PMReal height,
                      CalendarFrameMap& frames) {
    CalendarFrameMap candidates;
    UIDList items = ItemsOnPage(spread, pageIndex);
    for (int32 k = 0; k < items.Length(); ++k) {
        UIDRef item(db, items.At(k));
        if (PassedBy(item)) continue;
        // Ungrouped items are taken here without the frame test, whereas group members have
        // already passed it in CollectGroupFrames. The kind test below therefore also sees
        // ungrouped items that are not frames.
        if (IsGroupItem(item))
            CollectGroupFrames(item, candidates);
        else
            Add(candidates, item);
    }
    for (const auto& entry : candidates) {
        const UIDRef& candidate = entry.second;
        if (candidate.GetDataBase() == nil || candidate.GetUID() == kInvalidUID) continue;
        UID text = kInvalidUID;
        bool graphic = IsGraphicFrame(candidate, &text);
        // Here continue rejects the candidate and moves to the next one, while break only leaves
        // the switch and lets it go on to the geometry test.
        switch (frameKind) {
            case 0:
                if (graphic && text == kInvalidUID) continue;
                if (!FrameHasTable(db, candidate.GetUID())) continue;
                break;
            case 1:
                if (!IsTextFrameItem(candidate) || FrameHasTable(db, candidate.GetUID())) continue;
                break;
            case 2:
                if (IsTextFrameItem(candidate) || (graphic && text != kInvalidUID)) continue;
                break;
            default:
                break;
        }
        // The zeros matter because the call below leaves its outputs alone when the unit or the
        // page's geometry cannot be had.
        PMReal fx = 0, fy = 0, fw = 0, fh = 0;
        GetRelativeGeometryInUnits(page, candidate, fx, fy, fw, fh);
        bool inX = Within(fx, x, tolerance);
        bool inY = Within(fy, y, tolerance);
        bool inW = Within(fw, width, tolerance);
        bool inH = Within(fh, height, tolerance);
        // The centre test is stricter than position and size together. With tolerance 1, a frame 1
        // mm too far right and 1 mm too wide passes inX and inW, but its centre is off by 1.5 mm,
        // so mode 0 rejects it. Mode 7 uses the centre alone: x 20 with width 20 matches x 10 with
        // width 40, both centred on 30.
        bool centre = std::fabs((fx + fw * 0.5) - (x + width * 0.5)) <= tolerance + kRoundingSlack &&
                      std::fabs((fy + fh * 0.5) - (y + height * 0.5)) <= tolerance + kRoundingSlack;
        bool match = false;
        switch (matchMode) {
            case 0:
                match = inW && inH && inX && inY && centre;
                break;
            case 1:
                match = inW && inH && inY;
                break;
            case 2:
                match = inX && inY;
                break;
            case 3:
                match = inH && inY;
                break;
            case 4:
                match = inW && inH;
                break;
            case 5:
                match = inH;
                break;
            case 6:
                match = inW;
                break;
            case 7:
                match = centre;
                break;
            default:
                break;
        }
        if (match) Add(frames, candidate);
    }
}

// --- strips and grids -------------------------------------------------------------

LineStrip ComputeLineStrip(int32 linePosition, const PMRect& pageBounds, PMReal topMargin, PMReal bottomMargin,
                           PMReal W, PMReal H, PMReal size1, PMReal size2) {
    LineStrip strip;
    switch (linePosition) {
        case 0:
            // The strip ends at the bottom margin, as y grows downwards. With a page bottom of
            // 842, a margin of 36 and sizes 12 and 8, top is 842 - 36 - 20 = 786.
            strip.top = pageBounds.Bottom() - bottomMargin - (size1 + size2);
            strip.width = W;
            strip.height = size1 + size2;
            break;
        case 1:
            strip.top = pageBounds.Top() + topMargin + (pageBounds.Height() - topMargin - bottomMargin) * 0.5;
            strip.width = W;
            strip.height = size1 + size2;
            break;
        case 2:
            strip.top = pageBounds.Top() + topMargin;
            strip.width = W;
            strip.height = size1 + size2;
            break;
        case 3:
        case 4:
        case 5:
            // These three positions share one full-height strip, so size1 and size2 play no part
            // here.
            strip.top = pageBounds.Top() + topMargin;
            strip.width = W;
            strip.height = H;
            break;
        default:
            break;
    }
    return strip;
}

BigMiniGrid ComputeBigMiniGrid(int32 columns, int32 rows, PMReal W, PMReal H, PMReal gapX, PMReal gapY) {
    BigMiniGrid grid;
    grid.columns = columns;
    grid.rows = rows;
    // This must precede the divisions below. The grid returned keeps the requested counts, but
    // valid stays false.
    if (columns < 1 || rows < 1) return grid;
    // There is one gap fewer than there are cells. For W 200, 3 columns and gapX 10, each cell is
    // (200 - 20) / 3 = 60 wide; with gapX 100 nothing is left, the width is 0 and the grid is not
    // valid.
    grid.cellWidth = (W - (columns - 1) * gapX) / columns;
    grid.cellHeight = (H - (rows - 1) * gapY) / rows;
    grid.valid = grid.cellWidth > 0 && grid.cellHeight > 0;
    return grid;
}
