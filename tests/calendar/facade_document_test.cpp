// Calendars built over document pages: the page frame set per month in a new
// or the front document, and the line strips.
#include <cmath>

#include "CalendarDocUtils.h"
#include "Documents.h"
#include "FacadeFixture.h"
#include "HostSwitches.h"
#include "Preferences.h"

namespace {

using facadetest::AddYear;
using facadetest::FacadeTest;

// Points per millimetre, from 72 points and 25.4 mm to the inch. Ten millimetres come to about
// 28.35 points.
constexpr PMReal kMM = 72.0 / 25.4;

class FacadeDocumentTest : public FacadeTest {
protected:
    // Layers are named with the translated text of their key, so the tests look them up by the
    // same translation instead of a fixed name.
    static std::string Name(const char* key) { return Translated(key).GetUTF8String(); }
    static std::string Board() { return Name("0x1bf500kDovaroCalendarBoardLayerStringKey"); }
};

TEST_F(FacadeDocumentTest, NewDocumentYearWithDefaultsGetsTwelvePagesOfFrameSets) {
    CalendarWizardDataInfo info;
    AddYear(info, 2027);
    ASSERT_EQ(Facade()->MakeCalendarInNewDocument(info), kSuccess);
    const hostdoc::Document& doc = Model();

    ASSERT_EQ(doc.PagesInOrder().size(), 12u);
    const PMRect page0 = doc.pages.at(doc.PagesInOrder()[0]).bounds;
    // The default page is 210 by 297 mm, about 595.3 by 841.9 points.
    EXPECT_NEAR(page0.Width(), 210 * kMM, 1e-3);
    EXPECT_NEAR(page0.Height(), 297 * kMM, 1e-3);
    // The four default layers in the fixed order, above the renamed board.
    const std::vector<std::string> layers = LayerNames(doc);
    const std::vector<std::string> expected = {
        Board(), Name("0x1bf500kDovaroAddSolarTermLayerStringKey"), Name("0x1bf500kDovaroAddLunarLayerStringKey"),
        Name("0x1bf500kDovaroAddHolidayLayerStringKey"), Name("0x1bf500kDovaroAddTextLayerStringKey")};
    // The document keeps one more layer at index 0, which is left out of the comparison. The board
    // and the four added layers follow from index 1.
    ASSERT_EQ(layers.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(layers.begin() + 1, layers.end()), expected);

    // Ties each layer's name key to the label its frames must carry. The label is fixed text,
    // unlike the layer name, and does not go through translation.
    const struct {
        const char* key;
        const char* label;
    } kLayerFrames[] = {{"0x1bf500kDovaroAddTextLayerStringKey", "TextLayer"},
                        {"0x1bf500kDovaroAddHolidayLayerStringKey", "HolidayLayer"},
                        {"0x1bf500kDovaroAddLunarLayerStringKey", "LunarLayer"},
                        {"0x1bf500kDovaroAddSolarTermLayerStringKey", "SolarTermLayer"}};
    for (int32 p = 0; p < 12; ++p) {
        SCOPED_TRACE(p);
        // One frame for the month table and one for each of the four default layers.
        EXPECT_EQ(ItemsOnPage(doc, p).size(), 5u);
        const hostdoc::PageItem* month = ItemOnLayer(doc, p, Board());
        ASSERT_NE(month, nullptr);
        // The margins are 36 points on either side, so the frame is 72 points narrower than the
        // page.
        EXPECT_NEAR(month->bounds.Width(), page0.Width() - 72, 1e-3);  // the margin box
        EXPECT_EQ(Label(*month, "DovaroCalendarLabel"), "true");
        EXPECT_EQ(Label(*month, "DovaroCalendarLabel_Layer"), "CalendarLayer");
        EXPECT_EQ(Label(*month, "DovaroCalendarLabel_Year"), "2027");
        EXPECT_EQ(Label(*month, "DovaroCalendarLabel_Month"), std::to_string(p + 1));
        EXPECT_EQ(Label(*month, "DovaroCalendar_AnnotationType"), "0");
        EXPECT_EQ(Label(*month, "DovaroCalendar_AnnotationPosition"), "0");
        const hostdoc::Table* table = FirstTable(doc, *month);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->rows, 5);  // both title and header hidden
        EXPECT_EQ(table->cols, 7);
        for (const auto& f : kLayerFrames) {
            const hostdoc::PageItem* frame = ItemOnLayer(doc, p, Name(f.key));
            ASSERT_NE(frame, nullptr) << f.label;
            EXPECT_EQ(Label(*frame, "DovaroCalendarLabel"), "true");
            EXPECT_EQ(Label(*frame, "DovaroCalendarLabel_Layer"), f.label);
            EXPECT_EQ(Label(*frame, "DovaroCalendarLabel_Month"), std::to_string(p + 1));
            // The frames have to coincide exactly, because the layer texts are meant to fall into
            // the same cells as the month's dates.
            EXPECT_TRUE(frame->bounds == month->bounds);
        }
    }
    // 1 January 2027 is a Friday; without title and header rows the days
    // start in row 0, in the month table and in every layer table alike.
    const hostdoc::Table& january = *FirstTable(doc, *ItemOnLayer(doc, 0, Board()));
    // Weeks begin on Sunday here, so Friday is column 5.
    EXPECT_EQ(Cell(doc, january, 0, 5), "1");
    const hostdoc::Table& holidays =
        *FirstTable(doc, *ItemOnLayer(doc, 0, Name("0x1bf500kDovaroAddHolidayLayerStringKey")));
    EXPECT_EQ(Cell(doc, holidays, 0, 5), "New Year");
    const hostdoc::Table& terms =
        *FirstTable(doc, *ItemOnLayer(doc, 0, Name("0x1bf500kDovaroAddSolarTermLayerStringKey")));
    // With five empty cells before the 1st, the 5th is cell 5 + 4 = 9, which is row 1 and column
    // 2.
    EXPECT_EQ(Cell(doc, terms, 1, 2), "Sohan");  // Tuesday 5 January
    // Layer tables without a title row stay unmerged.
    EXPECT_EQ(holidays.cells[0].colSpan, 1);

