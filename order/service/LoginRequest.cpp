/*
 * Runs one login from the address check to the service's answer. LoginRequest puts the address
 * into a record and gives it to the run utility, which copies it to the data interface on the
 * dialog's panel and waits for the dialog to close. In between, the controller fills in the
 * maker's logo and id, checks the fields and writes the typed values into that same record. The
 * record then travels back through the utility to LoginRequest, which passes it to Authenticate.
 * The cancelled flag takes the same way back and decides whether the record is used at all.
 */
#include "LoginRequest.h"

#include <cctype>

#include "CAlert.h"
#include "GlobalOrder.h"
#include "IDovaroUtils.h"
#include "PlugIn.h"
#include "SysFileData.h"

namespace {

constexpr int32 kLoginNotTried = 1;
// The service's address is not https: the password is never sent there.
constexpr int32 kLoginRefusedAddress = 2;

// Serves both a refused address and a failed login. The null strings leave out the second and
// third buttons, so OK is the only answer.
void LoginFailedAlert() {
    CAlert::ModalAlert(PMString("0xeC400kAuthenticateFailedKey"), PMString("OK"), kNullString, kNullString, 1, 1);
}

}  // namespace

bool IsHttpsAddress(const PMString& address) {
    const std::string text = address.GetUTF8String();
    static const char kScheme[] = "https://";
    // sizeof counts the closing null, so the scheme is 9 - 1 = 8 characters. A shorter text such
    // as "https:/" fails here, which keeps the loop below inside the text.
    if (text.size() < sizeof kScheme - 1) return false;
    // Runs i from 0 to 7, leaving out the null. The cast is needed because tolower is undefined
    // for negative char values, which bytes of non-ASCII text can have.
    for (size_t i = 0; i + 1 < sizeof kScheme; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != kScheme[i]) return false;
    return true;
}

int32 LoginRequest() {
    GlobalOrder& global = TheGlobalOrder();
    // The dialog takes its logo and user ID from the selected maker, so there is nothing to ask
    // without one.
    if (!global.SelectedMaker) return kLoginNotTried;
    DovaroAuthenticateInfo login;
    {
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        if (!utils) return kLoginNotTried;
        login.LoginURL = PMStringConcat(utils->GetServerURL(), PMString("/v1/setting/"));
    }
    // The address must reach the service as it is, not as a string key to translate.
    login.LoginURL.SetTranslatable(kFalse);
    if (!IsHttpsAddress(login.LoginURL)) {
        LoginFailedAlert();
        return kLoginRefusedAddress;
    }
    InterfacePtr<IDovaroAuthenticateDialogRunUtil> run(UtilsBoss::QueryUtils<IDovaroAuthenticateDialogRunUtil>());
    if (!run) return kLoginNotTried;
    run->SetInfo(login);
    run->RunDialog();
    // The flag and the record are read before the utility is given an empty record; after that the
    // typed values would be gone from it.
    const bool cancelled = run->IsCancelled();
    if (!cancelled) login = run->GetInfo();
    run->SetInfo(DovaroAuthenticateInfo());  // the utility keeps no password
    if (cancelled) return kLoginNotTried;

    int32 result = kFailure;
    {
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        PMString reply;
        result = utils ? utils->Authenticate(login, reply) : kFailure;
    }
    // Cleared before the alert, which is modal: otherwise the password would stay in memory for as
    // long as the alert is open.
    login.Clear();
    if (result != kSuccess) LoginFailedAlert();
    return result;
}

// ---- the dialog's classes

class DovaroAuthenticateData : public CPMUnknown<IDovaroAuthenticateData> {
public:
    explicit DovaroAuthenticateData(IPMUnknown* boss) : CPMUnknown<IDovaroAuthenticateData>(boss) {}
    void SetData(const DovaroAuthenticateInfo& record) override { fRecord = record; }
    // Returns the stored record itself, not a copy, which lets the run utility clear it in place.
    DovaroAuthenticateInfo& GetData() override { return fRecord; }
    void SetCancelled(bool16 cancelled) override { fCancelled = cancelled; }
    bool16& IsCancelled() override { return fCancelled; }
    void SetDialogFlag(bool16 flag) override { fDialogFlag = flag; }

private:
    DovaroAuthenticateInfo fRecord;
    bool16 fCancelled = kFalse;
    bool16 fDialogFlag = kTrue;
};

