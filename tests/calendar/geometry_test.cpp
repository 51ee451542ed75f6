// Geometry in millimetres, frame walks and the template tool's frame
// search, on frames placed on the second page of a two-page spread (so that
// page offsets take part in every measurement).
#include <gtest/gtest.h>

#include <set>

#include "CalendarDocUtils.h"
#include "CalendarGeometry.h"
#include "CalendarVeliModel.h"
#include "DocHarness.h"
#include "HostSwitches.h"
#include "Measurement.h"
#include "TestHost.h"

namespace {

using hostdoc::ItemKind;

constexpr PMReal kPt = 72.0 / 25.4;  // points per millimetre

// Pages 0 and 1 share the first spread and page 2 stands on the second. Items go to page 1 unless
// told otherwise, so an offset of one page width has to be taken out of their horizontal
// positions.
class Geometry : public ::testing::Test {
protected:
    Geometry() {
        DocHarness::DocumentSpec spec;
        spec.pages = 3;
        spec.pagesPerSpread = 2;
        doc = DocHarness::MakeDocument(spec);
        db = DocHarness::DataBase(doc);
        model = DocHarness::Model(doc);
        spread = UIDRef(db, model->spreads[0]);
        page = UIDRef(db, model->spreadData[model->spreads[0]].pages[1]);
    }
    // An item on the page, its bounds in millimetres from the page's corner.
    UIDRef Add(ItemKind kind, PMReal x, PMReal y, PMReal w, PMReal h, int32 onPage = 1) {
        DocHarness::ItemSpec spec;
        spec.kind = kind;
        spec.page = onPage;
        // The bounds are turned into points and given as edges, not sizes: x 12 and w 56 mm end at
        // 68 mm, about 192.8 points.
        spec.bounds = PMRect(x * kPt, y * kPt, (x + w) * kPt, (y + h) * kPt);
        return UIDRef(db, DocHarness::AddItem(doc, spec));
    }
    UIDRef AddTableFrame(PMReal x, PMReal y, PMReal w, PMReal h) {
        UIDRef frame = Add(ItemKind::kTextFrame, x, y, w, h);
        CalendarVeliModel grid;
        grid.SetRowCount(2);
        grid.SetColumnCount(2);
        EXPECT_NE(InsertGridTable(frame, GetItemBounds(frame), grid).GetUID(), kInvalidUID);
        return frame;
    }
    UIDRef Group(std::vector<UIDRef> items) {
        std::vector<UID> uids;
        for (const UIDRef& r : items)
            uids.push_back(r.GetUID());
        return UIDRef(db, DocHarness::GroupItems(doc, uids));
    }
    // Returns which frames are found and drops their keys and order, since the cases below check
    // membership.
    std::set<UID> Search(int32 mode, int32 kind, PMReal tol, PMReal x, PMReal y, PMReal w, PMReal h) {
        CalendarFrameMap frames;
        FindFramesOnPage(spread, 1, db, page, mode, kind, tol, x, y, w, h, frames);
        std::set<UID> found;
        for (const auto& f : frames)
            found.insert(f.second.GetUID());
        return found;
    }

