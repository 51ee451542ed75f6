// The login dialog ('VIEW' 5881): two texts (user ID and password) asked of
// the user. The plug-in registers it for its host; nothing of the label
// plug-in opens it.
#pragma once

#include "Dialogs.h"
#include "DovaroLabelID.h"
#include "IPMUnknown.h"
#include "PMString.h"
#include "RunDialogUtils.h"

// The two texts the dialog asks for: the user ID and the password.
struct LoginDialogTexts {
    PMString firstText;
    PMString secondText;
};

class ILoginDialogData : public IRunDialogDataT<LoginDialogTexts> {
public:
    static constexpr PMIID kDefaultIID = IID_ILOGINDIALOGDATA;
};

// Runs the dialog and gives back the two texts typed. Nothing sets starting
// texts, so the dialog opens with both empty.
class ILoginDialogRunUtils : public IRunDialogUtilsT<LoginDialogTexts> {
public:
    static constexpr PMIID kDefaultIID = IID_ILOGINDIALOGRUNUTILS;
};

constexpr WidgetID kLoginDialogFirstTextWidgetID{0x1BFC05};
constexpr WidgetID kLoginDialogSecondTextWidgetID{0x1BFC06};
