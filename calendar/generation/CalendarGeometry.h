// Geometry of page items in the user's measurement unit (millimetres),
// frame walks over groups, pages and documents, and the template tool's
// frame search, and the line strips and big/mini grids the builder lays
// out. Commits no commands and shows no messages.
#pragma once

#include <map>

#include "PMRect.h"
#include "UIDRef.h"

class IDocument;

// Frames in the order they were found, under the keys 0, 1, 2, ...
typedef std::map<int32, UIDRef> CalendarFrameMap;

// The item's bounds in points (the geometry facade, code 0, final argument 1).
PMRect GetItemBounds(const UIDRef& item);
// The reference item's left, top, width and height, then the second item's
// position relative to the reference's top-left corner and its width and
// height, all in the user's unit. Nothing is set without the session, the
// unit or the reference's geometry.
void GetItemGeometryInUnits(const UIDRef& reference, const UIDRef& item, PMReal& refLeft, PMReal& refTop,
                            PMReal& refWidth, PMReal& refHeight, PMReal& x, PMReal& y, PMReal& width, PMReal& height);
// The last four outputs of GetItemGeometryInUnits alone.
void GetRelativeGeometryInUnits(const UIDRef& reference, const UIDRef& item, PMReal& x, PMReal& y, PMReal& width,
                                PMReal& height);
// True when target is a child of container or lies in a group among its
// children, at any depth.
bool16 IsItemInside(const UIDRef& container, const UIDRef& target);
// The page that holds the item (database and page UID), or a nil UIDRef.
UIDRef FindPageOfItem(const UIDRef& item);
// Adds the frames of a group (recursing into groups) to frames.
void CollectGroupFrames(const UIDRef& group, CalendarFrameMap& frames);
// Adds the frames on page pageIndex of the spread to frames.
void CollectPageFrames(const UIDRef& spread, int32 pageIndex, IDataBase* db, CalendarFrameMap& frames);
// Adds the frames of every page of the document, page by page in the page
// list's order.
void CollectDocumentFrames(IDocument* document, CalendarFrameMap& frames);
// The template tool's search: the frames on the page whose kind (0 with a
// table, 1 text without a table, 2 not text, other all) and position and
// size (x, y, width, height relative to the page, in the user's unit, each
// within tolerance, as matchMode 0..7 asks) match; added to frames.
void FindFramesOnPage(const UIDRef& spread, int32 pageIndex, IDataBase* db, const UIDRef& page, int32 matchMode,
                      int32 frameKind, PMReal tolerance, PMReal x, PMReal y, PMReal width, PMReal height,
                      CalendarFrameMap& frames);

// The line strip of a page: its top, width and height in points, from the
// margin box's width W and height H, the page bounds and the top and bottom
// margins; all 0 for an unknown position.
struct LineStrip {
    PMReal top = 0, width = 0, height = 0;
};
LineStrip ComputeLineStrip(int32 linePosition, const PMRect& pageBounds, PMReal topMargin, PMReal bottomMargin,
                           PMReal W, PMReal H, PMReal size1, PMReal size2);

// The big/mini grid in a frame of width W and height H (points), with the
// gaps already in points. Valid only with at least one column and one row of
// cells of positive size; nothing is built otherwise.
struct BigMiniGrid {
    int32 columns = 0, rows = 0;
    PMReal cellWidth = 0, cellHeight = 0;
    bool valid = false;
};
BigMiniGrid ComputeBigMiniGrid(int32 columns, int32 rows, PMReal W, PMReal H, PMReal gapX, PMReal gapY);
