// Small look-ups the creator dialog's handlers share: a widget of the
// dialog's panel (at any depth) and one of its interfaces.
#pragma once

#include "InterfacePtr.h"
#include "PMString.h"
#include "Widgets.h"

inline IControlView* CreatorWidget(IPanelControlData* panel, const WidgetID& id) {
    return panel ? panel->FindWidget(id, 9999) : nil;
}

// A text shown as it stands, not looked up as a string key.
inline PMString Untranslatable(PMString text) {
    text.SetTranslatable(kFalse);
    return text;
}
