// The label palette panel driven by the scripted user, with the base plug-in
// stand-in loaded from its library: showing the panel prepares the label
// folders and the configuration file, its buttons reach their handlers, the
// data file is chosen, read again and removed through the menu, and the
// record buttons step through the records shown in the record list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Actions.h"
#include "DocHarness.h"
#include "DovaroLabelActionComponent.h"
#include "DovaroLabelPanel.h"
#include "FileUtils.h"
#include "HostRecorder.h"
#include "LabelElementDataModelTreeView.h"
#include "LabelGlobal.h"
#include "PanelHarness.h"
#include "PlugIn.h"
#include "ScriptedUser.h"
#include "TempFolder.h"
#include "TestHost.h"
#include "TestSelections.h"
#include "TestTexts.h"
#include "TreeScript.h"

namespace {

IPlugIn* LabelPlugIn() {
    static PlugIn plugIn(kDovaroLabelPluginID, "DovaroLabel", "label");
    return &plugIn;
}

// The base plug-in from its library, the label plug-in linked in, both with
// the resources of the source tree.
HostOptions Options() {
    HostOptions o;
    o.pluginFiles.push_back(DOVARO_PLUGIN_DIR "/DovaroBase.so");
    o.inProcessPlugins.push_back(LabelPlugIn());
    o.resourceFolder = DOVARO_SOURCE_DIR "/resources";
    return o;
}

// A home folder whose settings name the label folders (not made yet) and a
// small label catalogue.
std::string MakeHome(const TempFolder& home) {
    std::ofstream(home.Path() + "catalogue.json") << R"({"label": "Badges", "tag": "badges", "tags": [
        {"label": "Name", "tag": "name", "db": "Name", "type": "text", "tags": null}]})";
    std::ofstream(home.Path() + "settings.json") << nlohmann::json{
        {"labelFolder", home.Path() + "label/"},
        {"firstUploadFolder", home.Path() + "up/first/"},
        {"secondUploadFolder", home.Path() + "up/second/"},
        {"labelCatalogueFile",
         home.Path() + "catalogue.json"}}.dump();
    UseHome(home);
    return home.Path();
}

const char* const kPrices = "ITEM,PRICE,#QR\r\ntea,3,q1\r\ncake,5,q2\r\njam,7,q3\r\n";

class LabelPanelTest : public ::testing::Test {
protected:
    LabelPanelTest() : fHomePath(MakeHome(fHome)), fHost(Options()), fSaved(LabelActionHandlers()) {
        for (const std::string& error : fHost.Session().LoadErrors())
            ADD_FAILURE() << "load error: " << error;
        WriteBytes(IDFile(fHomePath + "prices.csv"), kPrices);
    }
    ~LabelPanelTest() override {
        LabelActionHandlers() = fSaved;
        GlobalLabel& global = TheGlobalLabel();
        global.SetCSVReader(nullptr);
        global.SetCSVPath(PMString());
        global.SetCSVFolder(PMString());
        global.SetRecordIndex(0);
        global.SetRecordCount(0);
        global.SetMenuPanLabelingMode(0);
        LeaveHome();
    }

    void Show() { ASSERT_TRUE(PanelHarness::Show(kDovaroLabelPanelWidgetID)); }
    // The user picks the file (or none, "") in the chooser of the menu's
    // data-source action.
    void Choose(const std::string& file) {
        ScriptedUser::QueueOpenFile(file);
        Menus::Invoke(kDovaroLabelSelectDataMergeFileActionID);
    }
    std::string Text(const WidgetID& id) const { return U8(fUser.Text(id)); }
    // The record list as "column=cell" per row.
    std::vector<std::string> Rows() const {
        TreeScript list(FindLabelPanelWidget(kLabelPanelRecordListWidgetID));
        std::vector<std::string> rows;
        for (int32 i = 0; i < list.RowCount(); ++i)
            rows.push_back(U8(list.Text(i, kRecordRowNameWidgetID)) + "=" + U8(list.Text(i, kRecordRowValueWidgetID)));
        return rows;
    }
    std::string FirstTreeRow() const {
        TreeScript tree(FindLabelPanelWidget(kLabelPanelTreeWidgetID));
        return tree.RowCount() > 0 ? U8(tree.Text(0, kLabelElementTextWidgetID)) : std::string();
    }
    static std::vector<std::string> AlertKeys() {
        std::vector<std::string> keys;
        for (const AlertRecord& a : HostRecorder::Alerts())
            keys.push_back(U8(a.message));
        return keys;
    }
    static bool Noted(const std::string& part) {
        for (const std::string& line : HostRecorder::Transcript())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    TempFolder fHome;
    std::string fHomePath;
    TestHost fHost;
    DovaroLabelActionHandlers fSaved;
    PanelScript fUser{kDovaroLabelPanelWidgetID};
};

}  // namespace

