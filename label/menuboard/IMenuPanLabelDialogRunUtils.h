// The menu-board label dialog as its callers see it: the run utility on the
// utilities object and the data interface on the dialog. A caller sets the
// proposed label, runs, reads the cancelled flag and, only when it is clear,
// reads the edited label back.
#pragma once

#include "DovaroLabelID.h"
#include "DovaroMenuPanLabelInfo.h"
#include "RunDialogUtils.h"

class IMenuPanLabelDialogRunUtils : public IRunDialogUtilsT<DovaroMenuPanLabelInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_IMENUPANLABELDIALOGRUNUTILS;
};

class IMenuPanLabelDialogData : public IRunDialogDataT<DovaroMenuPanLabelInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_IMENUPANLABELDIALOGDATA;
};
