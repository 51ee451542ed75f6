// The product creator dialog's data (on the dialog's object): the order
// description being edited and the dialog's flags. Each handler of the
// dialog writes its edited copy back with SetData; its cancel sets the
// cancelled flag.
#pragma once

#include "DovaroMetaData.h"
#include "IPMUnknown.h"

constexpr PMIID IID_IDOVAROCREATORDATA{0xEC405};

class IDovaroCreatorData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROCREATORDATA;
    virtual void SetData(const DovaroMetaData& description) = 0;
    virtual DovaroMetaData& GetData() = 0;
    virtual void SetCancelled(int16 cancelled) = 0;
    virtual int16& IsCancelled() = 0;
    virtual void SetDialogFlag(int16 flag) = 0;
    virtual ~IDovaroCreatorData() {}
};
