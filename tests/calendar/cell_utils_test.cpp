// The cell text and attribute utilities on real tables of a session
// document: what each leaves in the cell, and the attribute lists the font
// operations build.
#include "CalendarCellUtils.h"

#include "FontCatalogue.h"
#include "TableFixture.h"
#include "TextHarness.h"

namespace {

using tabletest::TableTest;

// Each test starts on a fresh table of two rows and three columns, reading "12", "5", "" and "ab",
// "", "". The three lengths matter: the utilities treat two characters, one character and none
// differently.
class CellUtilsTest : public TableTest {
protected:
    // The override log is cleared last, so what LastList reads comes from calls the test itself
    // makes, not from building the table.
    CellUtilsTest() {
        FontCatalogue::SetFaces({{"Sans", "Regular"}, {"Sans", "ExtraBold", "Extra Bold"}, {"Serif", "Book"}});
        fTable = MakeTableWith(2, 3, {{"12", "5", ""}, {"ab", "", ""}});
        fModelPtr.reset(static_cast<ITableModel*>(fDB->Instantiate(fTable.GetUID(), IID_ITABLEMODEL)));
        TextHarness::ClearOverrideLog();
    }
    // The faces are set through static calls and would outlive the fixture, so they are reset
    // here.
    ~CellUtilsTest() override { FontCatalogue::Reset(); }
    ITableModel* T() { return fModelPtr.get(); }
    // The classes of the last attribute list applied.
    std::vector<ClassID> LastList() const {
        // The empty check comes first because back() on an empty vector is undefined.
        return TextHarness::OverrideLog().empty() ? std::vector<ClassID>() : TextHarness::OverrideLog().back().classes;
    }
    UIDRef fTable;
    InterfacePtr<ITableModel> fModelPtr;
};

// An attribute whose value does not apply is left out, and the rest keep their order. "Light" is
// no face of Sans, so only the style drops out; an unknown family drops both font and style.
TEST_F(CellUtilsTest, FontListHoldsOnlyWhatAppliesInItsOrder) {
    const ClassID F = kTextAttrFontUIDBoss, C = kTextAttrColorBoss, S = kTextAttrFontStyleBoss,
                  P = kTextAttrPointSizeBoss, X = kTextAttrXScaleBoss, Y = kTextAttrYScaleBoss;
    struct Case {
        const char* what;
        const char* family;
        const char* face;
        PMReal size, x, y;
        // Kinds 0, 1 and 2 bring a colour into the list; -1 and 3 lie outside that range and leave
        // it out.
        int32 kind;
        // Chooses ApplyCellFontAlt, which matches the face by its second form, "Extra Bold", where
        // ApplyCellFont matches "ExtraBold".
        bool alt;
        std::vector<ClassID> classes;
    } cases[] = {
        {"everything", "Sans", "Regular", 10, 90, 100, 1, false, {F, C, S, P, X, Y}},
        {"face differing in case", "Sans", "rEGULAR", 10, 90, 100, 0, false, {F, C, S, P, X, Y}},
        {"size 0", "Sans", "Regular", 0, 90, 100, 0, false, {F, C, S, X, Y}},
        {"size 1e-8", "Sans", "Regular", 1e-8, 90, 100, 0, false, {F, C, S, X, Y}},
        {"negative scale", "Sans", "Regular", 10, -5, 100, 0, false, {F, C, S, P, Y}},
        {"colour kind 3", "Sans", "Regular", 10, 90, 100, 3, false, {F, S, P, X, Y}},
        {"colour kind -1", "Sans", "Regular", 10, 90, 100, -1, false, {F, S, P, X, Y}},
        {"unknown face", "Sans", "Light", 10, 90, 100, 2, false, {F, C, P, X, Y}},
        {"unknown family keeps the text's font", "Nope", "Regular", 10, 90, 100, 0, false, {C, P, X, Y}},
        {"first face form", "Sans", "ExtraBold", 10, 90, 100, 0, false, {F, C, S, P, X, Y}},
        {"first form is not the second", "Sans", "Extra Bold", 10, 90, 100, 0, false, {F, C, P, X, Y}},
        {"alt: second face form", "Sans", "Extra Bold", 10, 90, 100, 0, true, {F, C, S, P, X, Y}},
        {"alt: second form is not the first", "Sans", "ExtraBold", 10, 90, 100, 0, true, {F, C, P, X, Y}},
    };
    for (const Case& c : cases) {
        if (c.alt)
            ApplyCellFontAlt(T(), GridAddress(0, 0), PMString(c.family), PMString(c.face), c.size, c.x, c.y, c.kind);
        else
            ApplyCellFont(T(), GridAddress(0, 0), PMString(c.family), PMString(c.face), c.size, c.x, c.y, c.kind);
        // The vectors are compared element by element, so a wrong order fails as well as a missing
        // class. The log is not cleared between cases; only its newest entry counts.
        EXPECT_EQ(LastList(), c.classes) << c.what;
    }

    // What the first case leaves on every character of the cell.
    ApplyCellFont(T(), GridAddress(0, 0), PMString("Sans"), PMString("regular"), 10, 90, 80, 1);
    // The cell holds "12", so offsets 0 and 1 cover its whole text.
    for (int32 i = 0; i < 2; ++i) {
        const hostdoc::TextThread* t = hostdoc::CellThread(*fModel, Table(fTable), 0, 0);
        // Attributes are indexed by position in the whole story, so the offset within the cell is
        // added to the start of its thread.
        const hostdoc::CharAttrs a = fModel->stories.at(Table(fTable).story).attrs.at(size_t(t->start + i));
        EXPECT_EQ(fModel->fontFamilies.at(a.fontFamily), "Sans");
        EXPECT_EQ(a.face, "Regular") << "the family's own spelling";
        EXPECT_EQ(a.size, 10);
        EXPECT_EQ(a.hscale, 90);
        EXPECT_EQ(a.vscale, 80);
    }
    EXPECT_EQ(Colour(fTable, 0, 0), SwatchName(1));
    EXPECT_EQ(Attrs(fTable, 0, 1).fill, kInvalidUID) << "the next cell is untouched";
}

TEST_F(CellUtilsTest, ColourAndAlignment) {
    ApplyCellTextColorUID(T(), GridAddress(1, 0), 4242);
    EXPECT_EQ(Attrs(fTable, 1, 0).fill, 4242u);
    ApplyCellTextColorUID(T(), GridAddress(1, 0), kInvalidUID);
    EXPECT_EQ(Attrs(fTable, 1, 0).fill, 4242u) << "an invalid UID changes nothing";

    // Values up to 9 go through unchanged and 10 is cut down to 9.
    struct Case {
        int32 given, applied;
    } cases[] = {{0, 0}, {2, 2}, {8, 8}, {9, 9}, {10, 9}};
    for (const Case& c : cases) {
        ApplyCellAlignment(T(), GridAddress(0, 0), c.given);
        EXPECT_EQ(Attrs(fTable, 0, 0).align, c.applied) << c.given;
        // Alignment belongs to the paragraph, so the override must land on the paragraph strand,
        // not the character one.
        EXPECT_EQ(TextHarness::OverrideLog().back().strand, kParaAttrStrandBoss);
    }
}

TEST_F(CellUtilsTest, ASingleCharacterCountsAsEmpty) {
    ApplyCellTextColorUID(T(), GridAddress(0, 0), 77);
    // The one-character cell gets a colour too, so the invalid UID read from it below comes from
    // its length and not from a missing colour.
    ApplyCellTextColorUID(T(), GridAddress(0, 1), 78);
    EXPECT_EQ(GetCellTextColorUID(T(), GridAddress(0, 0)), 77u);
    EXPECT_EQ(GetCellTextColorUID(T(), GridAddress(0, 1)), kInvalidUID) << "\"5\"";
    EXPECT_EQ(GetCellTextColorUID(T(), GridAddress(1, 0)), kInvalidUID) << "no colour";

    InDesign::TextRange filled = GetCellTextRange(T(), GridAddress(0, 0));
    EXPECT_TRUE(filled.IsValid());
    EXPECT_EQ(filled.Length(), 2);
    EXPECT_FALSE(GetCellTextRange(T(), GridAddress(0, 1)).IsValid());
    EXPECT_FALSE(GetCellTextRange(T(), GridAddress(0, 2)).IsValid());
    // A starting value that no cell uses shows whether a failed call writes to its output.
    UID uid = 5;
    // The return value is 1 for failure, here an invalid range, and 0 for success.
    EXPECT_EQ(GetTextAttributeUID(InDesign::TextRange(), kTextAttrColorBoss, uid), 1);
    EXPECT_EQ(uid, 5u) << "left alone";
    EXPECT_EQ(GetTextAttributeUID(filled, kTextAttrColorBoss, uid), 0);
    EXPECT_EQ(uid, 77u);

    // The "5" survives because one character does not count as filled, while "12" is emptied.
    ClearCellIfFilled(T(), GridAddress(0, 1));
    ClearCellIfFilled(T(), GridAddress(0, 0));
    EXPECT_EQ(Text(fTable, 0, 1), "5");
    EXPECT_EQ(Text(fTable, 0, 0), "");
    EXPECT_EQ(Text(fTable, 1, 0), "ab");
}

TEST_F(CellUtilsTest, CellAttributesTextsAndMerges) {
    // The first argument is the left inset and the second the top one, the reverse of their stored
    // order. Area ends are exclusive, so this area is the single cell (0, 0).
    SetCellAreaInsetsEach(T(), GridArea(0, 0, 1, 1), 5.6693, 8.50395, 0, 0);
    const hostdoc::Cell& cell = Cell(fTable, 0, 0);  // top, left, bottom, right
    EXPECT_EQ(std::vector<PMReal>(cell.insets, cell.insets + 4), (std::vector<PMReal>{8.50395, 5.6693, 0, 0}));
    // Row 1 with columns 0 to 2, so (1, 2) is cleared and (0, 2) above it is not.
    SetCellAreaInsets(T(), GridArea(1, 0, 2, 3), 0);
    EXPECT_TRUE(ZeroInsets(fTable, 1, 2));
    EXPECT_FALSE(ZeroInsets(fTable, 0, 2));
    SetCellTextPlacement(T(), GridAddress(1, 1), 2);
    EXPECT_EQ(Cell(fTable, 1, 1).textPlacement, 2);

    SetCellText(T(), 0, 2, WideString("x"));
    EXPECT_EQ(Text(fTable, 0, 2), "x");
    SetCellText(T(), 5, 0, WideString("y"));  // rejected address: nothing happens
    // Joins columns 1 and 2 of the first row, whose texts "5" and "x" run together in the cell
    // that remains.
    MergeCellArea(T(), GridArea(0, 1, 1, 3));
    EXPECT_EQ(Text(fTable, 0, 1), "5x");
    // Taken after the good merge, so the two calls that follow can be shown to change no text.
    const std::vector<std::vector<std::string>> merged = Texts(fTable);
    MergeCellArea(T(), GridArea(0, 0, 1, 2));  // holds the merged area: refused
    SetCellText(T(), 0, 2, WideString("z"));   // a covered cell
    EXPECT_EQ(Texts(fTable), merged);
    // Equal texts alone would not rule out a merge, so the span is checked too.
    EXPECT_EQ(Cell(fTable, 0, 0).colSpan, 1);
    ClearCellArea(T(), GridArea(0, 0, 2, 3));
    EXPECT_EQ(Texts(fTable), (std::vector<std::vector<std::string>>{{"", "", ""}, {"", "", ""}}));
}

TEST(CellUtils, ToleranceAndAttributeObjects) {
    TestHost host;
    // The margin lies between the two values: a difference of 1e-8 still counts as equal, 2e-8 as
    // greater.
    EXPECT_FALSE(IsGreaterWithTolerance(1e-8, 0));
    EXPECT_TRUE(IsGreaterWithTolerance(2e-8, 0));
    EXPECT_FALSE(IsGreaterWithTolerance(-1, 0));
    InterfacePtr<IAttrReport> align(CreateEnumTextAttribute(kTextAttrAlignmentBoss, 2));
    ASSERT_TRUE(align);
    EXPECT_EQ(align->GetAttributeClass(), kTextAttrAlignmentBoss);
    InterfacePtr<ITextAttrEnum> value(align, UseDefaultIID());
    EXPECT_EQ(value->GetEnum(), 2);
    // The creator gives back null when the attribute class lacks the UID interface, so callers
    // have to check the result.
    InterfacePtr<ITextAttrUID> notUID(CreateUIDTextAttribute(kTextAttrPointSizeBoss));
    EXPECT_FALSE(notUID) << "the size attribute has no UID value";
}

}  // namespace
