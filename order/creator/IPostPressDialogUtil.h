// The post-press dialog's run utility (on the utilities object): it carries
// one post-press choice into the dialog and back. A caller sets the choice,
// runs the dialog, and reads the choice back only when it was not cancelled.
#pragma once

#include "PostPressInfo.h"
#include "RunDialogUtils.h"

constexpr PMIID IID_IPOSTPRESSDIALOGUTIL{0xEC406};

class IPostPressDialogUtil : public IRunDialogUtilsT<PostPressInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_IPOSTPRESSDIALOGUTIL;
};
