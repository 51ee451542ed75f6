// The document utilities on session documents: swatches and layers (found
// ones process no command), pages, frames and their text, tables in frames
// and cells with their sizing, and the tables of a frame.
#include "CalendarCellReaders.h"
#include "CalendarDocUtils.h"

#include <cmath>

#include "CalendarCellUtils.h"
#include "Commands.h"
#include "Documents.h"
#include "HostSwitches.h"
#include "PageItems.h"
#include "Preferences.h"
#include "TableFixture.h"

namespace {

using tabletest::TableTest;

// The helpers read row heights, column widths and cells from the test host's stored tables, so a
// sizing function is checked against what it left behind and not against another utility.
class DocUtilsTest : public TableTest {
protected:
    InterfacePtr<ITableModel> Model(const UIDRef& table) { return InterfacePtr<ITableModel>(table, UseDefaultIID()); }
    std::vector<PMReal> Rows(const UIDRef& table) { return Table(table).rowHeights; }
    std::vector<PMReal> Cols(const UIDRef& table) { return Table(table).colWidths; }
    // The size check keeps the loop from indexing past the shorter list. Being an ASSERT in a
    // helper, it leaves this function but not the calling test. The tolerance allows for rounded
    // expectations such as 39.8333.
    static void ExpectNear(const std::vector<PMReal>& got, const std::vector<PMReal>& want, const char* what) {
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 1e-3) << what << " [" << i << "]";
    }
    // A text frame whose story holds n top-level tables.
    UID FrameWithTables(int32 n) {
        const UID frame = DocHarness::AddItem(fDoc, DocHarness::ItemSpec());
        CalendarVeliModel grid;
        grid.SetRowCount(2);
        grid.SetColumnCount(2);
        // The tables go into the same frame one after another. With n = 0 the loop does not run,
        // and the result is a text frame without any table.
        for (int32 i = 0; i < n; ++i)
            InsertGridTable(UIDRef(fDB, frame), PMRect(0, 0, 100, 100), grid);
        return frame;
    }
};

TEST_F(DocUtilsTest, CalendarSwatchesAreMadeOnceWithTheirNamesAndComponents) {
    const char* names[] = {"[도바로] C=0 M=0 Y=0 K=100", "[도바로] C=0 M=96 Y=95 K=0", "[도바로] C=92 M=75 Y=0 K=0"};
    for (int32 kind = 0; kind < 3; ++kind) {
        PMString name;
        PMReal c, m, y, k;
        ASSERT_TRUE(GetCalendarSwatch(kind, name, c, m, y, k));
        EXPECT_EQ(name.GetUTF8String(), names[kind]);
    }
    PMString name;
    PMReal c, m, y, k;
    // The kinds run from 0 to 2; the first number past them is refused through the return value.
    EXPECT_FALSE(GetCalendarSwatch(3, name, c, m, y, k));
    GetCalendarSwatch(1, name, c, m, y, k);
    const UID first = FindOrCreateCMYKSwatch(name, c, m, y, k, fDoc);
    ASSERT_NE(first, kInvalidUID);
    // The lookup goes by the swatch already in the document, so asking twice must give the same
    // UID and leave the two command counts at one.
    EXPECT_EQ(FindOrCreateCMYKSwatch(name, c, m, y, k, fDoc), first);
    EXPECT_EQ(DocHarness::CommandCount(kNewColorCmdBoss), 1) << "the second call finds it";
    EXPECT_EQ(DocHarness::CommandCount(kAddSwatchCmdBoss), 1);
    const hostdoc::Swatch& s = fModel->swatchData.at(first);
    // The name gives the components in percent while the swatch stores fractions: M=96 becomes
    // 0.96.
    EXPECT_EQ(std::vector<PMReal>({s.c, s.m, s.y, s.k}), std::vector<PMReal>({0, 0.96, 0.95, 0}));
    EXPECT_EQ(FindOrCreateCMYKSwatch(name, c, m, y, k, nil), kInvalidUID);
    DocHarness::FailCommand(kNewColorCmdBoss);
    // A name not used before is needed here. The earlier swatch would be found without processing
    // a command, and the forced failure would never be met.
    EXPECT_EQ(FindOrCreateCMYKSwatch(PMString("other"), 0, 0, 0, 1, fDoc), kInvalidUID);
}

