// Menu actions: the state update decides whether the action is performed.
#include <gtest/gtest.h>

#include <fstream>

#include "Actions.h"
#include "FileUtils.h"
#include "TempFolder.h"
#include "TestHost.h"

namespace {

// Shared between the component, which the host creates, and the test, which has no pointer to it;
// DoAction appends here in the order the actions are performed.
std::vector<uint32> gPerformed;

class ToyActions : public CActionComponent {
public:
    explicit ToyActions(IPMUnknown* boss) : CActionComponent(boss) {}
    // Only 0x7C0002 is changed. The other actions keep the state they arrive with, which lets the
    // state passed to Menus::Invoke decide for 0x7C0001.
    void UpdateActionStates(IActiveContext*, IActionStateList* states, PMPoint, IPMUnknown*) override {
        for (int32 i = 0; i < states->Length(); ++i)
            if (states->GetNthAction(i) == ActionID(0x7C0002)) states->SetNthActionState(i, kDisabled_Unselected);
    }
    void DoAction(IActiveContext*, ActionID action, PMPoint, IPMUnknown*) override {
        gPerformed.push_back(action.Get());
    }
};
// The number has to match the "impl" entry in the classes.json text below, which ties this class
// to kToyActionsBoss.
CREATE_PMINTERFACE(ToyActions, ImplementationID(0x7C0010));

PlugIn gActionsPlugIn(PluginID(0x7C0000), "Actions", "actions");

TEST(Actions, EnabledActionsArePerformedDisabledOnesAreNot) {
    TempFolder resources;
    // An ofstream creates a file but not its folder, so the folder comes first.
    FileUtils::CreateFolderIfNeeded(resources.File("actions"));
    std::ofstream(resources.Path() + "actions/classes.json")
        << R"({"classes": [{"id": "0x7C0100", "name": "kToyActionsBoss",
                "interfaces": [{"iid": "0xF06", "impl": "0x7C0010"}]}]})";
    // 0x7C0003 is left out of the list on purpose; invoking it below gives -1.
    std::ofstream(resources.Path() + "actions/menus.json") << R"({"component": "kToyActionsBoss", "actions": [
                {"action": "0x7C0001", "name": "One"}, {"action": "0x7C0002", "name": "Two"}]})";
    TestHost host(TestHost::InProcess(&gActionsPlugIn, resources.Path()));
    ASSERT_TRUE(host.Session().LoadErrors().empty()) << host.Session().LoadErrors()[0];
    gPerformed.clear();
    EXPECT_EQ(Menus::Invoke(ActionID(0x7C0001)), kEnabledAction);
    EXPECT_EQ(Menus::Invoke(ActionID(0x7C0002)), kDisabled_Unselected);
    EXPECT_EQ(Menus::Invoke(ActionID(0x7C0001), kDisabled_Unselected), kDisabled_Unselected);  // as the host set it
    EXPECT_EQ(Menus::Invoke(ActionID(0x7C0003)), -1);
    // Of the four calls only the first reaches DoAction.
    EXPECT_EQ(gPerformed, std::vector<uint32>{0x7C0001});
}

}  // namespace
