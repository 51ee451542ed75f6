// Saving and loading documents: a round trip keeps everything and renders
// the same; bad files are refused with a message and change nothing; a
// failed save leaves the old file whole.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DocIO.h"
#include "DocRender.h"
#include "DocSample.h"
#include "FileSwitches.h"
#include "JsonTreeLayout.h"
#include "TempFolder.h"

namespace {

using namespace hostdoc;
using Json = nlohmann::ordered_json;

// Every member of two documents, one by one (the document file name and the
// modified flag excepted: they are not saved).
void ExpectSame(const Document& a, const Document& b) {
    // Plain members use EXPECT, so that one run reports every difference. Sizes use ASSERT, which
    // ends only this function and not the test that called it.
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.pageWidth, b.pageWidth);
    EXPECT_EQ(a.pageHeight, b.pageHeight);
    EXPECT_EQ(a.spreads, b.spreads);
    EXPECT_EQ(a.layers, b.layers);
    EXPECT_EQ(a.activeLayer, b.activeLayer);
    EXPECT_EQ(a.swatches, b.swatches);
    EXPECT_EQ(a.workspace, b.workspace);
    EXPECT_TRUE(a.bleed == b.bleed);
    EXPECT_EQ(a.setupNumber, b.setupNumber);
    EXPECT_EQ(a.pageSetupFlag, b.pageSetupFlag);
    // The UID counter is part of the document: if it came back lower, objects made after a load
    // could receive UIDs already in use.
    EXPECT_EQ(a.PeekNextUID(), b.PeekNextUID());
    EXPECT_EQ(a.fontFamilies, b.fontFamilies);