    TestHost host;
    IDocument* doc = nil;
    IDataBase* db = nil;
    hostdoc::Document* model = nil;
    UIDRef spread, page;
};

TEST_F(Geometry, PositionsAndSizesAreInMillimetresFromThePageCorner) {
    UIDRef frame = Add(ItemKind::kRectangle, 12, 34, 56, 78);
    PMReal v[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    GetItemGeometryInUnits(page, frame, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    // In order: the page's left and top in the spread, the page's width and height, then the
    // item's left, top, width and height. The page lies one page width, 595.276 points or about
    // 210 mm, from the spread's left edge.
    const PMReal expected[8] = {595.276 / kPt, 0, 595.276 / kPt, 841.89 / kPt, 12, 34, 56, 78};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(v[i], expected[i], 1e-6) << i;

    HostSwitches::HideInterface(kMillimetersBoss, IID_IUNITOFMEASURE);
    PMReal x = -1, y = -1, w = -1, h = -1;
    GetRelativeGeometryInUnits(page, frame, x, y, w, h);
    // The sum is -4 when all four keep their -1.
    EXPECT_EQ(x + y + w + h, -4) << "without the unit nothing is set";
}

TEST_F(Geometry, MatchModesKeepInclusiveRanges) {
    // 10 mm from the second page's edge measures 10.00000000000001 mm: the
    // range ends hold all the same.
    UIDRef exact = Add(ItemKind::kRectangle, 9, 20, 50, 30);
    UIDRef shifted = Add(ItemKind::kRectangle, 10, 20, 80, 60);  // x + tolerance, other size
    UIDRef moved = Add(ItemKind::kRectangle, 31, 51, 49, 31);    // same size within 1, elsewhere
    UID e = exact.GetUID(), s = shifted.GetUID(), m = moved.GetUID();
    // With a tolerance of 1, mode 2 goes by position and takes the frame at x 10 for 9, modes 4 to
    // 6 go by size and take 49 by 31 for 50 by 30, and modes 8 and -1 find nothing.
    const std::vector<std::pair<int32, std::set<UID>>> cases = {
        {0, {e}}, {1, {e}}, {2, {e, s}}, {3, {e}}, {4, {e, m}}, {5, {e, m}}, {6, {e, m}}, {7, {e}}, {8, {}}, {-1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Search(c.first, 3, 1, 9, 20, 50, 30), c.second) << "mode " << c.first;
    // The shifted frame is 1 mm off, just beyond this tolerance, so it drops out.
    EXPECT_EQ(Search(2, 3, 0.999, 9, 20, 50, 30), std::set<UID>{e});
}

TEST_F(Geometry, FrameKindsFilterTheCandidatesAndGroupsGiveTheirFrames) {
    UIDRef table = AddTableFrame(0, 0, 50, 50);
    UIDRef text = Add(ItemKind::kTextFrame, 0, 60, 50, 50);
    UIDRef graphic = Add(ItemKind::kGraphicFrame, 60, 0, 50, 50);
    UIDRef inRect = Add(ItemKind::kRectangle, 60, 60, 20, 20);
    UIDRef inText = Add(ItemKind::kTextFrame, 90, 60, 20, 20);
    Group({inRect, inText});
    UIDRef skipped = Add(ItemKind::kRectangle, 0, 120, 10, 10);
    model->items[skipped.GetUID()].flags["skip"] = true;
    // Kind 0 takes text frames with a table and kind 1 those without, kind 2 graphic frames and
    // rectangles, kind 3 all of these. The group itself is not returned, its members are, and the
    // flagged rectangle is left out.
    const std::vector<std::pair<int32, std::set<UID>>> kinds = {
        {0, {table.GetUID()}},
        {1, {text.GetUID(), inText.GetUID()}},
        {2, {graphic.GetUID(), inRect.GetUID()}},
        {3, {table.GetUID(), text.GetUID(), graphic.GetUID(), inRect.GetUID(), inText.GetUID()}},
    };
    // Mode 6 compares sizes; 1000 mm of tolerance lets each size here pass, so that the kind alone
    // decides.
    for (const auto& k : kinds)
        EXPECT_EQ(Search(6, k.first, 1000, 0, 0, 50, 50), k.second) << "kind " << k.first;
}

TEST_F(Geometry, AFrameInAGroupInAGroupIsFoundAndPlaced) {
    UIDRef inner = Add(ItemKind::kTextFrame, 10, 10, 20, 20);
    UIDRef other = Add(ItemKind::kRectangle, 40, 10, 20, 20);
    UIDRef outside = Add(ItemKind::kRectangle, 80, 10, 20, 20);
    UIDRef innerGroup = Group({inner, other});
    UIDRef outer = Group({innerGroup, Add(ItemKind::kRectangle, 10, 40, 5, 5)});
    EXPECT_TRUE(IsItemInside(outer, inner));
    EXPECT_FALSE(IsItemInside(outer, outside));
    EXPECT_EQ(FindPageOfItem(inner), page);
    EXPECT_EQ(FindPageOfItem(outside), page);
    // An invalid item gives an empty reference, told by its nil database.
    EXPECT_EQ(FindPageOfItem(UIDRef(db, kInvalidUID)).GetDataBase(), nil);
    CalendarFrameMap frames;
    CollectPageFrames(spread, 1, db, frames);
    // A group stands where its frontmost item stood: the outer group comes
    // after the loose frame.
    ASSERT_EQ(frames.size(), 4u);
    // Inside the groups the walk goes down to the frames themselves, so no group is among the
    // four.
    EXPECT_EQ(frames[0], outside);
    EXPECT_EQ(frames[1], inner);
    EXPECT_EQ(frames[2], other);
}

TEST_F(Geometry, DocumentFramesComePageByPageWithRunningKeys) {
    // Made on the third, first and second page in that order; the keys have to follow the pages
    // and run on from one spread to the next without starting again at 0.
    UIDRef onThird = Add(ItemKind::kRectangle, 0, 0, 10, 10, 2);
    UIDRef onFirst = Add(ItemKind::kTextFrame, 0, 0, 10, 10, 0);
    UIDRef onSecond = Add(ItemKind::kGraphicFrame, 0, 0, 10, 10, 1);
    Add(ItemKind::kOther, 20, 0, 10, 10, 0);  // no frame
    CalendarFrameMap frames;
    CollectDocumentFrames(doc, frames);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], onFirst);
    EXPECT_EQ(frames[1], onSecond);
    EXPECT_EQ(frames[2], onThird);
}

}  // namespace
