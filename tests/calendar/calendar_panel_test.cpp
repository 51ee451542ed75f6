// The calendar palette panel driven by the scripted user: showing it prepares
// the folders, the data and the year drop-down; its buttons run the wizard
// and the layout dialogs and hand what the user chose to the calendar
// builder or to the calendar suite of the selection (both replaced here by
// recorders); the label box shows the labels of the selection; the
// user-label and upload buttons, the label catalogue tree and the picture
// switch work as parts of the panel.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <fstream>

#include "CalendarBigMiniLayoutDialog.h"
#include "CalendarDocUtils.h"
#include "CalendarVeliModel.h"
#include "CalendarLabelElementTreeView.h"
#include "CalendarLineLayoutDialog.h"
#include "CalendarPanelContext.h"
#include "CalendarTemplateUpload.h"
#include "CalendarUserLabel.h"
#include "CalendarWizardDialogIDs.h"
#include "DialogScript.h"
#include "DocHarness.h"
#include "DovaroCalendarPanelObserver.h"
#include "DovaroUserLabelInfo.h"
#include "FacadeFixture.h"
#include "FileUtils.h"
#include "GlobalCalendar.h"
#include "HostSwitches.h"
#include "IDovaroCalendarSuite.h"
#include "IDovaroLabelSuite.h"
#include "PanelHarness.h"
#include "ScriptedUser.h"
#include "TempFolder.h"
#include "TestTexts.h"
#include "TreeScript.h"

namespace {

// What the builder and the suite were asked to do.
struct Call {
    std::string op;
    CalendarWizardDataInfo info;
    UIDRef item;
};
std::vector<Call> gCalls;
ErrorCode gResult = kSuccess;       // what every recorded operation answers
UIDRef gSuiteItem = UIDRef::gNull;  // the calendar suite's selected item

class RecordingFacade : public CPMUnknown<IDovaroCalendarFacade> {
public:
    explicit RecordingFacade(IPMUnknown* boss) : CPMUnknown(boss) {}
    ErrorCode MakeCalendarInNewDocument(const CalendarWizardDataInfo& i) override { return Rec("new", i); }
    ErrorCode MakeCalendarInFrontDocument(const CalendarWizardDataInfo& i) override { return Rec("front", i); }
    ErrorCode MakeCalendarInFrame(const UIDRef& f, const CalendarWizardDataInfo& i) override {
        return Rec("frame", i, f);
    }
    ErrorCode MakeBigMiniCalendarInFrame(const UIDRef& f, const CalendarWizardDataInfo& i) override {
        return Rec("bigmini", i, f);
    }
    ErrorCode MakeLineCalendarInNewDocument(const CalendarWizardDataInfo& i) override { return Rec("line new", i); }
    ErrorCode MakeLineCalendarInFrontDocument(const CalendarWizardDataInfo& i) override { return Rec("line front", i); }
    ErrorCode MakeLineCalendarInFrame(const UIDRef& f, const CalendarWizardDataInfo& i) override {
        return Rec("line frame", i, f);
    }
    ErrorCode BuildCalendarFromAnnotations(CalendarWizardDataInfo& i) override { return Rec("build", i); }
    ErrorCode LayoutAnnotations(const UIDRef& item, CalendarAnnotationLayoutInfo&) override {
        return Rec("layout", CalendarWizardDataInfo(), item);
    }
    ErrorCode CheckAnnotations(const UIDRef&, CalendarAnnotationLayoutInfo&) override { return kSuccess; }
    ErrorCode DeleteAnnotation(const UIDRef& item, int32) override {
        return Rec("delete", CalendarWizardDataInfo(), item);
    }
    ErrorCode MakeMonthInFrame(const UIDRef& f, const CalendarWizardDataInfo& i) override { return Rec("month", i, f); }
    ErrorCode UpdateCalendarFrames(UIDRef, int32, int32, PMString) override { return kSuccess; }

