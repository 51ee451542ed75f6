// The post-press dialog's data: the choice while the dialog is open.
#include "IPostPressDialogData.h"
#include "PlugIn.h"
#include "RunDialogUtils.h"

namespace {

class PostPressDialogData : public RecordDialogData<IPostPressDialogData, PostPressInfo> {
public:
    using RecordDialogData::RecordDialogData;
};

}  // namespace

CREATE_PMINTERFACE(PostPressDialogData, kPostPressDialogDataImpl);
