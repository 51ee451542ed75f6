// The load-template dialog's data: the document chosen with its button.
#include "ILoadTemplateDialogData.h"
#include "PlugIn.h"
#include "RunDialogUtils.h"

namespace {

class LoadTemplateDialogData : public RecordDialogData<ILoadTemplateDialogData, IDFile> {
public:
    using RecordDialogData::RecordDialogData;
};

}  // namespace

CREATE_PMINTERFACE(LoadTemplateDialogData, kLoadTemplateDialogDataImpl);
