// The calendar menu as the host runs it: which actions the component enables,
// the about box, and the editors it opens with their start records (a
// recording holiday editor stands in for the real one). The shared base of
// the action components lets its panel go when it is destroyed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DialogScript.h"
#include "ScriptedUser.h"

#include <filesystem>
#include <fstream>

#include "Actions.h"
#include "CalendarRecordEditors.h"
#include "CalendarTableRecords.h"
#include "DovaroActionComponent.h"
#include "FacadeFixture.h"
#include "FakeRunDialog.h"
#include "RunDialogUtils.h"
#include "TempFolder.h"

namespace {

// The holiday editor: it records each run's start record and confirms it as
// it stands.
using HolidayRuns = RunDialogAnswers<CalendarHolidaySet>;
using RecordingHolidayEditor = FakeRunDialogUtils<ICalendarHolidaySetUtils, CalendarHolidaySet>;
CREATE_PMINTERFACE(RecordingHolidayEditor, ImplementationID(0x7E6101));

// Each run of the holiday editor: its start record.
std::vector<std::string> HolidayStarts() {
    std::vector<std::string> starts;
    for (const CalendarHolidaySet& r : HolidayRuns::Given())
        starts.push_back("'" + r.GetDescription().GetUTF8String() + "' " + std::to_string(r.GetYear()) + "-" +
                         std::to_string(r.GetMonth()) + "-" + std::to_string(r.GetDay()) + " colour " +
                         std::to_string(r.GetColor()));
    return starts;
}

std::string ResourcesWithHolidayEditor(const TempFolder& folder) {
    namespace fs = std::filesystem;
    fs::copy(DOVARO_SOURCE_DIR "/resources", folder.Path(), fs::copy_options::recursive);
    const std::string file = folder.Path() + "calendar/classes.json";
    nlohmann::json classes = nlohmann::json::parse(ReadBytes(IDFile(file)));
    // The recording editor takes the real holiday editor's place.
    for (auto& addin : classes["addins"]) {
        auto& list = addin["interfaces"];
        for (auto it = list.begin(); it != list.end();)
            it = (*it)["iid"] == "0x1BF511" ? list.erase(it) : it + 1;
    }
    classes["addins"].push_back(
        {{"class", "kUtilsBoss"}, {"interfaces", {{{"iid", "0x1BF511"}, {"impl", "0x7E6101"}}}}});
    std::ofstream(file) << classes.dump();
    return folder.Path();
}

class CalendarMenuTest : public ::testing::Test {
protected:
    CalendarMenuTest() : fHost(Options()) {
        for (const std::string& error : fHost.Session().LoadErrors())
            ADD_FAILURE() << "load error: " << error;
        HolidayRuns::Reset();
    }
    HostOptions Options() {
        HostOptions o = facadetest::Options();
        o.resourceFolder = ResourcesWithHolidayEditor(fResources);
        return o;
    }
    TempFolder fResources;
    TestHost fHost;
};

}  // namespace

TEST_F(CalendarMenuTest, EnablesItsSixActionsAndLeavesOthersAlone) {
    const std::vector<ActionState> seeded = {{ActionID(0x1BF500), 0}, {ActionID(0x1BF503), 0}, {ActionID(0x1BF505), 0},
                                             {ActionID(0x1BF507), 0}, {ActionID(0x1BF508), 0}, {ActionID(0x1BF509), 0}};
    std::vector<ActionState> after;
    Menus::Invoke(ActionID(0x1BF500), seeded, &after);
    for (const ActionState& s : after)
        EXPECT_EQ(s.state, kEnabledAction) << std::hex << s.action.Get();
    EXPECT_EQ(after.size(), 6u);
    EXPECT_EQ(Menus::Invoke(ActionID(0x1BF501)), -1);  // not one of the calendar's
}

TEST_F(CalendarMenuTest, AboutBoxAndEditorsOpenFromTheirStartRecords) {
    Menus::Invoke(ActionID(0x1BF500));
    Menus::Invoke(ActionID(0x1BF503));
    ASSERT_EQ(HostRecorder::Alerts().size(), 2u);
    for (const AlertRecord& a : HostRecorder::Alerts()) {
        EXPECT_EQ(a.message.GetUTF8String(), "0x1bf500kDovaroCalendarAboutBoxStringKey");
        EXPECT_EQ(a.button1.GetUTF8String(), "OK");
        EXPECT_TRUE(a.button2.empty());
        EXPECT_EQ(a.icon, 1);
    }
    Menus::Invoke(ActionID(0x1BF507));
    EXPECT_EQ(HolidayStarts(), std::vector<std::string>{"'' 1974-1-1 colour 0"});
    // The lunar viewer and the solar-term editor open their dialogs.
    HostRecorder::Alerts().clear();
    for (RsrcID dialog : {RsrcID(1621), RsrcID(1622)})
        ScriptedUser::QueueDialog(kDovaroCalendarPluginID, dialog, [](DialogScript& d) { d.Cancel(); });
    Menus::Invoke(ActionID(0x1BF508));
    Menus::Invoke(ActionID(0x1BF509));
    EXPECT_EQ(ScriptedUser::PendingDialogs(), 0);
    EXPECT_TRUE(HostRecorder::Alerts().empty());
    EXPECT_EQ(HolidayStarts().size(), 1u);
}

namespace {

// A reference-counted object that counts its releases.
class CountedObject : public IPMUnknown {
public:
    IPMUnknown* QueryInterface(PMIID) const override { return nil; }
    void AddRef() const override { ++fRefs; }
    void Release() const override { --fRefs; }
    mutable int fRefs = 1;
};

class PanelHoldingComponent : public DovaroActionComponent {
public:
    explicit PanelHoldingComponent(IPMUnknown* boss) : DovaroActionComponent(boss) {}
    using DovaroActionComponent::SetPanel;
};

}  // namespace

TEST(DovaroActionComponent, DestroyingTheComponentReleasesItsPanel) {
    CountedObject boss, first, second;
    {
        PanelHoldingComponent none(&boss);  // no panel: nothing to release
    }
    {
        PanelHoldingComponent component(&boss);
        component.SetPanel(&first);
        component.SetPanel(&second);  // the first goes when the second comes
        EXPECT_EQ(first.fRefs, 0);
        EXPECT_EQ(second.fRefs, 1);
    }
    EXPECT_EQ(second.fRefs, 0);
    EXPECT_EQ(boss.fRefs, 1);
}