TEST_F(DocUtilsTest, LayersPagesAndDocuments) {
    InterfacePtr<ILayerList> layers(fDoc, UseDefaultIID());
    // The count is taken beforehand and compared as a difference, so layers made while the fixture
    // was set up do not matter.
    const int32 before = DocHarness::CommandCount(kNewLayerCmdBoss);
    const UID made = FindOrCreateLayer(fDoc, layers, PMString("Board"), 1);
    ASSERT_NE(made, kInvalidUID);
    EXPECT_EQ(FindOrCreateLayer(fDoc, layers, PMString("Board"), 1), made);
    EXPECT_EQ(DocHarness::CommandCount(kNewLayerCmdBoss), before + 1) << "a found layer processes no command";
    EXPECT_EQ(layers->GetNthLayerUID(1), layers->GetActiveLayerUID());

    // The 7 is a marker: it shows whether the function wrote to the flag. The return value is the
    // error code, 0 or 1, and not the flag itself.
    int16 flag = 7;
    EXPECT_EQ(GetPageSetupFlag(flag, fDoc), 0);
    EXPECT_EQ(flag, 0);
    flag = 7;
    HostSwitches::HideInterface(fDoc->GetDocWorkSpace(), IID_IPAGESETUPFLAGPREFS);
    EXPECT_EQ(GetPageSetupFlag(flag, fDoc), 1);
    EXPECT_EQ(flag, 7) << "left unchanged";

    EXPECT_EQ(CreateAndOpenDocument(2, 300, 400, 3, 1), 0);
    // The fixture's own document and the new one make two, and the new one is in front.
    EXPECT_EQ(DocHarness::DocumentCount(), 2);
    EXPECT_EQ(DocHarness::FrontModel()->PagesInOrder().size(), 3u);
}

TEST_F(DocUtilsTest, PagesGoToTheEndOfTheLastSpreadOfSeveral) {
    // Four pages, two to a spread: the builder asks for new pages after the
    // document's last page index (3), which this spread does not have.
    DocHarness::DocumentSpec spec;
    // Four pages at two to a spread give two spreads. The last has pages 0 and 1, so position 3
    // lies beyond its end and the new pages must be appended instead.
    spec.pages = 4;
    spec.pagesPerSpread = 2;
    IDocument* doc = DocHarness::MakeDocument(spec);
    hostdoc::Document& model = *DocHarness::Model(doc);
    const UID lastSpread = model.spreads.back();
    const std::vector<UID> before = model.spreadData[lastSpread].pages;
    ASSERT_EQ(AddPagesToSpread(UIDRef(DocHarness::DataBase(doc), lastSpread), 2, 3, PMPageSize(300, 400), 0), 0);
    const std::vector<UID>& after = model.spreadData[lastSpread].pages;
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(std::vector<UID>(after.begin(), after.begin() + 2), before) << "the old pages stay first";
    EXPECT_EQ(model.PagesInOrder().size(), 6u);
    EXPECT_NEAR(model.pages[after.back()].bounds.Width(), 300, 1e-9);
    DocHarness::FailCommand(kNewPageCmdBoss);
    // A page command that fails has to come back as a nonzero error code.
    EXPECT_NE(AddPagesToSpread(UIDRef(DocHarness::DataBase(doc), lastSpread), 1, 0, PMPageSize(300, 400), 0), 0);
}

