// Stories: the plain edit operations that keep threads and anchors right,
// and the text interfaces the plug-ins use (model, iteration, attributes,
// the text helper, commands, composition and the document's fonts).
#include <gtest/gtest.h>

#include <boost/shared_ptr.hpp>

#include "Commands.h"
#include "DocHarness.h"
#include "Documents.h"
#include "FontCatalogue.h"
#include "ObjectModel.h"
#include "PageItems.h"
#include "SnpTextModelHelper.h"
#include "StoryEdit.h"
#include "Tables.h"
#include "TestHost.h"
#include "TextAttributes.h"
#include "TextModel.h"
#include "WorkspaceFonts.h"

namespace {

using hostdoc::Document;
using hostdoc::Story;

// A plain document with one story "ab\r" and a 2 x 2 table anchored after
// "ab" (cells empty).
struct PlainStory {
    // The checks here are EXPECT because ASSERT cannot be used in a constructor. A failed setup is
    // reported, but the test goes on.
    PlainStory() {
        hostdoc::MakeStory(doc, kStory);
        EXPECT_TRUE(hostdoc::InsertText(doc, kStory, 0, u"ab"));
        EXPECT_TRUE(hostdoc::InsertTable(doc, kStory, 2, 2, 2, 10, 20, kTable));
    }
    Story& story() { return doc.stories[kStory]; }
    hostdoc::Table& table() { return doc.tables[kTable]; }
    std::u16string Cell(int32 r, int32 c) { return hostdoc::CellText(doc, table(), r, c); }
    // The thread is dereferenced at once, so the row and column must name a cell that exists.
    int32 CellStart(int32 r, int32 c) { return hostdoc::CellThread(doc, table(), r, c)->start; }
    // The UIDs are fixed numbers picked by the test, as these functions take the UID to use from
    // the caller. kInner is set aside for a nested table that a test adds itself.
    static constexpr UID kStory = 10, kTable = 11, kInner = 12;
    Document doc;
};

TEST(StoryEdit, ThreadsAndAnchorsFollowEveryEdit) {
    PlainStory s;
    // The story is "ab", one anchor character \x16, one end mark \x1B for each cell, and the final
    // \r. With the anchor at 2, the empty cells start at 3, 4, 5 and 6, each at its own end mark.
    EXPECT_EQ(s.story().text, u"ab\x16\x1B\x1B\x1B\x1B\r");
    EXPECT_EQ(s.CellStart(0, 0), 3);
    EXPECT_EQ(s.CellStart(1, 1), 6);

    // Text in a cell widens it and moves the cells after it.
    ASSERT_TRUE(hostdoc::SetCellText(s.doc, PlainStory::kTable, 0, 1, u"12"));
    EXPECT_EQ(s.Cell(0, 1), u"12");
    // Cell (1, 0) started at 5, and the two characters in the cell before it move it to 7.
    EXPECT_EQ(s.CellStart(1, 0), 7);
    // Text before the table moves the anchor and every cell.
    ASSERT_TRUE(hostdoc::InsertText(s.doc, PlainStory::kStory, 0, u"xyz"));
    // Three characters before the anchor move it from 2 to 5, and the first cell still starts
    // right after it, at 6.
    EXPECT_EQ(s.table().anchor, 5);
    EXPECT_EQ(s.CellStart(0, 0), 6);
    EXPECT_EQ(s.Cell(0, 1), u"12");
    // Text at a cell's start and end goes into that cell, not its neighbours.
    ASSERT_TRUE(hostdoc::InsertText(s.doc, PlainStory::kStory, s.CellStart(1, 0), u"<"));
    // One past the start is now the place of the cell's end mark, so the text goes in before the
    // mark and stays in the cell.
    ASSERT_TRUE(hostdoc::InsertText(s.doc, PlainStory::kStory, s.CellStart(1, 0) + 1, u">"));
    EXPECT_EQ(s.Cell(1, 0), u"<>");
    EXPECT_EQ(s.Cell(0, 1), u"12");
    EXPECT_EQ(s.Cell(1, 1), u"");
    // A table in a cell lies inside that cell's text; earlier edits move it too.
    ASSERT_TRUE(hostdoc::InsertTable(s.doc, PlainStory::kStory, s.CellStart(1, 1), 7, 7, 2, 3, PlainStory::kInner));
    // A 7 x 7 table takes up one anchor character and 49 end marks, 50 characters in all, and they
    // count as text of the outer cell.
    EXPECT_EQ(s.Cell(1, 1).size(), 50u);
    // This refers to the entry in the document's tables, so it must not be used once the outer
    // cell has been cleared below, which erases that entry.
    hostdoc::Table& inner = s.doc.tables[PlainStory::kInner];
    EXPECT_EQ(inner.parentTable, PlainStory::kTable);
    // The inner table remembers the cell that holds it by grid ID. Cell (1, 1), the fourth of the
    // 2 x 2 table, has ID 4.
    EXPECT_EQ(inner.parentGridID, 4);
    ASSERT_TRUE(hostdoc::SetCellText(s.doc, PlainStory::kInner, 6, 6, u"31"));
    // The start is copied as a number before the edit, because the thread itself moves with the
    // text.
    const int32 innerStart = hostdoc::CellThread(s.doc, inner, 6, 6)->start;
    ASSERT_TRUE(hostdoc::InsertText(s.doc, PlainStory::kStory, 0, u"-"));
    EXPECT_EQ(hostdoc::CellThread(s.doc, inner, 6, 6)->start, innerStart + 1);
    EXPECT_EQ(hostdoc::CellText(s.doc, inner, 6, 6), u"31");
    EXPECT_EQ(hostdoc::TablesInStoryOrder(s.doc, PlainStory::kStory),
              (std::vector<UID>{PlainStory::kTable, PlainStory::kInner}));
    EXPECT_EQ(hostdoc::CheckStory(s.doc, PlainStory::kStory), "");

    // Clearing the outer cell takes the inner table with it.
    ASSERT_TRUE(hostdoc::ClearCellText(s.doc, PlainStory::kTable, 1, 1));
    EXPECT_EQ(s.doc.tables.count(PlainStory::kInner), 0u);
    EXPECT_EQ(hostdoc::CheckStory(s.doc, PlainStory::kStory), "");
}

TEST(StoryEdit, EditsThatWouldBreakTheLayoutAreRefused) {
    PlainStory s;
    ASSERT_TRUE(hostdoc::SetCellText(s.doc, PlainStory::kTable, 0, 0, u"1"));
    const std::u16string before = s.story().text;
    // The text is now nine characters: "ab", the anchor at 2, "1" at 3, end marks from 4 to 7 and
    // the final \r at 8. The first case takes the "1" and the end mark after it. The second takes
    // "b", the anchor and the "1" but leaves the end marks behind.
    struct Case {
        const char* what;
        int32 index, length;
    } cases[] = {
        {"across a cell's end mark", s.CellStart(0, 0), 2},
        {"part of a table", 1, 3},
        {"the final character", int32(before.size()) - 1, 1},
        {"past the end", 0, int32(before.size()) + 1},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(hostdoc::EraseText(s.doc, PlainStory::kStory, c.index, c.length)) << c.what;
        // A refused edit must leave the text as it was, which also lets every case use the
        // positions worked out before the loop.
        EXPECT_EQ(s.story().text, before) << c.what;
    }
    EXPECT_FALSE(hostdoc::InsertText(s.doc, PlainStory::kStory, int32(before.size()), u"x")) << "after the final";
    EXPECT_FALSE(hostdoc::InsertTable(s.doc, PlainStory::kStory, 0, 0, 3, 10, 10, 99)) << "no rows";
    // Erasing the whole table block with text around it is fine.
    EXPECT_TRUE(hostdoc::EraseText(s.doc, PlainStory::kStory, 1, int32(before.size()) - 2));
    EXPECT_EQ(s.story().text, u"a\r");
    // The table has no text any more, so its entry must go from the document together with the
    // anchor.
    EXPECT_TRUE(s.doc.tables.empty());
    EXPECT_EQ(hostdoc::CheckStory(s.doc, PlainStory::kStory), "");
}

// A session document with one text frame, reached through its interfaces.
class TextModelTest : public ::testing::Test {
protected:
    // The document comes first, then the frame, whose item record gives the UID of its story, and
    // from that UID the database gives the text model. The host member is built before this body
    // runs.
    TextModelTest() {
        doc = DocHarness::MakeDocument();
        frame = DocHarness::AddItem(doc, DocHarness::ItemSpec());
        story = Model().items[frame].story;
        model.reset(static_cast<ITextModel*>(DataBase()->Instantiate(story, IID_ITEXTMODEL)));
    }
    hostdoc::Document& Model() { return *DocHarness::Model(doc); }
    IDataBase* DataBase() { return DocHarness::DataBase(doc); }
    // Inserts through the helper, as plug-in code does, and not through the plain edit functions,
    // so the interface layer is tested as well.
    ErrorCode Insert(TextIndex at, const std::u16string& text) {
        return SnpTextModelHelper().InsertText(model, at, boost::shared_ptr<WideString>(new WideString(text)));
    }
    TestHost host;
    IDocument* doc = nil;
    UID frame = kInvalidUID, story = kInvalidUID;
    InterfacePtr<ITextModel> model;
};

TEST_F(TextModelTest, IteratesCharactersWithSurrogatePairsWhole) {
    ASSERT_TRUE(model);
    EXPECT_EQ(model->TotalLength(), 1) << "a new frame's story holds only its final character";
    ASSERT_EQ(Insert(0, u"a\U0001F600b"), kSuccess);
    // The length counts UTF-16 units: 1 for 'a', 2 for the emoji, 1 for 'b' and 1 for the final
    // character.
    EXPECT_EQ(model->TotalLength(), 5);
    std::vector<UTF32TextChar> chars;
    std::vector<bool> pairs;
    // The iterator stops at 0, 1 and 3 and then reaches 4, stepping over the second half of the
    // pair. The loop ends only on equality, so the end index has to be a character boundary; here
    // it also leaves out the final character.
    for (TextIterator it(model, 0), end(model, 4); it != end; ++it) {
        chars.push_back(*it);
        pairs.push_back(it.IsSurrogatePair());
    }
    EXPECT_EQ(chars, (std::vector<UTF32TextChar>{'a', 0x1F600, 'b'}));
    EXPECT_EQ(pairs, (std::vector<bool>{false, true, false}));
    WideString w(u"x\U0001F600");
    WideStringConstUTF32Iter wi(w, 1);
    EXPECT_EQ(*wi, 0x1F600u);
    // From index 1 a step passes both units of the pair and lands on 3, the end of the string.
    EXPECT_EQ((++wi).Index(), 3);

    InDesign::TextRange range(model, RangeData(1, 3));
    EXPECT_TRUE(range.IsValid());
    InterfacePtr<ITextModel> back(range.QueryModel());
    EXPECT_EQ(back.get(), model.get());
    EXPECT_FALSE(InDesign::TextRange().IsValid());
}

TEST_F(TextModelTest, HelperEditsAndAppliesAttributesPerStrand) {
    ASSERT_EQ(Insert(0, u"hello"), kSuccess);
    // This takes away positions 0 and 1, the "he" of "hello".
    EXPECT_EQ(SnpTextModelHelper().DeleteText(model, RangeData(0, 2)), kSuccess);
    EXPECT_EQ(Model().stories[story].text, u"llo\r");
    EXPECT_EQ(Insert(9, u"x"), kFailure) << "outside the story";

    auto list = boost::shared_ptr<AttributeBossList>(new AttributeBossList);
    InterfacePtr<ITextAttrRealNumber> size(
        static_cast<ITextAttrRealNumber*>(CreateObject(kTextAttrPointSizeBoss, IID_ITEXTATTRREALNUMBER)));
    InterfacePtr<ITextAttrEnum> align(
        static_cast<ITextAttrEnum*>(CreateObject(kTextAttrAlignmentBoss, IID_ITEXTATTRENUM)));
    InterfacePtr<ITextAttrRealNumber> size2(
        static_cast<ITextAttrRealNumber*>(CreateObject(kTextAttrPointSizeBoss, IID_ITEXTATTRREALNUMBER)));
    ASSERT_TRUE(size && align && size2);
    // Both size attributes have the same class but different values, so the results below show
    // which one the list kept.
    size->SetRealNumber(9);
    size2->SetRealNumber(14);
    align->SetEnum(1);
    list->ApplyAttribute(size, kInvalidClass);
    list->ApplyAttribute(align, kInvalidClass);
    list->ApplyAttribute(size2, kInvalidClass);  // the same class replaces the entry in its place
    ASSERT_EQ(list->CountBosses(), 2);
    EXPECT_EQ(list->GetClassN(0), kTextAttrPointSizeBoss);
    EXPECT_EQ(list->GetClassN(1), kTextAttrAlignmentBoss);

    // The character strand takes the size only; the paragraph strand the alignment.
    ASSERT_EQ(SnpTextModelHelper().ApplyOverrides(model, 1, 2, list, kCharAttrStrandBoss), kSuccess);
    // This is a reference, not a copy, so it also shows the change made by the second call further
    // down.
    const auto& attrs = Model().stories[story].attrs;
    // Position 0 lies before the range and keeps 12, while positions 1 and 2 take 14, the later of
    // the two sizes. The alignment is in the list too but stays 0, since this call names the
    // character strand.
    EXPECT_EQ(attrs[0].size, 12);
    EXPECT_EQ(attrs[1].size, 14);
    EXPECT_EQ(attrs[2].size, 14);
    EXPECT_EQ(attrs[1].align, 0);
    // The same list on the paragraph strand now sets the alignment, and the size in it is passed
    // over: position 0 still has 12.
    ASSERT_EQ(SnpTextModelHelper().ApplyOverrides(model, 0, 3, list, kParaAttrStrandBoss), kSuccess);
    EXPECT_EQ(attrs[0].align, 1);
    EXPECT_EQ(attrs[0].size, 12);

    // Attribute runs read a value back through its value interface.
    Model().stories[story].attrs[2].fill = 77;
    InterfacePtr<ITextAttributeRuns> runs(model, UseDefaultIID());
    InterfacePtr<IPMUnknown> fill(runs->QueryAttributeAt(RangeData(2, 3), kTextAttrColorBoss));
    InterfacePtr<ITextAttrUID> fillUID(fill, UseDefaultIID());
    ASSERT_TRUE(fillUID);
    EXPECT_EQ(fillUID->GetUIDData(), 77u);
}

TEST_F(TextModelTest, CompositionIsNeededAfterAnEditAndRecorded) {
    InterfacePtr<IFrameList> frames(model->QueryFrameList());
    InterfacePtr<IFrameListComposer> composer(model, UseDefaultIID());
    ASSERT_TRUE(frames && composer);
    ASSERT_EQ(Insert(0, u"x"), kSuccess);
    // An edit marks the first frame, index 0, as damaged, and -1 means that no frame needs
    // composing.
    EXPECT_EQ(frames->GetFirstDamagedFrameIndex(), 0);
    composer->RecomposeThruLastFrame();
    EXPECT_EQ(frames->GetFirstDamagedFrameIndex(), -1);
    // The count is 1 after one explicit call, so the insert only marked the damage and did not
    // compose by itself.
    EXPECT_EQ(Model().stories[story].recompositions, 1);
}

TEST_F(TextModelTest, CommandsInsertTextAnchorFramesAndMakeTextFrames) {
    InterfacePtr<ITextModelCmds> cmds(model, UseDefaultIID());
    ASSERT_TRUE(cmds);
    // A frame is anchored at a U+FFFC character already in the text, so that character is inserted
    // first and the anchor command then works on its index.
    WideString anchor;
    anchor.Append(char16_t(kTextChar_ObjectReplacementCharacter));
    InterfacePtr<ICommand> insert(cmds->InsertCmd(0, anchor, 0));
    ASSERT_EQ(CmdUtils::ProcessCommand(insert), kSuccess);
    EXPECT_EQ(Model().stories[story].text, u"\uFFFC\r");

    DocHarness::ItemSpec free;
    free.kind = hostdoc::ItemKind::kGraphicFrame;
    free.bounds = PMRect(0, 0, 30, 40);
    const UID picture = DocHarness::AddItem(doc, free);
    // The order matters: the last case fails only because the one before it has already anchored
    // the picture at that index. Index 1 in the first case is the story's final character.
    struct Case {
        const char* what;
        TextIndex index;
        ErrorCode result;
    } cases[] = {{"not at a U+FFFC", 1, kFailure}, {"at the U+FFFC", 0, kSuccess}, {"twice", 0, kFailure}};
    for (const Case& c : cases) {
        InterfacePtr<ICommand> anchorCmd(CmdUtils::CreateCommand(kInlineAnchorCmdBoss));
        InterfacePtr<IRangeData> range(anchorCmd, UseDefaultIID());
        InterfacePtr<IUIDData> frameData(anchorCmd, UseDefaultIID());
        ASSERT_TRUE(range && frameData);
        // Start and end are the same index, as the command needs a position and not a stretch of
        // text. The story goes in through the item list and the frame through the UID data.
        range->Set(c.index, c.index, 0);
        frameData->Set(DataBase(), picture);
        anchorCmd->SetItemList(UIDList(DataBase(), story));
        EXPECT_EQ(CmdUtils::ProcessCommand(anchorCmd), c.result) << c.what;
    }
    // One entry remains after three attempts, so neither of the refused commands added any.
    ASSERT_EQ(Model().stories[story].inlineFrames.size(), 1u);
    EXPECT_EQ(Model().stories[story].inlineFrames[0].frame, picture);
    EXPECT_EQ(Model().items[picture].parent, kInvalidUID) << "the frame moves with the text now";

    // A graphic frame becomes a text frame with a story of its own.
    DocHarness::ItemSpec graphic;
    graphic.kind = hostdoc::ItemKind::kGraphicFrame;
    const UID g = DocHarness::AddItem(doc, graphic);
    InterfacePtr<ICommand> convert(CmdUtils::CreateCommand(kConvertToTextFrameCmdBoss));
    convert->SetItemList(UIDList(DataBase(), g));
    ASSERT_EQ(CmdUtils::ProcessCommand(convert), kSuccess);
    // The item keeps its UID and gains a story, which is reached here through the same interface
    // as any other and holds just its final character.
    const UID newStory = Model().items[g].story;
    ASSERT_NE(newStory, kInvalidUID);
    InterfacePtr<ITextModel> converted(DataBase(), newStory, UseDefaultIID());
    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->TotalLength(), 1);
    DocHarness::ItemSpec group;
    group.kind = hostdoc::ItemKind::kOther;
    InterfacePtr<ICommand> refuse(CmdUtils::CreateCommand(kConvertToTextFrameCmdBoss));
    refuse->SetItemList(UIDList(DataBase(), DocHarness::AddItem(doc, group)));
    EXPECT_NE(CmdUtils::ProcessCommand(refuse), kSuccess) << "an item that is no frame";
}

