// The calendar wizard driven by the scripted user: what it shows for a start
// description, the period and paper checks, the description it returns and
// what it remembers in "calendar.pref".
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "CalendarDescriptionFillers.h"
#include "CalendarRecordEditors.h"
#include "CalendarRecordLists.h"
#include "CalendarWizardDialogIDs.h"
#include "DialogScript.h"
#include "FacadeFixture.h"
#include "FakeRunDialog.h"
#include "GlobalCalendar.h"
#include "ICalendarWizardRunDialogUtils.h"
#include "TempFolder.h"
#include "TestTexts.h"

using namespace wizard;

namespace {

// The custom paper-size editor as the wizard sees it: it records the record it
// was started with and answers as the test says (at first, Cancel).
using PaperSizeRuns = RunDialogAnswers<CalendarCustomPaperSize>;
using FakePaperSizeEditor = FakeRunDialogUtils<ICustomPaperSizeUtils, CalendarCustomPaperSize>;
CREATE_PMINTERFACE(FakePaperSizeEditor, ImplementationID(0x7E5001));

// Name/width/height of each run's start record.
std::vector<std::string> PaperSizeStarts() {
    std::vector<std::string> starts;
    for (const CalendarCustomPaperSize& r : PaperSizeRuns::Given())
        starts.push_back(U8(r.GetName()) + "/" + U8(r.GetWidth()) + "/" + U8(r.GetHeight()));
    return starts;
}

// From now on the user confirms the editor, which stores the sizes of file
// in the data folder, as the real editor does.
void ConfirmPaperSizes(std::string file) {
    PaperSizeRuns::Answer() = [file](CalendarCustomPaperSize&) {
        WriteBytes(gGlobalCalendar.GetCustomPaperSizeFile(), file);
        return true;
    };
}

// The calendar's resources with the fake editor in place of the real one.
std::string ResourcesWithFakeEditor(const TempFolder& folder) {
    namespace fs = std::filesystem;
    const std::string calendar = folder.Path() + "calendar/";
    fs::copy(DOVARO_SOURCE_DIR "/resources/calendar", calendar, fs::copy_options::recursive);
    nlohmann::json classes = nlohmann::json::parse(ReadBytes(IDFile(calendar + "classes.json")));
    for (auto& addin : classes["addins"]) {
        auto& interfaces = addin["interfaces"];
        for (auto it = interfaces.begin(); it != interfaces.end();)
            it = (*it)["iid"] == "0x1BF50A" ? interfaces.erase(it) : it + 1;
    }
    classes["addins"].push_back(
        {{"class", "kUtilsBoss"}, {"interfaces", {{{"iid", "0x1BF50A"}, {"impl", "0x7E5001"}}}}});
    std::ofstream(calendar + "classes.json") << classes.dump();
    return folder.Path();
}

class CalendarWizardTest : public ::testing::Test {
protected:
    // With realEditor the calendar's own paper-size editor answers the
    // wizard, else the fake one.
    explicit CalendarWizardTest(bool realEditor = false)
        : fHost(TestHost::InProcess(facadetest::CalendarPlugIn(), realEditor
                                                                      ? std::string(DOVARO_SOURCE_DIR "/resources")
                                                                      : ResourcesWithFakeEditor(fResources))) {}
    void SetUp() override {
        PaperSizeRuns::Reset(nullptr);
        HostClock::Set(2026, 12, 27, 9, 0, 0);
        WriteBytes(fData.File("CustomPaperSize.csv"), "NAME,WIDTH,HEIGHT\r\nA3,297,420\r\nA4,210,297\r\n");
        gGlobalCalendar.SetDataFolder(PMString(fData.Path()));
        gGlobalCalendar.InitDataFiles();
        SetFontStyleSets({{"Basic", "Basic.csv"}, {"Bold", "Bold.csv"}});
    }
    void TearDown() override {
        gGlobalCalendar.GetFontStyleSetTable().clear();
        gGlobalCalendar.ClearCustomPaperSizes();
        gGlobalCalendar.SetDataFolder(PMString());
    }
    void SetFontStyleSets(std::initializer_list<std::pair<const char*, const char*>> sets) {
        auto& table = gGlobalCalendar.GetFontStyleSetTable();
        table.clear();
        for (const auto& set : sets)
            table[PMString(set.first)] = PMString(set.second);
    }
    // A start description as the calendar panel prepares it.
    static CalendarWizardDataInfo Start(int32 kind = 0) {
        CalendarWizardDataInfo info;
        info.kind = kind;
        FillCalendarOptionLists(info);
        AddCustomPaperSizeOptions(info);
        return info;
    }
    CalendarWizardDataInfo Run(const CalendarWizardDataInfo& start, ScriptedUser::DialogAction answer) {
        ScriptedUser::QueueDialog(kDovaroCalendarPluginID, kCalendarWizardDialogRsrcID, std::move(answer));
        InterfacePtr<ICalendarWizardRunDialogUtils> utils(UtilsBoss::QueryUtils<ICalendarWizardRunDialogUtils>());
        EXPECT_TRUE(utils);
        if (!utils) return CalendarWizardDataInfo();
        CalendarWizardDataInfo result = utils->RunWizard(start);
        fCancelled = utils->IsCancelled();
        return result;
    }
    nlohmann::json Pref() const { return nlohmann::json::parse(ReadBytes(fData.File("calendar.pref"))); }
    std::vector<std::string> AlertKeys() const {
        std::vector<std::string> keys;
        for (const AlertRecord& a : HostRecorder::Alerts())
            keys.push_back(U8(a.message));
        return keys;
    }

