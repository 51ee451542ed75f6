// The template registration dialog's run utility: the upload sets its
// record, runs the dialog and takes the record back only when the user
// confirmed it.
#include "DovaroOrderID.h"
#include "IDovaroCategorySelectorUtil.h"
#include "PlugIn.h"

namespace {

class DovaroCategorySelectorUtil : public RunDialogUtilsBase<IDovaroCategorySelectorUtil, kDovaroOrderPluginID.Get(),
                                                             kDovaroCategorySelectorDialogRsrcID> {
public:
    explicit DovaroCategorySelectorUtil(IPMUnknown* boss) : RunDialogUtilsBase(boss) {}

    void SetInfo(const DovaroQXTemplateRegInfo& record) override { fRecord = record; }
    DovaroQXTemplateRegInfo GetInfo() override { return fRecord; }

    // A dialog that cannot be shown (no dialog, panel or data) counts as
    // cancelled, so that the upload sends nothing the user has not seen.
    void RunDialog() override {
        SetCancelled(kFalse);
        if (!IsEnabled()) return;
        IDialog* dialog = CreateDialog();
        IControlView* panel = dialog ? dialog->GetDialogPanel() : nil;
        InterfacePtr<IDovaroCategoryData> data(panel, IID_IDOVAROCATEGORYDATA);
        if (!data) {
            SetCancelled(kTrue);
            return;
        }
        data->SetDialogFlag(GetDialogFlag());
        data->SetData(fRecord);
        dialog->Open();
        dialog->WaitForDialog();
        SetCancelled(data->IsCancelled());
        if (!IsCancelled()) {
            const DovaroQXTemplateRegInfo edited = data->GetData();
            SetInfo(edited);
        }
    }

private:
    DovaroQXTemplateRegInfo fRecord;
};
CREATE_PMINTERFACE(DovaroCategorySelectorUtil, kDovaroCategorySelectorUtilImpl);

}  // namespace
