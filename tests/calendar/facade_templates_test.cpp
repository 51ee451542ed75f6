// Template annotations: labelling the frames of a template, the check
// report, building a year from the annotated frames, and the day texts of
// the text-data frames.
#include "CalendarDocUtils.h"
#include "CalendarVeliModel.h"
#include "Documents.h"
#include "FacadeFixture.h"
#include "Preferences.h"

namespace {

using facadetest::FacadeTest;

typedef std::vector<std::pair<std::string, std::string>> Labels;

// One template document is current at a time. MakeTemplate has to run before frames are added or
// read, since both pointers are null until then.
class FacadeTemplatesTest : public FacadeTest {
protected:
    // A second call moves fDoc and fDB to a new document. Item looks a frame up by its UID in the
    // current document, so references made before that call must not be used after it.
    void MakeTemplate(int32 pages) {
        fDoc = DocHarness::MakeDocument(DocHarness::DocumentSpec{pages});
        fDB = DocHarness::DataBase(fDoc);
    }
    // A text frame on page p; with rows > 0 it holds a table of that grid.
    UIDRef AddFrame(int32 page, const PMRect& bounds, int32 rows = 0, int32 columns = 7, Labels labels = {}) {
        DocHarness::ItemSpec spec;
        spec.page = page;
        spec.bounds = bounds;
        spec.labels = std::move(labels);
        const UIDRef frame(fDB, DocHarness::AddItem(fDoc, spec));
        if (rows > 0) AddTable(frame, rows, columns);
        return frame;
    }
    // The table takes the frame's own bounds. Further calls on one frame give it several tables,
    // as a month with its two neighbours needs.
    UID AddTable(const UIDRef& frame, int32 rows, int32 columns) {
        CalendarVeliModel grid;
        grid.SetRowCount(rows);
        grid.SetColumnCount(columns);
        return InsertGridTable(frame, Item(frame).bounds, grid).GetUID();
    }
    hostdoc::Document& Doc() { return *DocHarness::Model(fDoc); }
    const hostdoc::PageItem& Item(const UIDRef& ref) { return Doc().items.at(ref.GetUID()); }
    std::string YearMonth(const UIDRef& frame) {
        return Label(Item(frame), "DovaroCalendarLabel_Year") + "-" + Label(Item(frame), "DovaroCalendarLabel_Month");
    }
    // The arguments are not in number order: the run starts in secondYear at month, and firstYear
    // is the year that the year property is measured from. "2017", "11", "2018" starts at November
    // 2017 with property 2017 - 2018 = -1.
    static CalendarAnnotationLayoutInfo Layout(int32 frameKind, const char* secondYear, const char* month,
                                               const char* firstYear) {
        CalendarAnnotationLayoutInfo info;
        info.kindName = PMString("Wall");
        info.frameKind = frameKind;
        info.secondYearText = PMString(secondYear);
        info.monthText = PMString(month);
        info.firstYearText = PMString(firstYear);
        return info;
    }

    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
};

TEST_F(FacadeTemplatesTest, TwelvePagesAreLabelledMonthAfterMonth) {
    MakeTemplate(12);
    std::vector<UIDRef> frames;
    for (int32 p = 0; p < 12; ++p)
        frames.push_back(AddFrame(p, PMRect(50, 50, 450, 450), 6));
    CalendarAnnotationLayoutInfo info = Layout(0, "2017", "11", "2018");
    ASSERT_EQ(Facade()->LayoutAnnotations(frames[0], info), kSuccess);
    const char* const kExpected[12] = {"2017-11", "2017-12", "2018-1", "2018-2", "2018-3", "2018-4",
                                       "2018-5",  "2018-6",  "2018-7", "2018-8", "2018-9", "2018-10"};
    for (int32 p = 0; p < 12; ++p) {
        SCOPED_TRACE(p);
        const hostdoc::PageItem& item = Item(frames[size_t(p)]);
        EXPECT_EQ(YearMonth(frames[size_t(p)]), kExpected[p]);
        // Pages 0 and 1 lie in 2017, one year before the template year 2018; from page 2 on the
        // difference is 0 and the label reads as empty text.
        EXPECT_EQ(Label(item, "DovaroCalendarLabel_YearProperty"), p < 2 ? "-1" : "");  // 0 is never written
        EXPECT_EQ(Label(item, "DovaroCalendar_AnnotationType"), "0");
        EXPECT_EQ(Label(item, "DovaroCalendar_AnnotationName"), "Wall");
        EXPECT_EQ(Label(item, "DovaroCalendar_AnnotationPosition"), "0");
    }
    ASSERT_FALSE(DocHarness::TagLog().empty());
    EXPECT_EQ(DocHarness::TagLog().front().tag.text, "2017-11 Wall");
    ExpectSequencesBalanced();
}

// Eleven pages hold a frame of 400 by 400 and the last one a frame of 100 by 100, so one month is
// left without a matching frame.
TEST_F(FacadeTemplatesTest, TooFewPagesWithFramesGiveTheAlertAndNoLabels) {
    MakeTemplate(12);
    std::vector<UIDRef> frames;
    for (int32 p = 0; p < 12; ++p)
        frames.push_back(AddFrame(p, p == 11 ? PMRect(200, 200, 300, 300) : PMRect(50, 50, 450, 450), 6));
    CalendarAnnotationLayoutInfo info = Layout(0, "2017", "11", "2018");
    EXPECT_EQ(Facade()->LayoutAnnotations(frames[0], info), kFailure);
    ASSERT_EQ(HostRecorder::Alerts().size(), 1u);
    EXPECT_EQ(HostRecorder::Alerts()[0].message.GetUTF8String(),
              "0x1bf500kCalendarTemplateAnnotationLackofFrameTextKey");
    // The eleven frames that do match stay unlabelled as well: a layout that cannot place all
    // twelve months writes none.
    for (const UIDRef& f : frames)
        EXPECT_TRUE(Item(f).labels.empty());
    // The search fails inside a sequence that has already begun, so this path has to end it before
    // returning.
    EXPECT_EQ(DocHarness::SequencesBegun(), 1);
    ExpectSequencesBalanced();
}

TEST_F(FacadeTemplatesTest, CurrentPageFramesTakeTheMonthsInReadingOrder) {
    MakeTemplate(1);
    // Three rows of four, made in scrambled order; tops differ by less than
    // a millimetre within a row.
    std::vector<UIDRef> byPosition(12);
    // Each position 0 to 11 occurs once, out of order, so that neither the order of creation nor
    // that of the UIDs can give the expected months.
    const int32 kOrder[12] = {5, 0, 11, 2, 7, 9, 1, 4, 10, 3, 8, 6};
    // Position i is row i / 4 and column i % 4. For i = 5 that is row 1, column 1, with left 140
    // and top 220.3; position 4 has top 220. Odd columns sit 0.3 lower, so a sort by exact tops
    // would take columns 0 and 2 before 1 and 3.
    for (int32 i : kOrder)
        byPosition[size_t(i)] = AddFrame(0,
                                         PMRect(20 + (i % 4) * 120, 20 + (i / 4) * 200 + (i % 2) * 0.3,
                                                120 + (i % 4) * 120, 180 + (i / 4) * 200 + (i % 2) * 0.3),
                                         5);
    CalendarAnnotationLayoutInfo info = Layout(0, "2018", "1", "2018");
    info.pageFindIndex = 1;
    info.sizeThresholdIndex = 4;  // width and height
    ASSERT_EQ(Facade()->LayoutAnnotations(byPosition[0], info), kSuccess);
    for (int32 i = 0; i < 12; ++i)
        EXPECT_EQ(YearMonth(byPosition[size_t(i)]), "2018-" + std::to_string(i + 1)) << i;
}

TEST_F(FacadeTemplatesTest, SeveralFramesOnAPageByKind) {
    MakeTemplate(2);
    // Mini calendars: after ordering, previous month, next month, the month.
    const UIDRef right = AddFrame(0, PMRect(300, 20, 380, 100), 7);
    // The right frame is made first. By left edge the order is 20, 160, 300, and these take
    // 2017-12, 2018-2 and 2018-1, so the start month goes to the last of the three.
    const UIDRef left = AddFrame(0, PMRect(20, 20, 100, 100), 7);
    const UIDRef middle = AddFrame(0, PMRect(160, 20, 240, 100), 7);
    CalendarAnnotationLayoutInfo mini = Layout(2, "2018", "1", "2018");
    mini.sizeThresholdIndex = 4;
    ASSERT_EQ(Facade()->LayoutAnnotations(left, mini), kSuccess);
    EXPECT_EQ(YearMonth(left), "2017-12");
    EXPECT_EQ(YearMonth(middle), "2018-2");
    EXPECT_EQ(YearMonth(right), "2018-1");

    // Main kind: a table with a lunar date is a text-data frame, one whose
    // month title has a full stop ("2027. 1") stays a month table; a later
    // page with one frame keeps the chosen kind.
    MakeTemplate(2);
    const UIDRef month = AddFrame(0, PMRect(20, 20, 220, 220), 6);
    // This title and the lunar text further down both hold digits and a full stop, so a full stop
    // alone must not decide the kind.
    hostdoc::SetCellText(Doc(), FirstTable(Doc(), Item(month))->uid, 0, 0, u"2027. 1");
    const UIDRef lunar = AddFrame(0, PMRect(250, 20, 450, 220), 6);
    hostdoc::SetCellText(Doc(), FirstTable(Doc(), Item(lunar))->uid, 2, 3, u"11.5 LT");
    const UIDRef single = AddFrame(1, PMRect(20, 20, 220, 220), 6);
    CalendarAnnotationLayoutInfo main = Layout(0, "2018", "3", "2018");
    main.sizeThresholdIndex = 4;
    ASSERT_EQ(Facade()->LayoutAnnotations(month, main), kSuccess);
    // The chosen kind is 0, yet this frame is labelled 4 and gets the translated name of that kind
    // in place of "Wall".
    EXPECT_EQ(Label(Item(lunar), "DovaroCalendar_AnnotationType"), "4");
    EXPECT_EQ(Label(Item(lunar), "DovaroCalendar_AnnotationName"),
              Translated("0x1bf500kCalendarTypeTextDataStaticTextKey").GetUTF8String());
    EXPECT_EQ(Label(Item(month), "DovaroCalendar_AnnotationType"), "0");
    // The month moves on by page and not by frame: the lunar frame, second on its page, still has
    // March, and the frame on the next page has April.
    EXPECT_EQ(YearMonth(lunar), "2018-3");
    EXPECT_EQ(Label(Item(single), "DovaroCalendar_AnnotationType"), "0");
    EXPECT_EQ(Label(Item(single), "DovaroCalendar_AnnotationName"), "Wall");
    EXPECT_EQ(YearMonth(single), "2018-4");
    ExpectSequencesBalanced();
}

TEST_F(FacadeTemplatesTest, CheckReportsPagesAndFrames) {
    MakeTemplate(2);
    const UIDRef selected = AddFrame(0, PMRect(20, 20, 120, 120), 5);
    AddFrame(0, PMRect(200, 20, 300, 120), 5);
    AddFrame(0, PMRect(20, 300, 120, 400), 5);
    AddFrame(1, PMRect(20, 20, 120, 120), 5);
    AddFrame(1, PMRect(300, 300, 400, 400), 5);
    AddFrame(1, PMRect(300, 500, 350, 520), 5);  // another size: not counted
    CalendarAnnotationLayoutInfo info = Layout(0, "2018", "1", "2018");
    info.sizeThresholdIndex = 4;
    ASSERT_EQ(Facade()->CheckAnnotations(selected, info), kSuccess);
    ASSERT_EQ(HostRecorder::Alerts().size(), 1u);
    const std::string pt = Translated("0x1bf500kCalendarTemplateAnnotationFoundPageNumberTextKey").GetUTF8String();
    const std::string ft = Translated("0x1bf500kCalendarTemplateAnnotationFoundFrameCountTextKey").GetUTF8String();
    // One line per page with its number and count, then a blank line and the totals: 2 pages and 3
    // + 2 = 5 frames. The total line has no space between its two parts, unlike the page lines.
    EXPECT_EQ(HostRecorder::Alerts()[0].shown.GetUTF8String(),
              "1" + pt + " 3" + ft + "\r\n2" + pt + " 2" + ft + "\r\n\r\n2" + pt + "5" + ft);
    // The check reads the document and changes nothing: no sequence is begun and no frame gets a
    // label.
    EXPECT_EQ(DocHarness::SequencesBegun(), 0);
    for (const auto& item : Doc().items)
        EXPECT_TRUE(item.second.labels.empty());
}

TEST_F(FacadeTemplatesTest, CurrentPageAndAfterGoesByPageOrder) {
    MakeTemplate(3);
    // A page inserted after the first page: second in order, newest UID.
    InterfacePtr<ISpreadList> spreads(fDoc, IID_ISPREADLIST);
    InterfacePtr<IPageSetupPrefs> setup(QueryPreferences<IPageSetupPrefs>(fDoc));
    ASSERT_EQ(AddPagesToSpread(UIDRef(fDB, spreads->GetNthSpreadUID(0)), 1, 0, setup->GetPageSizePref(), 0), kSuccess);
    std::vector<UIDRef> frames;
    for (int32 p = 0; p < 4; ++p)
        frames.push_back(AddFrame(p, PMRect(20, 20, 120, 120), 5));
    CalendarAnnotationLayoutInfo info = Layout(0, "2018", "1", "2018");
    info.pageFindIndex = 2;
    ASSERT_EQ(Facade()->CheckAnnotations(frames[1], info), kSuccess);
    const std::string pt = Translated("0x1bf500kCalendarTemplateAnnotationFoundPageNumberTextKey").GetUTF8String();
    const std::string shown = HostRecorder::Alerts().at(0).shown.GetUTF8String();
    // frames[1] stands on the inserted page, and from there on 3 of the four pages remain. Going
    // by UID would put that page last, and the total would be 1.
    EXPECT_NE(shown.find("\r\n\r\n3" + pt), std::string::npos) << shown;
}

// --- building from annotations ---------------------------------------------------

class FacadeBuildTest : public FacadeTemplatesTest {
protected:
    // The labels a build reads from a frame. The year property is an offset from the template
    // year: with 2020, "1" asks for 2021 and "-1" for 2019, whatever the year label says.
    static Labels Annotated(const char* type, const char* year, const char* month, const char* yearProperty) {
        return {{"DovaroCalendarLabel", "true"},           {"DovaroCalendar_AnnotationType", type},
                {"DovaroCalendar_AnnotationName", "Wall"}, {"DovaroCalendarLabel_Year", year},
                {"DovaroCalendarLabel_Month", month},      {"DovaroCalendarLabel_YearProperty", yearProperty}};
    }
    // A description as the panel's handler prepares it for template year
    // 2020: kind 3, and lunar dates of 2019 to 2021.
    static CalendarWizardDataInfo Template2020() {
        CalendarWizardDataInfo info;
        info.kind = 3;
        info.templateYear = 2020;
        int32 key = 0;
        for (int32 year : {2019, 2020, 2021}) {
            auto* lunar = new CalendarObject();
            lunar->year = year;
            lunar->month = 11;
            lunar->day = 1;
            lunar->lunarMonth = 10;
            lunar->lunarDay = 5;
            // The lunar text is the year itself, so a filled cell shows which year's record was
            // used.
            lunar->lunarText = PMString(std::to_string(year));
            info.lunarDates[key++] = lunar;
        }
        return info;
    }
    // The days have to start in the row under this one, Sunday first: with the weekdays in row 1,
    // a month that starts on a Friday has its 1 in row 2, column 5.
    void SetWeekdayRow(UID table, int32 row) {
        const char* const kDays[7] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
        for (int32 c = 0; c < 7; ++c)
            hostdoc::SetCellText(Doc(), table, row, c, WideString(kDays[c]).Utf16());
    }
};

TEST_F(FacadeBuildTest, FramesAreRefilledForTheTemplateYear) {
    MakeTemplate(1);
    // A month frame with its weekday row and a month frame with the two
    // neighbour tables, each template showing a stale month of 2020.
    const UIDRef month = AddFrame(0, PMRect(20, 20, 300, 300), 0, 7, Annotated("0", "2020", "1", "1"));
    const UID monthTable = AddTable(month, 7, 7);
    SetWeekdayRow(monthTable, 1);
    // Left over from the old month in a Sunday cell; the new month has no day there, so the refill
    // has to empty it.
    hostdoc::SetCellText(Doc(), monthTable, 2, 0, u"29");
    const UIDRef three = AddFrame(0, PMRect(320, 20, 560, 300), 0, 7, Annotated("0", "2020", "1", "1"));
    std::vector<UID> tables;
    // The order in the frame decides the use: the first table is the frame's own month, the second
    // the month before, the third the month after.
    for (int32 i = 0; i < 3; ++i) {
        tables.push_back(AddTable(three, 7, 7));
        SetWeekdayRow(tables.back(), 1);
    }
    // A title frame without a table, a lunar frame of the year before and a
    // frame whose month label no calendar has.
    const UIDRef title = AddFrame(0, PMRect(20, 320, 300, 360), 0, 7, Annotated("5", "2020", "1", "1"));
    Doc().items.at(title.GetUID()).labels.push_back({"DovaroCalendarLabel_MonthTitleProperty", "7"});
    const UIDRef lunar = AddFrame(0, PMRect(20, 380, 300, 600), 6, 7, Annotated("4", "2020", "11", "-1"));
    const UIDRef broken = AddFrame(0, PMRect(320, 380, 560, 600), 6, 7, Annotated("0", "2020", "13", "0"));

    CalendarWizardDataInfo info = Template2020();
    ASSERT_EQ(Facade()->BuildCalendarFromAnnotations(info), kSuccess);
    const hostdoc::Document& doc = Doc();
    const hostdoc::Table& m = doc.tables.at(monthTable);
    EXPECT_EQ(Cell(doc, m, 1, 0), "SUN");
    EXPECT_EQ(Cell(doc, m, 2, 0), "");  // January 2021 starts on a Friday
    EXPECT_EQ(Cell(doc, m, 2, 5), "1");
    EXPECT_EQ(YearMonth(month), "2021-1");
    // December 2020 starts on a Tuesday, February 2021 on a Monday.
    EXPECT_EQ(Cell(doc, doc.tables.at(tables[1]), 2, 2), "1");
    EXPECT_EQ(Cell(doc, doc.tables.at(tables[2]), 2, 1), "1");
    EXPECT_EQ(Cell(doc, doc.tables.at(tables[0]), 2, 5), "1");
    // The title frame gets the year and the short month name.
    const hostdoc::Story& story = doc.stories.at(Item(title).story);
    // substr drops the story's last character, its closing return.
    EXPECT_EQ(facadetest::Utf8(story.text.substr(0, story.text.size() - 1)), "2021 Jan");
    // 1 November 2019 is a Friday; its lunar date comes from the 2019 rows.
    EXPECT_EQ(Cell(doc, *FirstTable(doc, Item(lunar)), 0, 5), "10.5 2019");
    // 2020 - 1 gives 2019, and the year label is rewritten from 2020 to match.
    EXPECT_EQ(YearMonth(lunar), "2019-11");
    EXPECT_EQ(YearMonth(broken), "2020-13");  // left as it was
    // A frame's type label decides the kind while that frame is built; the caller's own kind has
    // to be in place again afterwards.
    EXPECT_EQ(info.kind, 3);
    // Five annotated frames, the one that is left unfilled among them.
    EXPECT_EQ(HostRecorder::ProgressBars().back().maximum, 5);
    ExpectSequencesBalanced();
}

// The line frame is made first; if its kind were carried over to the month frame, the month's
// title would be missing.
TEST_F(FacadeBuildTest, ALineFrameDoesNotTurnTheNextFrameIntoALine) {
    MakeTemplate(1);
    const UIDRef line = AddFrame(0, PMRect(20, 20, 560, 60), 2, 31, Annotated("3", "2020", "2", "1"));
    Labels labels = Annotated("0", "2020", "3", "1");
    labels.push_back({"DovaroCalendarLabel_MonthTitleType", "33"});
    const UIDRef month = AddFrame(0, PMRect(20, 100, 300, 400), 0, 7, labels);
    const UID monthTable = AddTable(month, 7, 7);
    SetWeekdayRow(monthTable, 1);
    hostdoc::MergeCells(Doc(), monthTable, 0, 0, 1, 7);
    CalendarWizardDataInfo info = Template2020();
    ASSERT_EQ(Facade()->BuildCalendarFromAnnotations(info), kSuccess);
    // A month calendar's title (a line calendar's grid has none) and 1 March
    // 2021, a Monday, in the first day row under the weekdays.
    EXPECT_EQ(Cell(Doc(), Doc().tables.at(monthTable), 0, 0), "2021. 3");
    EXPECT_EQ(Cell(Doc(), Doc().tables.at(monthTable), 2, 1), "1");
    EXPECT_EQ(YearMonth(line), "2021-2");
    EXPECT_EQ(info.kind, 3);
}

TEST_F(FacadeBuildTest, EveryWayOutEndsTheSequence) {
    CalendarWizardDataInfo info = Template2020();
    EXPECT_EQ(Facade()->BuildCalendarFromAnnotations(info), kFailure);  // no document
    MakeTemplate(1);
    AddFrame(0, PMRect(20, 20, 100, 100), 5);  // no calendar label
    EXPECT_EQ(Facade()->BuildCalendarFromAnnotations(info), kFailure);
    // The second build fails after its sequence has begun, so that failing path has to end it as
    // well.
    EXPECT_EQ(DocHarness::SequencesBegun(), 1);
    ExpectSequencesBalanced();

    // Day texts go only to text-data frames.
    InterfacePtr<IDocument> front(DocHarness::FrontDocument(), IID_IDOCUMENT);
    const UIDRef docRef = ::GetUIDRef(front.get());
    EXPECT_EQ(Facade()->UpdateCalendarFrames(docRef, 3, 10, PMString("!")), kFailure);
    const UIDRef data = AddFrame(0, PMRect(200, 200, 400, 400), 6, 7, Annotated("4", "2026", "3", "0"));
    const UID table = FirstTable(Doc(), Item(data))->uid;
    // March 2026 starts on a Sunday, so day 10 has 9 days before it: row 9 / 7 = 1, column 9 % 7 =
    // 2.
    hostdoc::SetCellText(Doc(), table, 1, 2, u"10");  // 10 March 2026, a Tuesday
    EXPECT_EQ(Facade()->UpdateCalendarFrames(docRef, 3, 10, PMString("!")), kSuccess);
    EXPECT_EQ(Cell(Doc(), Doc().tables.at(table), 1, 2), "10!");
    ExpectSequencesBalanced();
}

}  // namespace
