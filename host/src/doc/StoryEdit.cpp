/*
 * Edits stories whose single string holds body text, table anchors, cell end marks and
 * inline-frame characters together. Threads mark out stretches of that string: the primary one
 * spans it all, and each uncovered cell has its own, ending just before its end mark. Editing
 * functions check their arguments first, then change the text through RawInsert and RawErase,
 * which keep attributes, threads, table anchors and inline frames in step with it. CheckStory
 * tests the rules that the edits must preserve.
 */
#include "StoryEdit.h"

#include <algorithm>
#include <set>

namespace hostdoc {

namespace {

// The end is exclusive: a thread with start 5 and span 3 ends at 8. For a cell that is the index
// of its end mark.
int32 End(const TextThread& t) { return t.start + t.span; }

Story* FindStory(Document& doc, UID uid) {
    auto it = doc.stories.find(uid);
    return it == doc.stories.end() ? nullptr : &it->second;
}

Table* FindTable(Document& doc, UID uid) {
    auto it = doc.tables.find(uid);
    return it == doc.tables.end() ? nullptr : &it->second;
}

// The attributes new text at index of a thread takes: those of the
// character before it in the thread, else of the one after, else defaults.
CharAttrs InheritedAttrs(const Story& story, const TextThread& thread, int32 index) {
    // The test against thread.start keeps a cell from taking the attributes of the mark or text in
    // front of it.
    if (index > thread.start && index - 1 < int32(story.attrs.size())) return story.attrs[size_t(index - 1)];
    // An empty thread does not get this far, so an empty cell takes the defaults and not the
    // attributes of its end mark.
    if (thread.span > 0 && index < int32(story.attrs.size())) return story.attrs[size_t(index)];
    return CharAttrs();
}

// Inserts text with the given attributes at index, in the innermost thread
// there: that thread and those holding it grow; everything after moves.
void RawInsert(Story& story, Document& doc, int32 index, const std::u16string& text,
               const std::vector<CharAttrs>& attrs) {
    // Every index must be moved by the same amount as the text, so the thread, anchor and frame
    // updates all use this one length.
    const int32 n = int32(text.size());
    for (TextThread& t : story.threads) {
        // Both ends count as inside, so text typed at the end of a cell joins that cell.
        // Neighbouring cells cannot both match, because an end mark lies between them. Inserting 2
        // characters at 5 in an empty cell there gives it span 2, and the next cell moves from 6
        // to 8.
        if (t.start <= index && index <= End(t))
            t.span += n;
        else if (t.start > index)
            t.start += n;
    }
    for (UID tu : story.tables) {
        Table* table = FindTable(doc, tu);
        // An anchor exactly at index moves too, since the new text goes in front of it.
        if (table && table->anchor >= index) table->anchor += n;
    }
    for (Story::InlineFrame& f : story.inlineFrames)
        if (f.index >= index) f.index += n;
    story.damaged = true;
    story.text.insert(size_t(index), text);
    // The caller must pass one attribute entry per character, or the two arrays no longer match in
    // length.
    story.attrs.insert(story.attrs.begin() + index, attrs.begin(), attrs.end());
}

// Removes [index, index + n). Threads in dropThreads go (with their table
// already gone or going), the threads holding the range shrink, everything
// after moves back; inline frames in the range go with their items.
void RawErase(Story& story, Document& doc, int32 index, int32 n, const std::set<size_t>& dropThreads,
              const std::set<UID>& dropTables, std::vector<UID>* removed) {
    std::vector<TextThread> kept;
    for (size_t i = 0; i < story.threads.size(); ++i) {
        // The set holds positions in story.threads as they were before this call, so it is tested
        // against the old vector while the new one is built.
        if (dropThreads.count(i)) continue;
        TextThread t = story.threads[i];
        // Erasing [4, 7) turns a thread from 2 to 10 into one from 2 to 7, and moves a thread
        // starting at 12 to 9. A thread that only partly overlaps would be left as it was, so
        // callers must rule that out or drop it beforehand.
        if (t.start <= index && index + n <= End(t))
            t.span -= n;
        else if (t.start >= index + n)
            t.start -= n;
        kept.push_back(t);
    }
    story.threads.swap(kept);
    std::vector<UID> tables;
    for (UID tu : story.tables) {
        if (dropTables.count(tu)) {
            // A UID is reported only if its table was really in the model, and only if the caller
            // passed a list for it.
            if (doc.tables.erase(tu) && removed) removed->push_back(tu);
            continue;
        }
        Table* table = FindTable(doc, tu);
        // A kept table anchored inside the range would not be moved, so such tables must be in
        // dropTables or already off the story's list.
        if (table && table->anchor >= index + n) table->anchor -= n;
        tables.push_back(tu);
    }
    story.tables.swap(tables);
    std::vector<Story::InlineFrame> frames;
    for (Story::InlineFrame f : story.inlineFrames) {
        if (f.index >= index && f.index < index + n) {
            // This removes the page item itself and not just its place in the text, so a caller
            // that wants to keep a frame must take it off the story's list first.
            if (doc.items.erase(f.frame) && removed) removed->push_back(f.frame);
            continue;
        }
        if (f.index >= index + n) f.index -= n;
        frames.push_back(f);
    }
    story.inlineFrames.swap(frames);
    story.damaged = true;
    story.text.erase(size_t(index), size_t(n));
    story.attrs.erase(story.attrs.begin() + index, story.attrs.begin() + index + n);
}

// The tables of the story anchored in [index, index + n), and whether each
// lies wholly inside that range.
bool TablesInRange(const Document& doc, const Story& story, int32 index, int32 n, std::set<UID>& tables) {
    for (UID tu : story.tables) {
        auto it = doc.tables.find(tu);
        if (it == doc.tables.end()) continue;
        const Table& t = it->second;
        if (t.anchor >= index && t.anchor < index + n) {
            // An anchor may not go without its cells. An empty 2 by 2 table anchored at 5 has its
            // marks at 6 to 9 and ends at 10, so the range [5, 10) is accepted and [5, 8) is
            // refused.
            if (TableBlockEnd(doc, t) > index + n) return false;
            tables.insert(tu);
        }
    }
    return true;
}

// The result holds positions in story.threads, which are valid only until that vector changes.
std::set<size_t> ThreadsOfTables(const Story& story, const std::set<UID>& tables) {
    std::set<size_t> out;
    for (size_t i = 0; i < story.threads.size(); ++i)
        if (story.threads[i].table != kInvalidUID && tables.count(story.threads[i].table)) out.insert(i);
    return out;
}

}  // namespace

// A story already stored under this UID is reset. The text starts as the final character alone,
// with one attribute entry and a primary thread of span 1, because CheckStory demands at least
// that much.
Story& MakeStory(Document& doc, UID uid) {
    Story& s = doc.stories[uid];
    s = Story();
    s.uid = uid;
    s.text = u"\r";
    s.attrs.assign(1, CharAttrs());
    TextThread primary;
    primary.span = 1;
    s.threads.push_back(primary);
    return s;
}

// The primary thread is the one with kInvalidUID as its table, and for it the grid ID is ignored.
// The result is a position in story.threads, or -1.
int32 FindThread(const Story& story, UID table, int32 gridID) {
    for (size_t i = 0; i < story.threads.size(); ++i) {
        const TextThread& t = story.threads[i];
        if (t.table == table && (table == kInvalidUID || t.gridID == gridID)) return int32(i);
    }
    return -1;
}

int32 PrimaryThread(const Story& story) { return FindThread(story, kInvalidUID, 0); }

// Threads nest, so the one with the smallest span is the innermost. The inclusive end lets an
// empty cell be found: with a cell at 6 of span 0, index 6 gives that cell and not the primary
// thread.
int32 ThreadAt(const Story& story, int32 index) {
    int32 best = -1;
    for (size_t i = 0; i < story.threads.size(); ++i) {
        const TextThread& t = story.threads[i];
        if (t.start <= index && index <= End(t) && (best < 0 || t.span < story.threads[size_t(best)].span))
            best = int32(i);
    }
    return best;
}

bool InsertText(Document& doc, UID storyUID, int32 index, const std::u16string& text) {
    Story* story = FindStory(doc, storyUID);
    // The index must be that of an existing character, so text always goes in front of the story's
    // final one and never after it.
    if (!story || index < 0 || index >= int32(story->text.size())) return false;
    int32 thread = ThreadAt(*story, index);
    if (thread < 0) return false;
    // Empty text succeeds without marking the story damaged, but only after the story and index
    // have proved valid.
    if (text.empty()) return true;
    CharAttrs a = InheritedAttrs(*story, story->threads[size_t(thread)], index);
    RawInsert(*story, doc, index, text, std::vector<CharAttrs>(text.size(), a));
    return true;
}

bool EraseText(Document& doc, UID storyUID, int32 index, int32 length, std::vector<UID>* removed) {
    Story* story = FindStory(doc, storyUID);
    // The final character can't be erased. In a story of 4 characters the longest range allowed
    // from 0 is 3.
    if (!story || index < 0 || length < 0 || index + length > int32(story->text.size()) - 1) return false;
    if (length == 0) return true;
    // The innermost thread holding the whole range.
    int32 holder = -1;
    // ThreadAt is not enough here, because it looks at a single index; the thread must hold both
    // ends of the range.
    for (size_t i = 0; i < story->threads.size(); ++i) {
        const TextThread& t = story->threads[i];
        if (t.start <= index && index + length <= End(t) &&
            (holder < 0 || t.span < story->threads[size_t(holder)].span))
            holder = int32(i);
    }
    if (holder < 0) return false;
    std::set<UID> tables;
    // Tables wholly in the range go with it, while one that is cut by its end stops the erase.
    if (!TablesInRange(doc, *story, index, length, tables)) return false;
    // Every other thread holds the range, lies wholly before it (its end
    // mark included) or after it, or belongs to a table that goes with it.
    std::set<size_t> drop = ThreadsOfTables(*story, tables);
    for (size_t i = 0; i < story->threads.size(); ++i) {
        const TextThread& t = story->threads[i];
        if (int32(i) == holder || drop.count(i)) continue;
        bool holds = t.start <= index && index + length <= End(t);
        // The first comparison is strict because End is where a cell's mark stands. For a cell at
        // 6 with span 2 the mark is at 8: a range from 8 would take the mark and is refused, one
        // from 9 is not. Nothing has been changed by the time this loop returns false.
        bool apart = End(t) < index || t.start >= index + length;
        if (!holds && !apart) return false;
    }
    RawErase(*story, doc, index, length, drop, tables, removed);
    return true;
}

void ApplyAttrs(Document& doc, UID storyUID, int32 start, int32 length, const std::function<void(CharAttrs&)>& fn) {
    Story* story = FindStory(doc, storyUID);
    if (!story || length <= 0) return;
    // The range is clipped to the story and not refused: start -2 with length 5 reaches characters
    // 0 to 2. The final character may be included.
    int32 s = std::max(start, 0);
    int32 e = std::min(start + length, int32(story->attrs.size()));
    for (int32 i = s; i < e; ++i)
        fn(story->attrs[size_t(i)]);
    // A range that is empty after clipping leaves the story undamaged, as no attribute was
    // touched.
    if (s < e) story->damaged = true;
}

bool InsertTable(Document& doc, UID storyUID, int32 index, int32 rows, int32 cols, PMReal rowHeight, PMReal colWidth,
                 UID tableUID) {
    // The caller supplies the table's UID, which must not be in use in doc.tables. All checks come
    // before the first change, so a refusal leaves the document as it was.
    Story* story = FindStory(doc, storyUID);
    if (!story || rows < 1 || cols < 1 || !(rowHeight > 0) || !(colWidth > 0) || tableUID == kInvalidUID ||
        doc.tables.count(tableUID) || index < 0 || index >= int32(story->text.size()))
        return false;
    int32 holder = ThreadAt(*story, index);
    if (holder < 0) return false;
    const TextThread parent = story->threads[size_t(holder)];

    Table table;
    table.uid = tableUID;
    table.story = storyUID;
    table.anchor = index;
    // These record the cell that the new table is nested in; in body text the parent table is
    // kInvalidUID.
    table.parentTable = parent.table;
    table.parentGridID = parent.gridID;
    table.rows = rows;
    table.cols = cols;
    table.rowHeights.assign(size_t(rows), rowHeight);
    table.colWidths.assign(size_t(cols), colWidth);
    table.cells.assign(size_t(rows) * size_t(cols), Cell());

    // The block is one anchor followed by an end mark for each cell, so a 2 by 3 table adds 7
    // characters.
    std::u16string block(1, kTableAnchorChar);
    block.append(size_t(rows) * size_t(cols), kCellEndChar);
    CharAttrs a = InheritedAttrs(*story, parent, index);
    // The text goes in before the table and its threads are registered. Otherwise RawInsert would
    // move the new anchor and cells by the length of their own block.
    RawInsert(*story, doc, index, block, std::vector<CharAttrs>(block.size(), a));
    for (int32 i = 0; i < rows * cols; ++i) {
        TextThread t;
        t.table = tableUID;
        t.gridID = i + 1;
        // Each empty cell starts at its own end mark. With index 10 and a 2 by 2 table the cells
        // start at 11, 12, 13 and 14, with grid IDs 1 to 4.
        t.start = index + 1 + i;
        t.span = 0;
        story->threads.push_back(t);
    }
    story->tables.push_back(tableUID);
    doc.tables[tableUID] = table;
    return true;
}

// The story's own list is not kept in text order, as new and moved tables are appended to it.
// Sorting by anchor puts a nested table after the one that holds it.
std::vector<UID> TablesInStoryOrder(const Document& doc, UID storyUID) {
    std::vector<std::pair<int32, UID>> order;
    auto s = doc.stories.find(storyUID);
    if (s == doc.stories.end()) return {};
    for (UID tu : s->second.tables) {
        auto t = doc.tables.find(tu);
        if (t != doc.tables.end()) order.emplace_back(t->second.anchor, tu);
    }
    std::sort(order.begin(), order.end());
    std::vector<UID> out;
    for (auto& p : order)
        out.push_back(p.second);
    return out;
}

// Only the anchor character itself counts; an index inside one of the table's cells gives
// kInvalidUID unless another table is anchored there.
UID TableAt(const Document& doc, UID storyUID, int32 index) {
    auto s = doc.stories.find(storyUID);
    if (s == doc.stories.end()) return kInvalidUID;
    for (UID tu : s->second.tables) {
        auto t = doc.tables.find(tu);
        if (t != doc.tables.end() && t->second.anchor == index) return tu;
    }
    return kInvalidUID;
}

// The result is one past the last cell's end mark. The maximum over all threads of the table is
// needed because their order in the vector is not the order in the text. Without any threads, the
// block is the anchor alone.
int32 TableBlockEnd(const Document& doc, const Table& table) {
    auto s = doc.stories.find(table.story);
    int32 end = table.anchor + 1;
    if (s == doc.stories.end()) return end;
    for (const TextThread& t : s->second.threads)
        if (t.table == table.uid) end = std::max(end, End(t) + 1);
    return end;
}

// The size of the cell array is tested as well, so that CellAt can't index past it when rows and
// cols disagree with it.
bool InTable(const Table& table, int32 row, int32 col) {
    return row >= 0 && col >= 0 && row < table.rows && col < table.cols &&
           table.cells.size() == size_t(table.rows) * size_t(table.cols);
}

Cell* CellAt(Table& table, int32 row, int32 col) {
    return InTable(table, row, col) ? &table.cells[size_t(row) * size_t(table.cols) + size_t(col)] : nullptr;
}

const Cell* CellAt(const Table& table, int32 row, int32 col) {
    return InTable(table, row, col) ? &table.cells[size_t(row) * size_t(table.cols) + size_t(col)] : nullptr;
}

// An uncovered cell is its own anchor, even when it spans others. False means the cell is outside
// the table or no area reaches it.
bool CellAnchor(const Table& table, int32 row, int32 col, int32& anchorRow, int32& anchorCol) {
    const Cell* cell = CellAt(table, row, col);
    if (!cell) return false;
    if (!cell->covered) {
        anchorRow = row;
        anchorCol = col;
        return true;
    }
    // The covering area's anchor lies above and to the left.
    for (int32 r = row; r >= 0; --r)
        for (int32 c = col; c >= 0; --c) {
            // For a 2 by 2 area anchored at (0, 0), a query for (1, 1) tries (1, 1), (1, 0) and
            // (0, 1), which are all covered, then finds (0, 0), whose span of 2 reaches past row 1
            // and column 1.
            const Cell* a = CellAt(table, r, c);
            if (!a->covered && r + a->rowSpan > row && c + a->colSpan > col) {
                anchorRow = r;
                anchorCol = c;
                return true;
            }
        }
    return false;
}

// Grid IDs count from 1 in row-major order, which leaves 0 free for no cell. With 4 columns, cell
// (1, 2) has 1 * 4 + 2 + 1 = 7. A covered cell gets the ID of its anchor.
int32 GridIDOf(const Table& table, int32 row, int32 col) {
    int32 ar, ac;
    if (!CellAnchor(table, row, col, ar, ac)) return 0;
    return ar * table.cols + ac + 1;
}

// The pointer leads into the story's thread vector, so an edit that adds or removes threads makes
// it invalid.
const TextThread* CellThread(const Document& doc, const Table& table, int32 row, int32 col) {
    int32 id = GridIDOf(table, row, col);
    auto s = doc.stories.find(table.story);
    if (!id || s == doc.stories.end()) return nullptr;
    int32 i = FindThread(s->second, table.uid, id);
    return i < 0 ? nullptr : &s->second.threads[size_t(i)];
}

std::u16string CellText(const Document& doc, const Table& table, int32 row, int32 col) {
    const TextThread* t = CellThread(doc, table, row, col);
    if (!t) return std::u16string();
    // The end mark is left out, but the anchors and marks of tables nested in the cell are part of
    // the result.
    return doc.stories.at(table.story).text.substr(size_t(t->start), size_t(t->span));
}

bool SetCellText(Document& doc, UID tableUID, int32 row, int32 col, const std::u16string& text,
                 std::vector<UID>* removed) {
    Table* table = FindTable(doc, tableUID);
    if (!table) return false;
    const TextThread* t = CellThread(doc, *table, row, col);
    if (!t) return false;
    Story& story = doc.stories.at(table->story);
    // Start and span are copied because EraseText replaces the thread vector that t points into.
    const int32 start = t->start, span = t->span;
    // The new text takes the attributes of the cell's old first character. They must be saved
    // before the erase, after which the empty cell would only offer defaults.
    CharAttrs a = span > 0 ? story.attrs[size_t(start)] : CharAttrs();
    if (span > 0 && !EraseText(doc, table->story, start, span, removed)) return false;
    if (!text.empty()) RawInsert(story, doc, start, text, std::vector<CharAttrs>(text.size(), a));
    return true;
}

bool ClearCellText(Document& doc, UID tableUID, int32 row, int32 col, std::vector<UID>* removed) {
    Table* table = FindTable(doc, tableUID);
    if (!table) return false;
    const TextThread* t = CellThread(doc, *table, row, col);
    if (!t) return false;
    // An already empty cell counts as cleared. Otherwise the end mark stays, since the thread's
    // span does not include it.
    return t->span == 0 || EraseText(doc, table->story, t->start, t->span, removed);
}

// Bottom and right are exclusive: (0, 0, 1, 2) names two cells side by side, while (0, 0, 1, 1) is
// a single cell and is refused. The area may not touch an earlier merge.
bool CanMerge(const Table& table, int32 top, int32 left, int32 bottom, int32 right) {
    if (top < 0 || left < 0 || bottom > table.rows || right > table.cols || top >= bottom || left >= right)
        return false;
    if ((bottom - top) * (right - left) < 2) return false;
    for (int32 r = top; r < bottom; ++r)
        for (int32 c = left; c < right; ++c) {
            const Cell* cell = CellAt(table, r, c);
            if (!cell || cell->covered || cell->rowSpan > 1 || cell->colSpan > 1) return false;
        }
    return true;
}

// Empties the covered cells into the top left one in row-major order, with nothing put between
// their texts, so "a", "b" and "c" become "abc". The covered cells lose their threads and end
// marks, and only then are the spans set on the grid.
bool MergeCells(Document& doc, UID tableUID, int32 top, int32 left, int32 bottom, int32 right) {
    Table* table = FindTable(doc, tableUID);
    if (!table || !CanMerge(*table, top, left, bottom, right)) return false;
    Story* story = FindStory(doc, table->story);
    if (!story) return false;
    const int32 anchorID = top * table->cols + left + 1;
    for (int32 r = top; r < bottom; ++r)
        for (int32 c = left; c < right; ++c) {
            if (r == top && c == left) continue;
            int32 ti = FindThread(*story, tableUID, r * table->cols + c + 1);
            if (ti < 0) continue;
            // A copy is needed, because RawErase replaces the vector while the old position and
            // span are still used further down.
            TextThread covered = story->threads[size_t(ti)];
            std::u16string text = story->text.substr(size_t(covered.start), size_t(covered.span));
            std::vector<CharAttrs> attrs(story->attrs.begin() + covered.start,
                                         story->attrs.begin() + covered.start + covered.span);
            // Tables and frames anchored in the covered cell move with its text.
            std::vector<UID> moved;
            for (UID tu : story->tables) {
                Table* t = FindTable(doc, tu);
                if (t && t->anchor >= covered.start && t->anchor < End(covered)) moved.push_back(tu);
            }
            // The cell's content and end mark go; the content is appended to
            // the anchor cell.
            std::set<size_t> drop{size_t(ti)};
            std::vector<TextThread> movedThreads;
            std::vector<std::pair<UID, int32>> movedAnchors;
            std::vector<Story::InlineFrame> movedFrames;
            for (size_t i = 0; i < story->threads.size(); ++i) {
                const TextThread& t = story->threads[i];
                // Threads of nested tables are taken out whole and keep their old positions until
                // the shift is known. The moved list also holds tables nested more deeply, as
                // their anchors lie in the same range.
                if (i != size_t(ti) && t.start >= covered.start && End(t) <= End(covered) &&
                    std::find(moved.begin(), moved.end(), t.table) != moved.end()) {
                    movedThreads.push_back(t);
                    drop.insert(i);
                }
            }
            for (UID tu : moved)
                movedAnchors.emplace_back(tu, FindTable(doc, tu)->anchor);
            for (const Story::InlineFrame& f : story->inlineFrames)
                if (f.index >= covered.start && f.index < End(covered)) movedFrames.push_back(f);
            // Keep the moved tables and frames out of the erase.
            std::vector<UID> keepTables;
            for (UID tu : story->tables)
                if (std::find(moved.begin(), moved.end(), tu) == moved.end()) keepTables.push_back(tu);
            // Left on the list, a moved table would be there twice once it is appended again
            // below.
            story->tables.swap(keepTables);
            std::vector<Story::InlineFrame> keepFrames;
            for (const Story::InlineFrame& f : story->inlineFrames)
                if (!(f.index >= covered.start && f.index < End(covered))) keepFrames.push_back(f);
            // RawErase deletes the items of frames it finds in the range, so the frames to be
            // moved must be off the list by now.
            story->inlineFrames.swap(keepFrames);
            // The extra character is the cell's end mark.
            RawErase(*story, doc, covered.start, covered.span + 1, drop, {}, nullptr);

            // The anchor cell is looked up again by grid ID, because dropping threads has changed
            // the positions in the vector.
            int32 ai = FindThread(*story, tableUID, anchorID);
            const int32 at = End(story->threads[size_t(ai)]);
            RawInsert(*story, doc, at, text, attrs);
            // If the anchor cell ends at 12 and the covered cell began at 13, the shift is -1, and
            // a table anchored at 13 ends up at 12 with its cells moved alike.
            const int32 shift = at - covered.start;
            for (TextThread t : movedThreads) {
                t.start += shift;
                story->threads.push_back(t);
            }
            for (auto& p : movedAnchors) {
                FindTable(doc, p.first)->anchor = p.second + shift;
                story->tables.push_back(p.first);
            }
            for (Story::InlineFrame f : movedFrames) {
                f.index += shift;
                story->inlineFrames.push_back(f);
            }
        }
    // Covered cells keep their place in the grid array, so the grid IDs of the other cells do not
    // change.
    for (int32 r = top; r < bottom; ++r)
        for (int32 c = left; c < right; ++c)
            CellAt(*table, r, c)->covered = !(r == top && c == left);
    Cell* anchor = CellAt(*table, top, left);
    anchor->rowSpan = bottom - top;
    anchor->colSpan = right - left;
    return true;
}

// The bounds are relative to the table's top left corner. With columns 50 wide, cell (0, 1)
// spanning two columns runs from 50 to 150. A covered cell gives the box of its single grid
// position.
PMRect CellBounds(const Table& table, int32 row, int32 col) {
    const Cell* cell = CellAt(table, row, col);
    if (!cell || table.rowHeights.size() != size_t(table.rows) || table.colWidths.size() != size_t(table.cols))
        return PMRect();
    PMReal top = 0, left = 0;
    for (int32 r = 0; r < row; ++r)
        top += table.rowHeights[size_t(r)];
    for (int32 c = 0; c < col; ++c)
        left += table.colWidths[size_t(c)];
    const int32 rows = cell->covered ? 1 : cell->rowSpan, cols = cell->covered ? 1 : cell->colSpan;
    PMReal h = 0, w = 0;
    for (int32 r = row; r < std::min(row + rows, table.rows); ++r)
        h += table.rowHeights[size_t(r)];
    for (int32 c = col; c < std::min(col + cols, table.cols); ++c)
        w += table.colWidths[size_t(c)];
    return PMRect(left, top, left + w, top + h);
}

// The placeholder character must already be in the text. Within the story, one character holds one
// frame and one frame has one place.
bool AnchorInlineFrame(Document& doc, UID storyUID, int32 index, UID frame) {
    Story* story = FindStory(doc, storyUID);
    if (!story || index < 0 || index >= int32(story->text.size()) || story->text[size_t(index)] != kInlineFrameChar ||
        frame == kInvalidUID)
        return false;
    for (const Story::InlineFrame& f : story->inlineFrames)
        if (f.index == index || f.frame == frame) return false;
    story->inlineFrames.push_back({index, frame});
    return true;
}

// Returns the first broken rule as text, or an empty string when all of them hold.
std::string CheckStory(const Document& doc, UID storyUID) {
    auto s = doc.stories.find(storyUID);
    if (s == doc.stories.end()) return "no such story";
    const Story& story = s->second;
    const int32 length = int32(story.text.size());
    if (length < 1 || story.text.back() != u'\r') return "the story does not end with its final character";
    if (story.attrs.size() != story.text.size()) return "the attributes do not match the text";
    int32 p = PrimaryThread(story);
    if (p < 0 || story.threads[size_t(p)].start != 0 || story.threads[size_t(p)].span != length)
        return "the primary thread does not span the text";
    for (const TextThread& t : story.threads) {
        if (t.start < 0 || t.span < 0 || End(t) > length) return "a thread lies outside the text";
        if (t.table == kInvalidUID) continue;
        auto tt = doc.tables.find(t.table);
        if (tt == doc.tables.end() || tt->second.story != storyUID) return "a thread of an unknown table";
        // The end mark must be inside the text, so a cell can't end at the story's length.
        if (End(t) >= length || story.text[size_t(End(t))] != kCellEndChar) return "a cell without its end mark";
    }
    for (UID tu : story.tables) {
        auto tt = doc.tables.find(tu);
        if (tt == doc.tables.end()) return "an unknown table";
        const Table& t = tt->second;
        if (t.anchor < 0 || t.anchor >= length || story.text[size_t(t.anchor)] != kTableAnchorChar)
            return "a table without its anchor";
        if (t.rows < 1 || t.cols < 1 || t.cells.size() != size_t(t.rows) * size_t(t.cols) ||
            t.rowHeights.size() != size_t(t.rows) || t.colWidths.size() != size_t(t.cols))
            return "a table of the wrong size";
        // Cells follow the anchor in row-major order, one after the other.
        int32 next = t.anchor + 1;
        for (int32 r = 0; r < t.rows; ++r)
            for (int32 c = 0; c < t.cols; ++c) {
                const Cell* cell = CellAt(t, r, c);
                int32 ti = FindThread(story, tu, r * t.cols + c + 1);
                // A covered cell must have no thread and an uncovered one must have one, as
                // MergeCells leaves them.
                if (cell->covered != (ti < 0)) return "a cell's thread does not match its merge";
                if (ti < 0) continue;
                const TextThread& th = story.threads[size_t(ti)];
                // With the anchor at 5, a first cell of span 2 starts at 6 and has its mark at 8,
                // so the next must start at 9. Covered cells take up no text.
                if (th.start != next) return "cells out of order";
                next = End(th) + 1;
            }
    }
    for (const Story::InlineFrame& f : story.inlineFrames)
        if (f.index < 0 || f.index >= length || story.text[size_t(f.index)] != kInlineFrameChar)
            return "an inline frame without its anchor character";
    return "";
}

}  // namespace hostdoc
