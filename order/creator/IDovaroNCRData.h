// The NCR dialog's data interface, on the dialog's own object: the record the
// run utility hands in and takes back, and the flag that says the user
// cancelled.
#pragma once

#include "DovaroOrderID.h"
#include "IPMUnknown.h"
#include "NCRPaperInfo.h"

class IDovaroNCRData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVARONCRDATA;
    virtual void SetData(const NCRPaperInfo& info) = 0;
    // The held record; callers copy it before they use it.
    virtual NCRPaperInfo& GetData() = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
    virtual bool16& IsCancelled() = 0;
    // Kept for the run utility's dialog flag; nothing reads it back.
    virtual void SetDialogFlag(bool16 flag) = 0;
    virtual ~IDovaroNCRData() {}
};