    static ErrorCode Rec(const char* op, const CalendarWizardDataInfo& info, UIDRef item = UIDRef::gNull) {
        gCalls.push_back({op, info, item});
        return gResult;
    }
};
CREATE_PMINTERFACE(RecordingFacade, ImplementationID(0x7E6001));

class RecordingSuite : public CPMUnknown<IDovaroCalendarSuite> {
public:
    explicit RecordingSuite(IPMUnknown* boss) : CPMUnknown(boss) {}
    int32 CountSelectedItems() override { return gSuiteItem == UIDRef::gNull ? 0 : 1; }
    bool16 GetSelectedItem(UIDRef& item) override {
        item = gSuiteItem;
        return gSuiteItem != UIDRef::gNull;
    }
    bool16 GetSelectedItemAndKind(UIDRef& item, int32& kind) override {
        kind = 0;
        return GetSelectedItem(item);
    }
    ErrorCode MakeCalendarInFrame(const UIDRef& f, const CalendarWizardDataInfo& i) override {
        return RecordingFacade::Rec("suite frame", i, f);
    }
    ErrorCode MakeBigMiniCalendarInFrame(const UIDRef& f, const CalendarWizardDataInfo& i) override {
        return RecordingFacade::Rec("suite bigmini", i, f);
    }
    ErrorCode MakeLineCalendarInFrame(const UIDRef& f, const CalendarWizardDataInfo& i) override {
        return RecordingFacade::Rec("suite line", i, f);
    }
    ErrorCode MakeMonthInFrame(const UIDRef& f, const CalendarWizardDataInfo& i) override {
        return RecordingFacade::Rec("suite month", i, f);
    }
    ErrorCode LayoutAnnotations(const UIDRef& item, CalendarAnnotationLayoutInfo& layout) override {
        CalendarWizardDataInfo info;
        info.kind = layout.frameKind;  // carries the frame kind for the test
        return RecordingFacade::Rec("suite layout", info, item);
    }
    ErrorCode CheckAnnotations(const UIDRef&, CalendarAnnotationLayoutInfo&) override { return kSuccess; }
    ErrorCode DeleteAnnotation(const UIDRef& item, int32) override {
        return RecordingFacade::Rec("suite delete", CalendarWizardDataInfo(), item);
    }
    int32 UpdateTextSelection() override { return 0; }
};
CREATE_PMINTERFACE(RecordingSuite, ImplementationID(0x7E6002));

// The suite's resources with the recorders in place of the builder and of
// the calendar suite on the selection.
std::string ResourcesWithRecorders(const TempFolder& folder) {
    namespace fs = std::filesystem;
    fs::copy(DOVARO_SOURCE_DIR "/resources", folder.Path(), fs::copy_options::recursive);
    const std::string file = folder.Path() + "calendar/classes.json";
    nlohmann::json classes = nlohmann::json::parse(ReadBytes(IDFile(file)));
    for (auto& addin : classes["addins"]) {
        auto& interfaces = addin["interfaces"];
        for (auto& i : interfaces) {
            if (i["iid"] == "0x1BF503") i["impl"] = "0x7E6001";
            if (addin["class"] == "kAbstractSelectionBoss" && i["iid"] == "0x1BF504") i["impl"] = "0x7E6002";
        }
    }
    std::ofstream(file) << classes.dump();
    return folder.Path();
}

HostOptions Options(const std::string& resources) {
    HostOptions o = facadetest::Options();
    o.resourceFolder = resources;
    return o;
}

// A home folder of the test's own whose settings name the upload folders
// (which do not exist yet), a calendar data folder made from the shipped
// data when the panel asks for it, a small label catalogue and a logged-in
// user who may upload templates.
std::string MakeHome(const TempFolder& home) {
    std::ofstream(home.Path() + "catalogue.json") << R"({"label": "Calendar", "tag": "calendar", "tags": [
        {"label": "Year", "tag": "year", "db": "year_db", "type": "text", "tags": null},
        {"label": "Photo", "tag": "photo", "db": "photo_db", "type": "image", "tags": null}]})";
    std::ofstream(home.Path() + "settings.json") << nlohmann::json{
        {"calendarDataFolder", home.Path() + "data/"},
        {"firstUploadFolder", home.Path() + "up/first/"},
        {"secondUploadFolder", home.Path() + "up/second/"},
        {"calendarLabelCatalogueFile", home.Path() + "catalogue.json"},
        {"loginUserID", "kim"},
        {"uploadCategories", {{"A", "Wall"}}}}.dump();
    UseHome(home);
    return home.Path();
}

