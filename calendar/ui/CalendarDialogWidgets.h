// Small lookups the calendar dialogs share: widgets are found in the dialog's
// panel at any depth, and a missing widget is passed over.
#pragma once

#include "Widgets.h"

// The selected index of a drop-down (0 while none is selected), or -1 when
// the widget or its list is missing; text, when given, gets the selected
// entry's text.
int32 GetDropDownSelection(IPanelControlData* panel, const WidgetID& id, PMString* text = nil);
// Shows the widget and enables or disables it.
void EnableDialogWidget(IPanelControlData* panel, const WidgetID& id);
void DisableDialogWidget(IPanelControlData* panel, const WidgetID& id);
