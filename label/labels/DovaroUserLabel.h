// User labels: the user-label dialog of this plug-in (run utility on the
// utilities object, data on the dialog) and the label panel's two handlers
// behind its user-label button, one for a frame selection and one for a
// text selection.
#pragma once

#include "DovaroLabelID.h"
#include "UserLabelDialog.h"

class IPMUnknown;

class IUserLabelDialogRunUtils : public IUserLabelDialogRunUtilsT<IID_IUSERLABELDIALOGRUNUTILS.Get()> {};
class IUserLabelDialogData : public IUserLabelDialogDataT<IID_IUSERLABELDIALOGDATA.Get()> {};

// panel is the label panel's widget container (no reference).
void ApplyFrameUserLabel(IPMUnknown* panel);
void ApplyTextUserLabel(IPMUnknown* panel);