// A dialog that cannot be made, or without a panel or data interface, counts
// as cancelled. The record goes back to the utility and is cleared from the
// dialog's data at once, so the open dialog's object keeps no password.
class DovaroAuthenticateDialogRunUtil
    : public RunDialogUtilsBase<IDovaroAuthenticateDialogRunUtil, kDovaroOrderPluginID.Get(),
                                kDovaroAuthenticateDialogRsrcID> {
public:
    explicit DovaroAuthenticateDialogRunUtil(IPMUnknown* boss) : RunDialogUtilsBase(boss) {}
    void SetInfo(const DovaroAuthenticateInfo& record) override { fRecord = record; }
    DovaroAuthenticateInfo GetInfo() override { return fRecord; }
    void RunDialog() override {
        SetCancelled(kFalse);
        if (!IsEnabled()) return;
        IDialog* dialog = CreateDialog();
        // A missing dialog gives a nil panel, and a nil panel gives nil data, so the one test
        // below covers all three cases.
        IControlView* panel = dialog ? dialog->GetDialogPanel() : nil;
        InterfacePtr<IDovaroAuthenticateData> data(panel, IID_IDOVAROAUTHENTICATEDATA);
        if (!data) {
            SetCancelled(kTrue);
            return;
        }
        data->SetDialogFlag(GetDialogFlag());
        // The record has to be there before the dialog opens, because the controller builds its
        // result on it.
        data->SetData(fRecord);
        dialog->Open();
        // Blocks until the dialog closes; only then do the flag and the record hold the user's
        // answer.
        dialog->WaitForDialog();
        SetCancelled(data->IsCancelled());
        if (!IsCancelled()) fRecord = data->GetData();
        data->GetData().Clear();
    }

private:
    DovaroAuthenticateInfo fRecord;
};

class DovaroAuthenticateDialogController : public CDialogController {
public:
    explicit DovaroAuthenticateDialogController(IPMUnknown* boss) : CDialogController(boss) {}
    // Only marks the data; the run utility picks the flag up once the dialog has closed.
    void UserCancelled() override {
        InterfacePtr<IDovaroAuthenticateData> data(this, IID_IDOVAROAUTHENTICATEDATA);
        if (data) data->SetCancelled(kTrue);
    }
    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<IDovaroAuthenticateData> data(this, IID_IDOVAROAUTHENTICATEDATA);
        if (data) data->SetCancelled(kFalse);
        IControlView* logo = FindDialogWidget(kDovaroLoginLogoWidgetID);
        const DovaroMaker* maker = TheGlobalOrder().SelectedMaker.get();
        if (!logo || !maker) return;
        InterfacePtr<ISysFileData> logoFile(logo, IID_ISYSFILEDATA);
        if (logoFile) logoFile->Set(maker->LogoFile);
        // Redraws the widget, since its picture file has just changed.
        logo->Invalidate();
        PMString id = maker->GetId();
        id.SetTranslatable(kFalse);
        SetTextControlData(kDovaroLoginUserIDWidgetID, id, nil, kTrue, kTrue);
    }
    // The user ID is checked before the password, so with both empty the user is sent to the user
    // ID first.
    WidgetID ValidateDialogFields(IActiveContext*) override {
        if (GetTextControlData(kDovaroLoginUserIDWidgetID).IsEmpty()) return kDovaroLoginUserIDWidgetID;
        if (GetTextControlData(kDovaroLoginPasswordWidgetID).IsEmpty()) return kDovaroLoginPasswordWidgetID;
        return kDefaultWidgetId;
    }
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        InterfacePtr<IDovaroAuthenticateData> data(this, IID_IDOVAROAUTHENTICATEDATA);
        if (!data) return;
        // Starts from the stored record so that LoginURL, which has no field in the dialog, is
        // kept.
        DovaroAuthenticateInfo record = data->GetData();
        record.UserID = GetTextControlData(kDovaroLoginUserIDWidgetID);
        record.Password = GetTextControlData(kDovaroLoginPasswordWidgetID);
        data->SetData(record);
    }
};

// OK and Cancel are the host dialog observer's; the dialog has nothing else.
class DovaroAuthenticateDialogObserver : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;
};

// The data class must be on the same object as the controller, which queries it on itself, and on
// the dialog's panel, where the run utility looks for it.
CREATE_PMINTERFACE(DovaroAuthenticateData, kDovaroAuthenticateDataImpl);
CREATE_PMINTERFACE(DovaroAuthenticateDialogRunUtil, kDovaroAuthenticateDialogRunUtilImpl);
CREATE_PMINTERFACE(DovaroAuthenticateDialogController, kDovaroAuthenticateDialogControllerImpl);
CREATE_PMINTERFACE(DovaroAuthenticateDialogObserver, kDovaroAuthenticateDialogObserverImpl);
