// The load-template dialog's data (on the dialog's object): the chosen
// document while the dialog is open and the dialog's flags.
#pragma once

#include "DovaroOrderID.h"
#include "IDFile.h"
#include "IPMUnknown.h"

class ILoadTemplateDialogData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILOADTEMPLATEDIALOGDATA;
    virtual void SetData(const IDFile& file) = 0;
    virtual IDFile& GetData() = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
    virtual bool16& IsCancelled() = 0;
    virtual void SetDialogFlag(bool16 flag) = 0;
    virtual ~ILoadTemplateDialogData() {}
};