    ASSERT_EQ(HostRecorder::ProgressBars().size(), 1u);
    const ProgressRecord& progress = HostRecorder::ProgressBars()[0];
    EXPECT_EQ(progress.title.GetUTF8String(), "0x1bf500kInsertCalendarBuildingProgressBarTitleKey");
    EXPECT_EQ(progress.maximum, 12);
    // The bar is moved to the index of the month being built, so the last position is 11 although
    // the maximum is 12.
    EXPECT_EQ(progress.positions, (std::vector<int32>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(progress.closed);
    // The whole year is one command sequence, so it forms a single step, and the view is refreshed
    // once at the end rather than per page.
    EXPECT_EQ(DocHarness::SequencesBegun(), 1);
    ExpectSequencesBalanced();
    EXPECT_EQ(DocHarness::RefreshCount(), 1);
    // The month frames hand their label record to the base plug-in.
    int32 monthTags = 0;
    // The complete text is compared, so of the twelve months January alone matches; months 10 to
    // 12 begin with the same digit but do not count.
    for (const DocHarness::TagRecord& tag : DocHarness::TagLog())
        if (tag.tag.text == "2027 - 1 " + Name("0x1bf500kCalendarTypeMainStaticTextKey")) ++monthTags;
    EXPECT_EQ(monthTags, 1);
}

TEST_F(FacadeDocumentTest, LayerTablesFollowTheMonthTablesTitleAndHeaderRows) {
    CalendarWizardDataInfo info;
    AddYear(info, 2027);
    // Ending in January limits the year to a single page, which is enough to compare the month
    // table with its layer.
    info.endMonth = 1;
    info.hideMonthTitle = 0;
    info.monthTitleIndex = 33;
    info.hideWeekHeader = 0;
    info.weekHeaderTypeIndex = 6;
    info.weekRows = 6;
    ASSERT_EQ(Facade()->MakeCalendarInNewDocument(info), kSuccess);
    const hostdoc::Document& doc = Model();
    const hostdoc::PageItem& frame = *ItemOnLayer(doc, 0, Board());
    const hostdoc::Table& month = *FirstTable(doc, frame);
    const hostdoc::Table& holidays =
        *FirstTable(doc, *ItemOnLayer(doc, 0, Name("0x1bf500kDovaroAddHolidayLayerStringKey")));
    // Six week rows plus the title and header rows make eight.
    ASSERT_EQ(month.rows, 8);
    EXPECT_EQ(Cell(doc, month, 0, 0), "2027. 1");
    EXPECT_EQ(Cell(doc, month, 1, 0), "일");
    // The same Friday as without the two extra rows, moved down from row 0 to row 2.
    EXPECT_EQ(Cell(doc, month, 2, 5), "1");
    const PMReal H = frame.bounds.Height();
    // Both tables must have the same row heights, or the holiday names would drift away from their
    // dates. The title takes 20 mm and the header 10 mm; the six week rows share the remaining
    // height less one point.
    for (const hostdoc::Table* t : {&month, &holidays}) {
        ASSERT_EQ(t->rowHeights.size(), 8u);
        EXPECT_NEAR(t->rowHeights[0], 20 * kMM, 1e-3);
        EXPECT_NEAR(t->rowHeights[1], 10 * kMM, 1e-3);
        EXPECT_NEAR(t->rowHeights[2], (H - 30 * kMM - 1.0) / 6, 1e-3);
    }
    EXPECT_EQ(holidays.cells[0].colSpan, 7);  // the layer's title row is merged
    EXPECT_EQ(Cell(doc, holidays, 2, 5), "New Year");
    ExpectSequencesBalanced();
}

// The picture layer's frames go into the day cells only, as the other layers'
// texts do: not into the month's title and weekday rows.
TEST_F(FacadeDocumentTest, PictureFramesFillTheDayCellsOnly) {
    CalendarWizardDataInfo info;
    AddYear(info, 2027);
    info.endMonth = 1;
    info.hideMonthTitle = 0;
    info.hideWeekHeader = 0;
    info.weekRows = 6;
    info.addPictureLayer = 1;
    ASSERT_EQ(Facade()->MakeCalendarInNewDocument(info), kSuccess);
    const hostdoc::Document& doc = Model();
    const hostdoc::PageItem* frame = ItemOnLayer(doc, 0, Name("0x1bf500kDovaroAddPictureLayerStringKey"));
    ASSERT_NE(frame, nullptr);
    const hostdoc::Table& pictures = *FirstTable(doc, *frame);
    ASSERT_EQ(pictures.rows, 8);
    // All 42 day cells get a frame, including those outside the 31 days of January. With the title
    // and header rows it would be 56.
    EXPECT_EQ(doc.stories.at(frame->story).inlineFrames.size(), size_t(6 * 7));
    ExpectSequencesBalanced();
}

TEST_F(FacadeDocumentTest, PageShiftAndPageOrderLeavePagesEmpty) {
    // A shift of 1 puts one empty page in front: 12 + 1 = 13. Order 1 uses the 1st, 3rd, 5th page
    // and so on, and December ends on page 2 * 12 - 1 = 23. Order 2 uses the even pages and ends
    // on 24.
    const struct {
        int16 shift;
        int32 order;
        size_t pages;
    } kCases[] = {{1, 0, 13}, {0, 1, 23}, {0, 2, 24}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.order * 10 + c.shift);
        CalendarWizardDataInfo info;
        AddYear(info, 2027);
        // With the extra layers off a filled page holds the month frame alone, so the item at
        // index 0 can be read as the month below.
        for (int16* flag : {&info.addTextLayer, &info.addHolidayLayer, &info.addLunarLayer, &info.addSolarTermLayer})
            *flag = 0;
        info.pageShift = c.shift;
        info.pageOrderIndex = c.order;
        ASSERT_EQ(Facade()->MakeCalendarInNewDocument(info), kSuccess);
        const hostdoc::Document& doc = Model();
        ASSERT_EQ(doc.PagesInOrder().size(), c.pages);
        // The pages are written as a string, a dot for an empty page and an x for a filled one, so
        // a failure shows the whole pattern at once.
        std::string filled;
        for (int32 p = 0; p < int32(c.pages); ++p)
            filled += ItemsOnPage(doc, p).empty() ? '.' : 'x';
        const std::string expected = c.order == 0   ? "." + std::string(12, 'x')
                                     : c.order == 1 ? std::string("x.x.x.x.x.x.x.x.x.x.x.x")
                                                    : std::string(".x.x.x.x.x.x.x.x.x.x.x.x");
        EXPECT_EQ(filled, expected);
        // In each of the three cases the pages end with December: no empty page is added after it.
        EXPECT_EQ(Label(*ItemsOnPage(doc, int32(c.pages) - 1)[0], "DovaroCalendarLabel_Month"), "12");
        ExpectSequencesBalanced();
    }
}

TEST_F(FacadeDocumentTest, FrontDocumentGetsPagesAppendedAndItsLayersOnce) {
    IDocument* front = DocHarness::MakeDocument(DocHarness::DocumentSpec{3});
    ASSERT_NE(front, nullptr);
    CalendarWizardDataInfo info;
    AddYear(info, 2027);
    ASSERT_EQ(Facade()->MakeCalendarInFrontDocument(info), kSuccess);
    const hostdoc::Document& doc = *DocHarness::Model(front);
    // The document has three pages and the year needs twelve, so nine are appended rather than
    // twelve.
    EXPECT_EQ(doc.PagesInOrder().size(), 12u);
    EXPECT_EQ(HostRecorder::ProgressBars().back().maximum, 12);
    EXPECT_EQ(Label(*ItemOnLayer(doc, 11, Board()), "DovaroCalendarLabel_Month"), "12");
    // Just the four extra layers are created. The board needs no new layer, since an existing one
    // is renamed for it.
    EXPECT_EQ(DocHarness::CommandCount(kNewLayerCmdBoss), 4);
    const size_t layers = doc.layers.size();

    // The second run finds twelve pages and all its layers present, so neither number may grow.
    ASSERT_EQ(Facade()->MakeCalendarInFrontDocument(info), kSuccess);
    EXPECT_EQ(DocHarness::CommandCount(kNewLayerCmdBoss), 4);  // found by name the second time
    EXPECT_EQ(doc.layers.size(), layers);
    EXPECT_EQ(doc.PagesInOrder().size(), 12u);
    ExpectSequencesBalanced();
}

TEST_F(FacadeDocumentTest, NoLayerFlagsRenameOnlyTheBoardLayer) {
    // Two pages for two months: no page has to be added, and the layers are the sole matter of
    // this test.
    DocHarness::MakeDocument(DocHarness::DocumentSpec{2});
    CalendarWizardDataInfo info;
    AddYear(info, 2027);
    info.endMonth = 2;
    for (int16* flag : {&info.addTextLayer, &info.addHolidayLayer, &info.addLunarLayer, &info.addSolarTermLayer})
        *flag = 0;
    ASSERT_EQ(Facade()->MakeCalendarInFrontDocument(info), kSuccess);
    const hostdoc::Document& doc = Model();
    EXPECT_EQ(DocHarness::CommandCount(kNewLayerCmdBoss), 0);
    ASSERT_EQ(doc.layers.size(), 2u);
    // The existing layer at index 1 now has the board's name, while the number of layers is
    // unchanged.
    EXPECT_EQ(LayerNames(doc)[1], Board());
    EXPECT_EQ(ItemsOnPage(doc, 0).size(), 1u);
    EXPECT_EQ(ItemsOnPage(doc, 1).size(), 1u);
}

TEST_F(FacadeDocumentTest, MiniCalendarLayerShowsTheNeighbourMonths) {
    CalendarWizardDataInfo info;
    AddYear(info, 2027);
    info.endMonth = 1;
    info.addMiniCalendarLayer = 1;
    info.showMiniCalendars = 1;
    ASSERT_EQ(Facade()->MakeCalendarInNewDocument(info), kSuccess);
    const hostdoc::Document& doc = Model();
    std::vector<const hostdoc::PageItem*> minis;
    for (const hostdoc::PageItem* item : ItemsOnPage(doc, 0))
        if (LayerOf(doc, *item) == Name("0x1bf500kDovaroAddMiniCalendarLayerStringKey")) minis.push_back(item);
    ASSERT_EQ(minis.size(), 2u);
    // The order of items on the page says nothing about their place, so the two are sorted by
    // their left edge: the previous month is expected on the left.
    if (minis[0]->bounds.Left() > minis[1]->bounds.Left()) std::swap(minis[0], minis[1]);
    // The month before January wraps round to 12.
    EXPECT_EQ(Cell(doc, *FirstTable(doc, *minis[0]), 0, 0), "12");  // December of 2026
    EXPECT_EQ(Cell(doc, *FirstTable(doc, *minis[1]), 0, 0), "2");
    // The small calendars carry no labels, unlike the month frame and the other layer frames, so
    // they are not marked as calendar frames.
    EXPECT_TRUE(minis[0]->labels.empty());
    // With the layer the month table holds no small calendars of its own.
    const hostdoc::Table& month = *FirstTable(doc, *ItemOnLayer(doc, 0, Board()));
    // A nested table would name its parent here; an invalid parent means the table stands directly
    // in the story.
    for (UID t : hostdoc::TablesInStoryOrder(doc, month.story))
        EXPECT_EQ(doc.tables.at(t).parentTable, kInvalidUID);
}

// Small calendars inside the month table sit where the month table's rows
// are: beside a title only when there is one, in the first day row or four
// rows below it.
TEST_F(FacadeDocumentTest, SmallCalendarsInTheMonthTableFollowItsRows) {
    // In January 2027 five cells are free before Friday the 1st, so the two go into the first row
    // at 0 and 1. In March just one is free before Monday, too few for two. The 31 days then end
    // in row 4 at column 3, and the last two cells of that row are used. Title and header rows
    // move this from row 4 to row 6.
    const struct {
        int32 placement;
        int16 hideTitle;
        int32 month;
        std::vector<int32> cells;  // row * 7 + column of each small calendar
    } kCases[] = {{0, 1, 1, {}},
                  {0, 0, 1, {0, 6}},                   // beside the title
                  {1, 1, 1, {0, 1}},                   // 1 January 2027 is a Friday
                  {1, 1, 3, {4 * 7 + 5, 4 * 7 + 6}},   // 1 March 2027 is a Monday
                  {1, 0, 3, {6 * 7 + 5, 6 * 7 + 6}}};  // title and header rows above
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.placement * 100 + c.hideTitle * 10 + c.month);
        CalendarWizardDataInfo info;
        AddYear(info, 2027);
        info.startMonth = info.endMonth = c.month;
        info.showMiniCalendars = 1;
        info.miniPlacementIndex = c.placement;
        info.hideMonthTitle = c.hideTitle;
        // The header row is hidden or shown together with the title, so each case has either no
        // extra rows or two.
        info.hideWeekHeader = c.hideTitle;
        ASSERT_EQ(Facade()->MakeCalendarInNewDocument(info), kSuccess);
        const hostdoc::Document& doc = Model();
        const hostdoc::Table& month = *FirstTable(doc, *ItemOnLayer(doc, 0, Board()));
        std::vector<int32> cells;
        // The month table itself is in this list as well and is left out by the parent check. Grid
        // IDs begin at 1, so one is taken off to get row * 7 + column.
        for (UID t : hostdoc::TablesInStoryOrder(doc, month.story))
            if (doc.tables.at(t).parentTable == month.uid) cells.push_back(doc.tables.at(t).parentGridID - 1);
        EXPECT_EQ(cells, c.cells);
    }
}

