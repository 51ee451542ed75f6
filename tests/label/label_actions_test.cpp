// The label plug-in's global state: the configuration file, the timestamp,
// the menu-board mode switched by the menu, and the state update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Actions.h"
#include "DovaroLabelActionComponent.h"
#include "FileSwitches.h"
#include "FileUtils.h"
#include "HostRecorder.h"
#include "LabelGlobal.h"
#include "ObjectModel.h"
#include "TempFolder.h"
#include "WindowsShim.h"

namespace {

// These tests pin down what the label plug-in keeps between user actions: a selected index stored
// in a small JSON file, a menu-board flag and a timestamp text. The configuration tests give one
// GlobalLabel object a file in a temporary folder, then check both the index in memory and the
// exact bytes on disk. File failures are produced by shared switches, and their effects are read
// back from shared alert and trace recorders, so tests reset whichever of these they depend on.
// The later tests load the plug-in into an in-process host and invoke its menu actions by ID, once
// with its panel resources and once without.
class LabelConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFileSwitches();
        fGlobal.SetLabelConfigFile(fFile);
    }
    void TearDown() override { ResetFileSwitches(); }
    // The order of these members matters: fFile is built from fTemp, so the folder has to be
    // declared first.
    TempFolder fTemp;
    IDFile fFile = fTemp.File("DovaroLabelConfig.json");
    GlobalLabel fGlobal;
};

TEST_F(LabelConfigTest, MissingFileIsCreatedWithZero) {
    // Starting from 5 shows that the load itself sets the index to 0 when it has to create the
    // file.
    fGlobal.SetSelectedFormTypeIndex(5);
    fGlobal.LoadLabelConfig();
    EXPECT_EQ(0, fGlobal.GetSelectedFormTypeIndex());
    EXPECT_EQ("{\r\n\t\"kSelectedFormTypeIndex\":\"0\"\r\n}\r\n\r\n", ReadBytes(fFile));
}

// Each attach of the panel loads the file again and turns menu-board
// labelling off.
TEST_F(LabelConfigTest, PanelAttachLoadsTheFileAndEndsMenuBoardMode) {
    fGlobal.SetMenuPanLabelingMode(1);
    fGlobal.AttachLabelPanel(fFile);
    EXPECT_EQ(0, fGlobal.GetMenuPanLabelingMode());
    EXPECT_TRUE(FileUtils::DoesFileExist(fFile));
    // The first attach left a file holding 0. Changing it to 6 behind the object's back proves
    // that the second attach reads the disk again instead of keeping the index in memory.
    WriteBytes(fFile, "{\"kSelectedFormTypeIndex\":\"6\"}");
    fGlobal.SetMenuPanLabelingMode(1);
    fGlobal.AttachLabelPanel(fFile);
    EXPECT_EQ(6, fGlobal.GetSelectedFormTypeIndex());
    EXPECT_EQ(0, fGlobal.GetMenuPanLabelingMode());
}

TEST_F(LabelConfigTest, ReadsTheIndexOrFallsBack) {
    struct Case {
        const char* text;
        // The index held before the load. At 2 it differs from the fallback 0, so a kept index and
        // a reset one can be told apart: broken JSON turns 2 into 0, while an empty file leaves 2.
        int32 before;
        int32 expected;
    };
    const Case cases[] = {
        {"{\r\n\t\"kSelectedFormTypeIndex\":\"7\"\r\n}\r\n", 2, 7},
        {"{\"kSelectedFormTypeIndex\":4}", 2, 4},
        {"{\"other\":\"7\"}", 2, 0},                   // key missing
        {"{\"kSelectedFormTypeIndex\":\"x\"}", 2, 0},  // not a number
        {"{\"kSelectedFormTypeIndex\":", 2, 0},        // broken JSON
        {"", 2, 2},                                    // empty file keeps the index
    };
    for (const Case& c : cases) {
        WriteBytes(fFile, c.text);
        // Set again for each case, because one object serves them all; otherwise the empty-file
        // case would start from the 0 left by the broken JSON before it.
        fGlobal.SetSelectedFormTypeIndex(c.before);
        fGlobal.LoadLabelConfig();
        EXPECT_EQ(c.expected, fGlobal.GetSelectedFormTypeIndex()) << c.text;
    }
}

