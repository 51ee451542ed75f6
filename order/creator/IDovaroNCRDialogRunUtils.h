// The NCR dialog's run utility (on the utilities object): it carries an
// NCRPaperInfo into the dialog and back. The sheets themselves go into the
// current product's NCR sheet map when the dialog's OK is accepted.
#pragma once

#include "NCRPaperInfo.h"
#include "RunDialogUtils.h"

constexpr PMIID IID_IDOVARONCRDIALOGRUNUTILS{0xEC418};

class IDovaroNCRDialogRunUtils : public IRunDialogUtilsT<NCRPaperInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVARONCRDIALOGRUNUTILS;
};
