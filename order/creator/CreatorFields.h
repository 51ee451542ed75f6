// The texts of the creator dialog's fields as its size and template
// handlers read and write them, through each field's text control data.
#pragma once

#include "CreatorWidgets.h"

// The field's text; empty when the field is missing.
inline PMString CreatorFieldText(IPanelControlData* panel, const WidgetID& id) {
    InterfacePtr<ITextControlData> text(CreatorWidget(panel, id), IID_ITEXTCONTROLDATA);
    return text ? text->GetString() : PMString();
}

// Shows the text as it stands (never looked up as a key), redrawn; the
// observers hear of it only when notify is set. False when the field is missing.
inline bool SetCreatorFieldText(IPanelControlData* panel, const WidgetID& id, const PMString& value,
                                bool16 notify = kFalse) {
    InterfacePtr<ITextControlData> text(CreatorWidget(panel, id), IID_ITEXTCONTROLDATA);
    if (!text) return false;
    text->SetString(Untranslatable(value), kTrue, notify);
    return true;
}
