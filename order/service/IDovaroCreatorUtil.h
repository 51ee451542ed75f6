// The product creator's run utility (on the utilities object): it carries
// an order description into the creator dialog and back. A caller sets the
// description, runs the dialog, and reads the description back only when
// the dialog was not cancelled.
#pragma once

#include "DovaroMetaData.h"
#include "RunDialogUtils.h"

constexpr PMIID IID_IDOVAROCREATORUTIL{0xEC404};

class IDovaroCreatorUtil : public IRunDialogUtilsT<DovaroMetaData> {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROCREATORUTIL;
};