    // Equal sizes plus every key of a found in b mean the same set of keys. A missing key makes
    // at() throw, which the test framework reports as a failure.
    ASSERT_EQ(a.pages.size(), b.pages.size());
    for (const auto& p : a.pages) {
        const Page& x = p.second;
        const Page& y = b.pages.at(p.first);
        EXPECT_EQ(x.uid, y.uid);
        EXPECT_EQ(x.spread, y.spread);
        EXPECT_TRUE(x.bounds == y.bounds);
        EXPECT_EQ(x.margins.left, y.margins.left);
        EXPECT_EQ(x.margins.top, y.margins.top);
        EXPECT_EQ(x.margins.right, y.margins.right);
        EXPECT_EQ(x.margins.bottom, y.margins.bottom);
        EXPECT_EQ(x.pageText, y.pageText);
    }
    ASSERT_EQ(a.spreadData.size(), b.spreadData.size());
    for (const auto& p : a.spreadData) {
        EXPECT_EQ(p.second.uid, b.spreadData.at(p.first).uid);
        EXPECT_EQ(p.second.pages, b.spreadData.at(p.first).pages);
        EXPECT_EQ(p.second.spreadLayers, b.spreadData.at(p.first).spreadLayers);
    }
    ASSERT_EQ(a.layerData.size(), b.layerData.size());
    for (const auto& p : a.layerData) {
        const Layer& y = b.layerData.at(p.first);
        EXPECT_EQ(p.second.uid, y.uid);
        EXPECT_EQ(p.second.name, y.name);
        EXPECT_EQ(p.second.visible, y.visible);
        EXPECT_EQ(p.second.locked, y.locked);
    }
    ASSERT_EQ(a.spreadLayers.size(), b.spreadLayers.size());
    for (const auto& p : a.spreadLayers) {
        const SpreadLayer& y = b.spreadLayers.at(p.first);
        EXPECT_EQ(p.second.uid, y.uid);
        EXPECT_EQ(p.second.spread, y.spread);
        EXPECT_EQ(p.second.layer, y.layer);
        EXPECT_EQ(p.second.pagesLayer, y.pagesLayer);
        EXPECT_EQ(p.second.items, y.items);
    }
    ASSERT_EQ(a.items.size(), b.items.size());
    for (const auto& p : a.items) {
        // x is the item of the first document and y its partner under the same UID; the loops
        // below use the same pair of names.
        const PageItem& x = p.second;
        const PageItem& y = b.items.at(p.first);
        EXPECT_EQ(x.uid, y.uid);
        EXPECT_EQ(x.kind, y.kind);
        EXPECT_EQ(x.cls, y.cls);
        EXPECT_TRUE(x.bounds == y.bounds);
        EXPECT_EQ(x.parent, y.parent);
        EXPECT_EQ(x.children, y.children);
        EXPECT_EQ(x.story, y.story);
        EXPECT_EQ(x.content, y.content);
        EXPECT_EQ(x.textFrame, y.textFrame);
        EXPECT_EQ(x.labels, y.labels);
        EXPECT_EQ(x.flags, y.flags);
        EXPECT_EQ(x.tag.present, y.tag.present);
        EXPECT_EQ(x.tag.text, y.tag.text);
        EXPECT_EQ(x.tag.size, y.tag.size);
        EXPECT_EQ(x.tag.flag, y.tag.flag);
        EXPECT_EQ(x.tag.colour, y.tag.colour);
        EXPECT_EQ(x.tag.position, y.tag.position);
        EXPECT_EQ(x.tag.index, y.tag.index);
        EXPECT_EQ(x.tag.secondColour, y.tag.secondColour);
        EXPECT_EQ(x.frameLink, y.frameLink);
    }
    ASSERT_EQ(a.stories.size(), b.stories.size());
    for (const auto& p : a.stories) {
        const Story& x = p.second;
        const Story& y = b.stories.at(p.first);
        EXPECT_EQ(x.uid, y.uid);
        EXPECT_EQ(x.frames, y.frames);
        EXPECT_TRUE(x.text == y.text);
        EXPECT_TRUE(x.attrs == y.attrs);
        // Needed before the loop, which indexes both vectors with one counter. Threads are
        // compared by position, so their order has to survive as well.
        ASSERT_EQ(x.threads.size(), y.threads.size());
        for (size_t i = 0; i < x.threads.size(); ++i) {
            EXPECT_EQ(x.threads[i].table, y.threads[i].table);
            EXPECT_EQ(x.threads[i].gridID, y.threads[i].gridID);
            EXPECT_EQ(x.threads[i].start, y.threads[i].start);
            EXPECT_EQ(x.threads[i].span, y.threads[i].span);
        }
        EXPECT_EQ(x.tables, y.tables);
        ASSERT_EQ(x.inlineFrames.size(), y.inlineFrames.size());
        for (size_t i = 0; i < x.inlineFrames.size(); ++i) {
            EXPECT_EQ(x.inlineFrames[i].index, y.inlineFrames[i].index);
            EXPECT_EQ(x.inlineFrames[i].frame, y.inlineFrames[i].frame);
        }
        // These two record what happened to the story and cannot be worked out from its text, so a
        // load has to bring them back from the file.
        EXPECT_EQ(x.recompositions, y.recompositions);
        EXPECT_EQ(x.damaged, y.damaged);
    }
    ASSERT_EQ(a.tables.size(), b.tables.size());
    for (const auto& p : a.tables) {
        const Table& x = p.second;
        const Table& y = b.tables.at(p.first);
        EXPECT_EQ(x.uid, y.uid);
        EXPECT_EQ(x.story, y.story);
        EXPECT_EQ(x.anchor, y.anchor);
        EXPECT_EQ(x.parentTable, y.parentTable);
        EXPECT_EQ(x.parentGridID, y.parentGridID);
        EXPECT_EQ(x.rows, y.rows);
        EXPECT_EQ(x.cols, y.cols);
        EXPECT_EQ(x.rowHeights, y.rowHeights);
        EXPECT_EQ(x.colWidths, y.colWidths);
        EXPECT_EQ(x.attrs, y.attrs);
        EXPECT_EQ(x.areaRefreshes, y.areaRefreshes);
        // Stops here on a different count, since the loop reads y.cells with an index bounded by
        // x.cells.
        ASSERT_EQ(x.cells.size(), y.cells.size());
        for (size_t i = 0; i < x.cells.size(); ++i) {
            const Cell& c = x.cells[i];
            const Cell& d = y.cells[i];
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(c.insets[k], d.insets[k]);
            EXPECT_EQ(c.textPlacement, d.textPlacement);
            EXPECT_EQ(c.strokeWeight, d.strokeWeight);
            EXPECT_EQ(c.strokeTint, d.strokeTint);
            EXPECT_EQ(c.strokeColor, d.strokeColor);
            EXPECT_EQ(c.reals, d.reals);
            EXPECT_EQ(c.rowSpan, d.rowSpan);
            EXPECT_EQ(c.colSpan, d.colSpan);
            EXPECT_EQ(c.covered, d.covered);
        }
    }
    ASSERT_EQ(a.swatchData.size(), b.swatchData.size());
    for (const auto& p : a.swatchData) {
        // Here y is the other document's swatch, so y.y is its yellow ink.
        const Swatch& y = b.swatchData.at(p.first);
        EXPECT_EQ(p.second.uid, y.uid);
        EXPECT_EQ(p.second.name, y.name);
        EXPECT_EQ(p.second.space, y.space);
        EXPECT_EQ(p.second.c, y.c);
        EXPECT_EQ(p.second.m, y.m);
        EXPECT_EQ(p.second.y, y.y);
        EXPECT_EQ(p.second.k, y.k);
    }
}

