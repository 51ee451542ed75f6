// The load-template dialog's run utility: it hands a document file to the
// dialog and takes the chosen one back when the user confirms.
#include "ILoadTemplateDialogData.h"
#include "ILoadTemplateDialogUtils.h"
#include "PlugIn.h"

namespace {

class LoadTemplateDialogUtils
    : public RunDialogUtilsBase<ILoadTemplateDialogUtils, 0xEC400, kLoadTemplateDialogRsrcID> {
public:
    explicit LoadTemplateDialogUtils(IPMUnknown* boss)
        : RunDialogUtilsBase<ILoadTemplateDialogUtils, 0xEC400, kLoadTemplateDialogRsrcID>(boss) {}

    void SetInfo(const IDFile& file) override { File = file; }
    IDFile GetInfo() override { return File; }

    // A dialog that cannot be shown (no dialog, panel or data) counts as
    // cancelled, so that no caller takes the unchanged file for a choice. A
    // disabled utility shows nothing and leaves the flag clear.
    void RunDialog() override {
        SetCancelled(kFalse);
        if (!IsEnabled()) return;
        IDialog* dialog = CreateDialog();
        IControlView* panel = dialog ? dialog->GetDialogPanel() : nil;
        InterfacePtr<ILoadTemplateDialogData> data(panel, IID_ILOADTEMPLATEDIALOGDATA);
        if (!data) {
            SetCancelled(kTrue);
            return;
        }
        data->SetDialogFlag(GetDialogFlag());
        data->SetData(File);
        dialog->Open();
        dialog->WaitForDialog();
        SetCancelled(data->IsCancelled());
        if (!IsCancelled()) {
            const IDFile chosen = data->GetData();
            SetInfo(chosen);
        }
    }

private:
    IDFile File;
};

}  // namespace

CREATE_PMINTERFACE(LoadTemplateDialogUtils, kLoadTemplateDialogUtilsImpl);
