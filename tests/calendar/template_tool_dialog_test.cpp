// The template-tool layout dialog, driven as a user would: what it offers
// for the kind of the selected frame, what it refuses and what it hands back.
#include "CalendarTemplateToolLayoutDialog.h"
#include "DialogFixture.h"

namespace {

// Each test prepares the start record, queues a script and then calls RunDialog, which plays the
// script while the dialog is open. Expectations inside the script see the live widgets; those
// after RunDialog see what was handed back.
class TemplateToolDialogTest : public CalendarDialogTest {
protected:
    // This one-argument Queue hides the one in the base class, so the call has to name the base;
    // unqualified, it would find only this function and not compile.
    void Queue(ScriptedUser::DialogAction a) {
        CalendarDialogTest::Queue(kCalendarTemplateToolLayoutDialogRsrcID, std::move(a));
    }
    // Only the frame kind is set. The rest of the record keeps its defaults, which is where the
    // search number "2" in the tests comes from.
    InterfacePtr<ICalendarTemplateToolLayoutUtil> Start(int32 frameKind) {
        auto utils = Utils<ICalendarTemplateToolLayoutUtil>();
        CalendarAnnotationLayoutInfo info;
        info.frameKind = frameKind;
        utils->SetInfo(info);
        return utils;
    }
};

// The clock of the tests stands in 2014: the years run 2012 to 2019.
TEST_F(TemplateToolDialogTest, MonthTitleFrameOffersTheTitleFormatsAndTextFrames) {
    auto utils = Start(5);
    Queue([](DialogScript& d) {
        EXPECT_EQ(d.Entries(kToolFrameKindWidgetID),
                  (std::vector<PMString>{"Month calendar", "Big/mini calendar", "Mini calendar", "Line calendar",
                                         "Text data", "Month title", "Image"}));
        // Positions in the list count from 0, so 5 is "Month title", the same number that was put
        // into frameKind.
        EXPECT_EQ(d.Selected(kToolFrameKindWidgetID), 5);
        EXPECT_TRUE(d.IsEnabled(kToolMonthTitleWidgetID));
        EXPECT_TRUE(d.IsEnabled(kToolMonthTitleCaptionWidgetID));
        EXPECT_EQ(d.Entries(kToolMonthTitleWidgetID).size(), 38u);
        EXPECT_EQ(d.Selected(kToolMonthTitleWidgetID), 1);
        EXPECT_EQ(d.Selected(kToolFrameFindWidgetID), 1);
        const std::vector<PMString> years = d.Entries(kToolFirstYearWidgetID);
        // Stops the script before front() and back() are called on an empty list. ASSERT inside
        // the script leaves only the lambda, not the test.
        ASSERT_EQ(years.size(), 8u);
        EXPECT_EQ(years.front(), PMString("2012"));
        EXPECT_EQ(years.back(), PMString("2019"));
        EXPECT_EQ(d.Entries(kToolSecondYearWidgetID), years);
        // Entry 3 of 2012 to 2019 is 2015, the year after the clock's 2014. The first-year list is
        // not touched below, so the record must come back with "2015".
        EXPECT_EQ(d.Selected(kToolFirstYearWidgetID), 3);
        EXPECT_EQ(d.Selected(kToolSecondYearWidgetID), 3);
        EXPECT_EQ(d.Entries(kToolMonthWidgetID).size(), 12u);
        EXPECT_EQ(d.Selected(kToolMonthWidgetID), 0);
        EXPECT_EQ(d.Entries(kToolPositionWidgetID).size(), 4u);
        EXPECT_EQ(d.Entries(kToolPageFindWidgetID).size(), 3u);
        EXPECT_EQ(d.Entries(kToolSizeThresholdWidgetID).size(), 8u);
        EXPECT_EQ(d.Text(kToolSearchNumberWidgetID), PMString("2"));
        // The picks move away from the preselected entries and mostly take the end of a list: 37
        // is the last of 38 title formats, 7 the last of 8 thresholds and month entry 11 is "12".
        // An index off by one would show up in the record.
        d.Pick(kToolSecondYearWidgetID, 0);
        d.Pick(kToolMonthWidgetID, 11);
        d.Pick(kToolMonthTitleWidgetID, 37);
        d.Pick(kToolPositionWidgetID, 2);
        d.Pick(kToolPageFindWidgetID, 1);
        d.Pick(kToolSizeThresholdWidgetID, 7);
        d.OK();
    });
    utils->RunDialog();
    // After a cancel GetInfo gives back the start record, so the comparisons below would mean
    // nothing.
    ASSERT_FALSE(utils->IsCancelled());
    const CalendarAnnotationLayoutInfo got = utils->GetInfo();
    EXPECT_EQ(got.kindName, PMString("Month title"));
    EXPECT_EQ(got.frameKind, 5);
    EXPECT_EQ(got.firstYearText, PMString("2015"));
    EXPECT_EQ(got.secondYearText, PMString("2012"));
    EXPECT_EQ(got.monthText, PMString("12"));
    EXPECT_EQ(got.annotationMonthTitleIndex, 37);
    EXPECT_EQ(got.annotationPositionIndex, 2);
    EXPECT_EQ(got.pageFindIndex, 1);
    EXPECT_EQ(got.frameFindIndex, 1);
    EXPECT_EQ(got.sizeThresholdIndex, 7);
    EXPECT_EQ(got.searchNumberText, PMString("2"));
}

TEST_F(TemplateToolDialogTest, TitleFormatFollowsTheChosenKindAndIsNotSentForOthers) {
    auto utils = Start(0);
    Queue([](DialogScript& d) {
        EXPECT_FALSE(d.IsEnabled(kToolMonthTitleWidgetID));
        EXPECT_FALSE(d.IsEnabled(kToolMonthTitleCaptionWidgetID));
        EXPECT_EQ(d.Selected(kToolFrameFindWidgetID), 0);
        // The title list has to follow each change of kind at once, while the dialog is still
        // open, and in both directions: on for 5, off again for 2.
        d.Pick(kToolFrameKindWidgetID, 5);
        EXPECT_TRUE(d.IsEnabled(kToolMonthTitleWidgetID));
        EXPECT_TRUE(d.IsEnabled(kToolMonthTitleCaptionWidgetID));
        d.Pick(kToolFrameKindWidgetID, 2);
        EXPECT_FALSE(d.IsEnabled(kToolMonthTitleWidgetID));
        d.OK();
    });
    utils->RunDialog();
    const CalendarAnnotationLayoutInfo got = utils->GetInfo();
    EXPECT_EQ(got.frameKind, 2);
    EXPECT_EQ(got.kindName, PMString("Mini calendar"));
    // For a kind other than the month title the record carries -1 in place of a list position; the
    // years are still filled in.
    EXPECT_EQ(got.annotationMonthTitleIndex, -1);
    EXPECT_EQ(got.firstYearText, PMString("2015"));
}

// In Korean the years and months carry their suffixes; the record gets the
// digits only, and the kind's name as shown.
TEST_F(TemplateToolDialogTest, YearAndMonthSuffixesStayOutOfTheRecord) {
    // Set before the dialog runs, so that its lists are filled with the Korean texts.
    WLocaleSetting::SetLocale(PMLocaleId::kKorean);
    auto utils = Start(0);
    Queue([](DialogScript& d) {
        EXPECT_EQ(d.Entries(kToolFirstYearWidgetID)[3], PMString("2015년"));
        EXPECT_EQ(d.Entries(kToolMonthWidgetID)[11], PMString("12월"));
        d.Pick(kToolMonthWidgetID, 11);
        d.OK();
    });
    utils->RunDialog();
    // The locale is shared by the whole program, so it is put back before the checks; left as it
    // is, it would reach later tests. The record was filled while the dialog was open, so its kind
    // name stays Korean.
    WLocaleSetting::SetLocale(PMLocaleId::kEnglish);
    EXPECT_EQ(utils->GetInfo().firstYearText, PMString("2015"));
    EXPECT_EQ(utils->GetInfo().secondYearText, PMString("2015"));
    EXPECT_EQ(utils->GetInfo().monthText, PMString("12"));
    EXPECT_EQ(utils->GetInfo().kindName, PMString("월 달력"));
}

TEST_F(TemplateToolDialogTest, SearchNumberMustBeAboveZero) {
    auto utils = Start(0);
    Queue([](DialogScript& d) {
        // One script can try all five, because a refused OK leaves the dialog open for the next
        // text. They cover empty text, zero, a negative whole number, text that is no number and a
        // negative fraction.
        for (const char* refused : {"", "0", "-1", "abc", "-0.5"}) {
            d.Type(kToolSearchNumberWidgetID, PMString(refused));
            d.OK();
            EXPECT_TRUE(d.IsOpen()) << refused;
            EXPECT_EQ(d.LastValidationFailure(), kToolSearchNumberWidgetID) << refused;
        }
        d.Type(kToolSearchNumberWidgetID, PMString("2.5"));
        d.OK();
        EXPECT_FALSE(d.IsOpen());
    });
    utils->RunDialog();
    // The dialog hands the number back as typed, with its fraction, unlike the check, which cuts
    // it to a whole number. The refusals above are recorded against the widget and raise no alert.
    EXPECT_EQ(utils->GetInfo().searchNumberText, PMString("2.5"));
    EXPECT_TRUE(HostRecorder::Alerts().empty());
}

// The check sends the number as a whole number and the years and month as
// digits; with nothing selected the button does nothing, and a cancel after
// it still gives back the start record.
TEST_F(TemplateToolDialogTest, CheckReadsTheSettingsAndCancelKeepsTheStartRecord) {
    auto utils = Start(5);
    Queue([](DialogScript& d) {
        d.Type(kToolSearchNumberWidgetID, PMString("2.5"));
        d.Pick(kToolFirstYearWidgetID, 7);
        d.Pick(kToolMonthWidgetID, 2);
        d.Pick(kToolPositionWidgetID, 3);
        d.Pick(kToolFrameFindWidgetID, 3);
        // The check's reader is called directly on the open dialog's panel, so the record can be
        // inspected without pressing the button.
        InterfacePtr<IPanelControlData> panel(d.Query<IPanelControlData>());
        CalendarAnnotationLayoutInfo sent;
        ASSERT_TRUE(ReadAnnotationCheck(panel.get(), sent));
        // 2.5 is cut to "2". Likewise first-year entry 7 becomes "2019" and month entry 2 becomes
        // "3", while the untouched second year stays at "2015".
        EXPECT_EQ(sent.searchNumberText, PMString("2"));
        EXPECT_EQ(sent.frameKind, 5);
        EXPECT_EQ(sent.firstYearText, PMString("2019"));
        EXPECT_EQ(sent.secondYearText, PMString("2015"));
        EXPECT_EQ(sent.monthText, PMString("3"));
        EXPECT_EQ(sent.annotationMonthTitleIndex, 1);
        EXPECT_EQ(sent.frameFindIndex, 3);
        EXPECT_TRUE(sent.kindName.IsEmpty());
        // Entry 3 was picked in the position list, yet the check's record holds 0: the position,
        // like the kind's name, is not part of what the check reads.
        EXPECT_EQ(sent.annotationPositionIndex, 0);
        d.Press(kToolCheckButtonWidgetID);
        EXPECT_TRUE(d.IsOpen());
        d.Cancel();
    });
    utils->RunDialog();
    EXPECT_TRUE(utils->IsCancelled());
    EXPECT_EQ(utils->GetInfo().searchNumberText, PMString("2"));
    // This tells the start record from the one the check read. The search number cannot, as 2.5
    // cut to a whole number is "2" as well, but the start record has no year.
    EXPECT_TRUE(utils->GetInfo().firstYearText.IsEmpty());
    EXPECT_TRUE(HostRecorder::Alerts().empty());
}

// With a text frame selected, the check asks the calendar builder, which
// reports the one frame it found on the page while the dialog stays open.
TEST_F(TemplateToolDialogTest, CheckWithASelectedFrameReportsWhileTheDialogStaysOpen) {
    // The document and its selection have to be in place before the dialog runs, because the check
    // works on the selected frame.
    IDocument* doc = DocHarness::MakeDocument(DocHarness::DocumentSpec{1});
    DocHarness::ItemSpec frame;
    frame.kind = hostdoc::ItemKind::kTextFrame;
    DocHarness::SelectionSpec selection;
    selection.kind = DocHarness::SelectionSpec::Kind::kPageItems;
    selection.items = {DocHarness::AddItem(doc, frame)};
    DocHarness::SetSelection(doc, selection);
    auto utils = Start(0);
    Queue([](DialogScript& d) {
        d.Pick(kToolPageFindWidgetID, 1);
        d.Pick(kToolFrameFindWidgetID, 1);
        d.Press(kToolCheckButtonWidgetID);
        // Must stop the script if there is no alert, since the next line reads entry 0. The count
        // also shows that one press gives one report.
        ASSERT_EQ(HostRecorder::Alerts().size(), 1u);
        const std::string report = HostRecorder::Alerts()[0].shown.GetUTF8String();
        // Only this part of the report is looked for, so the wording around it can change without
        // breaking the test.
        EXPECT_NE(report.find("1 frame(s)"), std::string::npos) << report;
        EXPECT_TRUE(d.IsOpen());
        d.OK();
    });
    utils->RunDialog();
    EXPECT_FALSE(utils->IsCancelled());
}

}  // namespace
