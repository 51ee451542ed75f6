// Small widget helpers of the calendar's dialogs: the selection of a
// drop-down and enabling or disabling a widget, each found by its ID at any
// depth of the dialog's panel.
#pragma once

#include "PMString.h"
#include "Widgets.h"

// The selected index of the drop-down (0 when nothing is selected), -1 when
// the widget or its drop-down controller is missing. With text, the selected
// entry's text is copied too.
int32 GetDropDownSelection(IPanelControlData* panel, const WidgetID& id, PMString* text = nil);
// Shows the widget and enables or disables it; a missing widget is ignored.
void EnableDialogWidget(IPanelControlData* panel, const WidgetID& id);
void DisableDialogWidget(IPanelControlData* panel, const WidgetID& id);
// The same for every widget ID from first to last.
void EnableDialogWidgets(IPanelControlData* panel, uint32 first, uint32 last);
void DisableDialogWidgets(IPanelControlData* panel, uint32 first, uint32 last);
