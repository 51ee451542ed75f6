// Calendars built into or in place of a selected frame, one month into a
// template's table, and taking an annotation off a frame.
#include "CalendarDocUtils.h"
#include "CalendarVeliModel.h"
#include "Commands.h"
#include "FacadeFixture.h"

namespace {

using facadetest::AddYear;
using facadetest::FacadeTest;

// One inch is 72 points and 25.4 mm, so a millimetre is about 2.835 points. The grid test uses
// this to turn gaps in millimetres into the points that frame bounds are measured in.
constexpr PMReal kMM = 72.0 / 25.4;

class FacadeFrameTest : public FacadeTest {
protected:
    // The database is looked up from the document, so the document has to be made first.
    FacadeFrameTest() {
        fDoc = DocHarness::MakeDocument(DocHarness::DocumentSpec{1});
        fDB = DocHarness::DataBase(fDoc);
    }
    // Puts one item into the fixture's document and returns its full reference, which is the form
    // the facade calls take. Labels passed here are on the item before the facade sees it, so a
    // test can start from a frame that already carries annotation data.
    UIDRef AddFrame(hostdoc::ItemKind kind, const PMRect& bounds,
                    std::vector<std::pair<std::string, std::string>> labels = {}) {
        DocHarness::ItemSpec spec;
        spec.kind = kind;
        spec.bounds = bounds;
        spec.labels = std::move(labels);
        return UIDRef(fDB, DocHarness::AddItem(fDoc, spec));
    }
    // Returns the live model by reference, so a reference taken before a facade call shows the
    // document as it stands after the call.
    hostdoc::Document& Doc() { return *DocHarness::Model(fDoc); }
    // The lookup uses at(), which throws when the item is gone. After a call that may delete a
    // frame, count its UID in the items instead of calling this.
    const hostdoc::PageItem& Item(const UIDRef& ref) { return Doc().items.at(ref.GetUID()); }

    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
};

// The three builders share one refusal: one alert with a single button, kFailure as the result,
// and no command, sequence or label left behind.
TEST_F(FacadeFrameTest, AFrameThatIsNoTextFrameGetsTheAlertAndNothingChanges) {
    const UIDRef graphic = AddFrame(hostdoc::ItemKind::kGraphicFrame, PMRect(0, 0, 200, 200));
    CalendarWizardDataInfo info;
    // One pointer-to-member type serves the loop because the three builders have the same
    // signature. A builder whose parameters change has to leave this list.
    typedef ErrorCode (IDovaroCalendarFacade::*Operation)(const UIDRef&, const CalendarWizardDataInfo&);
    for (Operation op : {&IDovaroCalendarFacade::MakeCalendarInFrame, &IDovaroCalendarFacade::MakeLineCalendarInFrame,
                         &IDovaroCalendarFacade::MakeMonthInFrame}) {
        // Alerts pile up across calls, so the list is emptied to make entry 0 belong to the
        // builder under test.
        HostRecorder::Alerts().clear();
        EXPECT_EQ((Facade().get()->*op)(graphic, info), kFailure);
        ASSERT_EQ(HostRecorder::Alerts().size(), 1u);
        const AlertRecord& alert = HostRecorder::Alerts()[0];
        EXPECT_EQ(alert.message.GetUTF8String(), "0x1bf500kDovaroCalendarNeedTextFrameKey");
        EXPECT_EQ(alert.button1.GetUTF8String(), "OK");
        EXPECT_TRUE(alert.button2.IsEmpty());
        EXPECT_TRUE(alert.button3.IsEmpty());
        EXPECT_EQ(alert.defaultButton, 1);
    }
    // Checked after the loop, so it covers the three refusals together. No sequence has begun
    // either, which means the frame is rejected before any undoable work is opened.
    EXPECT_TRUE(DocHarness::CommandLog().empty());
    EXPECT_EQ(DocHarness::SequencesBegun(), 0);
    EXPECT_TRUE(Item(graphic).labels.empty());
}

TEST_F(FacadeFrameTest, MonthCalendarFillsTheFrameWithUnlabelledLayerFrames) {
    const UIDRef frame = AddFrame(hostdoc::ItemKind::kTextFrame, PMRect(10, 10, 410, 310));
    CalendarWizardDataInfo info;
    AddYear(info, 2027);
    // Start and end are the same month, so the range holds one month, March 2027.
    info.startMonth = info.endMonth = 3;
    ASSERT_EQ(Facade()->MakeCalendarInFrame(frame, info), kSuccess);
    const hostdoc::Document& doc = Doc();
    const hostdoc::Table* table = FirstTable(doc, Item(frame));
    ASSERT_NE(table, nullptr);
    // The rows are weeks alone, with no title or weekday row. March 2027 has one empty Sunday cell
    // before the 1st, and 1 + 31 = 32 cells need five rows of seven.
    EXPECT_EQ(table->rows, 5);
    EXPECT_EQ(Cell(doc, *table, 0, 1), "1");  // 1 March 2027 is a Monday
    EXPECT_EQ(Label(Item(frame), "DovaroCalendar_AnnotationType"), "0");
    EXPECT_EQ(Label(Item(frame), "DovaroCalendarLabel_Month"), "3");
    int32 layerFrames = 0;
    for (const hostdoc::PageItem* item : ItemsOnPage(doc, 0)) {
        // The selected frame is on the page as well and is skipped, so the count covers just the
        // frames the call added.
        if (item->uid == frame.GetUID()) continue;
        ++layerFrames;
        // The added frames lie exactly over the selected one and hold tables of their own. They
        // carry no labels, so the selected frame alone identifies the calendar.
        EXPECT_TRUE(item->bounds == Item(frame).bounds);
        EXPECT_TRUE(item->labels.empty());
        EXPECT_NE(FirstTable(doc, *item), nullptr);
    }
    EXPECT_EQ(layerFrames, 4);
    ExpectSequencesBalanced();
}

// The selected frame supplies the area and is then deleted. Twelve separate month frames stand in
// its place, four across and three down, which is what the untouched column and row settings give.
TEST_F(FacadeFrameTest, BigMiniGridTakesTheFramesPlace) {
    const UIDRef frame = AddFrame(hostdoc::ItemKind::kTextFrame, PMRect(0, 0, 300, 400));
    // Copied now because the frame no longer exists after the call, and Item() would throw for it.
    const PMRect selected = Item(frame).bounds;
    CalendarWizardDataInfo info;
    info.kind = 1;
    info.startYear = info.endYear = 2026;
    // Start and end name one month, yet the grid still gets twelve. The start month fills the
    // first cell and the following months fill the rest.
    info.startMonth = info.endMonth = 11;
    ASSERT_EQ(Facade()->MakeBigMiniCalendarInFrame(frame, info), kSuccess);
    const hostdoc::Document& doc = Doc();
    EXPECT_EQ(doc.items.count(frame.GetUID()), 0u);
    std::vector<const hostdoc::PageItem*> cells = ItemsOnPage(doc, 0);
    // Asserted, not just expected, because the loop below indexes twelve entries.
    ASSERT_EQ(cells.size(), 12u);
    // Puts the cells into reading order, row by row and then left to right, so the test does not
    // depend on the order the page lists them in. Tops are compared exactly, so cells of one row
    // must share the very same top.
    std::sort(cells.begin(), cells.end(), [](const hostdoc::PageItem* a, const hostdoc::PageItem* b) {
        return a->bounds.Top() != b->bounds.Top() ? a->bounds.Top() < b->bounds.Top()
                                                  : a->bounds.Left() < b->bounds.Left();
    });
    // About 14.173 points. Three gaps across leave (300 - 42.520) / 4 = 64.370 for a cell's width,
    // and two gaps down leave (400 - 28.346) / 3 = 123.885 for its height.
    const PMReal gap = 5 * kMM;
    // Expected labels in reading order. Starting in November 2026, the year has to change at the
    // third cell.
    const char* const kMonths[12][2] = {{"2026", "11"}, {"2026", "12"}, {"2027", "1"}, {"2027", "2"},
                                        {"2027", "3"},  {"2027", "4"},  {"2027", "5"}, {"2027", "6"},
                                        {"2027", "7"},  {"2027", "8"},  {"2027", "9"}, {"2027", "10"}};
    for (int32 i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const hostdoc::PageItem& cell = *cells[size_t(i)];
        EXPECT_NEAR(cell.bounds.Width(), 64.370, 1e-3);
        EXPECT_NEAR(cell.bounds.Height(), 123.885, 1e-3);
        // The remainder gives the column and the integer quotient below gives the row. Cell 5 is
        // in column 1 and row 1, so it starts 78.543 right of and 138.058 below the frame's
        // corner. The tolerance is wider than for the sizes because the rounded size is multiplied
        // by up to 3.
        EXPECT_NEAR(cell.bounds.Left(), selected.Left() + (i % 4) * (64.370 + gap), 1e-2);
        EXPECT_NEAR(cell.bounds.Top(), selected.Top() + (i / 4) * (123.885 + gap), 1e-2);
        EXPECT_EQ(Label(cell, "DovaroCalendarLabel_Year"), kMonths[i][0]);
        EXPECT_EQ(Label(cell, "DovaroCalendarLabel_Month"), kMonths[i][1]);
        EXPECT_EQ(Label(cell, "DovaroCalendar_AnnotationType"), "1");
    }
    // The progress bar runs to the number of cells, one step for each month.
    EXPECT_EQ(HostRecorder::ProgressBars().back().maximum, 12);
    // The screen is refreshed once for the whole grid, not once per cell.
    EXPECT_EQ(DocHarness::RefreshCount(), 1);
    ExpectSequencesBalanced();
}

// Settings that leave no room for a cell are refused before a sequence begins, so there is nothing
// to roll back and the selected frame survives.
TEST_F(FacadeFrameTest, BigMiniGridWithoutCellsChangesNothing) {
    const UIDRef frame = AddFrame(hostdoc::ItemKind::kTextFrame, PMRect(0, 0, 300, 400));
    // The first three cases have a zero or negative count. In the others the gaps use up the
    // frame: 60 columns need 59 gaps of 14.17 points, about 836 in a width of 300. For the 40 mm
    // row gap, three gaps make 340.2 points, over the width of 300, while two make 226.8, within
    // the height of 400; the refusal therefore fits a row gap that separates neighbours along a
    // row.
    const struct {
        int32 columns, rows;
        double rowGap, columnGap;
    } kCases[] = {{0, 3, 5, 5}, {4, 0, 5, 5}, {-2, 3, 5, 5}, {4, 3, 40, 5}, {4, 3, 5, 75}, {60, 3, 5, 5}};
    for (const auto& c : kCases) {
        // The trace number is columns times 100 plus rows, so 6003 is the last case. The two gap
        // cases both show as 403.
        SCOPED_TRACE(c.columns * 100 + c.rows);
        CalendarWizardDataInfo info;
        info.kind = 1;
        info.bigMiniColumns = c.columns;
        info.bigMiniRows = c.rows;
        info.bigMiniRowGap = c.rowGap;
        info.bigMiniColumnGap = c.columnGap;
        EXPECT_EQ(Facade()->MakeBigMiniCalendarInFrame(frame, info), kFailure);
    }
    EXPECT_EQ(Doc().items.count(frame.GetUID()), 1u);
    EXPECT_EQ(ItemsOnPage(Doc(), 0).size(), 1u);
    EXPECT_EQ(DocHarness::SequencesBegun(), 0);
    EXPECT_TRUE(DocHarness::CommandLog().empty());
    // Each refusal is told.
    ASSERT_EQ(HostRecorder::Alerts().size(), std::size(kCases));
    for (const AlertRecord& alert : HostRecorder::Alerts())
        EXPECT_EQ(alert.message.GetUTF8String(), "0x1bf500kCalendarGridDoesNotFitKey");
}

// A frame anchored in a table cell lies on no spread: no grid can be made
// there, and the frame stays.
TEST_F(FacadeFrameTest, BigMiniGridInAnInlineFrameChangesNothing) {
    // The holder gets a one-cell table, and the frame under test is anchored in that cell.
    const UIDRef holder = AddFrame(hostdoc::ItemKind::kTextFrame, PMRect(0, 0, 300, 400));
    CalendarVeliModel grid;
    grid.SetRowCount(1);
    grid.SetColumnCount(1);
    const UIDRef table = InsertGridTable(holder, Item(holder).bounds, grid);
    ASSERT_NE(table.GetUID(), kInvalidUID);
    {
        // The inner block ends the life of this interface pointer, so the model is released before
        // the facade is called.
        InterfacePtr<ITableModel> model(table, IID_ITABLEMODEL);
        ASSERT_TRUE(model);
        InsertFrameInCell(model.get(), GridAddress(0, 0), 200, 200);
    }
    // The inserted frame's UID is found by elimination, as the item that is not the holder. This
    // works while the document holds just these two items.
    UID inlineFrame = kInvalidUID;
    for (const auto& entry : Doc().items)
        if (entry.first != holder.GetUID())
            inlineFrame = entry.first;
    ASSERT_NE(inlineFrame, kInvalidUID);
    // Taken after the set-up, so an equal count later shows that no grid cell was left behind.
    const size_t items = Doc().items.size();

    CalendarWizardDataInfo info;
    info.kind = 1;
    EXPECT_EQ(Facade()->MakeBigMiniCalendarInFrame(UIDRef(fDB, inlineFrame), info), kFailure);
    EXPECT_EQ(Doc().items.count(inlineFrame), 1u);
    EXPECT_EQ(Doc().items.size(), items);
    EXPECT_EQ(DocHarness::RefreshCount(), 0);
    // Asks for balance and not for zero sequences, so a sequence opened before the failure is
    // allowed as long as it is closed.
    ExpectSequencesBalanced();
}

// The grid is built before the selected frame is deleted, so a failed delete leaves both in the
// document.
TEST_F(FacadeFrameTest, BigMiniGridStaysWhenTheDeleteFails) {
    const UIDRef frame = AddFrame(hostdoc::ItemKind::kTextFrame, PMRect(0, 0, 300, 400));
    // Only the delete command is made to fail, and with an unusual code, so the result below can
    // be traced to it.
    DocHarness::FailCommand(kDeleteCmdBoss, 7);
    CalendarWizardDataInfo info;
    info.kind = 1;
    // The command's own code comes back unchanged instead of a general kFailure.
    EXPECT_EQ(Facade()->MakeBigMiniCalendarInFrame(frame, info), 7);
    // The global error state has to be clean afterwards, or it could make later commands fail.
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    // Twelve new cells plus the selected frame that could not be deleted.
    EXPECT_EQ(ItemsOnPage(Doc(), 0).size(), 13u);
    EXPECT_EQ(DocHarness::RefreshCount(), 0);
    ExpectSequencesBalanced();
}

TEST_F(FacadeFrameTest, LineCalendarInAnUprightFrameRunsDownOneColumn) {
    const UIDRef upright = AddFrame(hostdoc::ItemKind::kTextFrame, PMRect(0, 0, 100, 300));
    const UIDRef across = AddFrame(hostdoc::ItemKind::kTextFrame, PMRect(0, 400, 300, 500));
    CalendarWizardDataInfo info;
    info.kind = 2;
    // The same settings go to both frames, so the difference in layout comes from the frames'
    // proportions: 100 by 300 here, 300 by 100 in the next call.
    ASSERT_EQ(Facade()->MakeLineCalendarInFrame(upright, info), kSuccess);
    ASSERT_EQ(Facade()->MakeLineCalendarInFrame(across, info), kSuccess);
    const hostdoc::Table& column = *FirstTable(Doc(), Item(upright));
    // One cell per day: the days run down as 31 rows here and across as 31 columns in the wide
    // frame.
    EXPECT_EQ(column.rows, 31);
    EXPECT_EQ(column.cols, 1);
    // The position label records the direction, "2" for the column and "0" for the row.
    EXPECT_EQ(Label(Item(upright), "DovaroCalendar_AnnotationPosition"), "2");
    const hostdoc::Table& row = *FirstTable(Doc(), Item(across));
    EXPECT_EQ(row.rows, 1);  // the description's grid: header hidden
    EXPECT_EQ(row.cols, 31);
    EXPECT_EQ(Label(Item(across), "DovaroCalendar_AnnotationPosition"), "0");
    // The settings say kind 2 but the label says "3", so the stored type is not simply a copy of
    // the kind.
    EXPECT_EQ(Label(Item(across), "DovaroCalendar_AnnotationType"), "3");
    ExpectSequencesBalanced();
}

// A template's month table: a merged title, weekday names and a month of
// another year whose stale numbers stand in leading and trailing cells.
TEST_F(FacadeFrameTest, MonthIntoTemplateTableKeepsItsTitleAndWeekdayRows) {
    // The name label is set in advance because it becomes part of the tag text checked at the end.
    const UIDRef frame =
        AddFrame(hostdoc::ItemKind::kTextFrame, PMRect(0, 0, 350, 350), {{"DovaroCalendar_AnnotationName", "Wall"}});
    CalendarVeliModel grid;
    // One title row, one weekday row and five weeks.
    grid.SetRowCount(7);
    grid.SetColumnCount(7);
    const UIDRef table = InsertGridTable(frame, Item(frame).bounds, grid);
    ASSERT_TRUE(table.GetDataBase());
    hostdoc::Document& doc = Doc();
    const char* const kDays[7] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    for (int32 c = 0; c < 7; ++c)
        hostdoc::SetCellText(doc, table.GetUID(), 1, c, WideString(kDays[c]).Utf16());
    // This old number sits where the new month begins and must be overwritten. The one in the last
    // cell lies past the new month's end and must be cleared.
    hostdoc::SetCellText(doc, table.GetUID(), 2, 0, u"30");
    hostdoc::SetCellText(doc, table.GetUID(), 6, 6, u"5");
    hostdoc::SetCellText(doc, table.GetUID(), 0, 0, u"OLD TITLE");
    // Merges one row by seven columns, so the title is read from cell (0, 0) afterwards.
    hostdoc::MergeCells(doc, table.GetUID(), 0, 0, 1, 7);

    CalendarWizardDataInfo info;  // the panel's single month: kind 3, title and header hidden
    info.kind = 3;
    info.startYear = info.endYear = 2026;
    info.startMonth = info.endMonth = 3;
    ASSERT_EQ(Facade()->MakeMonthInFrame(frame, info), kSuccess);
    // Looked up by the UID from before the call, so the test also requires that the template's
    // table was filled in place and not replaced.
    const hostdoc::Table& t = doc.tables.at(table.GetUID());
    EXPECT_EQ(Cell(doc, t, 0, 0), "OLD TITLE");
    EXPECT_EQ(Cell(doc, t, 1, 0), "SUN");
    EXPECT_EQ(Cell(doc, t, 1, 6), "SAT");
    EXPECT_EQ(Cell(doc, t, 2, 0), "1");  // 1 March 2026 is a Sunday
    // Day 31 is 30 days after the Sunday in row 2. 30 / 7 is 4 with remainder 2, which gives row
    // 6, column 2.
    EXPECT_EQ(Cell(doc, t, 6, 2), "31");
    EXPECT_EQ(Cell(doc, t, 6, 6), "");  // the stale trailing "5" is gone
    EXPECT_EQ(Label(Item(frame), "DovaroCalendarLabel"), "true");
    EXPECT_EQ(Label(Item(frame), "DovaroCalendarLabel_Year"), "2026");
    EXPECT_EQ(Label(Item(frame), "DovaroCalendarLabel_Month"), "3");
    ASSERT_FALSE(DocHarness::TagLog().empty());
    const DocHarness::TagRecord& tag = DocHarness::TagLog().back();
    EXPECT_EQ(tag.item, frame.GetUID());
    // Built from year, month without a leading zero, and the frame's annotation name.
    EXPECT_EQ(tag.tag.text, "2026-3 Wall");
    EXPECT_EQ(tag.tag.size, 10);
    EXPECT_EQ(tag.tag.flag, 1);
    EXPECT_EQ(tag.tag.index, 3);
    EXPECT_NE(tag.tag.colour, kInvalidUID);
    ExpectSequencesBalanced();

    // A text frame without a table is left alone.
    const UIDRef plain = AddFrame(hostdoc::ItemKind::kTextFrame, PMRect(0, 400, 100, 500));
    // Having no table to fill counts as success, and the frame is not labelled as a calendar.
    EXPECT_EQ(Facade()->MakeMonthInFrame(plain, info), kSuccess);
    EXPECT_TRUE(Item(plain).labels.empty());
    ExpectSequencesBalanced();
}

TEST_F(FacadeFrameTest, DeleteAnnotationIgnoresItsSecondArgument) {
    for (int32 second : {0, 7}) {
        const UIDRef frame = AddFrame(hostdoc::ItemKind::kTextFrame, PMRect(0, 0, 100, 100),
                                      {{"DovaroCalendarLabel", "true"},
                                       {"DovaroCalendarLabel_Year", "2026"},
                                       {"DovaroCalendar_AnnotationPosition", "2"}});
        EXPECT_EQ(Facade()->DeleteAnnotation(frame, second), kSuccess);
        // The marker is set to "false" and not removed, so code looking for a calendar must test
        // its value, not its presence. The year is emptied, while the position label keeps its
        // value.
        EXPECT_EQ(Label(Item(frame), "DovaroCalendarLabel"), "false");
        EXPECT_EQ(Label(Item(frame), "DovaroCalendarLabel_Year"), "");
        EXPECT_EQ(Label(Item(frame), "DovaroCalendar_AnnotationPosition"), "2");
    }
    // Labels are changed without opening a sequence of their own.
    EXPECT_EQ(DocHarness::SequencesBegun(), 0);
    // From here on fDoc and fDB must not be used, so the null case comes last.
    DocHarness::CloseAllDocuments();
    EXPECT_EQ(Facade()->DeleteAnnotation(UIDRef::gNull, 0), kFailure);
}

}  // namespace