class CalendarPanelTest : public ::testing::Test {
protected:
    CalendarPanelTest() : fHomePath(MakeHome(fHome)), fHost(Options(ResourcesWithRecorders(fResources))) {
        for (const std::string& error : fHost.Session().LoadErrors())
            ADD_FAILURE() << "load error: " << error;
        HostClock::Set(2026, 12, 27, 9, 0, 0);
        gCalls.clear();
        gResult = kSuccess;
        gSuiteItem = UIDRef::gNull;
    }
    ~CalendarPanelTest() override {
        gGlobalCalendar.GetFontStyleSetTable().clear();
        gGlobalCalendar.ClearCustomPaperSizes();
        gGlobalCalendar.SetDataFolder(PMString());
        LeaveHome();
    }

    void Show() { ASSERT_TRUE(PanelHarness::Show(kCalendarPanelWidgetID)); }
    void Queue(RsrcID dialog, ScriptedUser::DialogAction action) {
        ScriptedUser::QueueDialog(kDovaroCalendarPluginID, dialog, std::move(action));
    }
    // The wizard's answer: the target, then OK.
    void QueueWizard(int32 target) {
        Queue(kCalendarWizardDialogRsrcID, [=](DialogScript& d) {
            d.Pick(wizard::kTarget, target);
            d.OK();
        });
    }
    std::vector<std::string> Ops() const {
        std::vector<std::string> ops;
        for (const Call& c : gCalls)
            ops.push_back(c.op);
        return ops;
    }
    static std::vector<std::string> AlertKeys() {
        std::vector<std::string> keys;
        for (const AlertRecord& a : HostRecorder::Alerts())
            keys.push_back(U8(a.message));
        return keys;
    }
    nlohmann::json Pref() const { return nlohmann::json::parse(ReadBytes(IDFile(fHomePath + "data/calendar.pref"))); }
    // A document with one text frame, selected; gives the frame.
    UIDRef SelectedFrame() {
        IDocument* doc = DocHarness::MakeDocument();
        DocHarness::ItemSpec spec;
        const UID frame = DocHarness::AddItem(doc, spec);
        DocHarness::SelectionSpec selection;
        selection.kind = DocHarness::SelectionSpec::Kind::kPageItems;
        selection.items = {frame};
        DocHarness::SetSelection(doc, selection);
        return UIDRef(DocHarness::DataBase(doc), frame);
    }

    TempFolder fHome;
    std::string fHomePath;
    TempFolder fResources;
    TestHost fHost;
    PanelScript fUser{kCalendarPanelWidgetID};
};

}  // namespace

TEST_F(CalendarPanelTest, ShowingThePanelPreparesFoldersDataAndTheYearList) {
    Show();
    for (const char* folder : {"up/first/", "up/second/", "data/"})
        EXPECT_TRUE(FileUtils::IsDirectory(IDFile(fHomePath + folder))) << folder;
    EXPECT_EQ(U8(gGlobalCalendar.GetDataFolder()), fHomePath + "data/");
    EXPECT_EQ(gGlobalCalendar.GetFontStyleSetTable().size(), 2u);  // the shipped sets were loaded
    std::vector<std::string> years;
    for (const PMString& e : fUser.Entries(kCalendarYearDropDownWidgetID))
        years.push_back(U8(e));
    EXPECT_EQ(years, (std::vector<std::string>{"2024", "2025", "2026", "2027", "2028", "2029", "2030", "2031"}));
    EXPECT_EQ(fUser.Selected(kCalendarYearDropDownWidgetID), 3);

    struct Case {
        PMReal w, h, expectW, expectH;
    } cases[] = {{200, 1000, 350, 800},
                 {1024, 300, 1024, 300},
                 {349.999999995, 500, 349.999999995, 500},
                 {2000, 100, 1024, 300}};
    for (const Case& c : cases) {
        PMPoint size = PanelHarness::Resize(kCalendarPanelWidgetID, c.w, c.h);
        EXPECT_EQ(size.X(), c.expectW);
        EXPECT_EQ(size.Y(), c.expectH);
    }

    // Hidden, the panel lets the paper sizes go and no longer hears the
    // buttons; shown again, its year list is whole once more.
    PanelHarness::Hide(kCalendarPanelWidgetID);
    EXPECT_TRUE(gGlobalCalendar.GetPaperSizeTable().empty());
    Show();
    EXPECT_EQ(fUser.Entries(kCalendarYearDropDownWidgetID).size(), 8u);
}

