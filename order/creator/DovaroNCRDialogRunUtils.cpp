// The NCR dialog's run utility: it opens the dialog on the record it holds
// and, when the user confirms, takes the dialog's record back.
#include "DovaroOrderID.h"
#include "IDovaroNCRData.h"
#include "IDovaroNCRDialogRunUtils.h"
#include "PlugIn.h"

class DovaroNCRDialogRunUtils
    : public RunDialogUtilsBase<IDovaroNCRDialogRunUtils, kDovaroOrderPluginID.Get(), kDovaroNCRDialogRsrcID> {
public:
    using RunDialogUtilsBase::RunDialogUtilsBase;

    void SetInfo(const NCRPaperInfo& info) override { fInfo = info; }
    NCRPaperInfo GetInfo() override { return fInfo; }

    // A dialog that cannot be made, or that has no panel or no data
    // interface, counts as cancelled, so the creator changes nothing. A
    // disabled utility runs nothing and is not cancelled. Either way the held
    // record stays as it was.
    void RunDialog() override {
        SetCancelled(kFalse);
        if (!IsEnabled()) return;
        IDialog* dialog = CreateDialog();
        IControlView* panel = dialog ? dialog->GetDialogPanel() : nil;
        InterfacePtr<IDovaroNCRData> data(panel, IID_IDOVARONCRDATA);
        if (!data) {
            SetCancelled(kTrue);
            return;
        }
        data->SetDialogFlag(GetDialogFlag());
        data->SetData(fInfo);
        dialog->Open();
        dialog->WaitForDialog();
        SetCancelled(data->IsCancelled());
        if (IsCancelled()) return;
        const NCRPaperInfo edited = data->GetData();
        SetInfo(edited);
    }

private:
    NCRPaperInfo fInfo;
};

CREATE_PMINTERFACE(DovaroNCRDialogRunUtils, kDovaroNCRDialogRunUtilsImpl);
