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

// A text thread of a story: the primary thread (table kInvalidUID) or the
// text of one table cell. Threads are disjoint ranges of the story's text.
struct TextThread {
    UID table = kInvalidUID;
    int32 gridID = 0;
    int32 start = 0;
    int32 span = 0;
};

struct Story {
    UID uid = kInvalidUID;
    std::vector<UID> frames;  // the text frames the story flows through
    std::u16string text;      // UTF-16, every thread
    std::vector<CharAttrs> attrs;  // one per UTF-16 unit of text
    std::vector<TextThread> threads;
    std::vector<UID> tables;  // tables anchored in the story, in creation order
    int32 recompositions = 0;
};

struct Cell {
    PMReal insets[4] = {4, 4, 4, 4};  // top, left, bottom, right
    int32 textPlacement = 0;
    PMReal strokeWeight = 1;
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
    int32 rows = 0, cols = 0;
    std::vector<PMReal> rowHeights;
    std::vector<PMReal> colWidths;
    std::vector<Cell> cells;  // row-major
    std::map<uint32, PMReal> attrs;
};

struct Swatch {
    UID uid = kInvalidUID;
    std::string name;  // UTF-8
    int32 space = 6;   // 6 = CMYK
    PMReal c = 0, m = 0, y = 0, k = 0;  // 0..1
};

}  // namespace hostdoc
