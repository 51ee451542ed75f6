// The product creator's run utility and dialog data.
#include "CPMUnknown.h"
#include "DovaroOrderID.h"
#include "IDovaroCreatorData.h"
#include "IDovaroCreatorUtil.h"
#include "PlugIn.h"

namespace {

class DovaroCreatorUtil : public RunDialogUtilsBase<IDovaroCreatorUtil, 0xEC400, kDovaroCreatorDialogRsrcID> {
public:
    explicit DovaroCreatorUtil(IPMUnknown* boss)
        : RunDialogUtilsBase<IDovaroCreatorUtil, 0xEC400, kDovaroCreatorDialogRsrcID>(boss) {}

    void SetInfo(const DovaroMetaData& description) override { fDescription = description; }
    DovaroMetaData GetInfo() override { return fDescription; }

    // A creator that cannot be shown (no dialog, panel or data) counts as
    // cancelled, so that no document is made from an unedited description.
    void RunDialog() override {
        SetCancelled(kFalse);
        if (!IsEnabled()) return;
        IDialog* dialog = CreateDialog();
        IControlView* panel = dialog ? dialog->GetDialogPanel() : nil;
        InterfacePtr<IDovaroCreatorData> data(panel, IID_IDOVAROCREATORDATA);
        if (!data) {
            SetCancelled(kTrue);
            return;
        }
        data->SetDialogFlag(GetDialogFlag());
        data->SetData(fDescription);
        dialog->Open();
        dialog->WaitForDialog();
        SetCancelled(data->IsCancelled());
        if (!IsCancelled()) {
            const DovaroMetaData edited = data->GetData();
            fDescription = edited;
        }
    }

private:
    DovaroMetaData fDescription;
};
CREATE_PMINTERFACE(DovaroCreatorUtil, kDovaroCreatorUtilImpl);

class DovaroCreatorData : public CPMUnknown<IDovaroCreatorData> {
public:
    explicit DovaroCreatorData(IPMUnknown* boss) : CPMUnknown<IDovaroCreatorData>(boss) {}
    void SetData(const DovaroMetaData& description) override { fDescription = description; }
    DovaroMetaData& GetData() override { return fDescription; }
    void SetCancelled(int16 cancelled) override { fCancelled = cancelled; }
    int16& IsCancelled() override { return fCancelled; }
    void SetDialogFlag(int16 flag) override { fDialogFlag = flag; }

private:
    int16 fDialogFlag = 1;
    int16 fCancelled = 0;
    DovaroMetaData fDescription;
};
CREATE_PMINTERFACE(DovaroCreatorData, kDovaroCreatorDataImpl);

}  // namespace
