/*
 * Carries out the order plug-in's menu commands. The host first asks UpdateActionStates which
 * entries to enable, then passes the chosen one to DoAction. The About boxes are shown from here;
 * opening a product and the option page go through the handlers kept in OrderActionHandlers(), so
 * those two do nothing until a handler has been set.
 */
#include "DovaroOrderActionComponent.h"

#include "CAlert.h"
#include "DovaroActionComponent.h"
#include "GlobalOrder.h"
#include "ObjectModel.h"
#include "OrderServiceRequests.h"
#include "Panels.h"
#include "PlugIn.h"

// Built on the first call, so it can be filled during loading whatever the order of static
// initialisation. It is returned by reference, so what a caller sets is what DoAction later runs.
DovaroOrderActionHandlers& OrderActionHandlers() {
    static DovaroOrderActionHandlers handlers;
    return handlers;
}

bool IsEnabledOrderAction(ActionID action) {
    return action == kDovaroOrderAboutActionID || action == kDovaroOrderAbout2ActionID ||
           action == kDovaroOrderChooseMakerActionID;
}

namespace {

void Alert(const char* key) { CAlert::ModalAlert(PMString(key), PMString("OK"), kNullString, kNullString, 1, 1); }

void ShowOrderPanel() {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nil);
    InterfacePtr<IPanelMgr> panels(application.get(), IID_IPANELMGR);
    if (panels && !panels->IsPanelWithWidgetIDShown(kDovaroOrderPanelWidgetID))
        panels->ShowPanelByWidgetID(kDovaroOrderPanelWidgetID);
}

}  // namespace

class DovaroOrderActionComponent : public DovaroActionComponent {
public:
    explicit DovaroOrderActionComponent(IPMUnknown* boss) : DovaroActionComponent(boss) {}

    // Touches only the entries IsEnabledOrderAction accepts: for a list of About, open product and
    // choose maker, entries 0 and 2 are enabled and entry 1 keeps its state.
    void UpdateActionStates(IActiveContext* context, IActionStateList* states, PMPoint, IPMUnknown*) override {
        if (!context || !states) return;
        for (int32 i = 0; i < states->Length(); ++i)
            if (IsEnabledOrderAction(states->GetNthAction(i))) states->SetNthActionState(i, kEnabledAction);
    }

    void DoAction(IActiveContext*, ActionID action, PMPoint, IPMUnknown*) override {
        const DovaroOrderActionHandlers& handlers = OrderActionHandlers();
        if (action == kDovaroOrderAboutActionID || action == kDovaroOrderAbout2ActionID) {
            Alert("0xeC400kDovaroOrderAboutBoxStringKey");
        } else if (action == kDovaroOrderOpenProductActionID) {
            // The selected maker is tested after FetchMakerList, so the test sees what that call
            // left in the global order. Without a maker the user gets the message and no product
            // is opened.
            ShowOrderPanel();
            FetchMakerList(0);
            if (!TheGlobalOrder().SelectedMaker)
                Alert("0xeC400kDovaroMakerSelectMsgKey");
            else if (handlers.openProduct)
                handlers.openProduct();
        } else if (action == kDovaroOrderOptionPageActionID) {
            if (handlers.openOptionPage) handlers.openOptionPage();
        } else if (action == kDovaroOrderChooseMakerActionID) {
            FetchMakerList(1);
        }
    }
};

CREATE_PMINTERFACE(DovaroOrderActionComponent, kDovaroOrderActionComponentImpl);