TEST(LabelPanelRecordSteps, ButtonsStepWithinTheRecords) {
    struct Case {
        WidgetID button;
        bool hasPosition;
        int32 position, count;
        int32 record;
        int16 first, last;
    };
    const WidgetID first = kLabelPanelFirstButtonWidgetID, previous = kLabelPanelPreviousButtonWidgetID,
                   next = kLabelPanelNextButtonWidgetID, last = kLabelPanelLastButtonWidgetID;
    const Case cases[] = {
        {next, true, 5, 5, 0, -1, -1},  // at the end: nothing
        {next, true, 4, 5, 5, 1, 0},    // onto the last: last-record button off
        {next, true, 2, 5, 3, 1, -1},
        {previous, true, 1, 5, 0, -1, -1},  // at the start: nothing
        {previous, true, 2, 5, 1, 0, 1},    // onto the first: first-record button off
        {previous, true, 50, 5, 49, -1, 1},
        {last, true, 2, 0, 0, -1, -1},  // no records: nothing
        {last, true, 2, 5, 5, 1, -1},
        {first, true, 3, 0, 1, -1, 1},   // even without records
        {next, false, 0, 5, 0, -1, -1},  // no usable number: nothing
        {previous, false, 0, 5, 0, -1, -1},
        {first, false, 0, 5, 1, -1, 1},
        {next, true, 2147483647, 2147483647, 0, -1, -1},  // no overflow past the largest number
    };
    for (const Case& c : cases) {
        const RecordStep step = StepRecord(c.button, c.hasPosition, c.position, c.count);
        EXPECT_EQ(step.record, c.record) << c.button.Get() << " at " << c.position << " of " << c.count;
        EXPECT_EQ(step.enableFirst, c.first) << c.button.Get() << " at " << c.position;
        EXPECT_EQ(step.enableLast, c.last) << c.button.Get() << " at " << c.position;
    }
}

// The record-number field is read as a number with its range checked; what
// does not fit is refused like any other bad number.
TEST(LabelPanelRecordSteps, RecordNumberFieldIsReadSafely) {
    struct Case {
        const char* text;
        bool ok;
        int32 position;
    } cases[] = {{"4", true, 4},
                 {" 7 ", true, 7},
                 {"3.9", true, 3},
                 {"0", true, 0},
                 {"2147483647", true, 2147483647},
                 {"2147483648", false, 0},
                 {"99999999999999999999", false, 0},
                 {"1e400", false, 0},
                 {"-2", false, 0},
                 {"", false, 0},
                 {"abc", false, 0},
                 {"4x", false, 0},
                 {"nan", false, 0}};
    for (const Case& c : cases) {
        int32 position = 0;
        EXPECT_EQ(ReadRecordPosition(PMString(c.text), position), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(position, c.position) << c.text;
        }
    }
}

