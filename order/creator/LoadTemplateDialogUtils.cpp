// The load-template dialog's run utility: it hands a document file to the
// dialog and takes the chosen one back when the user confirms; a dialog that
// cannot be shown counts as cancelled, so that no caller takes the unchanged
// file for a choice.
#include "ILoadTemplateDialogData.h"
#include "ILoadTemplateDialogUtils.h"
#include "PlugIn.h"

namespace {

class LoadTemplateDialogUtils : public RecordRunDialogUtils<ILoadTemplateDialogUtils, ILoadTemplateDialogData, IDFile,
                                                            0xEC400, kLoadTemplateDialogRsrcID> {
public:
    using RecordRunDialogUtils::RecordRunDialogUtils;
};

}  // namespace

CREATE_PMINTERFACE(LoadTemplateDialogUtils, kLoadTemplateDialogUtilsImpl);
