// The calendar suite on the selection: what the layout suite reports, and how
// the abstract suite walks the concrete suites of a selection.
#include "CalendarDocUtils.h"
#include "CalendarVeliModel.h"
#include "FacadeFixture.h"
#include "IDovaroCalendarSuite.h"
#include "Selection.h"

namespace {

using facadetest::FacadeTest;
// Shortens the harness type that describes a selection. Its parts list names the selection bosses
// whose suites take part, and the order of that list matters to the walk tested below.
typedef DocHarness::SelectionSpec Selection;

class FacadeSuiteTest : public FacadeTest {
protected:
    FacadeSuiteTest() {
        fDoc = DocHarness::MakeDocument(DocHarness::DocumentSpec{1});
        fDB = DocHarness::DataBase(fDoc);
    }
    // The class is optional and matters where a test looks at the reported kind.
    UID AddItem(hostdoc::ItemKind kind, ClassID cls = kInvalidClass) {
        DocHarness::ItemSpec spec;
        spec.kind = kind;
        spec.cls = cls;
        return DocHarness::AddItem(fDoc, spec);
    }
    // Replaces the document's current selection with page items. The parts stay empty unless a
    // test needs to control which concrete suites exist and in what order.
    void Select(std::vector<UID> items, std::vector<ClassID> parts = {}) {
        Selection s;
        s.kind = Selection::Kind::kPageItems;
        s.items = std::move(items);
        s.parts = std::move(parts);
        DocHarness::SetSelection(fDoc, s);
    }
    // The abstract suite of the front document's selection.
    InterfacePtr<IDovaroCalendarSuite> Suite() {
        // Goes from the context utilities to the active context, then to its selection manager,
        // and asks that for the suite. A missing link passes nil on to the next step, so the
        // result can be nil. Tests call this afresh after changing the selection instead of
        // keeping an old pointer.
        InterfacePtr<IContextUtils> contexts(UtilsBoss::QueryUtils<IContextUtils>());
        InterfacePtr<IPMUnknown> object(contexts ? contexts->QueryActiveContext() : nil);
        InterfacePtr<IActiveContext> context(object.get(), IID_IACTIVECONTEXT);
        InterfacePtr<IPMUnknown> selection(context ? context->QueryContextInterface(IID_ISELECTIONMANAGER) : nil);
        return InterfacePtr<IDovaroCalendarSuite>(selection.get(), IID_IDOVAROCALENDARSUITE);
    }

    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
};

TEST_F(FacadeSuiteTest, LayoutSelectionReportsItsItems) {
    // The two items differ in class alone, and that decides the kind reported further down: 1 for
    // this one, 0 for the other.
    const UID a = AddItem(hostdoc::ItemKind::kTextFrame, kPageItemClass401);
    const UID b = AddItem(hostdoc::ItemKind::kTextFrame);
    ASSERT_TRUE(Suite());

    Select({a, b});
    // The outputs start with values that would be wrong answers, so the checks prove that the
    // suite overwrites them.
    UIDRef item(fDB, a);
    int32 kind = 5;
    // With two items the call still returns true, but the reference is null and the kind is -1. A
    // caller must check the reference as well as the result.
    EXPECT_TRUE(Suite()->GetSelectedItem(item));
    EXPECT_EQ(item, UIDRef::gNull);
    item = UIDRef(fDB, a);
    EXPECT_TRUE(Suite()->GetSelectedItemAndKind(item, kind));
    EXPECT_EQ(item, UIDRef::gNull);
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(Suite()->CountSelectedItems(), 2);

    Select({a});
    EXPECT_TRUE(Suite()->GetSelectedItemAndKind(item, kind));
    EXPECT_EQ(item, UIDRef(fDB, a));
    EXPECT_EQ(kind, 1);
    Select({b});
    EXPECT_TRUE(Suite()->GetSelectedItemAndKind(item, kind));
    EXPECT_EQ(item, UIDRef(fDB, b));
    EXPECT_EQ(kind, 0);

    // A layout selection without items returns false, unlike the case of several items.
    Select({}, {kLayoutSelectionBoss});
    item = UIDRef::gNull;
    EXPECT_FALSE(Suite()->GetSelectedItem(item));
    EXPECT_EQ(Suite()->CountSelectedItems(), 0);
}

TEST_F(FacadeSuiteTest, WalkRunsFromTheLastSuiteAndStopsAtTheFirstAnswer) {
    const UID graphic = AddItem(hostdoc::ItemKind::kGraphicFrame);
    const UIDRef frame(fDB, graphic);
    CalendarWizardDataInfo info;

    // Only a text selection: no suite reaches the builder.
    Select({graphic}, {kTextSelectionBoss});
    // Here 0 means that nothing answered. The missing alert confirms it, since the builder would
    // have complained about a graphic frame.
    EXPECT_EQ(Suite()->MakeCalendarInFrame(frame, info), 0);
    EXPECT_TRUE(HostRecorder::Alerts().empty());

    // The layout suite is walked first and its failure ends the walk.
    Select({graphic}, {kDefaultSelectionBoss, kLayoutSelectionBoss});
    // The layout suite stands last in the list, so it is asked first. The builder's failure is a
    // nonzero answer, which ends the walk.
    EXPECT_EQ(Suite()->MakeCalendarInFrame(frame, info), 1);
    EXPECT_EQ(HostRecorder::Alerts().size(), 1u);

    // The default suite answers 0 first, so the walk goes on to the layout
    // suite.
    Select({graphic}, {kLayoutSelectionBoss, kDefaultSelectionBoss});
    EXPECT_EQ(Suite()->MakeLineCalendarInFrame(frame, info), 1);
    // Alerts are not cleared in between: one from the call before and one from this call, so the
    // builder ran once each time.
    EXPECT_EQ(HostRecorder::Alerts().size(), 2u);

    // A success of the builder (0) lets the walk go on; nothing answers.
    const UIDRef text(fDB, AddItem(hostdoc::ItemKind::kTextFrame));
    Select({text.GetUID()}, {kDefaultSelectionBoss, kLayoutSelectionBoss});
    // The result is 0 for a success just as for a selection nobody handles, so callers cannot tell
    // the two apart by this value.
    EXPECT_EQ(Suite()->MakeMonthInFrame(text, info), 0);
    EXPECT_EQ(Suite()->DeleteAnnotation(text, 0), 0);
    // The graphic and the text frame are both still there: taking the annotation off does not
    // delete the frame, and nothing was added.
    EXPECT_EQ(ItemsOnPage(*DocHarness::Model(fDoc), 0).size(), 2u);
}

TEST_F(FacadeSuiteTest, UpdateTextSelectionAnswersOneForAnyRange) {
    DocHarness::ItemSpec spec;
    const UIDRef frame(fDB, DocHarness::AddItem(fDoc, spec));
    CalendarVeliModel grid;
    grid.SetRowCount(3);
    grid.SetColumnCount(3);
    const UIDRef table = InsertGridTable(frame, PMRect(0, 0, 100, 100), grid);
    ASSERT_TRUE(table.GetDataBase());
    // A reference into the live model, so its refresh counter can be read again after each call.
    const hostdoc::Table& model = DocHarness::Model(fDoc)->tables.at(table.GetUID());

    Selection cells;
    cells.kind = Selection::Kind::kCellRange;
    cells.table = table.GetUID();
    // Bottom and right are exclusive. Top 1 with bottom 1 covers no row, and left 1 with right 2
    // covers one column.
    cells.top = 1;
    cells.left = 1;
    cells.bottom = 1;  // empty
    cells.right = 2;
    DocHarness::SetSelection(fDoc, cells);
    // The answer is 1 even though no cell was touched, so it does not tell whether anything was
    // updated.
    EXPECT_EQ(Suite()->UpdateTextSelection(), 1);
    EXPECT_EQ(model.areaRefreshes, 0);

    // Rows 1 and 2 in column 1 are now selected, and the two refreshes match those two cells.
    cells.bottom = 3;
    DocHarness::SetSelection(fDoc, cells);
    EXPECT_EQ(Suite()->UpdateTextSelection(), 1);
    EXPECT_EQ(model.areaRefreshes, 2);
}

}  // namespace