TEST_F(DocUtilsTest, GridTablesAndSizing) {
    CalendarVeliModel grid;
    grid.SetRowCount(6);
    grid.SetColumnCount(7);
    const UID frame = DocHarness::AddItem(fDoc, DocHarness::ItemSpec());
    const UIDRef fitted = InsertGridTable(UIDRef(fDB, frame), PMRect(0, 0, 350, 300), grid);
    const UIDRef full = InsertGridTableFullRows(UIDRef(fDB, frame), PMRect(0, 0, 350, 300), grid);
    ASSERT_NE(fitted.GetUID(), kInvalidUID);
    // The plain variant leaves one point per row unused: 300 / 6 = 50 becomes 49. The full-rows
    // variant uses the whole 50, and the columns are 350 / 7 = 50.
    EXPECT_NEAR(Rows(fitted)[0], 49, 1e-9);
    EXPECT_NEAR(Rows(full)[0], 50, 1e-9);
    EXPECT_NEAR(Cols(fitted)[0], 50, 1e-9);

    // An empty list of heights or widths means that direction is not checked. In the split case
    // one point is held back: (300 - 40 - 20 - 1) / 6 = 39.8333 for each of the six remaining
    // rows. With two rows nothing is left to share out, and just the fixed heights are set. For
    // the centred four columns, the outer two get (200 - 50 - 50) / 2 = 50 each.
    struct Case {
        const char* what;
        int32 rows, cols;
        void (*size)(ITableModel*);
        std::vector<PMReal> rowHeights, colWidths;
    } cases[] = {
        {"split rest, 8 rows",
         8,
         2,
         [](ITableModel* t) { SetRowHeightsSplitRest(t, 300, 40, 20); },
         {40, 20, 39.8333, 39.8333, 39.8333, 39.8333, 39.8333, 39.8333},
         {}},
        {"split rest, 2 rows", 2, 2, [](ITableModel* t) { SetRowHeightsSplitRest(t, 300, 40, 20); }, {40, 20}, {}},
        {"first and other", 3, 2, [](ITableModel* t) { SetRowHeightsFirstOther(t, 12, 30); }, {12, 30, 30}, {}},
        {"centred, 4 columns",
         2,
         4,
         [](ITableModel* t) { SetColumnWidthsCentred(t, 200, 50, 50); },
         {},
         {50, 50, 50, 50}},
        {"centred, 3 columns", 2, 3, [](ITableModel* t) { SetColumnWidthsCentred(t, 200, 50, 50); }, {}, {50, 50, 50}},
        {"two then rest",
         2,
         4,
         [](ITableModel* t) { SetColumnWidthsTwoThenRest(t, 200, 50, 50); },
         {},
         {50, 50, 100, 100}},
        {"rest first", 2, 4, [](ITableModel* t) { SetColumnWidthsRestFirst(t, 200, 30, 20); }, {}, {150, 30, 20, 20}},
        {"scale", 2, 2, [](ITableModel* t) { ScaleRowHeights(t, 1.5); }, {30, 30}, {}},
    };
    for (const Case& c : cases) {
        // Each case gets a new table, because scaling works on the present heights: 20 * 1.5 = 30
        // would be wrong on a table sized before.
        const UIDRef table = MakeTableWith(c.rows, c.cols);  // rows 20 pt, columns 30 pt
        c.size(Model(table));
        if (!c.rowHeights.empty()) ExpectNear(Rows(table), c.rowHeights, c.what);
        if (!c.colWidths.empty()) ExpectNear(Cols(table), c.colWidths, c.what);
    }

    const UIDRef table = MakeTableWith(3, 2);
    // Three rows of 20 points add up to 60.
    EXPECT_NEAR(GetFirstColumnHeight(Model(table)), 60, 1e-9);
    HostSwitches::HideInterface(table, IID_ITABLEGEOMETRY);
    EXPECT_EQ(GetFirstColumnHeight(Model(table)), 0) << "no geometry: no height, so callers do not divide by it";
    // Without the geometry interface the setter must return without touching the table, so the
    // heights stay at the fixture's 20.
    SetRowHeightsFirstOther(Model(table), 5, 5);
    ExpectNear(Rows(table), {20, 20, 20}, "no geometry: no sizing");
}

