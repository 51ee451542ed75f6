/*
 * Finds widgets by ID in a dialog's panel to read a drop-down's choice or to switch widgets on and
 * off. A null panel is treated like a missing widget.
 */
#include "CalendarDialogWidgets.h"

#include "InterfacePtr.h"

int32 GetDropDownSelection(IPanelControlData* panel, const WidgetID& id, PMString* text) {
    IControlView* view = panel ? panel->FindWidget(id, 9999) : nil;
    if (!view) return -1;
    InterfacePtr<IDropDownListController> controller(view, IID_IDROPDOWNLISTCONTROLLER);
    if (!controller) return -1;
    int32 selected = controller->GetSelected();
    if (selected < 0) selected = 0;
    if (text) {
        InterfacePtr<IStringListControlData> list(view, IID_ISTRINGLISTCONTROLDATA);
        // An empty list leaves the caller's text untouched, though the result is still 0.
        if (list && selected < list->Length()) *text = list->GetString(selected);
    }
    return selected;
}

namespace {

void SetWidgetEnabled(IPanelControlData* panel, const WidgetID& id, bool enable) {
    IControlView* view = panel ? panel->FindWidget(id, 9999) : nil;
    if (!view) return;
    // Shown before the state is set, so a hidden widget becomes visible even when it is being
    // disabled.
    view->Show();
    if (enable)
        view->Enable();
    else
        view->Disable();
}

}  // namespace

void EnableDialogWidget(IPanelControlData* panel, const WidgetID& id) { SetWidgetEnabled(panel, id, true); }

void DisableDialogWidget(IPanelControlData* panel, const WidgetID& id) { SetWidgetEnabled(panel, id, false); }

// Both ends are included. Unused IDs in between do no harm, and a first above last does nothing.
void EnableDialogWidgets(IPanelControlData* panel, uint32 first, uint32 last) {
    for (uint32 id = first; id <= last; ++id)
        EnableDialogWidget(panel, WidgetID(id));
}

void DisableDialogWidgets(IPanelControlData* panel, uint32 first, uint32 last) {
    for (uint32 id = first; id <= last; ++id)
        DisableDialogWidget(panel, WidgetID(id));
}
