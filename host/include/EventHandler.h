// Mouse and key events and the widgets' event handlers. The host hands an
// event to the handler of the widget under the point (or with key focus); a
// handler answers whether it handled the event. When it did not, the host
// does its own handling (a button press, a key typed into an edit box).
#pragma once

#include "CPMUnknown.h"
#include "HostIDs.h"
#include "PMRect.h"

class IControlView;

class IEvent {
public:
    enum EventType {
        kMouseMove,
        kLButtonDn,
        kLButtonUp,
        kRButtonDn,
        kRButtonUp,
        kButtonDblClk,
        kMouseWheel,
        kKeyDown,
        kKeyUp
    };
    virtual EventType GetType() const = 0;
    virtual PMPoint GlobalWhere() const = 0;   // the mouse position in window coordinates
    virtual void* GetSystemEvent() const = 0;  // the platform's event; nil headless
    virtual char16_t GetChar() const = 0;      // the key's character (key events), 0 otherwise
    // The first boolean query: whether the modifier key is down.
    virtual bool16 ModifierKeyDown() const = 0;
    // The wheel query: the horizontal and vertical delta (mouse wheel events).
    virtual PMPoint GetWheelDelta() const = 0;
    virtual int32 GetClickCount() const = 0;
    virtual void SetHandled(bool16 handled = kTrue) = 0;  // mark handled
    virtual bool16 IsHandled() const = 0;

protected:
    virtual ~IEvent() {}
};

class IEventHandler : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IEVENTHANDLER;
    virtual bool16 Activate(IEvent* e) = 0;  // op 3
    virtual bool16 Deactivate(IEvent* e) = 0;
    virtual bool16 Suspend(IEvent* e) = 0;
    virtual bool16 Resume(IEvent* e) = 0;
    virtual bool16 MouseMove(IEvent* e) = 0;
    virtual bool16 MouseDrag(IEvent* e) = 0;
    virtual bool16 LButtonDn(IEvent* e) = 0;
    virtual bool16 RButtonDn(IEvent* e) = 0;
    virtual bool16 MButtonDn(IEvent* e) = 0;
    virtual bool16 LButtonUp(IEvent* e) = 0;
    virtual bool16 RButtonUp(IEvent* e) = 0;
    virtual bool16 MButtonUp(IEvent* e) = 0;
    virtual bool16 ButtonDblClk(IEvent* e) = 0;  // op 15
    virtual bool16 ButtonTrplClk(IEvent* e) = 0;
    virtual bool16 ButtonQuadClk(IEvent* e) = 0;
    virtual bool16 ButtonQuintClk(IEvent* e) = 0;
    virtual bool16 MouseWheel(IEvent* e) = 0;
    virtual bool16 ControlCmd(IEvent* e) = 0;
    virtual bool16 KeyDown(IEvent* e) = 0;
    virtual bool16 KeyCmd(IEvent* e) = 0;
    virtual bool16 KeyUp(IEvent* e) = 0;
    virtual bool16 GetKeyFocus() = 0;
    virtual bool16 GiveUpKeyFocus() = 0;
    virtual bool16 WillingToGiveUpKeyFocus() = 0;
    virtual bool16 SuspendKeyFocus() = 0;
    virtual bool16 ResumeKeyFocus() = 0;
    virtual bool16 CanHaveKeyFocus() const = 0;
    virtual bool16 WantsTabKeyFocus() const = 0;
    virtual bool16 Update(IEvent* e) = 0;
    virtual bool16 PlatformEvent(IEvent* e) = 0;
    virtual bool16 CallSysEventHandler(IEvent* e) = 0;
    virtual void SetView(IControlView* view) = 0;
};

// Base of the plug-ins' event handlers. Every event operation answers 0 (not
// handled), so the host's own handling runs; key focus is never taken and
// always given up.
class CEventHandler : public CPMUnknown<IEventHandler> {
public:
    explicit CEventHandler(IPMUnknown* boss) : CPMUnknown<IEventHandler>(boss) {}
    virtual ~CEventHandler() {}
    bool16 Activate(IEvent*) override { return kFalse; }
    bool16 Deactivate(IEvent*) override { return kFalse; }
    bool16 Suspend(IEvent*) override { return kFalse; }
    bool16 Resume(IEvent*) override { return kFalse; }
    bool16 MouseMove(IEvent*) override { return kFalse; }
    bool16 MouseDrag(IEvent*) override { return kFalse; }
    bool16 LButtonDn(IEvent*) override { return kFalse; }
    bool16 RButtonDn(IEvent*) override { return kFalse; }
    bool16 MButtonDn(IEvent*) override { return kFalse; }
    bool16 LButtonUp(IEvent*) override { return kFalse; }
    bool16 RButtonUp(IEvent*) override { return kFalse; }
    bool16 MButtonUp(IEvent*) override { return kFalse; }
    bool16 ButtonDblClk(IEvent*) override { return kFalse; }
    bool16 ButtonTrplClk(IEvent*) override { return kFalse; }
    bool16 ButtonQuadClk(IEvent*) override { return kFalse; }
    bool16 ButtonQuintClk(IEvent*) override { return kFalse; }
    bool16 MouseWheel(IEvent*) override { return kFalse; }
    bool16 ControlCmd(IEvent*) override { return kFalse; }
    bool16 KeyDown(IEvent*) override { return kFalse; }
    bool16 KeyCmd(IEvent*) override { return kFalse; }
    bool16 KeyUp(IEvent*) override { return kFalse; }
    bool16 GetKeyFocus() override { return kFalse; }
    bool16 GiveUpKeyFocus() override { return kTrue; }
    bool16 WillingToGiveUpKeyFocus() override { return kTrue; }
    bool16 SuspendKeyFocus() override { return kTrue; }
    bool16 ResumeKeyFocus() override { return kTrue; }
    bool16 CanHaveKeyFocus() const override { return kFalse; }
    bool16 WantsTabKeyFocus() const override { return kFalse; }
    bool16 Update(IEvent*) override { return kFalse; }
    bool16 PlatformEvent(IEvent*) override { return kFalse; }
    bool16 CallSysEventHandler(IEvent*) override { return kFalse; }
    void SetView(IControlView* view) override { fView = view; }

protected:
    IControlView* fView = nil;  // not counted: the view owns its handler
};

// The edit box's handler: a key goes into the box's text (backspace, 8,
// removes the last character; Enter, 13 or 10, changes nothing) and a text
// change is broadcast on 0x603 for every key, Enter too. It answers 1.
class WEditBoxEventHandler : public CEventHandler {
public:
    explicit WEditBoxEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}
    bool16 KeyDown(IEvent* e) override;
    bool16 CanHaveKeyFocus() const override { return kTrue; }
    bool16 WantsTabKeyFocus() const override { return kTrue; }
};