TEST_F(CalendarPanelTest, MakeButtonRunsTheWizardAndBuildsWhereTheUserChose) {
    Show();
    QueueWizard(0);
    fUser.Press(kCalendarMakeButtonWidgetID);
    QueueWizard(1);
    fUser.Press(kCalendarMakeButtonWidgetID);
    ASSERT_EQ(Ops(), (std::vector<std::string>{"new", "front"}));
    const CalendarWizardDataInfo& made = gCalls[0].info;
    EXPECT_EQ(made.kind, 0);
    EXPECT_FALSE(made.holidays.empty());  // the data folder's tables came along
    EXPECT_FALSE(made.lunarDates.empty());
    EXPECT_FALSE(made.solarTerms.empty());

    // Into the selected frame: nothing selected builds nothing and says
    // nothing; a selected frame goes to the suite.
    gCalls.clear();
    DocHarness::MakeDocument();
    QueueWizard(2);
    fUser.Press(kCalendarMakeButtonWidgetID);
    EXPECT_TRUE(gCalls.empty());
    const UIDRef frame = SelectedFrame();
    QueueWizard(2);
    fUser.Press(kCalendarMakeButtonWidgetID);
    ASSERT_EQ(Ops(), std::vector<std::string>{"suite frame"});
    EXPECT_EQ(gCalls[0].item, frame);
    EXPECT_TRUE(AlertKeys().empty());

    // Cancelled: nothing. Mini calendars whose set file is missing: the
    // alert, and nothing is built.
    gCalls.clear();
    Queue(kCalendarWizardDialogRsrcID, [](DialogScript& d) { d.Cancel(); });
    fUser.Press(kCalendarMakeButtonWidgetID);
    std::filesystem::remove(fHomePath + "data/FontStyles/Classic.csv");
    Queue(kCalendarWizardDialogRsrcID, [](DialogScript& d) {
        d.Pick(wizard::kTarget, 0);
        d.Check(wizard::kShowMiniCalendars, true);
        d.Pick(wizard::kMiniFontStyleSet, 1);  // Classic
        d.OK();
    });
    fUser.Press(kCalendarMakeButtonWidgetID);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(AlertKeys(), std::vector<std::string>{"0x1bf500kDovaroConfigCalendarNotFoundKey"});
}

