// The calendar panel's picture switch (widget 0x1BF510): a click while a
// document is open flips it, shows the picture of the new state and tells the
// base plug-in the state it had before the click.
#include "Documents.h"
#include "DovaroCalendarFacade.h"
#include "DovaroCalendarID.h"
#include "DovaroCalendarPanelObserver.h"
#include "EventHandler.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "DovaroPanelHelpers.h"
#include "PlugIn.h"
#include "Widgets.h"

class CalendarPictureWidgetEvent : public CEventHandler {
public:
    using CEventHandler::CEventHandler;

    bool16 LButtonDn(IEvent* event) override {
        InterfacePtr<IBooleanControlData> state(this, IID_IBOOLEANCONTROLDATA);
        InterfacePtr<IPictureControlData> pictures(this, IID_IPICTURECONTROLDATA);
        InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
        if (!state || !pictures || !view || view->GetWidgetID() != kCalendarPictureToggleWidgetID)
            return CEventHandler::LButtonDn(event);
        InterfacePtr<IDocument> document(CalendarFacade::QueryFrontDocument());
        if (!document) return CEventHandler::LButtonDn(event);

        FlipPictureToggle(state.get(), pictures.get(), view.get());
        return kTrue;
    }
};

CREATE_PMINTERFACE(CalendarPictureWidgetEvent, kCalendarPictureWidgetEventImpl);
