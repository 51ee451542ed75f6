// The widget steps of the creator's printing, paper, post-press and NCR
// handlers. Pop-ups are filled and selected, and check boxes corrected,
// without invalidation and without change notification, so a fill never
// reaches the dialog's Update again; texts the user reads are set with both.
#pragma once

#include "CreatorWidgets.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "PMString.h"
#include "Widgets.h"

namespace creatorwidgets {

// The creator's post-press check boxes, one per group of the product.
constexpr int32 kPostPressBoxCount = 30;

inline IControlView* Find(IPanelControlData* panel, const WidgetID& id) { return CreatorWidget(panel, id); }

// Empties the pop-up; false when it or its list is missing.
inline bool ClearPopup(IPanelControlData* panel, const WidgetID& id) {
    InterfacePtr<IStringListControlData> list(Find(panel, id), IID_ISTRINGLISTCONTROLDATA);
    if (!list) return false;
    list->Clear(kFalse, kFalse);
    return true;
}

// Fills the pop-up with the entries (shown as they stand) and selects one;
// false when the pop-up, its list or its controller is missing (a missing
// controller leaves the list filled).
inline bool FillPopup(IPanelControlData* panel, const WidgetID& id, const K2Vector<PMString>& entries, int32 selected) {
    IControlView* view = Find(panel, id);
    InterfacePtr<IStringListControlData> list(view, IID_ISTRINGLISTCONTROLDATA);
    if (!list) return false;
    list->Clear(kFalse, kFalse);
    for (PMString entry : entries) {
        entry.SetTranslatable(kFalse);
        list->AddString(entry, IStringListControlData::kEnd, kFalse, kFalse);
    }
    InterfacePtr<IDropDownListController> choice(view, IID_IDROPDOWNLISTCONTROLLER);
    if (!choice) return false;
    choice->Select(selected, kFalse, kFalse);
    return true;
}

// A text the user reads: set with invalidation and change notification.
inline bool SetText(IPanelControlData* panel, const WidgetID& id, PMString text, bool translatable = false) {
    InterfacePtr<ITextControlData> data(Find(panel, id), IID_ITEXTCONTROLDATA);
    if (!data) return false;
    text.SetTranslatable(translatable ? kTrue : kFalse);
    data->SetString(text, kTrue, kTrue);
    return true;
}

// Turns a check box on or off without telling anyone.
inline void SetBoxQuietly(IPanelControlData* panel, const WidgetID& id, bool selected, bool invalidate = true) {
    InterfacePtr<ITriStateControlData> box(Find(panel, id), IID_ITRISTATECONTROLDATA);
    if (!box) return;
    if (selected)
        box->Select(invalidate ? kTrue : kFalse, kFalse);
    else
        box->Deselect(invalidate ? kTrue : kFalse, kFalse);
}

}  // namespace creatorwidgets