TEST_F(LabelConfigTest, SaveReplacesTheFileAndReadsBack) {
    // The old text is longer than the new one, so a save that overwrote without truncating would
    // leave a tail and fail the byte comparison.
    WriteBytes(fFile, "{\"kSelectedFormTypeIndex\":\"1\", \"a much longer old text that must go away\":1}\r\n");
    fGlobal.SetSelectedFormTypeIndex(3);
    fGlobal.SaveLabelConfig();
    EXPECT_EQ("{\r\n\t\"kSelectedFormTypeIndex\":\"3\"\r\n}\r\n\r\n", ReadBytes(fFile));
    // Clearing the index first means the 3 checked below can only have come from the file.
    fGlobal.SetSelectedFormTypeIndex(0);
    fGlobal.ReadLabelConfig();
    EXPECT_EQ(3, fGlobal.GetSelectedFormTypeIndex());
}

// A write of the user's choice that fails part-way, or cannot start, keeps
// the old configuration whole and is alerted.
TEST_F(LabelConfigTest, FailedSaveKeepsTheOldFile) {
    const std::string old = "{\r\n\t\"kSelectedFormTypeIndex\":\"2\"\r\n}\r\n\r\n";
    WriteBytes(fFile, old);
    fGlobal.SetSelectedFormTypeIndex(9);
    // The first pass breaks off after 5 bytes, fewer than the old text has, so writing straight
    // over the old file would show as damage. The second pass cannot create the output at all.
    for (bool partWay : {true, false}) {
        SCOPED_TRACE(partWay);
        HostRecorder::Alerts().clear();
        if (partWay)
            FileSwitches().failAfterBytes = 5;
        else
            FileSwitches().failWriteCreate = true;
        fGlobal.SaveLabelConfig();
        // Reset inside the loop so that the second pass runs with its own failure alone, without
        // the byte limit of the first.
        ResetFileSwitches();
        EXPECT_EQ(old, ReadBytes(fFile));
        ASSERT_EQ(HostRecorder::Alerts().size(), 1u);
        EXPECT_EQ(HostRecorder::Alerts()[0].message.GetUTF8String(), "0x1bfb00kDovaroLabelConfigWriteFailedKey");
    }
    HostRecorder::Alerts().clear();
    // With the switches off, the same save goes through and must raise no alert.
    fGlobal.SaveLabelConfig();
    EXPECT_TRUE(HostRecorder::Alerts().empty());
}

// The default file made when the panel opens is the plug-in's own: a write
// that fails is noted in the trace and nobody is asked anything.
TEST_F(LabelConfigTest, FailedDefaultFileIsOnlyNoted) {
    // Both recorders outlive a single test, and the checks below compare their whole contents, so
    // earlier entries have to go first.
    HostRecorder::Alerts().clear();
    HostRecorder::Transcript().clear();
    FileSwitches().failWriteCreate = true;
    fGlobal.AttachLabelPanel(fFile);
    ResetFileSwitches();
    EXPECT_FALSE(FileUtils::DoesFileExist(fFile));
    EXPECT_EQ(0, fGlobal.GetSelectedFormTypeIndex());
    EXPECT_TRUE(HostRecorder::Alerts().empty());
    EXPECT_EQ(HostRecorder::Transcript(),
              std::vector<std::string>{"label: the configuration file " + fFile.GetPath() + " could not be written"});
}

TEST(LabelTimestampTest, FourteenZeroPaddedDigits) {
    // Month, day and second have one digit here and must each be padded, giving 01, 01 and 07. The
    // second date has two digits in each of those fields and must come out unchanged.
    HostClock::Set(2027, 1, 1, 0, 0, 7);
    EXPECT_EQ(PMString("20270101000007"), GlobalLabel::MakeTimestampText());
    HostClock::Set(1999, 12, 31, 23, 59, 59);
    EXPECT_EQ(PMString("19991231235959"), GlobalLabel::MakeTimestampText());
    // The clock is shared, so a fixed time left in place would reach later tests.
    HostClock::Reset();
}

class StateList : public IActionStateList {
public:
    explicit StateList(std::vector<ActionID> ids) : fIds(std::move(ids)), fStates(fIds.size(), 0) {}
    int32 Length() const override { return int32(fIds.size()); }
    ActionID GetNthAction(int32 n) const override { return fIds[size_t(n)]; }
    int16 GetNthActionState(int32 n) const override { return fStates[size_t(n)]; }
    void SetNthActionState(int32 n, int16 state) override { fStates[size_t(n)] = state; }
    std::vector<ActionID> fIds;
    std::vector<int16> fStates;
};

