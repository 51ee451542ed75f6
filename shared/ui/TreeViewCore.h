// What the plug-ins' trees on the host's tree view do alike, whatever their
// nodes: the row layout of the widget manager, the row handler that hands
// every event to the host's standard row handling (bound on the row under a
// plug-in's own IID), and the tree observer's attachment to the tree's
// selection. The label catalogue trees and the order panel's metadata tree
// all use them.
#pragma once

#include "EventHandler.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "TreeViews.h"

// Places a row's widgets, widths unchanged: the expander at the node's
// indent; on a leaf row the icon shown after the expander and the text after
// the icon; on a parent row the icon hidden and the text after the expander.
// Each gap is 2 points. Missing widgets are left alone.
void LayoutTreeRow(const CTreeViewWidgetMgr& mgr, const NodeID& node, IControlView* expander,
                   IControlView* icon, IControlView* text, bool16 leaf);

// A row's event handler that hands every event to the handler its object
// carries under shadowIID (the host's standard row handling) and answers
// with that handler's answer; 0 when the object carries none. A plug-in's
// row handler derives from it and takes the events it handles itself,
// forwarding them too when it is done.
class TreeViewNodeEHCore : public CEventHandler {
public:
    TreeViewNodeEHCore(IPMUnknown* boss, const PMIID& shadowIID)
        : CEventHandler(boss), fShadowIID(shadowIID) {}

    bool16 Activate(IEvent* e) override { return Forward(&IEventHandler::Activate, e); }
    bool16 Deactivate(IEvent* e) override { return Forward(&IEventHandler::Deactivate, e); }
    bool16 Suspend(IEvent* e) override { return Forward(&IEventHandler::Suspend, e); }
    bool16 Resume(IEvent* e) override { return Forward(&IEventHandler::Resume, e); }
    bool16 MouseMove(IEvent* e) override { return Forward(&IEventHandler::MouseMove, e); }
    bool16 MouseDrag(IEvent* e) override { return Forward(&IEventHandler::MouseDrag, e); }
    bool16 LButtonDn(IEvent* e) override { return Forward(&IEventHandler::LButtonDn, e); }
    bool16 RButtonDn(IEvent* e) override { return Forward(&IEventHandler::RButtonDn, e); }
    bool16 MButtonDn(IEvent* e) override { return Forward(&IEventHandler::MButtonDn, e); }
    bool16 LButtonUp(IEvent* e) override { return Forward(&IEventHandler::LButtonUp, e); }
    bool16 RButtonUp(IEvent* e) override { return Forward(&IEventHandler::RButtonUp, e); }
    bool16 MButtonUp(IEvent* e) override { return Forward(&IEventHandler::MButtonUp, e); }
    bool16 ButtonDblClk(IEvent* e) override { return Forward(&IEventHandler::ButtonDblClk, e); }
    bool16 ButtonTrplClk(IEvent* e) override { return Forward(&IEventHandler::ButtonTrplClk, e); }
    bool16 ButtonQuadClk(IEvent* e) override { return Forward(&IEventHandler::ButtonQuadClk, e); }
    bool16 ButtonQuintClk(IEvent* e) override { return Forward(&IEventHandler::ButtonQuintClk, e); }
    bool16 MouseWheel(IEvent* e) override { return Forward(&IEventHandler::MouseWheel, e); }
    bool16 ControlCmd(IEvent* e) override { return Forward(&IEventHandler::ControlCmd, e); }
    bool16 KeyDown(IEvent* e) override { return Forward(&IEventHandler::KeyDown, e); }
    bool16 KeyCmd(IEvent* e) override { return Forward(&IEventHandler::KeyCmd, e); }
    bool16 KeyUp(IEvent* e) override { return Forward(&IEventHandler::KeyUp, e); }
    bool16 GetKeyFocus() override { return Forward(&IEventHandler::GetKeyFocus); }
    bool16 GiveUpKeyFocus() override { return Forward(&IEventHandler::GiveUpKeyFocus); }
    bool16 WillingToGiveUpKeyFocus() override { return Forward(&IEventHandler::WillingToGiveUpKeyFocus); }
    bool16 SuspendKeyFocus() override { return Forward(&IEventHandler::SuspendKeyFocus); }
    bool16 ResumeKeyFocus() override { return Forward(&IEventHandler::ResumeKeyFocus); }
    bool16 CanHaveKeyFocus() const override;
    bool16 WantsTabKeyFocus() const override;
    bool16 Update(IEvent* e) override { return Forward(&IEventHandler::Update, e); }
    bool16 PlatformEvent(IEvent* e) override { return Forward(&IEventHandler::PlatformEvent, e); }
    bool16 CallSysEventHandler(IEvent* e) override { return Forward(&IEventHandler::CallSysEventHandler, e); }
    void SetView(IControlView* view) override;

protected:
    bool16 Forward(bool16 (IEventHandler::*op)(IEvent*), IEvent* e);
    bool16 Forward(bool16 (IEventHandler::*op)());
    InterfacePtr<IEventHandler> QueryShadow() const;

private:
    PMIID fShadowIID;
};

// The tree observer's attachment: to its own object's subject for the
// tree's selection protocol (0x66A), as an observer (0x11A).
void AttachTreeObserver(IObserver* observer);
void DetachTreeObserver(IObserver* observer);
