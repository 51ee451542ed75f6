/*
 * Keeps the session's menu entries and runs one by its action ID, the way a menu pick would.
 * Entries arrive through AddEntry; Invoke finds the entry, gets the component object of its class
 * and lets that component update the states of its entries first. The action is done only if its
 * state still has the enabled bit after that update. Component objects are kept between calls, and
 * the menu teardown phase releases them and empties the entry list.
 */
#include "Actions.h"

#include <algorithm>
#include <cstdio>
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
    // Emptied after the releases, so that a later session makes new objects instead of finding
    // released pointers in the map.
    Components().clear();
    EntryList().clear();
}
// The constructor of this static object registers ReleaseComponents before any session runs.
struct RegisterTeardown {
    RegisterTeardown() { SessionTeardown::Set(TeardownPhase::kMenus, &ReleaseComponents); }
} gRegisterTeardown;

// An index out of range reads as action 0 with state 0, and setting a state there does nothing.
class SeededActionList : public IActionStateList {
public:
    explicit SeededActionList(std::vector<ActionState> states) : fStates(std::move(states)) {}
    int32 Length() const override { return int32(fStates.size()); }
    ActionID GetNthAction(int32 n) const override { return InRange(n) ? fStates[size_t(n)].action : ActionID(0); }
    int16 GetNthActionState(int32 n) const override { return InRange(n) ? fStates[size_t(n)].state : 0; }
    void SetNthActionState(int32 n, int16 state) override {
        if (InRange(n)) fStates[size_t(n)].state = state;
    }
    const std::vector<ActionState>& States() const { return fStates; }

private:
    bool InRange(int32 n) const { return n >= 0 && n < int32(fStates.size()); }
    std::vector<ActionState> fStates;
};

}  // namespace

namespace MenusInternal {
void AddEntry(const MenuEntry& e) {
    EntryList().push_back(e);
}
}  // namespace MenusInternal

namespace Menus {

const std::vector<MenuEntry>& Entries() { return EntryList(); }

int16 Invoke(ActionID action, const std::vector<ActionState>& seeded, std::vector<ActionState>* after) {
    const MenuEntry* entry = nil;
    // There is no break, so the last entry added for an action wins.
    for (const MenuEntry& e : EntryList())
        if (e.action == action) entry = &e;
    if (!entry) return -1;
    // A reference to the map's slot: an object made on the next line is kept for later calls.
    HostObject*& obj = Components()[entry->component];
    if (!obj) obj = Registry::NewObject(entry->component);
    auto component = HostQuery<IActionComponent>(obj);
    if (!component) return -1;
    std::vector<ActionState> states;
    size_t invoked = 0;
    for (const MenuEntry& e : EntryList()) {
        if (e.plugin != entry->plugin || e.component != entry->component) continue;
        if (std::any_of(states.begin(), states.end(), [&](const ActionState& s) { return s.action == e.action; }))
            continue;
        ActionState s{e.action, kEnabledAction};
        for (const ActionState& seed : seeded)
            if (seed.action == e.action) s.state = seed.state;
        // The position the action is about to take: with two states listed before it, invoked is
        // 2.
        if (e.action == action) invoked = states.size();
        states.push_back(s);
    }
    ISession* session = GetExecutionContextSession();
    IActiveContext* context = session ? session->GetActiveContext() : nil;
    SeededActionList list(std::move(states));
    component->UpdateActionStates(context, &list, PMPoint(), nil);
    // Copied before DoAction, so the caller sees the states as the update left them.
    if (after) *after = list.States();
    const int16 state = list.GetNthActionState(int32(invoked));
    if (state & kEnabledAction) {
        // In hexadecimal, as scenarios and resources write action IDs.
        char id[16];
        std::snprintf(id, sizeof id, "0x%X", uint32(action.Get()));
        HostRecorder::Note("menu action " + std::string(id) + ": " + entry->name.Displayed().GetUTF8String());
        component->DoAction(context, action, PMPoint(), nil);
    }
    return state;
}

// Seeds only this action; the component's other entries start as enabled.
int16 Invoke(ActionID action, int16 initialState) { return Invoke(action, {ActionState{action, initialState}}); }

}  // namespace Menus