    TempFolder fResources;  // before the host, which reads it
    TestHost fHost;
    TempFolder fData;
    bool16 fCancelled = kFalse;
};

class CalendarWizardRealEditorTest : public CalendarWizardTest {
protected:
    CalendarWizardRealEditorTest() : CalendarWizardTest(true) {}
};

}  // namespace

// The description of next year's wall calendar, set widget by widget.
TEST_F(CalendarWizardTest, OkReturnsTheDescriptionTheUserChose) {
    CalendarWizardDataInfo start = Start();
    start.initialPaperSizeIndex = 0;
    CalendarWizardDataInfo info = Run(start, [](DialogScript& d) {
        EXPECT_EQ(U8(d.Title()), "Month calendar wizard");
        EXPECT_EQ(U8(d.Text(kWeekHeaderTypeLabel)), "Weekday header:");
        EXPECT_EQ(d.Entries(kFontStyleSet), (std::vector<PMString>{PMString("Basic"), PMString("Bold")}));
        EXPECT_EQ(U8(d.Entries(kStartYear)[size_t(d.Selected(kStartYear))]), "2026년");
        EXPECT_EQ(d.Selected(kStartMonth), 0);
        EXPECT_EQ(U8(d.Entries(kEndYear)[size_t(d.Selected(kEndYear))]), "2026년");
        EXPECT_EQ(d.Selected(kEndMonth), 11);
        EXPECT_EQ(d.Entries(kPaperSize).size(), 3u);
        EXPECT_EQ(U8(d.Entries(kPaperSize)[2]), "Custom size...");
        EXPECT_EQ(d.Selected(kWeekHeaderType), 1);
        EXPECT_EQ(d.Selected(kMonthTitle), 13);
        EXPECT_EQ(d.Selected(kMiniMonthTitle), 13);
        // The start description hides the month title and the weekday header.
        EXPECT_FALSE(d.IsEnabled(kMonthTitle));
        EXPECT_FALSE(d.IsEnabled(kWeekHeaderType));
        EXPECT_FALSE(d.IsEnabled(kMiniPlacement));
        EXPECT_TRUE(d.IsEnabled(kLunarDisplay));

        d.Pick(kFontStyleSet, 0);
        d.Pick(kStartYear, 12);  // 2027
        d.Pick(kStartMonth, 0);
        d.Pick(kEndYear, 12);
        d.Pick(kEndMonth, 11);
        d.Check(kPageShift, false);
        d.Pick(kTarget, 0);
        d.Pick(kOrientation, 1);
        d.Pick(kPaperSize, 1);  // A4
        EXPECT_EQ(U8(d.Text(kPaperWidth)), "210");
        EXPECT_EQ(U8(d.Text(kPaperHeight)), "297");
        d.Pick(kPageOrder, 0);
        d.Check(kHideMonthTitle, false);
        d.Pick(kMonthTitle, 33);
        d.Check(kHideWeekHeader, false);
        d.Pick(kWeekHeaderType, 6);
        d.Pick(kWeekRows, 1);
        d.Pick(kLunarInterval, 0);
        d.Check(kLunarIntervalByLunarDay, true);
        d.Pick(kLunarDisplay, 2);
        d.Pick(kSolarTermName, 0);
        d.Check(kAddMiniCalendarLayer, false);
        d.Check(kShowMiniCalendars, false);
        d.Check(kAddTextLayer, true);
        d.Check(kAddHolidayLayer, true);
        d.Check(kAddLunarLayer, true);
        d.Check(kAddSolarTermLayer, true);
        d.Check(kAddPictureLayer, false);
        d.Check(kAddBackgroundLayer, false);
        d.OK();
    });
    ASSERT_FALSE(fCancelled);
    EXPECT_EQ(info.kind, 0);
    EXPECT_EQ(info.fontStyleSetIndex, 0);
    EXPECT_EQ(info.startYear, 2027);
    EXPECT_EQ(info.startMonth, 1);
    EXPECT_EQ(info.endYear, 2027);
    EXPECT_EQ(info.endMonth, 12);
    EXPECT_EQ(info.pageShift, 0);
    EXPECT_EQ(info.targetIndex, 0);
    EXPECT_EQ(info.orientationIndex, 1);
    EXPECT_EQ(info.paperSizeIndex, 1);
    EXPECT_EQ(info.pageOrderIndex, 0);
    EXPECT_EQ(info.hideMonthTitle, 0);
    EXPECT_EQ(info.monthTitleIndex, 33);
    EXPECT_EQ(info.hideWeekHeader, 0);
    EXPECT_EQ(info.weekHeaderTypeIndex, 6);
    EXPECT_EQ(info.weekRows, 6);
    EXPECT_EQ(info.lunarIntervalIndex, 0);
    EXPECT_EQ(info.lunarIntervalByLunarDay, 1);
    EXPECT_EQ(info.lunarDisplayIndex, 2);
    EXPECT_EQ(info.solarTermNameIndex, 0);
    EXPECT_EQ(info.showMiniCalendars, 0);
    EXPECT_EQ(info.addMiniCalendarLayer, 0);
    EXPECT_EQ((std::vector<int16>{info.addTextLayer, info.addHolidayLayer, info.addLunarLayer, info.addSolarTermLayer,
                                  info.addPictureLayer, info.addBackgroundLayer}),
              (std::vector<int16>{1, 1, 1, 1, 0, 0}));
    // The option lists travel on for the panel.
    EXPECT_EQ(info.paperSizeOptions.size(), 3u);
    EXPECT_EQ(U8(info.paperSizeOptions[1]), "A4");
    EXPECT_EQ(Pref()["kSelectedPaperSizeIndex"], "1");
    EXPECT_EQ(Pref()["kSelectedCalendarMainFontStyleIndex"], "0");
    EXPECT_TRUE(AlertKeys().empty());
}