// The sample with every member the format carries set away from its default.
docsample::Sample RichSample() {
    // Starts from a valid sample and changes it step by step. The result must stay a document that
    // the loader accepts, because the tests save it and read it back.
    docsample::Sample s = docsample::MakeSample();
    Document& doc = s.doc;
    doc.workspace = doc.NewUID();
    doc.bleed = PMRect(3, 3, 3, 3);
    doc.setupNumber = 7;
    doc.pageSetupFlag = -1;
    doc.pages[s.page2].pageText = "A-2";
    // Four different margins, so that two sides swapped on the way would show.
    doc.pages[s.page2].margins = Margins{12.5, 20, 7.25, 30};
    doc.layerData[s.contentLayer].locked = true;
    doc.swatchData[s.red].space = 7;

    PageItem& frame = doc.items[s.redFrame];
    // Hangul, quotation marks and a line break in a label have to survive both the UTF-8
    // conversion and the JSON escaping.
    frame.labels = {{"CalendarLayer", "1"}, {"라벨", "값 \"quoted\"\n"}};
    frame.flags = {{"convertible", false}, {"skip", true}};
    frame.tag = ItemTag{true, "2027 - 1 달력", 10, 1, s.red, 2, 3, kInvalidUID};
    frame.frameLink = 4242;
    // Text beyond the plane of Hangul: a surrogate pair, and mixed runs.
    const UID story = frame.story;
    // Seven UTF-16 units go in at index 2: the emoji takes 2 and 3, the paragraph end 4, and the
    // Korean text 5 to 8.
    InsertText(doc, story, 2, u"😀\r둘째 줄");
    // Covers units 4 to 6, the paragraph end and two syllables. The range begins just after the
    // surrogate pair and ends in the middle of the line, so the attributes change inside the story
    // and need several runs in the file.
    ApplyAttrs(doc, story, 4, 3, [&](CharAttrs& a) {
        a.align = 2;
        a.hscale = 90;
        a.vscale = 110.5;
        a.face = "Regular";
        a.fill = kInvalidUID;
    });
    // Set by hand after the last edit of this story, so that no later edit can alter the values
    // the comparison expects.
    doc.stories[story].recompositions = 3;
    doc.stories[story].damaged = true;
    // A graphic frame with content, grouped with a rectangle, and a frame
    // anchored inline in a cell.
    const UID graphic = doc.NewUID(), rect = doc.NewUID(), group = doc.NewUID(), inlineFrame = doc.NewUID();
    doc.items[graphic] = PageItem{};
    doc.items[graphic].uid = graphic;
    doc.items[graphic].kind = ItemKind::kGraphicFrame;
    doc.items[graphic].bounds = PMRect(20, 100, 60, 140);
    // A fresh UID for which no object is added, so the load has to accept content that it cannot
    // look up in the document.
    doc.items[graphic].content = doc.NewUID();
    doc.items[graphic].parent = group;
    doc.items[rect].uid = rect;
    doc.items[rect].kind = ItemKind::kRectangle;
    doc.items[rect].parent = group;
    doc.items[group].uid = group;
    doc.items[group].kind = ItemKind::kGroup;
    // The link runs both ways: the group lists its children and each child names the group as its
    // parent.
    doc.items[group].children = {graphic, rect};
    doc.items[group].parent = s.contentSL;
    // Only the group is listed on the spread layer. Its children are held by the group, and the
    // loader refuses an item that is listed twice.
    doc.spreadLayers[s.contentSL].items.push_back(group);
    doc.items[inlineFrame].uid = inlineFrame;
    doc.items[inlineFrame].kind = ItemKind::kGraphicFrame;
    const UID tableStory = doc.items[s.tableFrame].story;
    const TextThread* cell = CellThread(doc, doc.tables[s.table], 1, 2);
    // Copied before the insertion changes the story, so nothing below reads the thread through a
    // pointer taken earlier.
    const int32 at = cell->start;
    // U+FFFC, the object replacement character, gives the inline frame one text unit to sit on. It
    // has to be in the text before the frame is anchored to it.
    InsertText(doc, tableStory, at, u"\uFFFC");
    AnchorInlineFrame(doc, tableStory, at, inlineFrame);

    Table& t = doc.tables[s.table];
    t.attrs = {{0xB62B, 1.5}, {0x1234, -2}};
    t.rowHeights[1] = 33.25;
    t.areaRefreshes = 2;
    // Single cells are changed while their neighbours keep the defaults, so values that land in
    // the wrong cell would show.
    t.cells[4].reals = {{0xB677, 1}};
    t.cells[4].strokeTint = 40;
    t.cells[4].strokeColor = s.red;
    // Only one of the four insets differs, which would expose a changed order. The value 0.125 is
    // exact in binary, so equality can be tested directly.
    t.cells[4].insets[2] = 0.125;
    // Zero has to come back as zero and not be taken for a missing value.
    t.cells[5].strokeWeight = 0;
    return s;
}

