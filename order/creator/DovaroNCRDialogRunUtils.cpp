// The NCR dialog's run utility: it opens the dialog on the record it holds
// and, when the user confirms, takes the dialog's record back. A dialog that
// cannot be shown counts as cancelled, so the creator changes nothing.
#include "DovaroOrderID.h"
#include "IDovaroNCRData.h"
#include "IDovaroNCRDialogRunUtils.h"
#include "PlugIn.h"

namespace {

class DovaroNCRDialogRunUtils : public RecordRunDialogUtils<IDovaroNCRDialogRunUtils, IDovaroNCRData, NCRPaperInfo,
                                                            kDovaroOrderPluginID.Get(), kDovaroNCRDialogRsrcID> {
public:
    using RecordRunDialogUtils::RecordRunDialogUtils;
};

}  // namespace

CREATE_PMINTERFACE(DovaroNCRDialogRunUtils, kDovaroNCRDialogRunUtilsImpl);