TEST_F(CalendarWizardTest, CancelGivesCancelledAndWritesNothing) {
    const std::string prefBefore = ReadBytes(fData.File("calendar.pref"));
    CalendarWizardDataInfo start = Start();
    start.startYear = 2030;
    CalendarWizardDataInfo info = Run(start, [](DialogScript& d) {
        d.Pick(kFontStyleSet, 1);
        d.Pick(kPaperSize, 1);
        d.Cancel();
    });
    EXPECT_TRUE(fCancelled);
    EXPECT_EQ(info.startYear, CalendarWizardDataInfo().startYear);
    EXPECT_TRUE(info.paperSizeOptions.empty());
    EXPECT_EQ(ReadBytes(fData.File("calendar.pref")), prefBefore);
}

// Each bad choice names its alert and keeps the dialog open on the widget to
// fix; fixing it lets OK through.
TEST_F(CalendarWizardTest, PeriodAndPaperChecks) {
    struct Case {
        const char* what;
        int32 startYear, startMonth, endYear, endMonth, paper;
        const char* alert;
        WidgetID focus;
    };
    const Case cases[] = {
        {"end year before start year", 12, 0, 11, 11, 1, "0x1bf500kDovaroCalendarInvalidYearKey", kStartYear},
        {"end month before start month", 12, 4, 12, 2, 1, "0x1bf500kDovaroCalendarInvalidMonthKey", kStartMonth},
        {"custom size, one year", 12, 0, 12, 11, 2, "0x1bf500kDovaroCalendarInvalidPaperSizeKey", kPaperSize},
        {"custom size, several years", 12, 0, 14, 11, 2, "0x1bf500kDovaroCalendarInvalidPaperSizeKey", kPaperSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HostRecorder::Alerts().clear();
        // The paper-size editor, cancelled, leaves the custom entry chosen.
        CalendarWizardDataInfo info = Run(Start(), [&c](DialogScript& d) {
            d.Pick(kStartYear, c.startYear);
            d.Pick(kStartMonth, c.startMonth);
            d.Pick(kEndYear, c.endYear);
            d.Pick(kEndMonth, c.endMonth);
            d.Pick(kPaperSize, c.paper);
            d.OK();
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.LastValidationFailure(), c.focus);
            d.Pick(kEndYear, c.startYear);
            d.Pick(kEndMonth, 11);
            d.Pick(kPaperSize, 0);
            d.OK();
            EXPECT_FALSE(d.IsOpen());
        });
        EXPECT_EQ(AlertKeys(), std::vector<std::string>{c.alert});
        EXPECT_FALSE(fCancelled);
        EXPECT_EQ(info.endYear, info.startYear);
        EXPECT_EQ(info.paperSizeIndex, 0);
    }
}