class DocIOTest : public ::testing::Test {
protected:
    // The switches are shared by the whole test program. Resetting before and after keeps a test
    // that stops halfway from making the next one's writes fail.
    void SetUp() override { ResetFileSwitches(); }
    void TearDown() override { ResetFileSwitches(); }
    // Gives each name followed by a space, so one file reads "doc.json " with the space at the
    // end. An empty folder gives an empty string, and so does one that cannot be opened. The order
    // is whatever readdir returns, so exact comparison suits one file at most.
    std::string FilesInFolder() const {
        std::string names;
        if (DIR* d = opendir(fTemp.Path().c_str())) {
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.') names += std::string(e->d_name) + " ";
            closedir(d);
        }
        return names;
    }
    TempFolder fTemp;
};

TEST_F(DocIOTest, SavedThenLoadedIsEqualAndRendersTheSame) {
    const docsample::Sample s = RichSample();
    const std::string path = fTemp.Path() + "calendar.json";
    std::string error;
    ASSERT_EQ(SaveDocumentJSON(s.doc, path, &error), kSuccess) << error;

    Document loaded;
    // Set beforehand so that the check below proves the load cleared the flag, rather than finding
    // it unset from the start.
    loaded.modified = true;
    ASSERT_EQ(LoadDocumentJSON(path, loaded, &error), kSuccess) << error;
    ExpectSame(s.doc, loaded);
    // The path is not in the saved text; the load takes it from its argument.
    EXPECT_EQ(loaded.file, path);
    EXPECT_FALSE(loaded.modified);
    // CheckStory answers with an empty string when it finds nothing to report. The table's story
    // is the demanding one, with merged cells, a nested table and an inline frame.
    EXPECT_EQ(CheckStory(loaded, loaded.items.at(s.tableFrame).story), "");

    // Saving the loaded document gives the same bytes.
    std::string first, second;
    // Compares the two texts in full, which also covers members that ExpectSame does not list.
    ASSERT_EQ(DocumentToJSON(s.doc, first), kSuccess);
    ASSERT_EQ(DocumentToJSON(loaded, second), kSuccess);
    EXPECT_EQ(first, second);

    RenderOptions o;
    o.dpi = 100;
    o.drawItemLabels = true;
    // The sample's single spread has two pages, indexes 0 and 1: the red text and the grouped
    // graphic are on the first, the tables on the second.
    for (int32 page = 0; page < 2; ++page) {
        PageImage before, after;
        ASSERT_EQ(RenderPageImage(s.doc, page, before, o), kSuccess);
        ASSERT_EQ(RenderPageImage(loaded, page, after, o), kSuccess);
        EXPECT_EQ(before.width, after.width);
        EXPECT_TRUE(before.pixels == after.pixels) << "page " << page << " renders differently";
    }
}

TEST_F(DocIOTest, ReadersFindCellTextsInTheFile) {
    // The format's promise to scripts: a cell thread carries its own text.
    std::string json;
    ASSERT_EQ(DocumentToJSON(docsample::MakeSample().doc, json), kSuccess);
    const Json j = Json::parse(json);
    std::vector<std::string> texts;
    // Table 0 marks a thread that belongs to no table, so only cell threads are collected; cells
    // without text are passed over.
    for (const Json& story : j["stories"])
        for (const Json& t : story["threads"])
            if (t["table"] != 0 && !t["text"].get<std::string>().empty()) texts.push_back(t["text"]);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "월요일"), texts.end());
    // This text is in the nested table, so cells inside a cell carry their text in the same way.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "토"), texts.end());
    EXPECT_EQ(j["format"], "dovaro-document");
}

