// Menu actions invoked with seeded states: the component sees every action
// of its plug-in's menu with the state the host set, and what it leaves
// decides whether the invoked action runs.
#include <gtest/gtest.h>

#include <fstream>

#include "Actions.h"
#include "FileUtils.h"
#include "TempFolder.h"
#include "TestHost.h"

namespace {

// The states as the component received them, one text per action; cleared before each case.
std::vector<std::string> gSeen;
// The actions that really ran, collected over all cases and compared once at the end.
std::vector<uint32> gRun;

// Enables 0x7C8001 whatever the host set, disables 0x7C8002, and leaves
// 0x7C8003 as it came.
class SeededActions : public CActionComponent {
public:
    using CActionComponent::CActionComponent;
    // Receives the whole menu of the plug-in, not just the invoked action.
    void UpdateActionStates(IActiveContext*, IActionStateList* states, PMPoint, IPMUnknown*) override {
        for (int32 i = 0; i < states->Length(); ++i) {
            const ActionID a = states->GetNthAction(i);
            char line[32];
            // Recorded before the lines below change the state, so gSeen shows what the host
            // passed in.
            std::snprintf(line, sizeof line, "%X=%d", a.Get(), int(states->GetNthActionState(i)));
            gSeen.push_back(line);
            if (a == ActionID(0x7C8001)) states->SetNthActionState(i, kEnabledAction);
            if (a == ActionID(0x7C8002)) states->SetNthActionState(i, kDisabled_Unselected);
        }
    }
    void DoAction(IActiveContext*, ActionID action, PMPoint, IPMUnknown*) override { gRun.push_back(action.Get()); }
};
// The "impl" value in classes.json has to name this same number for the class to get this
// component.
CREATE_PMINTERFACE(SeededActions, ImplementationID(0x7C8010));

// The last argument names the folder below the resource path, which the test creates and fills.
PlugIn gMenusPlugIn(PluginID(0x7C8000), "Menus", "menus");

TEST(Menus, InvokedActionsSeeTheirPlugInsSeededStateList) {
    TempFolder resources;
    FileUtils::CreateFolderIfNeeded(resources.File("menus"));
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the host loads it.
    std::ofstream(resources.Path() + "menus/classes.json")
        << R"({"classes": [{"id": "0x7C8100", "name": "kSeededActionsBoss",
                "interfaces": [{"iid": "0xF06", "impl": "0x7C8010"}]}]})";
    std::ofstream(resources.Path() + "menus/menus.json") << R"({"component": "kSeededActionsBoss", "actions": [
                {"action": "0x7C8001", "name": "One"}, {"action": "0x7C8002", "name": "Two"},
                {"action": "0x7C8003", "name": "Three"}]})";
    TestHost host(TestHost::InProcess(&gMenusPlugIn, resources.Path()));
    // The message is evaluated only when the check fails, so index 0 is not touched on an empty
    // list.
    ASSERT_TRUE(host.Session().LoadErrors().empty()) << host.Session().LoadErrors()[0];

    const struct {
        uint32 action;
        // An action without a seed arrives enabled, as 1.
        std::vector<ActionState> seeded;
        int16 state;  // the invoked action's state after the update
        std::vector<std::string> seen;
    } cases[] = {
        {0x7C8001, {{ActionID(0x7C8001), kDisabled_Unselected}}, kEnabledAction, {"7C8001=0", "7C8002=1", "7C8003=1"}},
        {0x7C8002, {}, kDisabled_Unselected, {"7C8001=1", "7C8002=1", "7C8003=1"}},
        {0x7C8003,
         {{ActionID(0x7C8003), kDisabled_Unselected}},
         kDisabled_Unselected,
         {"7C8001=1", "7C8002=1", "7C8003=0"}},
        {0x7C8003,
         {{ActionID(0x7C8002), 0}, {ActionID(0x7C8009), 0}},
         kEnabledAction,
         {"7C8001=1", "7C8002=0", "7C8003=1"}},  // a seed for no entry is ignored
    };
    gRun.clear();
    for (const auto& c : cases) {
        gSeen.clear();
        std::vector<ActionState> after;
        // The state after the update decides. In the first case 0x7C8001 arrives as 0, is set to 1
        // and runs; in the third 0x7C8003 arrives as 0, stays so and does not run.
        EXPECT_EQ(Menus::Invoke(ActionID(c.action), c.seeded, &after), c.state) << std::hex << c.action;
        EXPECT_EQ(gSeen, c.seen) << std::hex << c.action;
        ASSERT_EQ(after.size(), 3u);
        // The component disables 0x7C8002 in every case, also when another action is the invoked
        // one.
        EXPECT_EQ(after[1], (ActionState{ActionID(0x7C8002), kDisabled_Unselected}));
    }
    EXPECT_EQ(gRun, (std::vector<uint32>{0x7C8001, 0x7C8003}));
    // An action in no menu gives -1, which differs from the disabled state 0.
    EXPECT_EQ(Menus::Invoke(ActionID(0x7C8009), {}), -1);
}

}  // namespace