TEST_F(TextModelTest, DocumentFontsComeFromTheCatalogueInTwoFaceNameForms) {
    // The third string, where there is one, is the face's display name. "ExtraBold" has one that
    // differs, and the other faces leave it out.
    FontCatalogue::SetFaces({{"Sans", "Regular"}, {"Sans", "ExtraBold", "Extra Bold"}, {"Serif", "Book"}});
    InterfacePtr<IDocFontMgr> fonts(doc->GetDocWorkSpace(), UseDefaultIID());
    ASSERT_TRUE(fonts);
    const UID sans = fonts->GetFontFamilyUID(PMString("Sans"), PMString("Regular"), 1);
    ASSERT_NE(sans, kInvalidUID);
    // The face name plays no part in finding the family: an unknown face still gives the UID of
    // "Sans", while an unknown family gives kInvalidUID.
    EXPECT_EQ(fonts->GetFontFamilyUID(PMString("Sans"), PMString("Whatever"), 1), sans) << "one UID per family";
    EXPECT_NE(fonts->GetFontFamilyUID(PMString("Serif"), PMString(""), 1), sans);
    EXPECT_EQ(fonts->GetFontFamilyUID(PMString("Nope"), PMString("Regular"), 1), kInvalidUID);
    EXPECT_EQ(Model().fontFamilies[sans], "Sans");

    InterfacePtr<IFontFamily> family(DataBase(), sans, UseDefaultIID());
    ASSERT_TRUE(family);
    ASSERT_EQ(family->GetNumFaces(0), 2);
    EXPECT_EQ(family->GetFaceName(1), PMString("ExtraBold"));
    EXPECT_EQ(family->GetDisplayFaceName(1), PMString("Extra Bold"));
    // A face with no display name of its own shows its plain face name instead.
    EXPECT_EQ(family->GetDisplayFaceName(0), PMString("Regular"));
    // Sans has faces 0 and 1, so index 2 is one past the end and gives an empty name.
    EXPECT_EQ(family->GetFaceName(2), PMString(""));
    FontCatalogue::Reset();
}

}  // namespace
