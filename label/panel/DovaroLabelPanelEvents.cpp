// The label panel's picture switch (widget 0x1BFB0D): a click while a
// document is open flips it, shows the picture of the new state and tells the
// base plug-in the state it had before the click.
#include "Documents.h"
#include "DovaroLabelPanel.h"
#include "DovaroPanelHelpers.h"
#include "EventHandler.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "Widgets.h"

class PictureWidgetEvent : public CEventHandler {
public:
    using CEventHandler::CEventHandler;

    bool16 LButtonDn(IEvent* event) override {
        InterfacePtr<IBooleanControlData> state(this, IID_IBOOLEANCONTROLDATA);
        InterfacePtr<IPictureControlData> pictures(this, IID_IPICTURECONTROLDATA);
        InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
        if (!state || !pictures || !view || view->GetWidgetID() != kLabelPanelPictureToggleWidgetID)
            return CEventHandler::LButtonDn(event);
        InterfacePtr<IActiveContext> context(LabelPanelContext::QueryActiveContext());
        InterfacePtr<IDocument> document(LabelPanelContext::QueryFrontDocument(context.get()));
        if (!document) return CEventHandler::LButtonDn(event);

        FlipPictureToggle(state.get(), pictures.get(), view.get());
        return kTrue;
    }
};

CREATE_PMINTERFACE(PictureWidgetEvent, kPictureWidgetEventImpl);
