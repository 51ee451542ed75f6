// The base of the plug-ins' menu action components. A component may keep a
// reference to its plug-in's panel; the label plug-in's does, the calendar's
// never sets one. Destroying the component releases it.
#pragma once

#include "Actions.h"

class DovaroActionComponent : public CActionComponent {
public:
    explicit DovaroActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}
    ~DovaroActionComponent() override;
    DovaroActionComponent(const DovaroActionComponent&) = delete;
    DovaroActionComponent& operator=(const DovaroActionComponent&) = delete;

protected:
    // Keeps panel (which already carries the reference given to the
    // component), releasing the one kept before.
    void SetPanel(IPMUnknown* panel);
    IPMUnknown* GetPanel() const { return fPanel; }

private:
    IPMUnknown* fPanel = nil;
};
