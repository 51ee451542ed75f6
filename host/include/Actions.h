// Menu actions. A plug-in's menu resource names its action component's
// object class and its action IDs; invoking an action asks the component to
// update the action's state and, when the state says enabled, performs it.
#pragma once

#include <vector>

#include "CPMUnknown.h"
#include "HostIDs.h"
#include "PMRect.h"
#include "PMString.h"

constexpr PMIID IID_IACTIONCOMPONENT{0xF06};  // stand-in's own

class IActiveContext;

enum : int16 { kDisabled_Unselected = 0, kEnabledAction = 1 };

// The actions whose states a component is asked to update.
class IActionStateList {
public:
    virtual int32 Length() const = 0;
    virtual ActionID GetNthAction(int32 n) const = 0;
    virtual int16 GetNthActionState(int32 n) const = 0;
    virtual void SetNthActionState(int32 n, int16 state) = 0;

protected:
    virtual ~IActionStateList() {}
};

class IActionComponent : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IACTIONCOMPONENT;
    virtual void UpdateActionStates(IActiveContext* context, IActionStateList* states, PMPoint mousePoint,
                                    IPMUnknown* widget) = 0;
    virtual void DoAction(IActiveContext* context, ActionID action, PMPoint mousePoint, IPMUnknown* widget) = 0;
};

// Base of the plug-ins' action components.
class CActionComponent : public CPMUnknown<IActionComponent> {
public:
    explicit CActionComponent(IPMUnknown* boss) : CPMUnknown<IActionComponent>(boss) {}
    void UpdateActionStates(IActiveContext*, IActionStateList*, PMPoint, IPMUnknown*) override {}
    void DoAction(IActiveContext*, ActionID, PMPoint, IPMUnknown*) override {}
};

struct MenuEntry {
    ActionID action;
    PluginID plugin;
    ClassID component;
    PMString name;  // a string key
};

// An action with a state, as a test or the driver seeds it.
struct ActionState {
    ActionID action;
    int16 state;
    bool operator==(const ActionState& o) const { return action == o.action && state == o.state; }
};

namespace Menus {
const std::vector<MenuEntry>& Entries();
// Invoking an action gives its component a state list of every action of the
// plug-in's menu entries served by that component, in resource order, each
// with the state the host set: the seeded state, else enabled. When the
// invoked action's state is enabled after the update, it is performed.
// Returns the invoked action's state; -1 when no menu entry has the action.
// after, when given, receives the whole list as the component left it.
int16 Invoke(ActionID action, const std::vector<ActionState>& seeded, std::vector<ActionState>* after = nullptr);
// The same with only the invoked action seeded.
int16 Invoke(ActionID action, int16 initialState = kEnabledAction);
}  // namespace Menus
