// The NCR dialog's data: the record while the dialog is open and its flags.
#include "CPMUnknown.h"
#include "IDovaroNCRData.h"
#include "PlugIn.h"

class DovaroNCRData : public CPMUnknown<IDovaroNCRData> {
public:
    explicit DovaroNCRData(IPMUnknown* boss) : CPMUnknown<IDovaroNCRData>(boss) {}
    void SetData(const NCRPaperInfo& info) override { fInfo = info; }
    NCRPaperInfo& GetData() override { return fInfo; }
    void SetCancelled(bool16 cancelled) override { fCancelled = cancelled; }
    bool16& IsCancelled() override { return fCancelled; }
    void SetDialogFlag(bool16 flag) override { fDialogFlag = flag; }

private:
    bool16 fDialogFlag = kTrue;
    bool16 fCancelled = kFalse;
    NCRPaperInfo fInfo;
};

CREATE_PMINTERFACE(DovaroNCRData, kDovaroNCRDataImpl);
