// The template registration dialog's run utility: the upload sets its
// record, runs the dialog and takes the record back only when the user
// confirmed it; a dialog that cannot be shown counts as cancelled, so that
// the upload sends nothing the user has not seen.
#include "DovaroOrderID.h"
#include "IDovaroCategorySelectorUtil.h"
#include "PlugIn.h"

namespace {

class DovaroCategorySelectorUtil
    : public RecordRunDialogUtils<IDovaroCategorySelectorUtil, IDovaroCategoryData, DovaroQXTemplateRegInfo,
                                  kDovaroOrderPluginID.Get(), kDovaroCategorySelectorDialogRsrcID> {
public:
    using RecordRunDialogUtils::RecordRunDialogUtils;
};
CREATE_PMINTERFACE(DovaroCategorySelectorUtil, kDovaroCategorySelectorUtilImpl);

}  // namespace
