// The product creator's run utility and dialog data. A creator that cannot
// be shown (no dialog, panel or data) counts as cancelled, so that no
// document is made from an unedited description.
#include "DovaroOrderID.h"
#include "IDovaroCreatorData.h"
#include "IDovaroCreatorUtil.h"
#include "PlugIn.h"

namespace {

class DovaroCreatorUtil : public RecordRunDialogUtils<IDovaroCreatorUtil, IDovaroCreatorData, DovaroMetaData, 0xEC400,
                                                      kDovaroCreatorDialogRsrcID> {
public:
    using RecordRunDialogUtils::RecordRunDialogUtils;
};
CREATE_PMINTERFACE(DovaroCreatorUtil, kDovaroCreatorUtilImpl);

class DovaroCreatorData : public RecordDialogData<IDovaroCreatorData, DovaroMetaData, int16> {
public:
    using RecordDialogData::RecordDialogData;
};
CREATE_PMINTERFACE(DovaroCreatorData, kDovaroCreatorDataImpl);

}  // namespace
