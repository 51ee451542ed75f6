// Stories, tables and swatches of the plain document model (see DocModel.h).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "HostTypes.h"

namespace hostdoc {

// Character and paragraph attributes of one character of a story. Scales
// are percentages (100 = normal); sizes are points.
struct CharAttrs {
    UID fontFamily = kInvalidUID;
    std::string face;  // UTF-8, "" = the family's first face
    PMReal size = 12;
    PMReal hscale = 100;
    PMReal vscale = 100;
    UID fill = kInvalidUID;  // a swatch; kInvalidUID = black
    int32 align = 0;         // paragraph alignment
    bool operator==(const CharAttrs& o) const {
        return fontFamily == o.fontFamily && face == o.face && size == o.size && hscale == o.hscale &&
               vscale == o.vscale && fill == o.fill && align == o.align;
    }
    bool operator!=(const CharAttrs& o) const { return !(*this == o); }
};

// The layout of a story's text. The primary thread (table kInvalidUID) spans
// the whole text, the final character included. A table is one anchor
// character (kTableAnchorChar) in the thread that holds it, directly followed
// by its cells in row-major order (covered cells of merged areas have no
// text of their own), each cell's content followed by kCellEndChar. A cell's
// thread holds its content only, without the end mark; a table inside a
// cell lies within that cell's content, so a thread of a nested table lies
// within its outer cell's thread and never overlaps any other. StoryEdit.h
// edits stories keeping this layout.
constexpr char16_t kTableAnchorChar = 0x16;
constexpr char16_t kCellEndChar = 0x1B;
constexpr char16_t kInlineFrameChar = 0xFFFC;

// A text thread of a story: the primary thread or the text of one cell
// (gridID: row * columns + column + 1 of the cell's anchor address).
struct TextThread {
    UID table = kInvalidUID;
    int32 gridID = 0;
    int32 start = 0;
    int32 span = 0;
};

struct Story {
    UID uid = kInvalidUID;
    std::vector<UID> frames;       // the text frames the story flows through
    std::u16string text;           // UTF-16, every thread
    std::vector<CharAttrs> attrs;  // one per UTF-16 unit of text
    std::vector<TextThread> threads;
    std::vector<UID> tables;  // tables anchored in the story, in creation order
    // Frames anchored inline, each at a kInlineFrameChar of the text.
    struct InlineFrame {
        int32 index = 0;
        UID frame = kInvalidUID;
    };
    std::vector<InlineFrame> inlineFrames;
    bool damaged = false;  // changed since it was last composed
    int32 recompositions = 0;
};

struct Cell {
    PMReal insets[4] = {4, 4, 4, 4};  // top, left, bottom, right
    int32 textPlacement = 0;          // 0 top, 1 centre, 2 bottom
    // The cell's strokes (all four sides); colour kInvalidUID is black.
    PMReal strokeWeight = 1;
    PMReal strokeTint = 100;
    UID strokeColor = kInvalidUID;
    // Other cell attributes by their class number.
    std::map<uint32, PMReal> reals;
    // A merged area is stored at its anchor cell; covered cells point to it.
    int32 rowSpan = 1, colSpan = 1;
    bool covered = false;
};

struct Table {
    UID uid = kInvalidUID;
    UID story = kInvalidUID;
    int32 anchor = 0;  // text index of the table's anchor character in the story
    // The cell whose text holds the anchor; kInvalidUID: the primary thread.
    UID parentTable = kInvalidUID;
    int32 parentGridID = 0;
    int32 rows = 0, cols = 0;
    std::vector<PMReal> rowHeights;
    std::vector<PMReal> colWidths;
    std::vector<Cell> cells;  // row-major
    std::map<uint32, PMReal> attrs;
    int32 areaRefreshes = 0;  // calls of the table commands' area refresh
};

struct Swatch {
    UID uid = kInvalidUID;
    std::string name;                   // UTF-8
    int32 space = 6;                    // 6 = CMYK
    PMReal c = 0, m = 0, y = 0, k = 0;  // 0..1
};

}  // namespace hostdoc
