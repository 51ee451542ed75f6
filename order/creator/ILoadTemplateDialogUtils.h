// The load-template dialog's run utility (on the utilities object): it
// carries a template document file into the dialog and back. A caller sets
// the file, runs the dialog, and reads the chosen file back only when the
// dialog was not cancelled.
#pragma once

#include "DovaroOrderID.h"
#include "IDFile.h"
#include "RunDialogUtils.h"

class ILoadTemplateDialogUtils : public IRunDialogUtilsT<IDFile> {
public:
    static constexpr PMIID kDefaultIID = IID_ILOADTEMPLATEDIALOGUTILS;
};