TEST_F(LabelPanelTest, ShowingThePanelPreparesFoldersConfigurationAndSize) {
    TheGlobalLabel().SetMenuPanLabelingMode(1);
    Show();
    for (const char* folder : {"label/", "up/first/", "up/second/"})
        EXPECT_TRUE(FileUtils::IsDirectory(IDFile(fHomePath + folder))) << folder;
    EXPECT_EQ(ReadBytes(IDFile(fHomePath + "label/DovaroLabelConfig.json")),
              "{\r\n\t\"kSelectedFormTypeIndex\":\"0\"\r\n}\r\n\r\n");
    EXPECT_EQ(TheGlobalLabel().GetLabelConfigFile().GetPath(), fHomePath + "label/DovaroLabelConfig.json");
    EXPECT_EQ(TheGlobalLabel().GetMenuPanLabelingMode(), 0);
    EXPECT_EQ(Text(kLabelPanelPrefixTextWidgetID), "Label-");
    PMString second, third;
    InterfacePtr<IPanelControlData> panel(PanelHarness::Panel(kDovaroLabelPanelWidgetID), IID_IPANELCONTROLDATA);
    ASSERT_TRUE(LabelPanelUploadFolders(panel.get(), second, third));
    EXPECT_EQ(U8(second), fHomePath + "up/first/");
    EXPECT_EQ(U8(third), fHomePath + "up/second/");

    struct Case {
        PMReal w, h, expectW, expectH;
    } cases[] = {{200, 900, 250, 800}, {1100, 250, 1024, 300}, {249.999999995, 500, 249.999999995, 500}};
    for (const Case& c : cases) {
        PMPoint size = PanelHarness::Resize(kDovaroLabelPanelWidgetID, c.w, c.h);
        EXPECT_EQ(size.X(), c.expectW) << c.w;
        EXPECT_EQ(size.Y(), c.expectH) << c.h;
    }
}

// Each button runs its handler with the panel; the three command buttons
// and the text-fitting button are heard too. An empty handler slot, a
// widget without an action and the user-label button without a document do
// nothing.
TEST_F(LabelPanelTest, ButtonsReachTheirHandlers) {
    std::vector<std::string> ran;
    DovaroLabelActionHandlers& h = LabelActionHandlers();
    IPMUnknown* expectedPanel = nullptr;
    auto rec = [&](const char* name) {
        return [&ran, &expectedPanel, name](IPMUnknown* panel) {
            EXPECT_EQ(panel, expectedPanel) << name;
            ran.push_back(name);
        };
    };
    h.assignLabelLayer = rec("layer");
    h.fitLabelTextAutomatically = rec("fit");
    h.applyGroupLabel = rec("group");
    h.removeSelectionLabels = rec("remove");
    h.applyNumberingLabel = rec("numbering");
    h.uploadTemplate = rec("upload");
    h.applyFrameUserLabel = rec("frame user label");
    h.applyTextUserLabel = rec("text user label");
    h.runCommandButton = [&ran](IPMUnknown*, WidgetID button) {
        ran.push_back("command " + std::to_string(button.Get()));
    };
    Show();
    InterfacePtr<IPanelControlData> panel(PanelHarness::Panel(kDovaroLabelPanelWidgetID), IID_IPANELCONTROLDATA);
    expectedPanel = panel.get();

    for (WidgetID id :
         {kLabelPanelLayerButtonWidgetID, kLabelPanelFittingButtonWidgetID, kLabelPanelCommandAButtonWidgetID,
          kLabelPanelGroupButtonWidgetID, kLabelPanelRemoveButtonWidgetID, kLabelPanelCommandButtonWidgetID,
          kLabelPanelNumberingButtonWidgetID, kLabelPanelUploadButtonWidgetID, kLabelPanelCommandBButtonWidgetID,
          kLabelPanelUserLabelButtonWidgetID})
        fUser.Press(id);
    EXPECT_EQ(ran, (std::vector<std::string>{"layer", "fit", "command " + std::to_string(0x1BFB0C), "group", "remove",
                                             "command " + std::to_string(0x1BFB0E), "numbering", "upload",
                                             "command " + std::to_string(0x1BFB11)}));

    ran.clear();
    h.applyGroupLabel = nullptr;
    fUser.Press(kLabelPanelGroupButtonWidgetID);
    Choose(fHomePath + "prices.csv");  // shows the record widgets
    fUser.Press(kLabelPanelPreviewCheckBoxWidgetID);
    EXPECT_TRUE(ran.empty());

    // With a document: frames selected take the frame variant, a text range
    // the text variant.
    IDocument* doc = DocHarness::MakeDocument();
    const UID frame = DocHarness::AddItem(doc, DocHarness::ItemSpec());
    DocHarness::SelectionSpec frames;
    frames.kind = DocHarness::SelectionSpec::Kind::kPageItems;
    frames.items = {frame};
    DocHarness::SetSelection(doc, frames);
    fUser.Press(kLabelPanelUserLabelButtonWidgetID);
    SelectTextRange(doc, frame, 0, 1);
    fUser.Press(kLabelPanelUserLabelButtonWidgetID);
    EXPECT_EQ(ran, (std::vector<std::string>{"frame user label", "text user label"}));

    // A change of the selection shows the selection's labels.
    ran.clear();
    h.showSelectionLabels = rec("selection labels");
    SelectPageItems(doc, {frame});
    EXPECT_EQ(ran, std::vector<std::string>{"selection labels"});
}