TEST(LabelActionStateTest, EnablesExactlyTheWorkingActions) {
    std::vector<ActionID> ids;
    // The range starts one ID below the first enabled action and runs past the last. Of its 18
    // IDs, 11 must be enabled; the other 7, such as 0x1BFB01 and 0x1BFB07, must be refused.
    // Ascending order lets the result be compared directly with the sorted list.
    for (uint32 id = 0x1BFAFF; id <= 0x1BFB10; ++id)
        ids.push_back(ActionID(id));
    std::vector<uint32> enabled;
    for (ActionID id : ids)
        if (IsEnabledLabelAction(id)) enabled.push_back(id.Get());
    const std::vector<uint32> expected = {0x1BFB00, 0x1BFB02, 0x1BFB03, 0x1BFB04, 0x1BFB05, 0x1BFB06,
                                          0x1BFB08, 0x1BFB09, 0x1BFB0A, 0x1BFB0C, 0x1BFB0E};
    EXPECT_EQ(expected, enabled);
}

}  // namespace

#include "DovaroLabelID.h"
#include "HostRecorder.h"
#include "PlugIn.h"
#include "TestHost.h"

#include <filesystem>

namespace {

// The label menu as the host runs it, with the plug-in's own resources.
class LabelMenuTest : public ::testing::Test {
public:
    // Both host fixtures share this one plug-in object. As a function-local static it is built on
    // first use and outlives each test's host, which is given only a pointer to it.
    static IPlugIn* LabelPlugIn() {
        static PlugIn plugIn(kDovaroLabelPluginID, "DovaroLabel", "label");
        return &plugIn;
    }
    LabelMenuTest() : fHost(TestHost::InProcess(LabelPlugIn())) {
        for (const std::string& error : fHost.Session().LoadErrors())
            ADD_FAILURE() << "load error: " << error;
        // The global label state lasts for the whole process, so a mode left by an earlier test is
        // cleared here.
        TheGlobalLabel().SetMenuPanLabelingMode(0);
    }

protected:
    TestHost fHost;
};

TEST_F(LabelMenuTest, ModeActionsSwitchTheMenuBoardMode) {
    Menus::Invoke(ActionID(0x1BFB08));
    Menus::Invoke(ActionID(0x1BFB0C));
    EXPECT_EQ(0, TheGlobalLabel().GetMenuPanLabelingMode());
    // Invoking the same action twice must still end at 1: it sets the mode and does not toggle it.
    Menus::Invoke(ActionID(0x1BFB08));
    Menus::Invoke(ActionID(0x1BFB08));
    EXPECT_EQ(1, TheGlobalLabel().GetMenuPanLabelingMode());
    TheGlobalLabel().SetMenuPanLabelingMode(0);
}

// The plug-in's resources without its views, so there is no label panel.
std::string ResourcesWithoutViews(const TempFolder& folder) {
    std::filesystem::copy(DOVARO_SOURCE_DIR "/resources", folder.Path(), std::filesystem::copy_options::recursive);
    // Only the copy loses its views; the source tree stays as it is. The path is joined without a
    // separator, so Path() has to end with one.
    std::filesystem::remove(folder.Path() + "label/views.json");
    return folder.Path();
}

class LabelMenuWithoutPanelTest : public ::testing::Test {
protected:
    LabelMenuWithoutPanelTest()
        : fHost(TestHost::InProcess(LabelMenuTest::LabelPlugIn(), ResourcesWithoutViews(fResources))) {}
    // Declared before fHost because the host's initializer fills this folder; it is also removed
    // only after the host is gone.
    TempFolder fResources;
    TestHost fHost;
};

TEST_F(LabelMenuWithoutPanelTest, AboutBoxesAndActionsWithoutAPanel) {
    Menus::Invoke(ActionID(0x1BFB00));
    Menus::Invoke(ActionID(0x1BFB0E));
    ASSERT_EQ(2u, HostRecorder::Alerts().size());
    // Without a label panel the data-source actions do nothing at all.
    int ran = 0;
    const auto saved = LabelActionHandlers().selectDataMergeFile;
    // The handler is swapped for a counter, so a call that got through would show as ran == 1. The
    // original is put back before the checks, since the handler table is shared and the lambda
    // refers to a local variable.
    LabelActionHandlers().selectDataMergeFile = [&ran](IPMUnknown*) { ++ran; };
    Menus::Invoke(ActionID(0x1BFB02));
    LabelActionHandlers().selectDataMergeFile = saved;
    EXPECT_EQ(0, ran);
    EXPECT_EQ(2u, HostRecorder::Alerts().size());
}

}  // namespace