// The big/mini and line buttons choose their own kind's font style set; the
// main set remembered for month calendars stays as the user left it.
TEST_F(CalendarPanelTest, FrameCalendarsKeepTheMainFontStyleSet) {
    Show();
    gGlobalCalendar.GetPref().SetMainSetIndex(0);
    gGlobalCalendar.GetPref().SetBigMiniSetIndex(1);
    gGlobalCalendar.GetPref().SetLineSetIndex(1);
    gGlobalCalendar.WritePrefFile();

    // Nothing selected: the big/mini button says so before any wizard.
    DocHarness::MakeDocument();
    fUser.Press(kCalendarBigMiniButtonWidgetID);
    EXPECT_EQ(AlertKeys(), std::vector<std::string>{"0x1bf500kDovaroCalendarFrameForLayoutKey"});
    EXPECT_TRUE(gCalls.empty());

    const UIDRef frame = SelectedFrame();
    Queue(kCalendarWizardDialogRsrcID, [](DialogScript& d) {
        EXPECT_EQ(d.Selected(wizard::kFontStyleSet), 1);
        d.OK();
    });
    Queue(kCalendarBigMiniLayoutDialogRsrcID, [](DialogScript& d) {
        d.Type(kBigMiniColumnsWidgetID, PMString("2"));
        d.Type(kBigMiniRowGapWidgetID, PMString("7.5"));
        d.OK();
    });
    fUser.Press(kCalendarBigMiniButtonWidgetID);
    ASSERT_EQ(Ops(), std::vector<std::string>{"suite bigmini"});
    const CalendarWizardDataInfo& grid = gCalls[0].info;
    EXPECT_EQ(gCalls[0].item, frame);
    EXPECT_EQ(grid.kind, 1);
    EXPECT_EQ(grid.bigMiniColumns, 2);
    EXPECT_EQ(grid.bigMiniRows, 3);
    EXPECT_EQ(grid.bigMiniRowGap, 7.5);
    EXPECT_EQ(grid.bigMiniColumnGap, 5.0);
    EXPECT_FALSE(grid.holidays.empty());
    EXPECT_TRUE(grid.lunarDates.empty());  // a grid of small months has no lunar dates
    EXPECT_TRUE(grid.solarTerms.empty());

    // Line into the selected frame: no layout dialog (an unexpected one
    // would be a failure of the scripted user). Into a new document: the
    // layout dialog opens on the remembered position.
    gCalls.clear();
    QueueWizard(2);
    fUser.Press(kCalendarLineButtonWidgetID);
    gGlobalCalendar.GetPref().SetLineLayoutPositionIndex(4);
    QueueWizard(0);
    Queue(kCalendarLineLayoutDialogRsrcID, [](DialogScript& d) {
        EXPECT_EQ(d.Selected(kLineLayoutPositionWidgetID), 4);
        d.Type(kLineLayoutFirstSizeWidgetID, PMString("12.5"));
        d.OK();
    });
    fUser.Press(kCalendarLineButtonWidgetID);
    ASSERT_EQ(Ops(), (std::vector<std::string>{"suite line", "line new"}));
    EXPECT_EQ(gCalls[1].info.linePosition, 4);
    EXPECT_EQ(gCalls[1].info.lineSize1, 12.5);
    EXPECT_EQ(gCalls[1].info.lineSize2, 10.0);

    EXPECT_NE(gGlobalCalendar.GetSelectedBigMiniFontStyleFile().GetPath().find("Classic.csv"), std::string::npos);
    EXPECT_EQ(Pref()["kSelectedCalendarMainFontStyleIndex"], "0");
    EXPECT_EQ(Pref()["kSelectedCalendarBigMiniFontStyleIndex"], "1");
    EXPECT_EQ(Pref()["kSelectedCalendarLineFontStyleIndex"], "1");
}

TEST_F(CalendarPanelTest, MonthButtonsFillTheSelectedFrameForTheChosenYear) {
    Show();
    IDocument* doc = DocHarness::MakeDocument();
    fUser.Press(kCalendarFirstMonthButtonWidgetID);  // no item selected: nothing
    EXPECT_TRUE(gCalls.empty());

    gSuiteItem = UIDRef(DocHarness::DataBase(doc), DocHarness::AddItem(doc, DocHarness::ItemSpec()));
    fUser.Pick(kCalendarYearDropDownWidgetID, 0);  // 2024
    fUser.Press(WidgetID(kCalendarFirstMonthButtonWidgetID.Get() + 2));
    ASSERT_EQ(Ops(), std::vector<std::string>{"suite month"});
    const CalendarWizardDataInfo& month = gCalls[0].info;
    EXPECT_EQ(month.kind, 3);
    EXPECT_EQ((std::vector<int32>{month.startYear, month.endYear, month.startMonth, month.endMonth}),
              (std::vector<int32>{2024, 2024, 3, 3}));
    EXPECT_EQ(month.templateYear, CalendarWizardDataInfo().templateYear);
    EXPECT_EQ(DocHarness::RefreshCount(), 1);

    gResult = kFailure;  // a failed fill: the document is not redrawn
    fUser.Press(WidgetID(kCalendarFirstMonthButtonWidgetID.Get() + 11));
    EXPECT_EQ(gCalls.back().info.startMonth, 12);
    EXPECT_EQ(DocHarness::RefreshCount(), 1);

    // No year chosen: neither a month nor a build from annotations starts.
    gCalls.clear();
    fUser.Pick(kCalendarYearDropDownWidgetID, -1);
    fUser.Press(kCalendarFirstMonthButtonWidgetID);
    fUser.Press(kCalendarBuildFromAnnotationsButtonWidgetID);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_TRUE(HostRecorder::Alerts().empty());
}