TEST_F(LabelPanelTest, ChosenFileShowsItsColumnsAndTheRecordButtonsStepThroughIt) {
    Show();
    EXPECT_EQ(Text(kLabelPanelSourceTextWidgetID), "(data source)");
    EXPECT_TRUE(fUser.IsVisible(kLabelPanelNoSourceGroupWidgetID));
    Choose(fHomePath + "prices.csv");
    ASSERT_EQ(HostRecorder::Choosers().size(), 1u);
    EXPECT_EQ(HostRecorder::Choosers()[0].kind, "openfile");
    EXPECT_EQ(U8(HostRecorder::Choosers()[0].title.Displayed()), "Select a CSV data file.");
    ASSERT_EQ(HostRecorder::Choosers()[0].filters.size(), 1u);
    const ChooserFilterRecord& filter = HostRecorder::Choosers()[0].filters[0];
    EXPECT_EQ(filter.type, OSType(289));
    EXPECT_EQ(U8(filter.extension), "csv");
    EXPECT_EQ(U8(filter.name.Displayed()), "CSV files (csv)");

    const GlobalLabel& global = TheGlobalLabel();
    EXPECT_EQ(U8(global.GetCSVPath()), fHomePath + "prices.csv");
    EXPECT_EQ(U8(global.GetCSVFolder()) + "/", fHomePath);
    EXPECT_EQ(global.GetRecordIndex(), 1);
    EXPECT_EQ(global.GetRecordCount(), 3);
    EXPECT_EQ(Text(kLabelPanelSourceTextWidgetID), "prices.csv (data source)");
    EXPECT_FALSE(fUser.IsVisible(kLabelPanelNoSourceGroupWidgetID));
    EXPECT_TRUE(fUser.IsVisible(kLabelPanelSourceGroupWidgetID));
    EXPECT_EQ(FirstTreeRow(), "ITEM");
    EXPECT_EQ(Text(kLabelPanelRecordNumberWidgetID), "1");
    EXPECT_EQ(Text(kLabelPanelRecordPositionWidgetID), "1 of 3");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"ITEM=tea", "PRICE=3", "QR=q1"}));

    struct Step {
        WidgetID button;
        const char* number;
        const char* position;
        bool firstEnabled, lastEnabled;
    } steps[] = {
        {kLabelPanelNextButtonWidgetID, "2", "2 of 3", true, true},
        {kLabelPanelNextButtonWidgetID, "3", "3 of 3", true, false},
        {kLabelPanelNextButtonWidgetID, "3", "3 of 3", true, false},  // at the end
        {kLabelPanelFirstButtonWidgetID, "1", "1 of 3", true, true},
        {kLabelPanelPreviousButtonWidgetID, "1", "1 of 3", true, true},  // at the start
        {kLabelPanelNextButtonWidgetID, "2", "2 of 3", true, true},
        {kLabelPanelPreviousButtonWidgetID, "1", "1 of 3", false, true},
        {kLabelPanelLastButtonWidgetID, "3", "3 of 3", true, true},
    };
    for (const Step& s : steps) {
        fUser.Press(s.button);
        SCOPED_TRACE(std::to_string(s.button.Get()) + " to " + s.number);
        EXPECT_EQ(Text(kLabelPanelRecordNumberWidgetID), s.number);
        EXPECT_EQ(Text(kLabelPanelRecordPositionWidgetID), s.position);
        EXPECT_EQ(fUser.IsEnabled(kLabelPanelFirstButtonWidgetID), s.firstEnabled);
        EXPECT_EQ(fUser.IsEnabled(kLabelPanelLastButtonWidgetID), s.lastEnabled);
    }
    EXPECT_EQ(global.GetRecordIndex(), 3);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"ITEM=jam", "PRICE=7", "QR=q3"}));

    // The record typed by the user is where the steps start; a number out of
    // range or no number at all is refused.
    fUser.Type(kLabelPanelRecordNumberWidgetID, PMString("1"));
    fUser.Press(kLabelPanelNextButtonWidgetID);
    EXPECT_EQ(Text(kLabelPanelRecordPositionWidgetID), "2 of 3");
    for (const char* bad : {"abc", "99999999999", "-1"}) {
        fUser.Type(kLabelPanelRecordNumberWidgetID, PMString(bad));
        fUser.Press(kLabelPanelNextButtonWidgetID);
        fUser.Press(kLabelPanelPreviousButtonWidgetID);
        EXPECT_EQ(Text(kLabelPanelRecordNumberWidgetID), bad);
        EXPECT_EQ(global.GetRecordIndex(), 2) << bad;
    }

    // With the preview on, the record shown goes to the base plug-in.
    HostRecorder::Transcript().clear();
    fUser.Press(kLabelPanelNextButtonWidgetID);  // the field shows "-1": refused
    EXPECT_FALSE(Noted("SaveDataMergeInfo"));
    fUser.Check(kLabelPanelPreviewCheckBoxWidgetID, true);
    fUser.Press(kLabelPanelFirstButtonWidgetID);
    EXPECT_TRUE(Noted("SaveDataMergeInfo"));
    EXPECT_TRUE(AlertKeys().empty());
}