TEST_F(DocUtilsTest, TablePreparation) {
    const UIDRef table = MakeTableWith(2, 2);
    ApplyTableRealAttributes(Model(table), 2.83465);
    // Reading with at() makes a missing attribute an error instead of a silent 0, which matters
    // because two of the expected values are 0.
    const std::map<uint32, PMReal>& attrs = Table(table).attrs;
    EXPECT_EQ(attrs.at(0xB653), 0);
    EXPECT_EQ(attrs.at(0xB659), 2.83465);
    EXPECT_EQ(attrs.at(0xB656), 0);
    EXPECT_EQ(attrs.at(0xB65C), 2.83465);
    // Strokes are first set to a nonzero weight, as otherwise the check after clearing would pass
    // on a table that never had any.
    SetTableCellStrokes(Model(table), 0.5);
    EXPECT_EQ(Cell(table, 1, 1).strokeWeight, 0.5);
    ClearTableCellStrokes(Model(table));
    EXPECT_EQ(Cell(table, 0, 0).strokeWeight, 0);
    SetTableCellInsets(Model(table), 3);
    // The four insets lie next to each other in the cell, so they are copied into a list and
    // compared in one go.
    EXPECT_EQ(std::vector<PMReal>(Cell(table, 1, 0).insets, Cell(table, 1, 0).insets + 4),
              (std::vector<PMReal>{3, 3, 3, 3}));
}

TEST_F(DocUtilsTest, TablesAndFramesInCells) {
    const UIDRef table = MakeTableWith(2, 2, {{"7"}});
    // The nested table goes into the last cell, so the text in cell (0, 0) stands before it in the
    // story and can show whether the insertion disturbed anything.
    const UIDRef mini = InsertTableInCell(Model(table), GridAddress(1, 1), 7, 7, 3, 4);
    ASSERT_NE(mini.GetUID(), kInvalidUID);
    EXPECT_EQ(Nested(table, 1, 1), mini);
    EXPECT_EQ(Table(mini).rows, 7);
    EXPECT_EQ(Cell(mini, 6, 6).strokeWeight, 0);
    EXPECT_TRUE(ZeroInsets(mini, 3, 3));
    SetCellText(Model(mini), 0, 0, WideString("1"));
    EXPECT_EQ(Text(table, 0, 0), "7") << "cells before the mini calendar keep their text";

    // The height comes before the width in this call: 20 is the height and 30 the width, as the
    // bounds below confirm.
    InsertFrameInCell(Model(table), GridAddress(0, 1), 20, 30);
    const hostdoc::Story& story = fModel->stories.at(Table(table).story);
    ASSERT_EQ(story.inlineFrames.size(), 1u);
    const hostdoc::PageItem& frame = fModel->items.at(story.inlineFrames[0].frame);
    EXPECT_NEAR(frame.bounds.Width(), 30, 1e-9);
    EXPECT_NEAR(frame.bounds.Height(), 20, 1e-9);
    EXPECT_EQ(Text(table, 0, 1), "\xEF\xBF\xBC");
    EXPECT_EQ(DocHarness::Conversions().size(), 1u);
    EXPECT_EQ(hostdoc::CheckStory(*fModel, Table(table).story), "");
    EXPECT_EQ(InsertInlineFrame(UIDRef(fDB, Table(table).story), 0, UIDRef(fDB, 99999)), 1) << "no such frame";
}

TEST_F(DocUtilsTest, FrameTextIsReplacedAndRecomposed) {
    const UID frame = DocHarness::AddItem(fDoc, DocHarness::ItemSpec());
    SetFrameText(UIDRef(fDB, frame), PMString("first"));
    // The second call must replace the first text, not add to it, and each call recomposes the
    // story once.
    SetFrameText(UIDRef(fDB, frame), PMString("2027"));
    const hostdoc::Story& story = fModel->stories.at(fModel->items.at(frame).story);
    // The carriage return is the story's closing paragraph end, which stays when the text is
    // replaced.
    EXPECT_EQ(story.text, u"2027\r");
    EXPECT_EQ(story.recompositions, 2);
    // Any replacement after this would show in the text, since the frame now counts as linked to
    // another.
    fModel->items[frame].frameLink = 5;
    SetFrameText(UIDRef(fDB, frame), PMString("x"));
    EXPECT_EQ(story.text, u"2027\r") << "a linked frame is left alone";
    RecomposeStory(UIDRef(fDB, story.uid));
    EXPECT_EQ(story.recompositions, 2) << "nothing to compose";
}

