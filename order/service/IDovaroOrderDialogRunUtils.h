// The order dialog as its caller sees it: the run utility on the utilities
// object and the data interface on the dialog. The caller sets the order,
// runs, reads the cancelled flag and, only when it is clear, reads the
// confirmed order back.
#pragma once

#include "DovaroOrderID.h"
#include "DovaroOrderRegInfo.h"
#include "RunDialogUtils.h"

class IDovaroOrderDialogRunUtils : public IRunDialogUtilsT<DovaroOrderRegInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROORDERDIALOGRUNUTILS;
};

class IDovaroOrderDialogData : public IRunDialogDataT<DovaroOrderRegInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROORDERDIALOGDATA;
    void SetData(const DovaroOrderRegInfo& record) { SetInfo(record); }
    DovaroOrderRegInfo& GetData() { return *GetInfo(); }
    bool16& IsCancelled() { return *GetCancelled(); }
};
