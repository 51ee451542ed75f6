// The login dialog ('VIEW' 5881): two texts (user ID and password) asked of
// the user. The plug-in registers it for its host; nothing of the label
// plug-in opens it.
#pragma once

#include "Dialogs.h"
#include "DovaroLabelID.h"
#include "IPMUnknown.h"
#include "PMString.h"

class ILoginDialogData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILOGINDIALOGDATA;
    virtual PMString GetFirstText() = 0;
    virtual void SetFirstText(const PMString& text) = 0;
    virtual PMString GetSecondText() = 0;
    virtual void SetSecondText(const PMString& text) = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
    virtual bool16* GetCancelled() = 0;
    virtual void SetDialogFlag(bool16 flag) = 0;
    virtual ~ILoginDialogData() {}
};

// Runs the dialog and gives back the two texts typed; it hands the dialog no
// starting texts.
class ILoginDialogRunUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILOGINDIALOGRUNUTILS;
    virtual PMString GetFirstText() = 0;
    virtual PMString GetSecondText() = 0;
    virtual void RunDialog() = 0;
    virtual bool16 IsCancelled() = 0;
    virtual void SetEnabled(bool16 enabled) = 0;
    virtual bool16 IsEnabled() = 0;
    virtual void SetDialogFlag(bool16 flag) = 0;
    virtual bool16 GetDialogFlag() = 0;
    virtual ~ILoginDialogRunUtils() {}
    virtual IDialog* CreateDialog() = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
};

constexpr WidgetID kLoginDialogFirstTextWidgetID{0x1BFC05};
constexpr WidgetID kLoginDialogSecondTextWidgetID{0x1BFC06};
