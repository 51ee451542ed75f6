// The template search box: Enter in the box presses the search button. The
// box's handler notes whether each key was a line end before the host puts
// it into the text; the box's observer, told of the text change, presses
// the button when it was.
#include "Commands.h"
#include "DocIDs.h"
#include "DovaroOrderID.h"
#include "EventHandler.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "Widgets.h"

// Shares the flag with the observer through the IBoolData on the edit box's own object: here it is
// reached from this, there from the box that reports the change.
class QueryEditBoxEventHandler : public WEditBoxEventHandler {
public:
    explicit QueryEditBoxEventHandler(IPMUnknown* boss) : WEditBoxEventHandler(boss) {}
    ~QueryEditBoxEventHandler() override {}
    bool16 KeyDown(IEvent* e) override {
        const char16_t c = e ? e->GetChar() : 0;
        InterfacePtr<IBoolData> enterPressed(this, IID_IBOOLDATA);
        // The flag is set for every key, not just for line ends, so a letter typed after Enter
        // turns it off again. It must precede the base call, which may change the text and so
        // notify the observer. A null event counts as character 0, no line end.
        if (enterPressed) enterPressed->Set(c == 13 || c == 10 ? kTrue : kFalse);
        return WEditBoxEventHandler::KeyDown(e);
    }
};

// Lives beside the search box and button and finds both through its parent's panel.
class QueryEditBoxObserver : public CObserver {
public:
    explicit QueryEditBoxObserver(IPMUnknown* boss) : CObserver(boss, IID_IOBSERVER) {}
    ~QueryEditBoxObserver() override {}
    void AutoAttach() override { AttachToWidget(kCreatorSearchBoxWidgetID, IID_ITEXTCONTROLDATA, kTrue); }
    void AutoDetach() override { AttachToWidget(kCreatorSearchBoxWidgetID, IID_ITEXTCONTROLDATA, kFalse); }

    void Update(const ClassID&, ISubject* subject, const PMIID&, void*) override {
        InterfacePtr<IControlView> box(subject, IID_ICONTROLVIEW);
        if (!box || box->GetWidgetID() != kCreatorSearchBoxWidgetID) return;
        InterfacePtr<IBoolData> enterPressed(box, IID_IBOOLDATA);
        if (!enterPressed || !enterPressed->Get()) return;
        InterfacePtr<IPanelControlData> panel(QueryParentPanel());
        IControlView* button = panel ? panel->FindWidget(kCreatorSearchButtonWidgetID, 9999) : nil;
        InterfacePtr<ISubject> pressed(button, IID_ISUBJECT);
        // Sends the change message of a pressed button in the button's name, so its observers
        // start the search as they would after a click. Without a panel or button nothing is sent.
        if (pressed) pressed->Change(kTrueStateMessage, IID_IBOOLEANCONTROLDATA, nil);
    }

private:
    // The pointer comes from QueryInterface with a reference the caller must release; both callers
    // do so by holding it in an InterfacePtr.
    IPanelControlData* QueryParentPanel() const {
        InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
        IPMUnknown* up = parent ? parent->GetParent() : nil;
        return up ? static_cast<IPanelControlData*>(up->QueryInterface(IID_IPANELCONTROLDATA)) : nil;
    }

    void AttachToWidget(WidgetID id, PMIID protocol, bool16 attach) {
        InterfacePtr<IPanelControlData> panel(QueryParentPanel());
        IControlView* widget = panel ? panel->FindWidget(id, 9999) : nil;
        InterfacePtr<ISubject> subject(widget, IID_ISUBJECT);
        if (!subject) return;
        // The current state is checked first, so a repeated AutoAttach does not subscribe twice
        // and an AutoDetach without a subscription does nothing.
        const bool16 attached = subject->IsAttached(this, protocol, IID_IOBSERVER);
        if (attach && !attached) subject->AttachObserver(this, protocol, IID_IOBSERVER);
        if (!attach && attached) subject->DetachObserver(this, protocol, IID_IOBSERVER);
    }
};

CREATE_PMINTERFACE(QueryEditBoxEventHandler, kQueryEditBoxEventHandlerImpl);
CREATE_PMINTERFACE(QueryEditBoxObserver, kQueryEditBoxObserverImpl);