// A file that cannot be opened, chosen or read again, is alerted and the
// panel keeps the data file it had; a cancelled choice changes nothing. The
// record list never reads a record the file does not have.
TEST_F(LabelPanelTest, UnreadableOrMissingRecordsKeepThePanelWhole) {
    Show();
    Choose(fHomePath + "prices.csv");
    fUser.Press(kLabelPanelLastButtonWidgetID);
    const std::vector<std::string> lastRows{"ITEM=jam", "PRICE=7", "QR=q3"};
    for (const std::string& file : {fHomePath + "missing.csv", std::string()}) {
        SCOPED_TRACE(file);
        HostRecorder::Alerts().clear();
        Choose(file);
        EXPECT_EQ(AlertKeys(), file.empty() ? std::vector<std::string>{}
                                            : std::vector<std::string>{"0x1bfb00kDovaroCSVReadFailedKey"});
        EXPECT_EQ(U8(TheGlobalLabel().GetCSVPath()), fHomePath + "prices.csv");
        EXPECT_EQ(Text(kLabelPanelSourceTextWidgetID), "prices.csv (data source)");
        EXPECT_EQ(Text(kLabelPanelRecordPositionWidgetID), "3 of 3");
        EXPECT_EQ(Rows(), lastRows);
    }

    HostRecorder::Alerts().clear();
    std::filesystem::rename(fHomePath + "prices.csv", fHomePath + "away.csv");
    Menus::Invoke(kDovaroLabelReloadDataMergeFileActionID);
    EXPECT_EQ(AlertKeys(), std::vector<std::string>{"0x1bfb00kDovaroCSVReadFailedKey"});
    EXPECT_EQ(Rows(), lastRows);

    // Read again with one record while the panel is on record 3: the count
    // is the file's one record now and the position moves onto it.
    HostRecorder::Alerts().clear();
    WriteBytes(IDFile(fHomePath + "prices.csv"), "ITEM,PRICE,#QR\r\ntea,4,q1\r\n");
    Menus::Invoke(kDovaroLabelReloadDataMergeFileActionID);
    EXPECT_TRUE(AlertKeys().empty());
    EXPECT_EQ(TheGlobalLabel().GetRecordCount(), 1);
    EXPECT_EQ(TheGlobalLabel().GetRecordIndex(), 1);
    EXPECT_EQ(Text(kLabelPanelRecordNumberWidgetID), "1");
    EXPECT_EQ(Text(kLabelPanelRecordPositionWidgetID), "1 of 1");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"ITEM=tea", "PRICE=4", "QR=q1"}));
    // Rows gained are counted too; the position stays where it was.
    WriteBytes(IDFile(fHomePath + "prices.csv"), "ITEM,PRICE,#QR\r\ntea,4,q1\r\ncake,5,q2\r\n");
    Menus::Invoke(kDovaroLabelReloadDataMergeFileActionID);
    EXPECT_EQ(Text(kLabelPanelRecordPositionWidgetID), "1 of 2");
    fUser.Press(kLabelPanelNextButtonWidgetID);
    EXPECT_EQ(Text(kLabelPanelRecordPositionWidgetID), "2 of 2");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"ITEM=cake", "PRICE=5", "QR=q2"}));

    // A header without data rows: record 1 of 0, no rows, the steps show
    // nothing that is not there.
    WriteBytes(IDFile(fHomePath + "empty.csv"), "ITEM,PRICE\r\n");
    Choose(fHomePath + "empty.csv");
    EXPECT_EQ(Text(kLabelPanelRecordPositionWidgetID), "1 of 0");
    EXPECT_TRUE(Rows().empty());
    for (WidgetID button : {kLabelPanelFirstButtonWidgetID, kLabelPanelNextButtonWidgetID,
                            kLabelPanelLastButtonWidgetID, kLabelPanelPreviousButtonWidgetID}) {
        fUser.Press(button);
        EXPECT_EQ(Text(kLabelPanelRecordNumberWidgetID), "1");
        EXPECT_EQ(TheGlobalLabel().GetRecordIndex(), 1);
        EXPECT_TRUE(Rows().empty());
    }
}

