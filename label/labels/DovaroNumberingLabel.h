// Numbering labels: the numbering-label dialog (run utility on the
// utilities object, data and observer on the dialog) and the label panel's
// numbering button. A frame selection gets its numbering label through the
// base plug-in's label suite; a text selection gets a visible page-item label
// and the numbering pairs on its frame. The base plug-in does the counting.
#pragma once

#include "DovaroLabelID.h"
#include "NumberingLabelData.h"
#include "RunDialogUtils.h"

class IPMUnknown;

class INumberingLabelDialogRunUtils : public IRunDialogUtilsT<NumberingLabelData> {
public:
    static constexpr PMIID kDefaultIID = IID_INUMBERINGLABELDIALOGRUNUTILS;
};

class INumberingLabelDialogData : public IRunDialogDataT<NumberingLabelData> {
public:
    static constexpr PMIID kDefaultIID = IID_INUMBERINGLABELDIALOGDATA;
};

// panel is the label panel's widget container (no reference). The button
// runs ApplyNumberingLabel, which picks the frame or the text variant.
void ApplyNumberingLabel(IPMUnknown* panel);
void ApplyFrameNumberingLabel(IPMUnknown* panel);
void ApplyTextNumberingLabel(IPMUnknown* panel);
