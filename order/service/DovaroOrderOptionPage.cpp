// The order plug-in's page of the host's selectable dialog: it shows the
// print company saved by the maker list (code, server, logo) and one check
// box that brings the maker list back at the next product request. Also the
// product creator's bleed toggle, which flips its picture on a click.
#include "EventHandler.h"
#include "FileUtils.h"
#include "IDovaroOrderSettingsUtils.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "PanelCreator.h"
#include "PlugIn.h"
#include "SysFileData.h"
#include "Dialogs.h"
#include "DovaroOrderActionComponent.h"
#include "DovaroOrderID.h"
#include "ImageImport.h"
#include "Widgets.h"

namespace {

InterfacePtr<IDovaroOrderSettingsUtils> Settings() {
    return InterfacePtr<IDovaroOrderSettingsUtils>(UtilsBoss::QueryUtils<IDovaroOrderSettingsUtils>());
}

class DovaroOrderOptionPanelCreator : public CPanelCreator {
public:
    using CPanelCreator::CPanelCreator;
    RsrcID GetPanelRsrcID() const override { return kDovaroOrderOptionPanelRsrcID; }
};

class DovaroOrderOptionDialogController : public CDialogController {
public:
    using CDialogController::CDialogController;

    // Runs the observer's AutoAttach by hand, which fills in the code, server and logo. The check
    // box then starts unticked whatever skip value is saved, so a tick is a fresh request and not
    // a display of the current setting.
    void InitializeDialogFields(IActiveContext*) override {
        fInitialized = false;
        InterfacePtr<IObserver> observer(this, IID_IDOVAROORDEROPTIONOBSERVER);
        if (observer) {
            observer->AutoAttach();
            SetTriStateControlData(kOrderOptionShowMakersWidgetID, kFalse, nil, kTrue, kTrue);
        }
        fInitialized = true;
    }

    // kDefaultWidgetId means that no field was rejected, so the dialog goes on to apply the page.
    WidgetID ValidateDialogFields(IActiveContext*) override { return kDefaultWidgetId; }

    // Only a ticked box changes the settings, and only whether the maker list
    // is skipped.
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        auto settings = Settings();
        if (!settings || !settings->HasValues(0)) return;
        if (GetTriStateControlData(kOrderOptionShowMakersWidgetID) != ITriStateControlData::kSelected) return;
        // SetValues takes the whole set, so all five values are read back in index order and only
        // index 1 is replaced. A saved set of logo, skip value, code, server and id keeps its
        // other four entries and gets NoSkip as the second one.
        K2Vector<WideString> values;
        for (int32 i = 0; i < 5; ++i)
            values.push_back(i == 1 ? WideString("NoSkip") : WideString(settings->GetValue(i)));
        settings->SetValues(values);
    }

    // Undoes the AutoAttach made in InitializeDialogFields; since the host does not run this
    // observer, the pairing has to be kept here.
    void ClosingDialog() override {
        InterfacePtr<IObserver> observer(this, IID_IDOVAROORDEROPTIONOBSERVER);
        if (observer) observer->AutoDetach();
    }

private:
    bool fInitialized = false;
};

class DovaroOrderOptionDialogObserver : public CObserver {
public:
    // Bound to the page under the plug-in's own observer IID: the page's
    // controller runs it, not the host.
    static constexpr PMIID kDefaultIID = IID_IDOVAROORDEROPTIONOBSERVER;
    explicit DovaroOrderOptionDialogObserver(IPMUnknown* boss) : CObserver(boss, IID_IDOVAROORDEROPTIONOBSERVER) {}

    // Fills the page as part of attaching. With no saved maker it returns early and the widgets
    // keep what they had. The order is code, server, logo, and the first missing widget ends it:
    // without the server text the logo is not set either.
    void AutoAttach() override {
        CObserver::AutoAttach();
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
        auto settings = Settings();
        if (!panel || !controller || !settings || !settings->HasValues(0)) return;
        PMString values[5];
        // Index 0 is the logo's path, 2 the maker code and 3 the server; 1 and 4 are read with the
        // rest but not shown.
        for (int32 i = 0; i < 5; ++i)
            values[i] = settings->GetValue(i);
        if (!ShowText(panel.get(), kOrderOptionMakerCodeWidgetID, values[2])) return;
        if (!ShowText(panel.get(), kOrderOptionMakerServerWidgetID, values[3])) return;
        IControlView* logo = panel->FindWidget(kOrderOptionMakerLogoWidgetID, 9999);
        InterfacePtr<ISysFileData> logoFile(logo, IID_ISYSFILEDATA);
        if (!logoFile) return;
        logoFile->Set(FileUtils::PMStringToSysFile(values[0]));
        logo->Invalidate();
    }

