// Tables in stories through the interfaces the plug-ins use: the table
// utilities, the model and its cell iterator, merges, cell threads, the
// table commands and geometry, nested tables and the table target.
#include <gtest/gtest.h>

#include <boost/shared_ptr.hpp>

#include <functional>
#include <string>
#include <vector>

#include "DocHarness.h"
#include "Documents.h"
#include "ObjectModel.h"
#include "Selection.h"
#include "SnpTextModelHelper.h"
#include "StoryEdit.h"
#include "Tables.h"
#include "TestHost.h"
#include "TextAttributes.h"

namespace {

// MakeTable fills the members below, so a test calls it before using any of them. As host is
// declared first, it is built before the other members and destroyed after the interface pointers.
class TablesTest : public ::testing::Test {
protected:
    // A text frame holding "ab" and a rows x cols table after it.
    ITableModel* MakeTable(int32 rows, int32 cols) {
        doc = DocHarness::MakeDocument();
        UID frame = DocHarness::AddItem(doc, DocHarness::ItemSpec());
        story = Model().items[frame].story;
        model.reset(static_cast<ITextModel*>(DataBase()->Instantiate(story, IID_ITEXTMODEL)));
        SnpTextModelHelper().InsertText(model, 0, boost::shared_ptr<WideString>(new WideString("ab")));
        utils.reset(UtilsBoss::QueryUtils<ITableUtils>());
        // Index 2 is just after "ab" and before the story's final character. The 10 is the row
        // height and the 20 the column width, which the geometry checks below rely on. EXPECT is
        // used because ASSERT can return only from a void function.
        EXPECT_EQ(utils->InsertTable(model, 2, 0, rows, cols, 10, 20, kTableClassB665, 0, kInvalidUID), kSuccess);
        table.reset(utils->QueryTableModelAt(model, 2));
        // If the insert failed, table is nil. The guard lets MakeTable return nil, so that the
        // caller's ASSERT_TRUE stops the test.
        commands.reset(static_cast<ITableCommands*>(table ? table->QueryInterface(IID_ITABLECOMMANDS) : nil));
        // The raw pointer is still owned by the table member and is good only until that member is
        // reset.
        return table;
    }
    hostdoc::Document& Model() { return *DocHarness::Model(doc); }
    IDataBase* DataBase() { return DocHarness::DataBase(doc); }
    // Lists the cells in the order the model's iterator visits them, as row and column pairs, so
    // that tests can check both the count and the order.
    std::vector<std::pair<int32, int32>> Walk(ITableModel* t) {
        std::vector<std::pair<int32, int32>> cells;
        for (ITableModel::const_iterator it = t->begin(); it != t->end(); ++it)
            cells.emplace_back(it->row, it->col);
        return cells;
    }
    // The start and span of a cell's thread, through the table's dictionary.
    std::pair<TextIndex, int32> Thread(ITableModel* t, int32 r, int32 c) {
        InterfacePtr<ITextStoryThreadDict> dict(t, UseDefaultIID());
        InterfacePtr<ITextStoryThread> thread(dict->QueryThread(t->GetGridID(GridAddress(r, c))));
        int32 span = -1;
        TextIndex start = thread ? thread->GetTextStart(&span) : -1;
        return {start, span};
    }
    TestHost host;
    IDocument* doc = nil;
    UID story = kInvalidUID;
    InterfacePtr<ITextModel> model;
    InterfacePtr<ITableUtils> utils;
    InterfacePtr<ITableModel> table;
    InterfacePtr<ITableCommands> commands;
};

TEST_F(TablesTest, CellThreadsShiftWithEarlierTextAndHoldContentOnly) {
    ASSERT_TRUE(MakeTable(2, 3));
    EXPECT_EQ(table->GetTotalRows().count, 2);
    EXPECT_EQ(table->GetTotalCols().count, 3);
    // The anchor character stands at index 2, so the first cell starts at 3. It is empty, hence
    // the span of 0.
    EXPECT_EQ(Thread(table, 0, 0), std::make_pair(3, 0));
    ASSERT_EQ(commands->SetCellText(WideString("31"), GridAddress(0, 1)), kSuccess);
    EXPECT_EQ(Thread(table, 0, 1).second, 2) << "no end-of-cell character in the span";
    // The start is noted before the edit, and three characters at the front must move it by
    // exactly 3, although this is the last cell of the table.
    const TextIndex before = Thread(table, 1, 2).first;
    SnpTextModelHelper().InsertText(model, 0, boost::shared_ptr<WideString>(new WideString("xyz")));
    EXPECT_EQ(Thread(table, 1, 2).first, before + 3);
    // The anchor was at 2 and three characters went in before it, so the table is now found at 5.
    InterfacePtr<ITableModel> again(utils->QueryTableModelAt(model, 5));
    EXPECT_EQ(again.get(), table.get()) << "the anchor moved with the text";
    EXPECT_EQ(model->GetText(Thread(table, 0, 1).first, 2), WideString("31"));
    InterfacePtr<ITableTextContainer> container(table, UseDefaultIID());
    // Cell text lives in the story itself: the table's text container gives back the same model
    // that holds "ab".
    InterfacePtr<ITextModel> holder(container->QueryTextModel());
    EXPECT_EQ(holder.get(), model.get());
    // A table needs at least one row, and its row height cannot be negative. Both calls fail
    // without making a table.
    EXPECT_EQ(utils->InsertTable(model, 0, 0, 0, 3, 10, 10, kTableClassB665, 0, kInvalidUID), kFailure);
    EXPECT_EQ(utils->InsertTable(model, 0, 0, 2, 2, -1, 10, kTableClassB665, 0, kInvalidUID), kFailure);
}

TEST_F(TablesTest, MergesAreRefusedOverMergedCellsAndVisitedOnce) {
    ASSERT_TRUE(MakeTable(3, 3));
    commands->SetCellText(WideString("A"), GridAddress(0, 0));
    commands->SetCellText(WideString("B"), GridAddress(0, 1));
    // A GridArea is top, left, bottom, right, with the last two exclusive: (0, 0, 1, 2) is row 0,
    // columns 0 and 1.
    ASSERT_EQ(table->CanMerge(GridArea(0, 0, 1, 2)), 1);
    ASSERT_EQ(commands->MergeCells(GridArea(0, 0, 1, 2)), kSuccess);
    // These cases are judged after the merge above. An area can be merged if it lies inside the
    // table, has more than one cell and touches no merged or covered cell, which leaves the whole
    // of row 1 as the one case that passes.
    struct Case {
        GridArea area;
        int32 expected;
    } cases[] = {
        {GridArea(0, 0, 1, 2), 0},                             // the same area again
        {GridArea(0, 1, 2, 2), 0},                             // holds a covered cell
        {GridArea(0, 0, 2, 1), 0},                             // holds the merged anchor
        {GridArea(1, 0, 2, 3), 1}, {GridArea(2, 2, 3, 3), 0},  // one cell
        {GridArea(2, 2, 4, 3), 0},                             // outside the table
    };
    for (const Case& c : cases)
        EXPECT_EQ(table->CanMerge(c.area), c.expected)
            << c.area.topRow << "," << c.area.leftCol << "," << c.area.bottomRow << "," << c.area.rightCol;
    EXPECT_EQ(commands->MergeCells(GridArea(0, 1, 2, 2)), kFailure);

    EXPECT_FALSE(table->IsValidGridAddress(GridAddress(0, 1))) << "covered";
    EXPECT_TRUE(table->IsValidGridAddress(GridAddress(0, 0)));
    // A covered address is not valid, yet it still resolves to the grid ID of the anchor that
    // covers it, so code that looks up by address reaches the merged cell.
    EXPECT_EQ(table->GetGridID(GridAddress(0, 1)), table->GetGridID(GridAddress(0, 0)));
    // Nine cells less the covered one make 8, and the walk goes from (0, 0) straight to (0, 2).
    EXPECT_EQ(Walk(table).size(), 8u);
    EXPECT_EQ(Walk(table).front(), std::make_pair(0, 0));
    EXPECT_EQ(Walk(table)[1], std::make_pair(0, 2));
    const auto anchor = Thread(table, 0, 0);
    EXPECT_EQ(model->GetText(anchor.first, anchor.second), WideString("AB")) << "covered text joins the anchor";
    InterfacePtr<ITableGeometry> geometry(table, UseDefaultIID());
    // The merged cell spans two columns of 20 and one row of 10. The rectangle is left, top,
    // right, bottom.
    EXPECT_EQ(geometry->GetCellBounds(GridAddress(0, 0)), PMRect(0, 0, 40, 10));
    EXPECT_EQ(hostdoc::CheckStory(Model(), story), "");
}

TEST_F(TablesTest, CommandsSizeStrokeAndStyleCells) {
    ASSERT_TRUE(MakeTable(2, 2));
    InterfacePtr<ITableGeometry> geometry(table, UseDefaultIID());
    // A range is a start and a count, not a start and an end: RowRange(1, 1) is the second row
    // alone. RowRange(2, 1) starts past the last of the two rows and is refused, as is a height of
    // 0.
    EXPECT_EQ(commands->ResizeRows(RowRange(1, 1), 25), kSuccess);
    EXPECT_EQ(commands->ResizeCols(ColRange(0, 1), 30), kSuccess);
    EXPECT_EQ(commands->ResizeRows(RowRange(2, 1), 25), kFailure);
    EXPECT_EQ(commands->ResizeRows(RowRange(0, 1), 0), kFailure);
    // The sums mix changed and unchanged sizes: 10 + 25 = 35 for the rows and 30 + 20 = 50 for the
    // columns. The last cell therefore runs from 30 to 50 across and from 10 to 35 down.
    EXPECT_EQ(geometry->GetRowHeights(RowRange(0, 2)), 35);
    EXPECT_EQ(geometry->GetColWidths(ColRange(0, 2)), 50);
    EXPECT_EQ(geometry->GetCellBounds(GridAddress(1, 1)), PMRect(30, 10, 50, 35));

    CellStrokeData strokes;
    strokes.weight = 0.5;
    commands->ApplyCellStrokes(GridArea(0, 0, 1, 2), strokes);
    hostdoc::Table& t = Model().tables[GetUID(table)];
    // The model keeps its cells row by row, so in this two-column table index 2 is cell (1, 0) and
    // index 3 is cell (1, 1).
    EXPECT_EQ(t.cells[0].strokeWeight, 0.5);
    EXPECT_EQ(t.cells[1].strokeWeight, 0.5);
    EXPECT_EQ(t.cells[2].strokeWeight, 1) << "outside the area";

    // Inset classes are left, top, right, bottom; the cell keeps top, left,
    // bottom, right.
    AttributeBossList list;
    const ClassID classes[] = {kCellAttrLeftInsetBoss, kCellAttrTopInsetBoss, kCellAttrRightInsetBoss,
                               kCellAttrBottomInsetBoss};
    // The insets get different values, 1 for left, 2 for top, 3 for right and 4 for bottom, so a
    // mixed-up side shows. In the cell's own order they read 2, 1, 4, 3.
    for (int32 i = 0; i < 4; ++i) {
        InterfacePtr<ITableAttrRealNumber> a(
            static_cast<ITableAttrRealNumber*>(CreateObject(classes[i], IID_ITABLEATTRREALNUMBER)));
        a->Set(i + 1);
        list.ApplyAttribute(a, kInvalidClass);
    }
    InterfacePtr<ITableAttrInt32> placement(
        static_cast<ITableAttrInt32*>(CreateObject(kCellAttrTextPlacementBoss, IID_ITABLEATTRINT32)));
    placement->Set(2);
    list.ApplyAttribute(placement, kInvalidClass);
    // One list carries both kinds of attribute, real numbers and an integer, and a single call
    // applies them all to cell (1, 1).
    commands->ApplyCellOverrides(GridArea(1, 1, 2, 2), &list);
    const hostdoc::Cell& cell = t.cells[3];
    EXPECT_EQ(std::vector<PMReal>(cell.insets, cell.insets + 4), (std::vector<PMReal>{2, 1, 4, 3}));
    EXPECT_EQ(cell.textPlacement, 2);

    commands->SetCellText(WideString("x"), GridAddress(1, 0));
    commands->SetCellText(WideString("y"), GridAddress(1, 1));
    EXPECT_EQ(commands->ClearContent(GridArea(1, 0, 2, 2)), kSuccess);
    EXPECT_EQ(Thread(table, 1, 0).second + Thread(table, 1, 1).second, 0);
    commands->RefreshArea(GridArea(0, 0, 1, 1), 1);
    EXPECT_EQ(t.areaRefreshes, 1);
}

TEST_F(TablesTest, NestedTablesComeInStoryOrderAndTheTargetGivesTheSelection) {
    ASSERT_TRUE(MakeTable(2, 2));
    const UID outer = GetUID(table);
    const TextIndex cellStart = Thread(table, 1, 1).first;
    // The inner table goes in at the start of the last cell's thread, so it becomes part of that
    // cell's text.
    ASSERT_EQ(utils->InsertTable(model, cellStart, 0, 7, 7, 2, 3, kTableClassB665, 0, kInvalidUID), kSuccess);
    InterfacePtr<ITableModel> inner(utils->QueryTableModelAt(model, cellStart));
    ASSERT_TRUE(inner);
    // A second top-level table after the first.
    ASSERT_EQ(utils->InsertTable(model, model->TotalLength() - 1, 0, 1, 1, 5, 5, kTableClassB665, 0, kInvalidUID),
              kSuccess);
    InterfacePtr<ITextStoryThreadDictHier> hier(model, UseDefaultIID());
    std::vector<UID> order;
    // Passing the story's UID gives the first table, and passing a table's UID gives the next one,
    // until kInvalidUID ends the chain. A nested table comes right after the table that holds it,
    // before the next top-level one.
    for (UID uid = hier->NextUID(story); uid != kInvalidUID; uid = hier->NextUID(uid))
        order.push_back(uid);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], outer);
    EXPECT_EQ(order[1], GetUID(inner));

    DocHarness::SelectionSpec cells;
    cells.kind = DocHarness::SelectionSpec::Kind::kCellRange;
    cells.table = outer;
    // Bottom and right are exclusive, so this selects column 1 in both rows.
    cells.top = 0, cells.left = 1, cells.bottom = 2, cells.right = 2;
    DocHarness::SetSelection(doc, cells);
    // The selection is reached in steps: the active context gives the selection manager, its
    // integrator gives the concrete suites, and the one table target among them holds the model
    // and the range.
    InterfacePtr<IContextUtils> context(UtilsBoss::QueryUtils<IContextUtils>());
    InterfacePtr<IPMUnknown> active(context->QueryActiveContext());
    InterfacePtr<IActiveContext> activeContext(active, IID_IACTIVECONTEXT);
    InterfacePtr<IPMUnknown> abstract(activeContext->QueryContextInterface(IID_ISELECTIONMANAGER));
    InterfacePtr<ISuiteIntegrator> integrator(abstract, UseDefaultIID());
    ASSERT_TRUE(integrator);
    K2Vector<IPMUnknown*> targets;
    integrator->GetConcreteSuites(IID_ITABLETARGET, targets);
    ASSERT_EQ(targets.size(), 1u);
    InterfacePtr<ITableTarget> target(static_cast<ITableTarget*>(targets[0]));
    EXPECT_EQ(target->GetRange(), GridArea(0, 1, 2, 2));
    InterfacePtr<ITableModel> selected(target->QueryModel());
    EXPECT_EQ(selected.get(), table.get());
}

