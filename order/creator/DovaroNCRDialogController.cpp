// The NCR dialog's controller: OK is refused while the Upper or the Lower
// sheet has no paper (the host keeps the dialog open on that drop-down);
// Cancel marks the run cancelled. The observer fills the lists and stores
// the sheets.
#include "Dialogs.h"
#include "IDovaroNCRData.h"
#include "NCRSheetChoices.h"
#include "PlugIn.h"
#include "Widgets.h"

class DovaroNCRDialogController : public CDialogController {
public:
    explicit DovaroNCRDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    void UserCancelled() override {
        InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
        if (data) data->SetCancelled(kTrue);
    }
    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        if (!panel) return;
        InterfacePtr<IDovaroNCRData> data(this, IID_IDOVARONCRDATA);
        if (data) data->SetCancelled(kFalse);
    }
    WidgetID ValidateDialogFields(IActiveContext*) override { return FindUnchosenNCRPaper(this); }
    // The observer's OK has already stored the choices.
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {}
};

CREATE_PMINTERFACE(DovaroNCRDialogController, kDovaroNCRDialogControllerImpl);
