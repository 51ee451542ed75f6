// A label of the user's own on the selected frame or text: the user-label
// dialog asks for the text, the base plug-in's label suite attaches
// "Label-" and the text, and the panel's label text box shows the text.
#pragma once

#include "DovaroCalendarID.h"
#include "UserLabelDialog.h"

class IPanelControlData;

class ICalendarUserLabelDialogRunUtils : public IUserLabelDialogRunUtilsT<IID_ICALENDARUSERLABELDIALOGRUNUTILS.Get()> {
};

class ICalendarUserLabelDialogData : public IUserLabelDialogDataT<IID_ICALENDARUSERLABELDIALOGDATA.Get()> {};

constexpr WidgetID kCalendarUserLabelTextWidgetID{0x1BF516};  // the dialog's text box ('VIEW' 1616)

// The panel's user-label button: a frame selection gets a frame label, a
// text selection a text label. panel is the calendar panel's control data.
void ApplyUserLabel(IPanelControlData* panel);
void ApplyFrameUserLabel(IPanelControlData* panel);
void ApplyTextUserLabel(IPanelControlData* panel);
