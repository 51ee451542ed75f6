// The registration record while the template registration dialog is open,
// with the dialog's cancelled flag.
#include "DovaroOrderID.h"
#include "IDovaroCategorySelectorUtil.h"
#include "PlugIn.h"
#include "RunDialogUtils.h"

namespace {

class DovaroCategoryData : public RecordDialogData<IDovaroCategoryData, DovaroQXTemplateRegInfo> {
public:
    using RecordDialogData::RecordDialogData;
};
CREATE_PMINTERFACE(DovaroCategoryData, kDovaroCategoryDataImpl);

}  // namespace
