// The post-press dialog's data (on the dialog's object): the post-press
// choice being edited and the dialog's flags. The observer writes the choice
// back with SetData when OK is pressed; the controller's cancel sets the
// cancelled flag.
#pragma once

#include "DovaroOrderID.h"
#include "IPMUnknown.h"
#include "PostPressInfo.h"

class IPostPressDialogData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPOSTPRESSDIALOGDATA;
    virtual void SetData(const PostPressInfo& info) = 0;
    virtual PostPressInfo& GetData() = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
    virtual bool16& IsCancelled() = 0;
    virtual void SetDialogFlag(bool16 flag) = 0;
    virtual ~IPostPressDialogData() {}
};
