// The post-press dialog's run utility: it hands one post-press choice to the
// dialog and takes the edited choice back when the user confirms. A dialog
// that cannot be shown counts as cancelled: the creator must not store a
// choice nobody made.
#include "DovaroOrderID.h"
#include "IPostPressDialogData.h"
#include "IPostPressDialogUtil.h"
#include "PlugIn.h"

namespace {

class PostPressDialogUtil : public RecordRunDialogUtils<IPostPressDialogUtil, IPostPressDialogData, PostPressInfo,
                                                        0xEC400, kPostPressDialogRsrcID> {
public:
    using RecordRunDialogUtils::RecordRunDialogUtils;
};

}  // namespace

CREATE_PMINTERFACE(PostPressDialogUtil, kPostPressDialogUtilImpl);
