// The NCR dialog's data: the record while the dialog is open and its flags.
#include "IDovaroNCRData.h"
#include "PlugIn.h"
#include "RunDialogUtils.h"

namespace {

class DovaroNCRData : public RecordDialogData<IDovaroNCRData, NCRPaperInfo> {
public:
    using RecordDialogData::RecordDialogData;
};

}  // namespace

CREATE_PMINTERFACE(DovaroNCRData, kDovaroNCRDataImpl);
