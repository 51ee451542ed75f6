#include "Actions.h"

#include <map>

#include "HostQuery.h"
#include "HostRecorder.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "Registry.h"
#include "SessionInternal.h"

namespace {

std::vector<MenuEntry>& EntryList() {
    static std::vector<MenuEntry> entries;
    return entries;
}

// One action component object per class for the session.
std::map<ClassID, HostObject*>& Components() {
    static std::map<ClassID, HostObject*> components;
    return components;
}

void ReleaseComponents() {
    for (auto& c : Components())
        c.second->Release();
    Components().clear();
    EntryList().clear();
}

class OneActionList : public IActionStateList {
public:
    OneActionList(ActionID a, int16 state) : fAction(a), fState(state) {}
    int32 Length() const override { return 1; }
    ActionID GetNthAction(int32) const override { return fAction; }
    int16 GetNthActionState(int32) const override { return fState; }
    void SetNthActionState(int32, int16 state) override { fState = state; }

private:
    ActionID fAction;
    int16 fState;
};

}  // namespace

namespace MenusInternal {
void AddEntry(const MenuEntry& e) {
    EntryList().push_back(e);
    SessionTeardown::Add(&ReleaseComponents);
}
}  // namespace MenusInternal

namespace Menus {

const std::vector<MenuEntry>& Entries() { return EntryList(); }

int16 Invoke(ActionID action, int16 initialState) {
    const MenuEntry* entry = nil;
    for (const MenuEntry& e : EntryList())
        if (e.action == action) entry = &e;
    if (!entry) return -1;
    HostObject*& obj = Components()[entry->component];
    if (!obj) obj = Registry::NewObject(entry->component);
    auto component = HostQuery<IActionComponent>(obj);
    if (!component) return -1;
    ISession* session = GetExecutionContextSession();
    IActiveContext* context = session ? session->GetActiveContext() : nil;
    OneActionList states(action, initialState);
    component->UpdateActionStates(context, &states, PMPoint(), nil);
    const int16 state = states.GetNthActionState(0);
    if (state & kEnabledAction) {
        HostRecorder::Note("menu action " + std::to_string(action.Get()) + ": " +
                           entry->name.Displayed().GetUTF8String());
        component->DoAction(context, action, PMPoint(), nil);
    }
    return state;
}

}  // namespace Menus
