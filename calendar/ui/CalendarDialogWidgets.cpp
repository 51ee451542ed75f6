#include "CalendarDialogWidgets.h"

#include "InterfacePtr.h"

int32 GetDropDownSelection(IPanelControlData* panel, const WidgetID& id, PMString* text) {
    IControlView* view = panel ? panel->FindWidget(id, 9999) : nil;
    InterfacePtr<IDropDownListController> dropDown(view, IID_IDROPDOWNLISTCONTROLLER);
    if (!dropDown) return -1;
    const int32 selected = dropDown->GetSelected();
    if (text) {
        InterfacePtr<IStringListControlData> list(view, IID_ISTRINGLISTCONTROLDATA);
        *text = list && selected >= 0 && selected < list->Length() ? list->GetString(selected) : PMString();
    }
    return selected < 0 ? 0 : selected;
}

namespace {

void ShowEnabled(IPanelControlData* panel, const WidgetID& id, bool16 enable) {
    IControlView* view = panel ? panel->FindWidget(id, 9999) : nil;
    if (!view) return;
    view->Show(kTrue);
    view->Enable(enable);
}

}  // namespace

void EnableDialogWidget(IPanelControlData* panel, const WidgetID& id) { ShowEnabled(panel, id, kTrue); }
void DisableDialogWidget(IPanelControlData* panel, const WidgetID& id) { ShowEnabled(panel, id, kFalse); }
