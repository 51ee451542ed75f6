// A small document built by hand for the saving and rendering tests: one
// spread of two 200 x 150 pt pages side by side, a pages layer, a content
// layer and a hidden layer, a red swatch and a Nanum font family.
//  - page 1: a text frame with red 24 pt text (content layer) and a text
//    frame with black text on the hidden layer;
//  - page 2: a text frame holding a 3 x 3 table with Korean cell texts, the
//    first row merged into a title, one cell holding a nested 2 x 2 table.
#pragma once

#include <string>

#include "DocModel.h"
#include "StoryEdit.h"

namespace docsample {

using namespace hostdoc;

struct Sample {
    Document doc;
    UID pagesLayer = 0, contentLayer = 0, hiddenLayer = 0;
    UID spread = 0, page1 = 0, page2 = 0;
    UID contentSL = 0, hiddenSL = 0;
    UID red = 0, font = 0;
    UID redFrame = 0, hiddenFrame = 0, tableFrame = 0;
    UID table = 0, nested = 0;
};

inline UID AddLayer(Document& doc, const char* name, bool visible) {
    const UID uid = doc.NewUID();
    Layer& l = doc.layerData[uid];
    l.uid = uid;
    l.name = name;
    l.visible = visible;
    doc.layers.push_back(uid);
    return uid;
}

inline UID AddSpreadLayer(Document& doc, UID spread, UID layer, bool pagesLayer) {
    const UID uid = doc.NewUID();
    SpreadLayer& sl = doc.spreadLayers[uid];
    sl.uid = uid;
    sl.spread = spread;
    sl.layer = layer;
    sl.pagesLayer = pagesLayer;
    doc.spreadData[spread].spreadLayers.push_back(uid);
    return uid;
}

// A text frame on the spread layer whose story holds text (then the final
// "\r"), every character with attrs.
inline UID AddTextFrame(Document& doc, UID spreadLayer, const PMRect& bounds, const std::u16string& text,
                        const CharAttrs& attrs) {
    const UID uid = doc.NewUID();
    PageItem& item = doc.items[uid];
    item.uid = uid;
    item.kind = ItemKind::kTextFrame;
    item.cls = ClassID(0x100101);
    item.bounds = bounds;
    item.parent = spreadLayer;
    item.textFrame = doc.NewUID();
    item.story = doc.NewUID();
    Story& story = MakeStory(doc, item.story);
    story.frames.push_back(uid);
    InsertText(doc, item.story, 0, text);
    ApplyAttrs(doc, item.story, 0, int32(doc.stories[item.story].text.size()), [&](CharAttrs& a) { a = attrs; });
    doc.spreadLayers[spreadLayer].items.push_back(uid);
    return uid;
}

inline void StyleCell(Document& doc, UID table, int32 row, int32 col, const std::u16string& text, const CharAttrs& a) {
    SetCellText(doc, table, row, col, text);
    const Table& t = doc.tables.at(table);
    const TextThread* th = CellThread(doc, t, row, col);
    ApplyAttrs(doc, t.story, th->start, th->span, [&](CharAttrs& c) { c = a; });
}

inline Sample MakeSample() {
    Sample s;
    Document& doc = s.doc;
    doc.name = "sample";
    doc.pageWidth = 200;
    doc.pageHeight = 150;
    s.pagesLayer = AddLayer(doc, "Pages", true);
    s.contentLayer = AddLayer(doc, "Layer 1", true);
    s.hiddenLayer = AddLayer(doc, "Hidden", false);
    doc.activeLayer = s.contentLayer;

    s.spread = doc.NewUID();
    doc.spreadData[s.spread].uid = s.spread;
    doc.spreads.push_back(s.spread);
    const UID pagesSL = AddSpreadLayer(doc, s.spread, s.pagesLayer, true);
    s.contentSL = AddSpreadLayer(doc, s.spread, s.contentLayer, false);
    s.hiddenSL = AddSpreadLayer(doc, s.spread, s.hiddenLayer, false);
    (void)pagesSL;
    for (int i = 0; i < 2; ++i) {
        const UID uid = doc.NewUID();
        Page& p = doc.pages[uid];
        p.uid = uid;
        p.spread = s.spread;
        p.bounds = PMRect(200 * i, 0, 200 * i + 200, 150);
        p.margins = Margins{10, 10, 10, 10};
        doc.spreadData[s.spread].pages.push_back(uid);
        (i == 0 ? s.page1 : s.page2) = uid;
    }

    s.red = doc.NewUID();
    Swatch& red = doc.swatchData[s.red];
    red = Swatch{s.red, "Red", 6, 0, 1, 1, 0};
    doc.swatches.push_back(s.red);
    s.font = doc.NewUID();
    doc.fontFamilies[s.font] = "NanumGothic";

    CharAttrs redText;
    redText.fontFamily = s.font;
    redText.face = "Bold";
    redText.size = 24;
    redText.fill = s.red;
    s.redFrame = AddTextFrame(doc, s.contentSL, PMRect(10, 10, 190, 60), u"Hello 안녕", redText);

    CharAttrs black;
    black.fontFamily = s.font;
    black.size = 30;
    s.hiddenFrame = AddTextFrame(doc, s.hiddenSL, PMRect(10, 80, 190, 140), u"HIDDEN", black);

    // Page 2: the table frame.
    s.tableFrame = AddTextFrame(doc, s.contentSL, PMRect(210, 10, 390, 140), u"", CharAttrs());
    const UID story = doc.items[s.tableFrame].story;
    s.table = doc.NewUID();
    InsertTable(doc, story, 0, 3, 3, 40, 60, s.table);
    MergeCells(doc, s.table, 0, 0, 1, 3);
    CharAttrs cellText;
    cellText.fontFamily = s.font;
    cellText.size = 12;
    cellText.align = 1;
    StyleCell(doc, s.table, 0, 0, u"2027년 1월", cellText);
    StyleCell(doc, s.table, 1, 0, u"월요일", cellText);
    StyleCell(doc, s.table, 1, 1, u"화요일", cellText);
    StyleCell(doc, s.table, 2, 2, u"설날", cellText);
    for (Cell& c : doc.tables[s.table].cells)
        c.textPlacement = 1;
    // A nested table in cell (2, 0).
    const TextThread* holder = CellThread(doc, doc.tables[s.table], 2, 0);
    s.nested = doc.NewUID();
    InsertTable(doc, story, holder->start, 2, 2, 15, 25, s.nested);
    StyleCell(doc, s.nested, 0, 0, u"일", cellText);
    StyleCell(doc, s.nested, 1, 1, u"토", cellText);
    for (Cell& c : doc.tables[s.nested].cells) {
        c.strokeWeight = 0.5;
        c.insets[0] = c.insets[1] = c.insets[2] = c.insets[3] = 1;
    }
    return s;
}

}  // namespace docsample
