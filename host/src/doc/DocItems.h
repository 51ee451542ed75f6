// Host-internal: the plain operations on a document's model that the
// interfaces, the commands and the harness share. Each keeps the model and
// the database's UID classes in step.
#pragma once

#include <vector>

#include "DocDataBase.h"
#include "PMRect.h"

namespace docitems {

// Fills an empty database with a new document: workspace, the pages layer
// and one content layer (active), count pages of width x height points,
// perSpread pages to a spread.
void BuildNewDocument(DocDataBase& db, PMReal width, PMReal height, int32 count, int32 perSpread);

// A new document layer on top of the others, with its spread layer on
// every spread. The active layer is not changed.
UID AddLayer(DocDataBase& db, const std::string& name);

// A new page item of the kind under parent (a spread layer or a group, or
// kInvalidUID for a free item), in front of its siblings. Text frames get
// their text-frame object and story.
UID AddItem(DocDataBase& db, hostdoc::ItemKind kind, ClassID cls, const PMRect& bounds, UID parent);
// The text-frame object and a new story (only the final character) for an
// item that has none; returns the story's UID.
UID MakeStoryForFrame(DocDataBase& db, UID frame);
// Removes an item with its children, its text-frame object and a story no
// other frame shows, with that story's tables.
void DeleteItem(DocDataBase& db, UID item);
// Groups top-level items of one parent in place; kInvalidUID when they do
// not share a parent or are fewer than one.
UID GroupItems(DocDataBase& db, const std::vector<UID>& items);

// Adds pages to a spread after its page at position (at its end when the
// position lies past it), one per rectangle (its size is the page's).
// Items on later pages of the spread move with them.
ErrorCode AddPages(DocDataBase& db, UID spread, int32 position, const std::vector<PMRect>& sizes);

// The spread layer of a document layer on a spread, kInvalidUID if none.
UID SpreadLayerFor(const hostdoc::Document& doc, UID spread, UID layer);
// The item whose text-frame object uid is, or nil.
const hostdoc::PageItem* FrameOfTextFrameObject(const hostdoc::Document& doc, UID uid);
// The spread an item lies on (through its parents), kInvalidUID if none.
UID SpreadOfItem(const hostdoc::Document& doc, UID item);
// Bounds of a page item, page or spread; false for other UIDs.
bool BoundsOf(const hostdoc::Document& doc, UID uid, PMRect& bounds);
// Whether two rectangles overlap (a zero-size one: whether it lies inside).
bool Overlaps(const PMRect& a, const PMRect& b);

}  // namespace docitems

namespace docitems {
// Gives every UID of a model that was loaded (not built through these
// operations) its class in the database; false with a reason when the
// model refers to something it does not hold. Kept beside the class table
// (DocClasses.cpp).
bool RegisterModelClasses(DocDataBase& db, std::string* error);
}  // namespace docitems
