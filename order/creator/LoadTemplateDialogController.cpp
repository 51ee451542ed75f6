// The load-template dialog's controller: the dialog opens with an empty path
// and OK waits until the path field holds something.
#include "Dialogs.h"
#include "ILoadTemplateDialogData.h"
#include "PlugIn.h"

namespace {

class LoadTemplateDialogController : public CDialogController {
public:
    explicit LoadTemplateDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    void UserCancelled() override {
        InterfacePtr<ILoadTemplateDialogData> data(this, IID_ILOADTEMPLATEDIALOGDATA);
        if (data) data->SetCancelled(kTrue);
    }

    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<ILoadTemplateDialogData> data(this, IID_ILOADTEMPLATEDIALOGDATA);
        if (!data) return;
        data->SetCancelled(kFalse);
        SetTextControlData(kLoadTemplatePathWidgetID, PMString(), nil, kTrue, kTrue);
    }

    // No alert: the empty field only keeps the dialog open with the focus on
    // it.
    WidgetID ValidateDialogFields(IActiveContext*) override {
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        if (!panel) return kDefaultWidgetId;
        if (GetTextControlData(kLoadTemplatePathWidgetID, panel).empty()) return kLoadTemplatePathWidgetID;
        return kDefaultWidgetId;
    }

    // The observer has already stored the chosen file in the data.
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {}
};

}  // namespace

CREATE_PMINTERFACE(LoadTemplateDialogController, kLoadTemplateDialogControllerImpl);