    void Update(const ClassID&, ISubject* theSubject, const PMIID&, void*) override {
        InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
        if (view) view->GetWidgetID();
    }

private:
    // The text comes in by value because its translatable flag is changed. Saved data is no string
    // key, and clearing the flag keeps it from being looked up and replaced by a translation.
    static bool ShowText(IPanelControlData* panel, const WidgetID& id, PMString text) {
        InterfacePtr<ITextControlData> data(panel->FindWidget(id, 9999), IID_ITEXTCONTROLDATA);
        if (!data) return false;
        text.SetTranslatable(kFalse);
        data->SetString(text, kTrue, kTrue);
        return true;
    }
};

class BleedPictureWidgetEvent : public CEventHandler {
public:
    using CEventHandler::CEventHandler;
    // Handles the click itself for the bleed picture only; another widget ID or a missing
    // interface sends the event on to the base class. kTrue reports the click as handled.
    bool16 LButtonDn(IEvent* event) override {
        InterfacePtr<IBooleanControlData> state(this, IID_IBOOLEANCONTROLDATA);
        InterfacePtr<IPictureControlData> pictures(this, IID_IPICTURECONTROLDATA);
        InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
        if (!state || !pictures || !view || view->GetWidgetID() != kBleedPictureWidgetID)
            return CEventHandler::LButtonDn(event);
        RsrcID picture = 0;
        if (state->IsSelected()) {
            state->Deselect(kTrue, kTrue);
            picture = pictures->GetUnselectedPicture();
        } else {
            state->Select(kTrue, kTrue);
            picture = pictures->GetSelectedPicture();
        }
        // An ID of 0 stands for no picture: the state has still flipped, but the view keeps the
        // picture it shows.
        if (picture != 0) view->SetRsrcID(picture);
        return kTrue;
    }
};

}  // namespace

// Goes from session to service registry, dialog creator, dialog and page switcher; a nil on the
// way ends the call with nothing opened.
void OpenOrderOptionPage() {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IServiceRegistry> registry(
        session ? static_cast<IServiceRegistry*>(session->QueryInterface(IID_ISERVICEREGISTRY)) : nil);
    if (!registry) return;
    InterfacePtr<IPMUnknown> provider(
        registry->QueryServiceProviderByClass(kDialogCreatorService, kSelectableDialogBoss));
    InterfacePtr<IDialogCreator> creator(provider.get(), IID_IDIALOGCREATOR);
    IDialog* dialog = creator ? creator->CreateDialog() : nil;
    if (!dialog) return;
    InterfacePtr<IPanelControlData> panel(dialog->GetDialogPanel(), IID_IPANELCONTROLDATA);
    IControlView* switcherView = panel ? panel->FindWidget(kSelectableDialogSwitcherWidgetID, 9999) : nil;
    InterfacePtr<ISelectableDialogSwitcher> switcher(switcherView, IID_ISELECTABLEDIALOGSWITCHER);
    if (!switcher) return;
    // The switcher is given its page service before it is asked for a page, and the dialog is
    // opened last, so it comes up with this page already chosen.
    switcher->SetPageService(kSelectableDialogPageService, 1544, 1543, 1571);
    // Without the page there is nothing to show.
    if (!switcher->SwitchToPage(kDovaroOrderOptionPanelWidgetID)) return;
    dialog->Open();
}

CREATE_PMINTERFACE(DovaroOrderOptionPanelCreator, kDovaroOrderOptionPanelCreatorImpl);
CREATE_PMINTERFACE(DovaroOrderOptionDialogController, kDovaroOrderOptionDialogControllerImpl);
CREATE_PMINTERFACE(DovaroOrderOptionDialogObserver, kDovaroOrderOptionDialogObserverImpl);
CREATE_PMINTERFACE(BleedPictureWidgetEvent, kBleedPictureWidgetEventImpl);