TEST_F(FacadeDocumentTest, FailuresEndTheSequenceAndReportOne) {
    CalendarWizardDataInfo info;
    AddYear(info, 2027);

    // If the sequence cannot begin, the call must give up before it makes a document.
    DocHarness::FailBeginSequence(true);
    EXPECT_EQ(Facade()->MakeCalendarInNewDocument(info), kFailure);
    EXPECT_EQ(DocHarness::DocumentCount(), 0);
    DocHarness::FailBeginSequence(false);

    // Without a session no measurement unit can be had. That too has to be noticed before a
    // document exists, hence the count of 0 below for both kinds of calendar.
    fHost.Session().SetSessionAvailable(false);  // no measurement unit
    EXPECT_EQ(Facade()->MakeCalendarInNewDocument(info), kFailure);
    EXPECT_EQ(Facade()->MakeLineCalendarInNewDocument(info), kFailure);
    fHost.Session().SetSessionAvailable(true);
    EXPECT_EQ(DocHarness::DocumentCount(), 0);
    ExpectSequencesBalanced();

    // A document was made, but what the calendar needs of it is missing.
    for (PMIID hidden : {IID_IPAGELIST, IID_ILAYERLIST}) {
        HostSwitches::HideInterface(kDocBoss, hidden);
        EXPECT_EQ(Facade()->MakeCalendarInNewDocument(info), kFailure) << hidden.Get();
        // Cleared inside the loop, so that each round fails on its own missing interface and not
        // on the previous one.
        HostSwitches::ClearHiddenInterfaces();
        ExpectSequencesBalanced();
    }
    HostSwitches::HideInterface(kDocBoss, IID_IPAGELIST);
    EXPECT_EQ(Facade()->MakeLineCalendarInNewDocument(info), kFailure);
    HostSwitches::ClearHiddenInterfaces();

    // Page completion of a front document with too few pages.
    DocHarness::CloseAllDocuments();
    EXPECT_EQ(Facade()->MakeCalendarInFrontDocument(info), kFailure);  // no front document
    // Three pages are fewer than the twelve months need, so both calls have to add pages, and that
    // is where the missing preferences are met.
    IDocument* front = DocHarness::MakeDocument(DocHarness::DocumentSpec{3});
    for (PMIID hidden : {IID_IPAGESETUPPREFS, IID_IPAGESETUPFLAGPREFS}) {
        HostSwitches::HideInterface(kDocWorkSpaceBoss, hidden);
        EXPECT_EQ(Facade()->MakeCalendarInFrontDocument(info), kFailure) << hidden.Get();
        EXPECT_EQ(Facade()->MakeLineCalendarInFrontDocument(info), kFailure) << hidden.Get();
        HostSwitches::ClearHiddenInterfaces();
    }
    // A failed completion leaves the document as it was: no pages were added and nothing was
    // placed on the first one.
    EXPECT_EQ(DocHarness::Model(front)->PagesInOrder().size(), 3u);
    EXPECT_TRUE(ItemsOnPage(*DocHarness::Model(front), 0).empty());
    ExpectSequencesBalanced();
}

