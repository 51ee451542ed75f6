/*
 * Holds the two texts and the cancel state of a modal login dialog, and runs that dialog for a
 * caller. The data object lives with the dialog, while the run utility keeps its own copies, which
 * outlast it. A caller runs the dialog, checks IsCancelled() and then fetches the texts.
 */
#include "LoginDialog.h"

#include "CPMUnknown.h"
#include "PlugIn.h"
#include "RunDialogUtils.h"

class LoginDialogData : public CPMUnknown<ILoginDialogData> {
public:
    explicit LoginDialogData(IPMUnknown* boss) : CPMUnknown<ILoginDialogData>(boss) {}
    PMString GetFirstText() override { return fFirst; }
    void SetFirstText(const PMString& text) override { fFirst = text; }
    PMString GetSecondText() override { return fSecond; }
    void SetSecondText(const PMString& text) override { fSecond = text; }
    void SetCancelled(bool16 cancelled) override { fCancelled = cancelled; }
    // Gives out the member's address, so it is valid only as long as this object, and a write
    // through it changes the state directly.
    bool16* GetCancelled() override { return &fCancelled; }
    void SetDialogFlag(bool16 flag) override { fDialogFlag = flag; }

private:
    bool16 fDialogFlag = kTrue;
    bool16 fCancelled = kFalse;
    PMString fFirst, fSecond;
};

// A dialog that cannot be made counts as cancelled.
class LoginDialogRunUtils
    : public RunDialogUtilsBase<ILoginDialogRunUtils, kDovaroLabelPluginID.Get(), kLoginDialogRsrcID> {
public:
    explicit LoginDialogRunUtils(IPMUnknown* boss) : RunDialogUtilsBase(boss) {}
    PMString GetFirstText() override { return fFirst; }
    PMString GetSecondText() override { return fSecond; }
    void RunDialog() override {
        SetCancelled(kFalse);
        if (!IsEnabled()) return;
        InterfacePtr<ILoginDialogData> data = RunModal<ILoginDialogData>([](ILoginDialogData*) {});
        // A cancelled run returns before the copies, so the texts of the last accepted run stay.
        if (!data || IsCancelled()) return;
        fFirst = data->GetFirstText();
        fSecond = data->GetSecondText();
    }

private:
    PMString fFirst, fSecond;
};

CREATE_PMINTERFACE(LoginDialogData, kLoginDialogDataImpl);
CREATE_PMINTERFACE(LoginDialogRunUtils, kLoginDialogRunUtilsImpl);