// Big/mini and line calendars get neither mini calendars nor layers; a year
// outside the option lists opens both year lists on their first entry.
TEST_F(CalendarWizardTest, WhatEachKindOffers) {
    HostClock::Set(2014, 6, 15);
    struct Case {
        int32 kind;
        const char* title;
        bool minisAndLayers;
    };
    const Case cases[] = {
        {0, "Month calendar wizard", true}, {1, "Big/mini calendar wizard", false}, {2, "Line calendar wizard", false}};
    const WidgetID boxes[] = {kShowMiniCalendars, kAddMiniCalendarLayer, kAddTextLayer,    kAddHolidayLayer,
                              kAddLunarLayer,     kAddSolarTermLayer,    kAddPictureLayer, kAddBackgroundLayer};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CalendarWizardDataInfo start = Start(c.kind);
        start.showMiniCalendars = start.addMiniCalendarLayer = 1;
        start.addPictureLayer = start.addBackgroundLayer = 1;
        CalendarWizardDataInfo info = Run(start, [&](DialogScript& d) {
            EXPECT_EQ(U8(d.Title()), c.title);
            EXPECT_EQ(d.Selected(kStartYear), 0);
            EXPECT_EQ(d.Selected(kEndYear), 0);
            for (WidgetID box : boxes) {
                EXPECT_EQ(d.IsChecked(box), c.minisAndLayers) << box.Get();
                EXPECT_EQ(d.IsEnabled(box), c.minisAndLayers) << box.Get();
            }
            EXPECT_EQ(d.IsEnabled(kLunarDisplay), c.minisAndLayers);
            d.OK();
        });
        const int16 on = c.minisAndLayers ? 1 : 0;
        EXPECT_EQ((std::vector<int16>{info.showMiniCalendars, info.addMiniCalendarLayer, info.addTextLayer,
                                      info.addHolidayLayer, info.addLunarLayer, info.addSolarTermLayer,
                                      info.addPictureLayer, info.addBackgroundLayer}),
                  std::vector<int16>(8, on));
        EXPECT_EQ(info.startYear, 2015);
    }
}

// The check boxes switch the options that depend on them on and off.
TEST_F(CalendarWizardTest, CheckBoxesEnableTheirOptions) {
    Run(Start(), [](DialogScript& d) {
        struct Rule {
            WidgetID box;
            bool enablesWhenTicked;
            std::vector<WidgetID> options;
        };
        const Rule rules[] = {
            {kHideWeekHeader, false, {kWeekHeaderTypeLabel, kWeekHeaderType, kWeekStartLabel, kWeekStart}},
            {kHideMonthTitle, false, {kMonthTitleLabel, kMonthTitle}},
            {kShowMiniCalendars, true, {kMiniFontStyleSet, kMiniPlacement, kMiniWeekRows, kAddMiniCalendarLayer}},
            {kAddLunarLayer, true, {kLunarIntervalLabel, kLunarInterval, kLunarIntervalByLunarDay, kLunarDisplay}},
            {kAddSolarTermLayer, true, {kSolarTermNameLabel, kSolarTermName}},
        };
        for (const Rule& r : rules) {
            for (bool on : {true, false}) {
                d.Check(r.box, on);
                for (WidgetID w : r.options)
                    EXPECT_EQ(d.IsEnabled(w), on == r.enablesWhenTicked) << r.box.Get() << " " << w.Get();
            }
        }
        // A layer of their own leaves the mini calendars no placement.
        d.Check(kShowMiniCalendars, true);
        d.Check(kAddMiniCalendarLayer, true);
        EXPECT_FALSE(d.IsEnabled(kMiniPlacement));
        EXPECT_FALSE(d.IsEnabled(kMiniPlacementLabel));
        EXPECT_TRUE(d.IsEnabled(kMiniMonthTitle));
        d.Check(kAddMiniCalendarLayer, false);
        EXPECT_TRUE(d.IsEnabled(kMiniPlacement));
        d.Cancel();
    });
}

