// The host's selectable dialog (its preferences dialog) with the pages that
// plug-ins offer through panel creators: the dialog's creator, its switcher
// widget, and the harness's route that opens it on a page and waits.
#include <string>

#include "Dialogs.h"
#include "DialogsInternal.h"
#include "HostQuery.h"
#include "HostRecorder.h"
#include "ImageImport.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "PanelCreator.h"
#include "Registry.h"
#include "Resources.h"
#include "ViewBuilder.h"

namespace {

// The class and the first implementation below share the number 0x100740. They do not clash,
// because class IDs and implementation IDs are separate types, looked up separately.
constexpr ClassID kSelectableDialogSwitcherWidgetBoss{0x100740};
constexpr ImplementationID kDialogCreatorImpl{0x100740};
constexpr ImplementationID kSelectableDialogSwitcherImpl{0x100741};

// The page of a panel creator whose view's top widget is id: the view found
// with its plug-in.
const ViewRecord* FindPage(const WidgetID& id) {
    // Goes through the registered classes and makes an object of each one that has a panel creator
    // interface, just to ask for its panel resource. If two pages have the same top widget ID, the
    // first class in the registry's order wins.
    for (const auto& entry : Registry::Classes()) {
        bool creates = false;
        for (const auto& iface : Registry::FlattenedInterfaces(entry.first))
            creates = creates || iface.first == IID_IPANELCREATOR;
        if (!creates) continue;
        InterfacePtr<IPanelCreator> creator(static_cast<IPanelCreator*>(CreateObject(entry.first, IID_IPANELCREATOR)));
        if (!creator || creator->GetPanelRsrcID() == 0) continue;
        // Resource IDs are looked up per plug-in, so the search uses the plug-in that owns the
        // creator's class.
        const ViewRecord* view = Resources::FindView(entry.second.owner, creator->GetPanelRsrcID());
        if (view && view->root.id == id) return view;
    }
    return nil;
}

class SelectableDialogSwitcherImpl : public CPMUnknown<ISelectableDialogSwitcher> {
public:
    explicit SelectableDialogSwitcherImpl(IPMUnknown* boss) : CPMUnknown<ISelectableDialogSwitcher>(boss) {}
    // Only the service is kept; the three numbers after it have no effect here.
    void SetPageService(ServiceID service, int32, int32, int32) override { fService = service; }
    // SetPageService must come first: fService starts as kInvalidService, and until the page
    // service is set each switch returns kFalse. The page is built anew from its view record on
    // every switch.
    bool16 SwitchToPage(const WidgetID& id) override {
        if (fService != kSelectableDialogPageService) return kFalse;
        const ViewRecord* view = FindPage(id);
        if (!view) return kFalse;
        const std::string where = "page " + std::to_string(view->id);
        InterfacePtr<IControlView> page(ViewBuilder::Build(view->root, view->plugin, where));
        // Points into the stored view record, so no copy of the title is made. A null pointer
        // means that the page has no title of its own.
        const std::string* title = view->root.title ? &*view->root.title : nullptr;
        return page && DialogControl::ShowPage(this, page.get(), view->plugin, view->id, title);
    }

private:
    ServiceID fService = kInvalidService;
};
HOST_IMPLEMENTATION(SelectableDialogSwitcherImpl, kSelectableDialogSwitcherImpl);

// Makes the dialog: a panel that holds the switcher widget, until a page is
// switched to.
class DialogCreatorImpl : public CPMUnknown<IDialogCreator> {
public:
    explicit DialogCreatorImpl(IPMUnknown* boss) : CPMUnknown<IDialogCreator>(boss) {}
    IDialog* CreateDialog() override {
        WidgetRecord root;
        root.kind = WidgetKind::kDialog;
        // These records are written by hand and do not pass through Resources::Resolve, so their
        // classes must be set here and do not follow from the kind.
        root.cls = kDialogBoss;
        root.frame = PMRect(0, 0, 400, 200);
        WidgetRecord switcher;
        switcher.kind = WidgetKind::kPanel;
        switcher.cls = kSelectableDialogSwitcherWidgetBoss;
        switcher.id = kSelectableDialogSwitcherWidgetID;
        switcher.frame = PMRect(0, 0, 400, 200);
        // push_back copies the record, so the switcher has to be filled in before this line.
        root.children.push_back(switcher);
        // Plug-in 0 and resource 0 are passed because the dialog comes from no plug-in's view
        // resource.
        return DialogControl::MakeDialog(root, PluginID(0), 0, IDialog::kMovableModal);
    }
};
HOST_IMPLEMENTATION(DialogCreatorImpl, kDialogCreatorImpl);

HostClassNode gSelectableDialogClass(kSelectableDialogBoss, "kSelectableDialogBoss", kInvalidClass,
                                     {{IID_IDIALOGCREATOR, kDialogCreatorImpl}});
HostClassNode gSwitcherClass(kSelectableDialogSwitcherWidgetBoss, "kSelectableDialogSwitcherWidgetBoss",
                             kGenericPanelWidgetBoss, {{IID_ISELECTABLEDIALOGSWITCHER, kSelectableDialogSwitcherImpl}});

}  // namespace

namespace SelectableDialog {

// Opens the dialog on the creator's page and returns once the dialog is done. kSuccess means that
// the page was shown; it does not tell how the user left the dialog.
ErrorCode OpenPage(PluginID plugin, ClassID creatorClass) {
    InterfacePtr<IPanelCreator> creator(static_cast<IPanelCreator*>(CreateObject(creatorClass, IID_IPANELCREATOR)));
    if (!creator || creator->GetPanelRsrcID() == 0) return kFailure;
    const ViewRecord* view = Resources::FindView(plugin, creator->GetPanelRsrcID());
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IServiceRegistry> registry(
        session ? static_cast<IServiceRegistry*>(session->QueryInterface(IID_ISERVICEREGISTRY)) : nil);
    // A missing view also leaves the provider nil. Every later step passes nil on, so the one test
    // of switcher covers the whole chain and also proves that view and dialog are set below.
    InterfacePtr<IPMUnknown> provider(
        view && registry ? registry->QueryServiceProviderByClass(kDialogCreatorService, kSelectableDialogBoss) : nil);
    InterfacePtr<IDialogCreator> dialogs(provider.get(), IID_IDIALOGCREATOR);
    IDialog* dialog = dialogs ? dialogs->CreateDialog() : nil;
    InterfacePtr<IPanelControlData> panel(dialog ? dialog->GetDialogPanel() : nil, IID_IPANELCONTROLDATA);
    InterfacePtr<ISelectableDialogSwitcher> switcher(
        panel ? panel->FindWidget(kSelectableDialogSwitcherWidgetID, 9999) : nil, IID_ISELECTABLEDIALOGSWITCHER);
    if (!switcher) return kFailure;
    switcher->SetPageService(kSelectableDialogPageService, 0x608, 0x607, 0x623);
    // The page is named by its top widget's ID, and the switcher finds the view again through
    // FindPage. This comes before Open, so the dialog never opens with an empty switcher panel.
    if (!switcher->SwitchToPage(view->root.id)) return kFailure;
    dialog->Open();
    dialog->WaitForDialog();
    return kSuccess;
}

}  // namespace SelectableDialog