TEST_F(CalendarPanelTest, BuildingFromAnnotationsAsksAndLoadsTheNeighbourYearsLunarDates) {
    Show();
    DocHarness::MakeDocument();
    ScriptedUser::QueueAlert(2);  // No
    fUser.Press(kCalendarBuildFromAnnotationsButtonWidgetID);
    EXPECT_TRUE(gCalls.empty());

    fUser.Pick(kCalendarYearDropDownWidgetID, 4);  // 2028
    ScriptedUser::QueueAlert(1);                   // Yes
    fUser.Press(kCalendarBuildFromAnnotationsButtonWidgetID);
    ASSERT_EQ(Ops(), std::vector<std::string>{"build"});
    EXPECT_EQ(U8(HostRecorder::Alerts().back().shown).rfind("2028", 0), 0u);
    const CalendarWizardDataInfo& info = gCalls[0].info;
    EXPECT_EQ((std::vector<int32>{info.templateYear, info.startYear, info.endYear, info.startMonth, info.endMonth}),
              (std::vector<int32>{2028, 2028, 2028, 1, 1}));
    std::set<int32> lunarYears;
    for (const auto& entry : info.lunarDates)
        lunarYears.insert(entry.second->year);
    EXPECT_EQ(lunarYears, (std::set<int32>{2027, 2028, 2029}));
    EXPECT_EQ(DocHarness::RefreshCount(), 1);
}

TEST_F(CalendarPanelTest, AnnotationButtonsNeedAFrameAndRefreshOnlyAfterSuccess) {
    Show();
    IDocument* doc = DocHarness::MakeDocument();
    fUser.Press(kCalendarLayoutAnnotationsButtonWidgetID);
    fUser.Press(kCalendarDeleteAnnotationButtonWidgetID);
    EXPECT_EQ(AlertKeys(), (std::vector<std::string>{"0x1bf500kDovaroCalendarFrameInvalidKey",
                                                     "0x1bf500kDovaroCalendarFrameInvalidKey"}));
    HostRecorder::Alerts().clear();

    // An empty text frame is annotated as a month title.
    gSuiteItem = UIDRef(DocHarness::DataBase(doc), DocHarness::AddItem(doc, DocHarness::ItemSpec()));
    Queue(kCalendarTemplateToolLayoutDialogRsrcID, [](DialogScript& d) { d.OK(); });
    fUser.Press(kCalendarLayoutAnnotationsButtonWidgetID);
    ASSERT_EQ(Ops(), std::vector<std::string>{"suite layout"});
    EXPECT_EQ(gCalls[0].info.kind, 5);
    EXPECT_EQ(AlertKeys(), std::vector<std::string>{"0x1bf500kCalendarTemplateAnnotationSuccessTextKey"});
    EXPECT_EQ(DocHarness::RefreshCount(), 1);

    // Deleting: "No" does nothing; a deletion that fails leaves the document
    // as it was, so it is not redrawn; one that succeeds is.
    gCalls.clear();
    ScriptedUser::QueueAlert(2);
    fUser.Press(kCalendarDeleteAnnotationButtonWidgetID);
    EXPECT_TRUE(gCalls.empty());
    gResult = kFailure;
    fUser.Press(kCalendarDeleteAnnotationButtonWidgetID);
    EXPECT_EQ(DocHarness::RefreshCount(), 1);
    gResult = kSuccess;
    fUser.Press(kCalendarDeleteAnnotationButtonWidgetID);
    EXPECT_EQ(Ops(), (std::vector<std::string>{"suite delete", "suite delete"}));
    EXPECT_EQ(DocHarness::RefreshCount(), 2);
}