// A set without a name is not shown; the choices still name the table's
// sets by their own position, and the chosen sets land in "calendar.pref".
TEST_F(CalendarWizardTest, FontStyleSetChoiceMeansTheSetShown) {
    SetFontStyleSets({{"", "Unnamed.csv"}, {"Basic", "Basic.csv"}, {"Bold", "Bold.csv"}});
    CalendarWizardDataInfo start = Start();
    start.fontStyleSetIndex = 2;      // Bold
    start.miniFontStyleSetIndex = 0;  // the hidden set: the list opens on its first entry
    CalendarWizardDataInfo info = Run(start, [](DialogScript& d) {
        EXPECT_EQ(d.Entries(kFontStyleSet), (std::vector<PMString>{PMString("Basic"), PMString("Bold")}));
        EXPECT_EQ(d.Selected(kFontStyleSet), 1);
        EXPECT_EQ(d.Selected(kMiniFontStyleSet), 0);
        d.Pick(kFontStyleSet, 0);
        d.Check(kShowMiniCalendars, true);
        d.Pick(kMiniFontStyleSet, 1);
        d.OK();
    });
    EXPECT_EQ(info.fontStyleSetIndex, 1);
    EXPECT_EQ(info.miniFontStyleSetIndex, 2);
    EXPECT_EQ(Pref()["kSelectedCalendarMainFontStyleIndex"], "1");
    EXPECT_EQ(Pref()["kSelectedCalendarMiniFontStyleIndex"], "2");
    const std::string mainFile = gGlobalCalendar.GetSelectedFontStyleFile().GetPath();
    const std::string miniFile = gGlobalCalendar.GetSelectedMiniFontStyleFile().GetPath();
    EXPECT_NE(mainFile.find("Basic.csv"), std::string::npos) << mainFile;
    EXPECT_NE(miniFile.find("Bold.csv"), std::string::npos) << miniFile;

    // A big/mini calendar remembers its own set and leaves the main one alone.
    info = Run(Start(1), [](DialogScript& d) {
        d.Pick(kFontStyleSet, 1);
        d.OK();
    });
    EXPECT_EQ(info.fontStyleSetIndex, 2);
    EXPECT_EQ(Pref()["kSelectedCalendarBigMiniFontStyleIndex"], "2");
    EXPECT_EQ(Pref()["kSelectedCalendarMainFontStyleIndex"], "1");
    EXPECT_EQ(gGlobalCalendar.GetSelectedFontStyleFile().GetPath(), mainFile);
}

// An empty option list ends its group: the members after it keep the start
// description's values, the other groups are applied as usual.
TEST_F(CalendarWizardTest, EmptyOptionListKeepsTheRestOfItsGroup) {
    CalendarWizardDataInfo start = Start();
    start.weekStartOptions.clear();
    start.hideWeekHeader = 1;
    start.lunarIntervalIndex = 3;
    start.lunarDisplayIndex = 3;
    start.solarTermNameIndex = 3;
    CalendarWizardDataInfo info = Run(start, [](DialogScript& d) {
        d.Check(kHideWeekHeader, false);
        d.Pick(kWeekHeaderType, 4);
        d.Pick(kLunarDisplay, 1);
        d.Check(kHideMonthTitle, false);
        d.Pick(kMonthTitle, 20);
        d.OK();
    });
    EXPECT_EQ(info.weekHeaderTypeIndex, 4);
    EXPECT_EQ(info.hideWeekHeader, 0);
    EXPECT_EQ(info.lunarIntervalIndex, 3);
    EXPECT_EQ(info.lunarDisplayIndex, 3);
    EXPECT_EQ(info.solarTermNameIndex, 3);
    EXPECT_EQ(info.monthTitleIndex, 20);
}

