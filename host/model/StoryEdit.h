// Plain edit operations on the stories and tables of a document model
// (StoryModel.h), shared by the host's text and table interfaces, the loader,
// the renderer and tests. Each keeps the story's layout right: the threads'
// starts and spans, table anchors and inline-frame anchors move with the
// text; a cell's thread holds its content only.
//
// Operations that can fail return false and then leave the document as it
// was. UIDs of new objects are the caller's (DocDataBase::NewUID on the host
// side, Document::NewUID in plain code).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DocModel.h"

namespace hostdoc {

// A new story under uid holding only the final character "\r", with its
// primary thread. Replaces an existing story of that UID.
Story& MakeStory(Document& doc, UID uid);

// Threads. Indexes into story.threads; -1 when there is none.
int32 FindThread(const Story& story, UID table, int32 gridID);
int32 PrimaryThread(const Story& story);
// The innermost thread whose range [start, start + span] holds index.
int32 ThreadAt(const Story& story, int32 index);

// Inserts text at index (0 to the final character's index) into the
// innermost thread there. Inserted characters take the attributes of the
// character before them in that thread, else of the one after, else the
// defaults.
bool InsertText(Document& doc, UID story, int32 index, const std::u16string& text);
// Deletes [index, index + length), which must lie within one thread (the
// final character excluded); tables anchored in it (wholly inside) and
// inline frames go with it. The UIDs of the tables and items it removed are
// added to *removed when given.
bool EraseText(Document& doc, UID story, int32 index, int32 length, std::vector<UID>* removed = nullptr);
// Applies fn to the attributes of every character of [start, start + length)
// (clipped to the story).
void ApplyAttrs(Document& doc, UID story, int32 start, int32 length, const std::function<void(CharAttrs&)>& fn);

// Tables. InsertTable anchors a rows x cols table (empty cells, every row
// rowHeight and column colWidth high and wide) at index of the story.
bool InsertTable(Document& doc, UID story, int32 index, int32 rows, int32 cols, PMReal rowHeight, PMReal colWidth,
                 UID tableUID);
// The tables of a story in text order of their anchors (nested ones too).
std::vector<UID> TablesInStoryOrder(const Document& doc, UID story);
// The table anchored at index of the story, or kInvalidUID.
UID TableAt(const Document& doc, UID story, int32 index);
// The index after the table's last cell end mark.
int32 TableBlockEnd(const Document& doc, const Table& table);

// Cells. An address of a covered cell stands for its area's anchor.
bool InTable(const Table& table, int32 row, int32 col);
// The anchor of the area holding (row, col); false outside the table.
bool CellAnchor(const Table& table, int32 row, int32 col, int32& anchorRow, int32& anchorCol);
int32 GridIDOf(const Table& table, int32 row, int32 col);  // of the anchor; 0 outside
Cell* CellAt(Table& table, int32 row, int32 col);          // the cell itself (covered or not); nil outside
const Cell* CellAt(const Table& table, int32 row, int32 col);
// The thread of the cell's text, or nil.
const TextThread* CellThread(const Document& doc, const Table& table, int32 row, int32 col);
std::u16string CellText(const Document& doc, const Table& table, int32 row, int32 col);
// Replaces the cell's text (its attributes: those of its first character,
// else the defaults). Both add what they removed to *removed, as EraseText.
bool SetCellText(Document& doc, UID table, int32 row, int32 col, const std::u16string& text,
                 std::vector<UID>* removed = nullptr);
bool ClearCellText(Document& doc, UID table, int32 row, int32 col, std::vector<UID>* removed = nullptr);
// 1 when the area lies in the table, has two cells or more and none of them
// is part of a merged area.
bool CanMerge(const Table& table, int32 top, int32 left, int32 bottom, int32 right);
// Merges the area (refused unless CanMerge): the covered cells' texts are
// appended to the anchor's and their threads go.
bool MergeCells(Document& doc, UID table, int32 top, int32 left, int32 bottom, int32 right);
// The cell's rectangle (its merged area's when it is an anchor), with the
// table's top left corner at (0, 0).
PMRect CellBounds(const Table& table, int32 row, int32 col);

// Inline frames: records frame as anchored at index (a kInlineFrameChar).
bool AnchorInlineFrame(Document& doc, UID story, int32 index, UID frame);

// Checks the story's layout (threads, anchors, attributes); "" when sound,
// else what is wrong. For the loader and tests.
std::string CheckStory(const Document& doc, UID story);

}  // namespace hostdoc