TEST_F(CalendarPanelTest, LabelBoxShowsTheSelectionsLabelsWithoutTheUserPrefix) {
    Show();
    IDocument* doc = DocHarness::MakeDocument();
    const UID a = DocHarness::AddItem(doc, DocHarness::ItemSpec());
    const UID b = DocHarness::AddItem(doc, DocHarness::ItemSpec());
    DocHarness::SelectionSpec selection;
    selection.kind = DocHarness::SelectionSpec::Kind::kPageItems;
    for (auto [item, text] : {std::pair<UID, const char*>{a, "Label-Price"}, {b, "Other"}}) {
        selection.items = {item};
        DocHarness::SetSelection(doc, selection);
        InterfacePtr<IActiveContext> context(CalendarPanelContext::QueryActiveContext());
        InterfacePtr<IDovaroLabelSuite> labels(CalendarPanelContext::QueryLabelSuite(context.get()));
        ASSERT_TRUE(labels);
        DovaroUserLabelInfo info;
        info.labelText = PMString(text);
        UIDRef applied;
        labels->ApplyUserLabel(info, applied);
    }
    selection.items = {a, b};
    DocHarness::SetSelection(doc, selection);
    EXPECT_EQ(U8(fUser.Text(kCalendarLabelTextWidgetID)), "Price\nOther\n");

    // A selection without labels leaves the box as it was; the clear button
    // clears the labels and the box.
    selection.items = {};
    selection.kind = DocHarness::SelectionSpec::Kind::kNone;
    DocHarness::SetSelection(doc, selection);
    EXPECT_EQ(U8(fUser.Text(kCalendarLabelTextWidgetID)), "Price\nOther\n");
    selection.kind = DocHarness::SelectionSpec::Kind::kPageItems;
    selection.items = {a, b};
    DocHarness::SetSelection(doc, selection);
    fUser.Press(kCalendarClearLabelButtonWidgetID);
    EXPECT_EQ(U8(fUser.Text(kCalendarLabelTextWidgetID)), "");
    InterfacePtr<IActiveContext> context(CalendarPanelContext::QueryActiveContext());
    InterfacePtr<IDovaroLabelSuite> labels(CalendarPanelContext::QueryLabelSuite(context.get()));
    EXPECT_FALSE(labels->HasLabelTexts());
}