// --- line calendars ---------------------------------------------------------------

class FacadeLineTest : public FacadeDocumentTest {
protected:
    // A year's description as a line calendar, with the strip position as the one thing that
    // varies. The layer flags keep their defaults, which lets the tests show that line calendars
    // ignore them.
    static CalendarWizardDataInfo LineDescription(int32 position) {
        CalendarWizardDataInfo info;
        AddYear(info, 2027);
        info.kind = 2;
        info.linePosition = position;
        return info;
    }
};

TEST_F(FacadeLineTest, StripPerPositionAcrossTheMarginBox) {
    // Positions 0 to 2 are horizontal strips, one row with a column per day; 3 to 5 are vertical,
    // with a row per day. Position 4 has two more columns, which take up the space on either side
    // of the centre.
    const struct {
        int32 position;
        int32 rows, cols;
    } kCases[] = {{0, 1, 31}, {1, 1, 31}, {2, 1, 31}, {3, 31, 2}, {4, 31, 4}, {5, 31, 2}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.position);
        CalendarWizardDataInfo info = LineDescription(c.position);
        info.endMonth = 2;
        ASSERT_EQ(Facade()->MakeLineCalendarInNewDocument(info), kSuccess);
        const hostdoc::Document& doc = Model();
        ASSERT_EQ(doc.PagesInOrder().size(), 2u);
        EXPECT_EQ(doc.layers.size(), 2u);  // no calendar layer, no rename
        const PMRect page = doc.pages.at(doc.PagesInOrder()[0]).bounds;
        const std::vector<const hostdoc::PageItem*> items = ItemsOnPage(doc, 0);
        // One item per page, although the default flags would give a month page five.
        ASSERT_EQ(items.size(), 1u);
        const hostdoc::PageItem& strip = *items[0];
        const PMReal W = page.Width() - 72, H = page.Height() - 72;
        EXPECT_NEAR(strip.bounds.Left(), page.Left() + 36, 1e-3);
        EXPECT_NEAR(strip.bounds.Width(), W, 1e-3);
        // Position 0 stands on the bottom margin, so its top is 20 mm above it. Position 1 begins
        // at half the height of the margin box, which puts its upper edge and not its middle
        // there. The rest begin at the top margin.
        const PMReal top = c.position == 0   ? page.Bottom() - 36 - 20 * kMM
                           : c.position == 1 ? page.Top() + 36 + H * 0.5
                                             : page.Top() + 36;
        EXPECT_NEAR(strip.bounds.Top(), top, 1e-3);
        // The frame is one point higher than the strip it holds. Vertical strips use the full
        // height of the margin box instead of 20 mm.
        EXPECT_NEAR(strip.bounds.Height(), (c.position <= 2 ? 20 * kMM : H) + 1.0, 1e-3);
        // Line strips are marked with type 3 where month frames have 0, and they carry no month
        // title type.
        EXPECT_EQ(Label(strip, "DovaroCalendar_AnnotationType"), "3");
        EXPECT_EQ(Label(strip, "DovaroCalendarLabel_MonthTitleType"), "");
        const hostdoc::Table* table = FirstTable(doc, strip);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->rows, c.rows);
        EXPECT_EQ(table->cols, c.cols);
        if (c.position == 4) {
            // Centred: the two sizes in the middle, the rest halved on either side.
            const PMReal rest = W - 20 * kMM;
            EXPECT_NEAR(table->colWidths[0], rest / 2, 1e-3);
            EXPECT_NEAR(table->colWidths[1], 10 * kMM, 1e-3);
            EXPECT_NEAR(table->colWidths[3], rest / 2, 1e-3);
            EXPECT_EQ(Cell(doc, *table, 0, 2), "1");  // the centre fill's day column
        }
    }
    ExpectSequencesBalanced();
}

TEST_F(FacadeLineTest, FrontDocumentAppendsPagesAndSkipsPagesWithoutMonth) {
    IDocument* front = DocHarness::MakeDocument(DocHarness::DocumentSpec{3});
    CalendarWizardDataInfo info = LineDescription(0);
    // The shift leaves the first page without a month and moves December to the thirteenth, so ten
    // pages are added to the existing three.
    info.pageShift = 1;
    ASSERT_EQ(Facade()->MakeLineCalendarInFrontDocument(info), kSuccess);
    const hostdoc::Document& doc = *DocHarness::Model(front);
    ASSERT_EQ(doc.PagesInOrder().size(), 13u);
    EXPECT_TRUE(ItemsOnPage(doc, 0).empty());
    EXPECT_EQ(ItemsOnPage(doc, 12).size(), 1u);
    // Strips go onto a layer that is already there, so no layer may be created or renamed.
    EXPECT_EQ(DocHarness::CommandCount(kNewLayerCmdBoss), 0);
    EXPECT_EQ(DocHarness::CommandCount(kSetLayerNameCmdBoss), 0);
    ExpectSequencesBalanced();
}

}  // namespace
