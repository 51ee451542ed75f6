// The login to the print service that template deletions and uploads need:
// a modal dialog with the selected maker's logo and id asks for the user ID
// and the password, and the base plug-in logs in with them. Nothing of a
// login is kept: every deletion or upload asks again, and the password is
// cleared from every record that held it as soon as the login was tried.
#pragma once

#include "DovaroAuthenticateInfo.h"
#include "DovaroOrderID.h"
#include "RunDialogUtils.h"

// The dialog's data interface: the record while the dialog is open, the
// cancelled flag and the dialog flag.
class IDovaroAuthenticateData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROAUTHENTICATEDATA;
    virtual void SetData(const DovaroAuthenticateInfo& record) = 0;
    virtual DovaroAuthenticateInfo& GetData() = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
    virtual bool16& IsCancelled() = 0;
    virtual void SetDialogFlag(bool16 flag) = 0;
    virtual ~IDovaroAuthenticateData() {}
};

// The run utility (on the utilities object).
class IDovaroAuthenticateDialogRunUtil : public IRunDialogUtilsT<DovaroAuthenticateInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROAUTHENTICATEDIALOGRUNUTIL;
};

// 0: the service accepted the login; 1: no login was tried (no selected
// maker, no run utility or base plug-in, or the user cancelled); any other
// value: the failure the login ended with, after the login-failed alert. A
// service address that is not https is refused before the user is asked.
int32 LoginRequest();

// True for an address that starts with "https://" (letter case ignored).
bool IsHttpsAddress(const PMString& address);
