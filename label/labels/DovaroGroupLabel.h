// Group labels: the group-label dialog (run utility on the utilities object,
// data on the dialog) and the label panel's group button, which gathers the
// labelled frames of the selection under the name the user gives.
#pragma once

#include "DovaroGroupLabelInfo.h"
#include "DovaroLabelID.h"
#include "RunDialogUtils.h"

class IPMUnknown;

class IGroupLabelDialogRunUtils : public IRunDialogUtilsT<DovaroGroupLabelInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_IGROUPLABELDIALOGRUNUTILS;
};

class IGroupLabelDialogData : public IRunDialogDataT<DovaroGroupLabelInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_IGROUPLABELDIALOGDATA;
};

// panel is the label panel's widget container (no reference).
void ApplyGroupLabel(IPMUnknown* panel);