// The kind the annotation dialog starts from follows the selected frame.
TEST_F(CalendarPanelTest, AnnotationLayoutStartsFromTheKindOfTheSelectedFrame) {
    Show();
    IDocument* doc = DocHarness::MakeDocument();
    IDataBase* db = DocHarness::DataBase(doc);
    auto item = [&](hostdoc::ItemKind kind) {
        DocHarness::ItemSpec spec;
        spec.kind = kind;
        return UIDRef(db, DocHarness::AddItem(doc, spec));
    };
    const UIDRef withTable = item(hostdoc::ItemKind::kTextFrame);
    CalendarVeliModel grid;
    grid.SetRowCount(2);
    grid.SetColumnCount(2);
    InsertGridTable(withTable, PMRect(0, 0, 100, 100), grid);
    const UIDRef a = item(hostdoc::ItemKind::kTextFrame), b = item(hostdoc::ItemKind::kRectangle);
    const UID group = DocHarness::GroupItems(doc, {a.GetUID(), b.GetUID()});
    struct Case {
        const char* what;
        UIDRef item;
        int32 kind;  // -1: no dialog, nothing done
    } cases[] = {
        {"empty graphic frame", item(hostdoc::ItemKind::kGraphicFrame), 6},
        {"text frame", item(hostdoc::ItemKind::kTextFrame), 5},
        {"text frame with a table", withTable, 0},
        {"group", UIDRef(db, group), -1},
        {"other item", item(hostdoc::ItemKind::kOther), -1},
    };
    for (const Case& c : cases) {
        gCalls.clear();
        gSuiteItem = c.item;
        if (c.kind >= 0) Queue(kCalendarTemplateToolLayoutDialogRsrcID, [](DialogScript& d) { d.OK(); });
        fUser.Press(kCalendarLayoutAnnotationsButtonWidgetID);
        if (c.kind < 0) {
            EXPECT_TRUE(gCalls.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(gCalls.size(), 1u) << c.what;
        EXPECT_EQ(gCalls[0].info.kind, c.kind) << c.what;
    }
}

// The user-label button puts the typed label on the selected frame and shows
// it in the label box; the upload button sends the saved document to the
// print service with the two upload folders the panel prepared when shown.
TEST_F(CalendarPanelTest, UserLabelAndUploadButtonsReachTheirOperations) {
    Show();
    DocHarness::DocumentSpec spec;
    spec.name = "Wall 2027.indd";
    IDocument* doc = DocHarness::MakeDocument(spec);
    const UID frame = DocHarness::AddItem(doc, DocHarness::ItemSpec());
    DocHarness::SelectionSpec selection;
    selection.kind = DocHarness::SelectionSpec::Kind::kPageItems;
    selection.items = {frame};
    DocHarness::SetSelection(doc, selection);

    Queue(kCalendarUserLabelDialogRsrcID, [](DialogScript& d) {
        d.Type(kCalendarUserLabelTextWidgetID, PMString("Price"));
        d.OK();
    });
    fUser.Press(kCalendarUserLabelButtonWidgetID);
    EXPECT_EQ(U8(fUser.Text(kCalendarLabelTextWidgetID)), "Price");
    const auto& labels = DocHarness::Model(doc)->items[frame].labels;
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NE(labels[0].second.find(R"("labelText":"Label-Price")"), std::string::npos) << labels[0].second;

    DocHarness::Model(doc)->file = "/tmp/Wall 2027.indd";
    DocHarness::Model(doc)->modified = false;
    Queue(kCalendarTemplateUploadDialogRsrcID, [](DialogScript& d) { d.OK(); });
    fUser.Press(kCalendarUploadButtonWidgetID);
    std::string transcript;
    for (const std::string& line : HostRecorder::Transcript())
        transcript += line + "\n";
    EXPECT_NE(transcript.find("service: POST https://print.dovaro.example/templates/calendar dealerID=kim formType=A"),
              std::string::npos)
        << transcript;
    EXPECT_NE(
        transcript.find("firstUploadFolder=" + fHomePath + "up/first/ secondUploadFolder=" + fHomePath + "up/second/"),
        std::string::npos)
        << transcript;
    EXPECT_TRUE(AlertKeys().empty());
}

// Shown, the panel's tree lists the catalogue, and a double-click labels the
// selected text and shows the label in the panel's box; the picture switch
// flips only while a document is open.
TEST_F(CalendarPanelTest, PanelShowsTheCatalogueTreeAndThePictureSwitch) {
    Show();
    TreeScript tree(fUser.Widget(kCalendarLabelTreeWidgetID));
    ASSERT_EQ(tree.RowCount(), 2);
    EXPECT_EQ(tree.Text(0, kCalendarLabelElementNameWidgetID), PMString("Year : year"));
    EXPECT_EQ(tree.Text(1, kCalendarLabelElementNameWidgetID), PMString("Photo : photo"));

    auto switchedOn = [&] {
        InterfacePtr<IBooleanControlData> state(fUser.Widget(kCalendarPictureToggleWidgetID), IID_IBOOLEANCONTROLDATA);
        return state && state->IsSelected();
    };
    fUser.Click(kCalendarPictureToggleWidgetID);  // no document: the switch stays off
    EXPECT_FALSE(switchedOn());

    IDocument* doc = DocHarness::MakeDocument();
    const UID frame = DocHarness::AddItem(doc, DocHarness::ItemSpec());
    DocHarness::SelectionSpec selection;
    selection.kind = DocHarness::SelectionSpec::Kind::kTextRange;
    selection.story = DocHarness::Model(doc)->items[frame].story;
    selection.start = 0;
    selection.end = 1;
    DocHarness::SetSelection(doc, selection);
    tree.DoubleClick(0);
    EXPECT_TRUE(AlertKeys().empty());
    EXPECT_EQ(U8(fUser.Text(kCalendarLabelTextWidgetID)), "Year");
    EXPECT_EQ(DocHarness::Model(doc)->items[frame].tag.text, "Label-Year");

    fUser.Click(kCalendarPictureToggleWidgetID);
    EXPECT_TRUE(switchedOn());
    EXPECT_EQ(fUser.Picture(kCalendarPictureToggleWidgetID), 1603);
    fUser.Click(kCalendarPictureToggleWidgetID);
    EXPECT_FALSE(switchedOn());
    EXPECT_EQ(fUser.Picture(kCalendarPictureToggleWidgetID), 1602);
    std::vector<std::string> told;
    for (const std::string& line : HostRecorder::Transcript())
        if (line.find("PictureWidgetClicked") != std::string::npos) told.push_back(line);
    EXPECT_EQ(told, (std::vector<std::string>{"base: PictureWidgetClicked 1 0", "base: PictureWidgetClicked 1 1"}));
}