TEST_F(DocUtilsTest, CellTextsAndFrameTables) {
    const UIDRef table = MakeTableWith(2, 3, {{"SUN", "M", "TUE"}, {"", "\xF0\x9F\x98\x80", "12"}});
    K2Vector<PMString> all, row;
    CollectTableTexts(table, all);
    CollectRowTexts(table, 0, row);
    auto utf8 = [](const K2Vector<PMString>& l) {
        std::vector<std::string> out;
        for (const PMString& s : l)
            out.push_back(s.GetUTF8String());
        return out;
    };
    // Cell by cell: "M" and the surrogate pair hold one character and are skipped like the empty
    // cell, and each text that is kept gets a comma at its end.
    EXPECT_EQ(utf8(all), (std::vector<std::string>{"SUN,", "TUE,", "12,"}))
        << "one character, a pair included, is empty";
    EXPECT_EQ(utf8(row), (std::vector<std::string>{"SUN,", "TUE,"}));
    // The cell reader itself returns the pair in full; leaving out single characters is the
    // collectors' rule, not the reader's.
    EXPECT_EQ(GetCellText(Model(table), GridAddress(1, 1)), WideString(u"\U0001F600"));
    K2Vector<PMString> none;
    // Here no cell has more than one character, so nothing is added to the list.
    CollectTableTexts(MakeTableWith(2, 2, {{"1", ""}}), none);
    EXPECT_TRUE(none.empty());

    const UID one = FrameWithTables(1), three = FrameWithTables(3), zero = FrameWithTables(0);
    EXPECT_TRUE(FrameHasTable(fDB, one));
    EXPECT_FALSE(FrameHasThreeTables(fDB, one));
    EXPECT_FALSE(FrameHasTable(fDB, zero));
    EXPECT_EQ(GetFrameFirstTable(fDB, zero), UIDRef::gNull);
    // Extra tables are those after the first in story order: one table gives none, three give the
    // second and third.
    K2Vector<UIDRef> extras;
    CollectFrameExtraTables(fDB, one, extras);
    EXPECT_TRUE(extras.empty());
    EXPECT_TRUE(FrameHasThreeTables(fDB, three));
    CollectFrameExtraTables(fDB, three, extras);
    std::vector<UID> order = hostdoc::TablesInStoryOrder(*fModel, fModel->items.at(three).story);
    ASSERT_EQ(extras.size(), 2u);
    EXPECT_EQ(extras[0].GetUID(), order[1]);
    EXPECT_EQ(extras[1].GetUID(), order[2]);
    // The -1 values are markers that no table could have, so it shows whether the sizes were
    // written.
    int32 rows = -1, cols = -1;
    EXPECT_EQ(GetFrameFirstTableSize(fDB, three, rows, cols).GetUID(), order[0]);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(cols, 2);
    rows = cols = -1;
    GetFrameFirstTableSize(fDB, zero, rows, cols);
    EXPECT_EQ(rows, -1) << "set only when a table was found";
}

TEST_F(DocUtilsTest, GridTableTurnsAFrameIntoATextFrameFirst) {
    DocHarness::ItemSpec spec;
    // A graphic frame has no story to hold a table, so exactly one conversion must come before the
    // insertion.
    spec.kind = hostdoc::ItemKind::kGraphicFrame;
    const UID frame = DocHarness::AddItem(fDoc, spec);
    CalendarVeliModel grid;
    grid.SetRowCount(2);
    grid.SetColumnCount(2);
    const UIDRef table = InsertGridTable(UIDRef(fDB, frame), PMRect(0, 0, 100, 100), grid);
    EXPECT_NE(table.GetUID(), kInvalidUID);
    EXPECT_EQ(DocHarness::CommandCount(kConvertToTextFrameCmdBoss), 1);
    EXPECT_EQ(GetFrameFirstTable(fDB, frame), table);
    // A grid without rows cannot become a table; the result is the null reference.
    grid.SetRowCount(0);
    EXPECT_EQ(InsertGridTable(UIDRef(fDB, frame), PMRect(0, 0, 100, 100), grid), UIDRef::gNull);
}

}  // namespace
