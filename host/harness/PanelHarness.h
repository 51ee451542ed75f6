// What tests and the driver do with palette panels: show and hide them (the
// observers' AutoAttach and AutoDetach run), resize them (through the panel
// view's ConstrainDimensions), read their widgets and act on them as a user.
#pragma once

#include <vector>

#include "PMRect.h"
#include "ViewScript.h"

namespace PanelHarness {
// The panel's view (no reference), or nil when no panel has the widget ID.
IControlView* Panel(const WidgetID& panelWidgetID);
// False when there is no such panel.
bool Show(const WidgetID& panelWidgetID);
bool Hide(const WidgetID& panelWidgetID);
bool IsShown(const WidgetID& panelWidgetID);
// Asks the panel view to constrain the size, then resizes the panel to what
// it answered; gives that size (0 x 0 when there is no such panel).
PMPoint Resize(const WidgetID& panelWidgetID, PMReal width, PMReal height);
// Every time a panel went from hidden to shown, in order.
const std::vector<WidgetID>& ShownLog();
}  // namespace PanelHarness

// The scripted user in a panel: its actions are refused while the panel is
// hidden.
class PanelScript : public ViewScript {
public:
    explicit PanelScript(const WidgetID& panelWidgetID);
};
