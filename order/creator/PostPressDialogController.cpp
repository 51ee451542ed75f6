// The post-press dialog's controller: it only keeps the cancelled flag; the
// observer does the editing and stores the choice on OK.
#include "Dialogs.h"
#include "IPostPressDialogData.h"
#include "PlugIn.h"

namespace {

class PostPressDialogController : public CDialogController {
public:
    explicit PostPressDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    void InitializeDialogFields(IActiveContext*) override { SetDataCancelled(kFalse); }
    WidgetID ValidateDialogFields(IActiveContext*) override { return kDefaultWidgetId; }
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {}
    void UserCancelled() override { SetDataCancelled(kTrue); }

private:
    void SetDataCancelled(bool16 cancelled) {
        InterfacePtr<IPostPressDialogData> data(this, IID_IPOSTPRESSDIALOGDATA);
        if (data) data->SetCancelled(cancelled);
    }
};

}  // namespace

CREATE_PMINTERFACE(PostPressDialogController, kPostPressDialogControllerImpl);