// A table inside text that an edit removes leaves the database with it, and
// only that table does.
TEST_F(TablesTest, TablesInRemovedTextLeaveTheDataBase) {
    // The lambdas capture this, not the table, so each works on the table and story that MakeTable
    // has built for its own pass. The story's length is likewise read only when the edit runs.
    const std::vector<std::pair<const char*, std::function<ErrorCode()>>> edits = {
        {"cell text replaced", [this] { return commands->SetCellText(WideString("x"), GridAddress(1, 1)); }},
        {"cell content cleared", [this] { return commands->ClearContent(GridArea(1, 1, 2, 2)); }},
        {"the outer table's text deleted",
         [this] { return SnpTextModelHelper().DeleteText(model, RangeData(2, model->TotalLength() - 1)); }},
    };
    for (const auto& edit : edits) {
        ASSERT_TRUE(MakeTable(2, 2));
        const UID outer = GetUID(table);
        const TextIndex cellStart = Thread(table, 1, 1).first;
        ASSERT_EQ(utils->InsertTable(model, cellStart, 0, 2, 2, 2, 3, kTableClassB665, 0, kInvalidUID), kSuccess);
        InterfacePtr<ITableModel> inner(utils->QueryTableModelAt(model, cellStart));
        ASSERT_TRUE(inner);
        const UID innerUID = GetUID(inner);
        // The test drops its own pointer to the inner table before the edit removes that table,
        // and keeps only the UID to look it up with afterwards.
        inner.reset();
        ASSERT_EQ(edit.second(), kSuccess) << edit.first;
        // The choice depends on the label's text, so a change to that label in the list above has
        // to be made here as well.
        const bool outerGoes = std::string(edit.first) == "the outer table's text deleted";
        EXPECT_FALSE(Model().tables.count(innerUID)) << edit.first;
        // Besides the model's entry, the database is asked as well: instantiating the UID of a
        // removed table must give nil.
        InterfacePtr<ITableModel> gone(static_cast<ITableModel*>(DataBase()->Instantiate(innerUID, IID_ITABLEMODEL)));
        EXPECT_FALSE(gone) << edit.first;
        InterfacePtr<ITableModel> kept(static_cast<ITableModel*>(DataBase()->Instantiate(outer, IID_ITABLEMODEL)));
        EXPECT_EQ(bool(kept), !outerGoes) << edit.first;
        // These pointers lead into the document that is about to be closed, so they are emptied
        // first. MakeTable fills them again in the next pass with a new document.
        table.reset();
        commands.reset();
        model.reset();
        DocHarness::CloseAllDocuments();
    }
}

}  // namespace
