// The post-press dialog's data: the choice while the dialog is open.
#include "CPMUnknown.h"
#include "IPostPressDialogData.h"
#include "PlugIn.h"

namespace {

class PostPressDialogData : public CPMUnknown<IPostPressDialogData> {
public:
    explicit PostPressDialogData(IPMUnknown* boss) : CPMUnknown<IPostPressDialogData>(boss) {}
    void SetData(const PostPressInfo& info) override { fInfo = info; }
    PostPressInfo& GetData() override { return fInfo; }
    void SetCancelled(bool16 cancelled) override { fCancelled = cancelled; }
    bool16& IsCancelled() override { return fCancelled; }
    void SetDialogFlag(bool16 flag) override { fDialogFlag = flag; }

private:
    bool16 fDialogFlag = kTrue;
    bool16 fCancelled = kFalse;
    PostPressInfo fInfo;
};

}  // namespace

CREATE_PMINTERFACE(PostPressDialogData, kPostPressDialogDataImpl);