TEST_F(LabelPanelTest, RemovingTheDataFileShowsTheCatalogueAgain) {
    Show();
    Choose(fHomePath + "prices.csv");
    Menus::Invoke(kDovaroLabelRemoveDataMergeFileActionID);
    const GlobalLabel& global = TheGlobalLabel();
    EXPECT_EQ(global.GetCSVReader(), nullptr);
    EXPECT_TRUE(global.GetCSVPath().IsEmpty());
    EXPECT_TRUE(global.GetCSVFolder().IsEmpty());
    EXPECT_EQ(global.GetRecordIndex(), 0);
    EXPECT_EQ(global.GetRecordCount(), 0);
    EXPECT_EQ(Text(kLabelPanelSourceTextWidgetID), "(data source)");
    EXPECT_EQ(FirstTreeRow(), "Name : name");
    EXPECT_TRUE(fUser.IsVisible(kLabelPanelNoSourceGroupWidgetID));
    EXPECT_FALSE(fUser.IsVisible(kLabelPanelSourceGroupWidgetID));
    EXPECT_TRUE(Rows().empty());
    // Nothing to read again.
    Menus::Invoke(kDovaroLabelReloadDataMergeFileActionID);
    EXPECT_TRUE(HostRecorder::Alerts().empty());
}

// The picture switch flips only while a document is open, and tells the base
// plug-in the state it had before the click.
TEST_F(LabelPanelTest, PictureSwitchFlipsWithADocument) {
    Show();
    const RsrcID before = fUser.Picture(kLabelPanelPictureToggleWidgetID);
    fUser.Click(kLabelPanelPictureToggleWidgetID);
    EXPECT_EQ(fUser.Picture(kLabelPanelPictureToggleWidgetID), before);
    EXPECT_FALSE(Noted("PictureWidgetClicked"));

    DocHarness::MakeDocument();
    fUser.Click(kLabelPanelPictureToggleWidgetID);
    EXPECT_EQ(fUser.Picture(kLabelPanelPictureToggleWidgetID), 5891);
    EXPECT_TRUE(Noted("base: PictureWidgetClicked 1 0"));
    fUser.Click(kLabelPanelPictureToggleWidgetID);
    EXPECT_EQ(fUser.Picture(kLabelPanelPictureToggleWidgetID), 5890);
    EXPECT_TRUE(Noted("base: PictureWidgetClicked 1 1"));
}