TEST_F(DocIOTest, BadFilesAreRefusedAndChangeNothing) {
    const docsample::Sample s = docsample::MakeSample();
    std::string valid;
    ASSERT_EQ(DocumentToJSON(s.doc, valid), kSuccess);
    // Every edited case starts from a copy of this tree. It is declared before the cases because
    // their functions hold a reference to it.
    const Json base = Json::parse(valid);
    // Where the sample's objects sit in the arrays.
    auto indexOf = [&](const char* array, UID uid) {
        // Objects are found by UID, so the cases do not depend on the order in which the writer
        // lists them. Both return statements give a size_t, as a lambda with a deduced return type
        // requires. A UID that is not found is reported and index 0 is returned.
        for (size_t i = 0; i < base[array].size(); ++i)
            if (base[array][i]["uid"] == uid) return i;
        ADD_FAILURE() << array << " has no " << uid;
        return size_t(0);
    };
    const size_t frame = indexOf("items", s.redFrame);
    const size_t story = indexOf("stories", s.doc.items.at(s.tableFrame).story);
    const size_t table = indexOf("tables", s.table);
    const size_t other = indexOf("items", s.hiddenFrame);

    // A case is a name for the trace, a function that makes the damaged text, and a piece of the
    // message that must come back. Matching the message shows that the intended rule refused the
    // file and not some other one.
    struct Case {
        const char* name;
        std::function<std::string()> text;
        const char* message;  // part of the error
    };
    // The edit is captured by value because the returned function outlives this call. Each run
    // changes its own copy of the tree, so one case's damage cannot reach the next.
    auto edit = [&](std::function<void(Json&)> fn) {
        return [fn, &base]() {
            Json j = base;
            fn(j);
            return j.dump();
        };
    };
    // Each entry breaks one rule, and the message often follows from the sample's numbers. Erasing
    // cell 8 of nine leaves "8 cells for 3 x 3"; a fourth entry added to the three layers is
    // reported as layerOrder[3]; a UID of 1 << 40 does not fit in 32 bits. The deep nesting opens
    // 100000 arrays, which a reader that recurses without a limit would pay for with its stack.
    const Case cases[] = {
        {"truncated", [&] { return valid.substr(0, valid.size() / 2); }, "not JSON"},
        {"empty", [] { return std::string(); }, "not JSON"},
        {"not an object", [] { return std::string("[1, 2]"); }, "document: expected an object"},
        {"nested deeply", [] { return std::string(100000, '[') + std::string(100000, ']'); }, "nested too deeply"},
        {"other format", edit([](Json& j) { j["format"] = "idml"; }), "format"},
        {"newer version", edit([](Json& j) { j["version"] = 2; }), "version: 2 is not supported"},
        {"missing member", edit([](Json& j) { j.erase("stories"); }), "missing \"stories\""},
        {"page width text", edit([](Json& j) { j["pageWidth"] = "wide"; }), "pageWidth: expected a number"},
        {"bool as number", edit([](Json& j) { j["layers"][0]["visible"] = 1; }), "layers[0].visible: expected true"},
        {"three bounds", edit([&](Json& j) { j["items"][frame]["bounds"].erase(3); }), "[left, top, right, bottom]"},
        {"UID too big", edit([&](Json& j) { j["items"][frame]["story"] = 1ull << 40; }), "out of range"},
        {"fractional UID", edit([&](Json& j) { j["items"][frame]["story"] = 3.5; }), "expected an integer"},
        {"negative size", edit([&](Json& j) { j["stories"][story]["runs"][0]["size"] = -3; }),
         "runs[0].size: -3 is out of range"},
        {"runs short",
         edit([&](Json& j) { j["stories"][story]["runs"].erase(j["stories"][story]["runs"].size() - 1); }),
         "the runs cover"},
        {"thread beyond text", edit([&](Json& j) { j["stories"][story]["threads"][1]["start"] = 100000; }),
         "is out of range"},
        {"cell text differs", edit([&](Json& j) {
             // The file holds a cell's text twice, in the thread and within the story's text. Only
             // the thread's copy is changed, to a word of the same three syllables, so the lengths
             // still agree and only the content can give it away.
             for (Json& t : j["stories"][story]["threads"])
                 if (t["text"] == "월요일") t["text"] = "화요일";
         }),
         "does not match the story's text"},
        {"anchor beyond text", edit([&](Json& j) { j["tables"][table]["anchor"] = 100000; }),
         "beyond the story's text"},
        {"anchor moved", edit([&](Json& j) { j["tables"][table]["anchor"] = 1; }), "anchor"},
        {"cell missing", edit([&](Json& j) { j["tables"][table]["cells"].erase(8); }), "8 cells for 3 x 3"},
        {"merge beyond table", edit([&](Json& j) { j["tables"][table]["cells"][0]["colSpan"] = 4; }),
         "beyond the table"},
        {"covered alone", edit([&](Json& j) { j["tables"][table]["cells"][8]["covered"] = true; }), "covered"},
        {"missing story", edit([&](Json& j) { j["items"][frame]["story"] = 99999; }), "no story 99999"},
        {"missing item", edit([&](Json& j) { j["spreadLayers"][1]["items"].push_back(99998); }), "no page item 99998"},
        {"item held twice", edit([&](Json& j) { j["spreadLayers"][2]["items"].push_back(j["items"][frame]["uid"]); }),
         "is listed twice"},
        {"unknown layer in order", edit([](Json& j) { j["layerOrder"].push_back(99997); }), "layerOrder[3]: no entry"},
        {"UID twice", edit([&](Json& j) { j["items"][frame]["uid"] = j["pages"][0]["uid"]; }), "is used twice"},
        {"next UID too low", edit([](Json& j) { j["nextUID"] = 3; }), "nextUID: 3 is not above"},
        {"ink out of range", edit([](Json& j) { j["swatches"][0]["cmyk"][1] = 1.5; }), "cmyk[1]: 1.5 is out of range"},
        {"group in itself", edit([&](Json& j) {
             // Kind 3 is the group kind; the frame on the hidden layer becomes a group and is then
             // listed as its own child.
             j["items"][other]["kind"] = 3;
             j["items"][other]["children"].push_back(j["items"][other]["uid"]);
             // Without this the item would be held by the layer and by itself, and the rule
             // against listing an item twice could answer first.
             j["spreadLayers"][2]["items"] = Json::array();  // held by itself only
         }),
         "the group contains itself"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        docsample::Sample target = docsample::MakeSample();
        // Name and file differ from anything in the input, so a load that wrote part of its result
        // before failing would be noticed.
        target.doc.name = "before";
        target.doc.file = "/somewhere/before.json";
        const Document copy = target.doc;
        std::string error;
        EXPECT_EQ(DocumentFromJSON(c.text(), target.doc, &error), kFailure);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // ExpectSame leaves the file name out, so that is checked separately on the next line.
        ExpectSame(copy, target.doc);
        EXPECT_EQ(target.doc.file, copy.file);
    }
    // The unchanged file loads, so each case failed for its own fault.
    Document ok;
    std::string error;
    EXPECT_EQ(DocumentFromJSON(base.dump(), ok, &error), kSuccess) << error;
}

TEST_F(DocIOTest, FailedSaveLeavesTheOldFileWhole) {
    const docsample::Sample s = docsample::MakeSample();
    const std::string path = fTemp.Path() + "doc.json";
    WriteBytes(IDFile(path), "OLD CONTENT");
    std::string error;

    // Ten bytes are far fewer than the document needs, so the write breaks off in the middle.
    FileSwitches().failAfterBytes = 10;
    EXPECT_EQ(SaveDocumentJSON(s.doc, path, &error), kFailure);
    EXPECT_NE(error.find("write failed"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(IDFile(path)), "OLD CONTENT");
    // Clears the byte limit first, so that the second failure comes from the replacing step alone,
    // after a complete write.
    ResetFileSwitches();
    FileSwitches().failReplace = true;
    EXPECT_EQ(SaveDocumentJSON(s.doc, path, &error), kFailure);
    EXPECT_EQ(ReadBytes(IDFile(path)), "OLD CONTENT");
    ResetFileSwitches();
    // Checked after both failures: one while the new content was being written, one when it should
    // have taken the old file's place.
    EXPECT_EQ(FilesInFolder(), "doc.json ") << "no temporary file is left behind";

    ASSERT_EQ(SaveDocumentJSON(s.doc, path, &error), kSuccess) << error;
    Document loaded;
    ASSERT_EQ(LoadDocumentJSON(path, loaded, &error), kSuccess) << error;
    EXPECT_EQ(loaded.name, "sample");
    EXPECT_EQ(FilesInFolder(), "doc.json ");

    EXPECT_EQ(SaveDocumentJSON(s.doc, fTemp.Path() + "no/such/folder/doc.json", &error), kFailure);
    EXPECT_NE(error.find("no/such/folder/doc.json"), std::string::npos) << error;
    // A missing file is refused like a damaged one, and the document loaded earlier stays as it
    // was.
    EXPECT_EQ(LoadDocumentJSON(fTemp.Path() + "missing.json", loaded, &error), kFailure);
    EXPECT_EQ(loaded.name, "sample");
}

TEST_F(DocIOTest, DocumentsALoadWouldRefuseAreNotSaved) {
    // A save that succeeded would be a file that never loads again.
    struct Case {
        const char* name;
        std::function<void(docsample::Sample&)> breakIt;
        const char* message;
    };
    // Each entry damages the document in memory, not its text. The first drops one attribute
    // record, which leaves the story with one fewer than its text has units; the last sets the UID
    // counter below UIDs already in use.
    const Case cases[] = {
        {"attributes short",
         [](docsample::Sample& s) { s.doc.stories[s.doc.items[s.redFrame].story].attrs.pop_back(); }, "attributes for"},
        {"dangling story", [](docsample::Sample& s) { s.doc.items[s.redFrame].story = 7777; }, "no story 7777"},
        {"label not UTF-8",
         [](docsample::Sample& s) {
             // The byte 0xFF cannot occur in UTF-8, so the label has no valid form in a JSON text.
             s.doc.items[s.redFrame].labels = {{"k", "\xff"}};
         },
         "UTF-8"},
        {"next UID behind", [](docsample::Sample& s) { s.doc.SetNextUID(2); }, "nextUID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        docsample::Sample s = docsample::MakeSample();
        c.breakIt(s);
        const std::string path = fTemp.Path() + "broken.json";
        std::string error;
        EXPECT_EQ(SaveDocumentJSON(s.doc, path, &error), kFailure);
        EXPECT_NE(error.find("cannot be saved"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // The folder was empty before, so the refusal must leave neither the file nor a temporary
        // one behind.
        EXPECT_EQ(FilesInFolder(), "");
    }
}

TEST_F(DocIOTest, LoneSurrogatesKeepEveryIndex) {
    // UTF-8 cannot carry half a pair; it becomes U+FFFD, one unit for one.
    docsample::Sample s = docsample::MakeSample();
    Story& story = s.doc.stories[s.doc.items[s.redFrame].story];
    // Overwrites the "e" of "Hello" with the first half of a pair. The length is unchanged, so
    // threads and attributes still fit the text.
    story.text[1] = char16_t(0xD800);
    std::string json;
    ASSERT_EQ(DocumentToJSON(s.doc, json), kSuccess);
    Document loaded;
    ASSERT_EQ(DocumentFromJSON(json, loaded), kSuccess);
    const Story& back = loaded.stories.at(story.uid);
    // If the half pair were dropped or became several units, every index after it would shift and
    // the threads and runs would point at the wrong characters.
    ASSERT_EQ(back.text.size(), story.text.size());
    EXPECT_EQ(back.text[1], char16_t(0xFFFD));
    EXPECT_EQ(back.text.substr(2), story.text.substr(2));
}

TEST_F(DocIOTest, SavedTextHasTheLayoutOfTheWholeTreeDump) {
    // Escapes, numbers and line breaks exactly as a dump of the whole JSON
    // tree gives them.
    docsample::Sample s = RichSample();
    PageItem& frame = s.doc.items[s.redFrame];
    // Mixes control characters, a tab, a backslash, DEL and a quotation mark. The last three bytes
    // are U+D7A3, the final Hangul syllable, which lies just below the surrogate range that UTF-8
    // does not allow.
    frame.labels.push_back({"controls", std::string("\x01 tab\t bs\\ del\x7f \x1f / \"") + "\xed\x9e\xa3"});
    // Two lengths, 130 and 96, because the layout of a line depends on how much it has to hold.
    frame.labels.push_back({"long", std::string(130, 'x')});
    frame.labels.push_back({"just fits", std::string(96, 'y')});
    frame.image = std::string(200, 'i');
    Table& t = s.doc.tables[s.table];
    // Numbers whose shortest text is easily got wrong: a negative zero that must keep its sign,
    // 0.1 with no exact binary form, small values that may need an exponent, and 5e-324, the
    // smallest positive double.
    t.attrs = {{0x1, 9999999.999}, {0x2, 1e-7}, {0x3, -0.0}, {0x4, 0.1}, {0x5, 1234567.125}, {0x6, 1e-5}, {0x7, 5e-324}};
    t.rowHeights[0] = 1.0 / 3;
    s.doc.pluginData["owner\n"] = std::string(300, 'd');
    std::string json, error;
    ASSERT_EQ(DocumentToJSON(s.doc, json, &error), kSuccess) << error;
    // The text is compared with a fresh layout of its own content. This checks spacing, escapes
    // and number forms, and says nothing about whether the values match the document.
    EXPECT_EQ(json, JsonTreeLayoutOf(json));
    const std::string path = fTemp.Path() + "laid-out.json";
    ASSERT_EQ(SaveDocumentJSON(s.doc, path, &error), kSuccess) << error;
    EXPECT_TRUE(ReadBytes(IDFile(path)) == json);
}

TEST_F(DocIOTest, SavesAreRefusedByTheLoadersRulesWithItsMessages) {
    struct Case {
        const char* name;
        std::function<void(docsample::Sample&)> breakIt;
        const char* message;
    };
    // The messages name the place and the value in the form the loader uses, as if the document
    // had been read from a file, so a change to the loader's wording or ranges has to be followed
    // here.
    const Case cases[] = {
        {"size not a number",
         [](docsample::Sample& s) {
             // Every character gets the same value, so the fault is met in the first run, runs[0].
             // JSON has no NaN, which is why the message shows null. NaN also compares false with
             // both limits, so a check that only asks for "too small" or "too large" would let it
             // through.
             for (CharAttrs& a : s.doc.stories[s.doc.items[s.redFrame].story].attrs) a.size = std::nan("");
         },
         "runs[0].size: null is out of range 0.0 to 10000.0"},
        {"tint too high", [](docsample::Sample& s) { s.doc.tables[s.table].cells[1].strokeTint = 200; },
         ".cells[1].strokeTint: 200.0 is out of range 0.0 to 100.0"},
        {"a page item off the coordinates",
         [](docsample::Sample& s) { s.doc.items[s.redFrame].bounds = PMRect(0, 0, 2e7, 10); }, ".bounds[2]: 20000000.0"},
        {"one UID for a layer and a swatch",
         [](docsample::Sample& s) {
             s.doc.swatchData[s.contentLayer] = s.doc.swatchData[s.red];
             // The copied swatch takes the layer's UID as its own, so that key and member agree
             // and the only fault left is one UID shared by two kinds of object.
             s.doc.swatchData[s.contentLayer].uid = s.contentLayer;
         },
         ".uid: " },
        {"row heights short", [](docsample::Sample& s) { s.doc.tables[s.table].rowHeights.pop_back(); }, " heights for "},
        {"layer order dangling", [](docsample::Sample& s) { s.doc.layers.push_back(9999); },
         "no entry with UID 9999"},
        {"active layer gone", [](docsample::Sample& s) { s.doc.activeLayer = 8888; }, "activeLayer: no layer 8888"},
        {"thread beyond the text",
         [](docsample::Sample& s) { s.doc.stories[s.doc.items[s.redFrame].story].threads[0].span = 100000; },
         ".threads[0].length: 100000 is out of range"},
        {"kind unknown", [](docsample::Sample& s) { s.doc.items[s.redFrame].kind = ItemKind(9); }, ".kind: 9 is out of range 0 to 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        docsample::Sample s = docsample::MakeSample();
        c.breakIt(s);
        std::string error, json;
        EXPECT_EQ(SaveDocumentJSON(s.doc, fTemp.Path() + "broken.json", &error), kFailure);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with these words.
        EXPECT_EQ(error.rfind("the document cannot be saved: ", 0), 0u) << error;
        EXPECT_EQ(FilesInFolder(), "");
        std::string again;
        // Converting without a file has to refuse with the very same message, so callers see one
        // wording whichever way they go.
        EXPECT_EQ(DocumentToJSON(s.doc, json, &again), kFailure);
        EXPECT_EQ(again, error);
    }
}

}  // namespace