// Choosing the custom-size entry opens the paper-size editor on a 100 x 100
// size; after OK the list is read back from the file and its first entry
// chosen, after Cancel it stays as it was.
TEST_F(CalendarWizardTest, CustomSizeEntryOpensThePaperSizeEditor) {
    CalendarWizardDataInfo info = Run(Start(), [](DialogScript& d) {
        d.Pick(kPaperSize, 1);
        d.Pick(kPaperSize, 2);  // cancelled
        EXPECT_EQ(d.Entries(kPaperSize).size(), 3u);
        EXPECT_EQ(d.Selected(kPaperSize), 2);
        EXPECT_EQ(U8(d.Text(kPaperWidth)), "210");

        ConfirmPaperSizes("NAME,WIDTH,HEIGHT\r\nA3,297,420\r\nA4,210,297\r\nPoster,500,700\r\n");
        d.Pick(kPaperSize, 2);
        const std::vector<PMString> entries = d.Entries(kPaperSize);
        ASSERT_EQ(entries.size(), 4u);
        EXPECT_EQ(U8(entries[2]), "Poster");
        EXPECT_EQ(U8(entries[3]), "Custom size...");
        EXPECT_EQ(d.Selected(kPaperSize), 0);
        EXPECT_EQ(U8(d.Text(kPaperWidth)), "297");
        EXPECT_EQ(U8(d.Text(kPaperHeight)), "420");
        d.Pick(kPaperSize, 2);
        d.OK();
    });
    EXPECT_EQ(PaperSizeStarts(), (std::vector<std::string>{"/100/100", "/100/100"}));
    ASSERT_FALSE(fCancelled);
    EXPECT_EQ(info.paperSizeIndex, 2);
    ASSERT_EQ(info.paperSizeOptions.size(), 4u);
    EXPECT_EQ(U8(info.paperSizeOptions[2]), "Poster");
    EXPECT_EQ(Pref()["kSelectedPaperSizeIndex"], "2");
}

// The custom entry is known by its place: a paper whose name is part of the
// custom entry's text is an ordinary choice.
TEST_F(CalendarWizardTest, PaperNamedLikeTheCustomEntryIsAPaper) {
    WriteBytes(fData.File("CustomPaperSize.csv"), "NAME,WIDTH,HEIGHT\r\nCustom,100,150\r\n,80,80\r\n");
    gGlobalCalendar.LoadCustomPaperSizes();
    CalendarWizardDataInfo info = Run(Start(), [](DialogScript& d) {
        d.Pick(kPaperSize, 0);
        d.Pick(kPaperSize, 1);
        EXPECT_EQ(U8(d.Text(kPaperWidth)), "80");
        d.Pick(kPaperSize, 0);
        d.OK();
    });
    EXPECT_TRUE(PaperSizeStarts().empty());
    EXPECT_EQ(info.paperSizeIndex, 0);
}

// The custom-size entry with the calendar's own paper-size editor: the user
// adds a size there and confirms, and the wizard lists the new size before
// its custom entry and takes it as the chosen paper.
TEST_F(CalendarWizardRealEditorTest, CustomSizeEntryAddsASizeThroughTheEditor) {
    CalendarWizardDataInfo info = Run(Start(), [](DialogScript& d) {
        ScriptedUser::QueueDialog(kDovaroCalendarPluginID, kCustomPaperSizeDialogRsrcID, [](DialogScript& e) {
            EXPECT_EQ(U8(e.Text(kPaperSizeWidthWidgetID)), "100");
            e.Type(kPaperSizeNameWidgetID, PMString("Poster"));
            e.Type(kPaperSizeWidthWidgetID, PMString("500"));
            e.Type(kPaperSizeHeightWidgetID, PMString("700"));
            e.Press(kPaperSizeAddWidgetID);
            e.OK();
        });
        d.Pick(kPaperSize, 2);  // "Custom size..."
        EXPECT_EQ(ScriptedUser::PendingDialogs(), 0);
        const std::vector<PMString> entries = d.Entries(kPaperSize);
        ASSERT_EQ(entries.size(), 4u);
        EXPECT_EQ(U8(entries[2]), "Poster");
        EXPECT_EQ(U8(entries[3]), "Custom size...");
        d.Pick(kPaperSize, 2);
        EXPECT_EQ(U8(d.Text(kPaperWidth)), "500");
        EXPECT_EQ(U8(d.Text(kPaperHeight)), "700");
        d.OK();
    });
    ASSERT_FALSE(fCancelled);
    EXPECT_TRUE(AlertKeys().empty());
    EXPECT_EQ(info.paperSizeIndex, 2);
    EXPECT_EQ(U8(info.paperSizeOptions[2]), "Poster");
    EXPECT_EQ(ReadBytes(fData.File("CustomPaperSize.csv")),
              "NAME,WIDTH,HEIGHT\r\nA3,297,420\r\nA4,210,297\r\nPoster,500,700\r\n");
}
