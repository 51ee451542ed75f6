// The post-press dialog's run utility: it hands one post-press choice to the
// dialog and takes the edited choice back when the user confirms.
#include "DovaroOrderID.h"
#include "IPostPressDialogData.h"
#include "IPostPressDialogUtil.h"
#include "PlugIn.h"

namespace {

class PostPressDialogUtil : public RunDialogUtilsBase<IPostPressDialogUtil, 0xEC400, kPostPressDialogRsrcID> {
public:
    explicit PostPressDialogUtil(IPMUnknown* boss)
        : RunDialogUtilsBase<IPostPressDialogUtil, 0xEC400, kPostPressDialogRsrcID>(boss) {}

    void SetInfo(const PostPressInfo& info) override { fInfo = info; }
    PostPressInfo GetInfo() override { return fInfo; }

    // A dialog that cannot be shown (no dialog, panel or data) counts as
    // cancelled: the creator must not store a choice nobody made. A
    // disabled utility shows nothing and leaves the flag clear.
    void RunDialog() override {
        SetCancelled(kFalse);
        if (!IsEnabled()) return;
        IDialog* dialog = CreateDialog();
        IControlView* panel = dialog ? dialog->GetDialogPanel() : nil;
        InterfacePtr<IPostPressDialogData> data(panel, IID_IPOSTPRESSDIALOGDATA);
        if (!data) {
            SetCancelled(kTrue);
            return;
        }
        data->SetDialogFlag(GetDialogFlag());
        data->SetData(fInfo);
        dialog->Open();
        dialog->WaitForDialog();
        SetCancelled(data->IsCancelled());
        if (!IsCancelled()) {
            const PostPressInfo edited = data->GetData();
            SetInfo(edited);
        }
    }

private:
    PostPressInfo fInfo;
};

}  // namespace

CREATE_PMINTERFACE(PostPressDialogUtil, kPostPressDialogUtilImpl);
