/*
 * Connects observers to panel widgets and flips a picture toggle. The table call repeats the
 * single-widget call for each entry. A flip changes the state, then notifies the utilities object,
 * then swaps the picture.
 */
#include "DovaroPanelHelpers.h"

#include "IDovaroUtils.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "Widgets.h"

void AttachToWidget(IObserver* observer, const WidgetID& widget, const PMIID& interest, bool16 attach) {
    InterfacePtr<IPanelControlData> panel(observer, IID_IPANELCONTROLDATA);
    IControlView* view = panel ? panel->FindWidget(widget, 9999) : nil;
    // A missing panel or widget leaves view nil, so the subject is nil too and the one check
    // covers every case.
    InterfacePtr<ISubject> subject(view, IID_ISUBJECT);
    if (!subject) return;
    const bool16 attached = subject->IsAttached(observer, interest, IID_IOBSERVER);
    if (attach && !attached) subject->AttachObserver(observer, interest, IID_IOBSERVER);
    if (!attach && attached) subject->DetachObserver(observer, interest, IID_IOBSERVER);
}

void AttachToWidgets(IObserver* observer, const AttachedWidgetList& widgets, bool16 attach) {
    for (const auto& widget : widgets)
        AttachToWidget(observer, widget.first, widget.second, attach);
}

void NotifyPictureToggled(int32 state) {
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    if (utils) utils->PictureWidgetClicked(1, state);
}

void FlipPictureToggle(IBooleanControlData* state, IPictureControlData* pictures, IControlView* view) {
    RsrcID picture = 0;
    if (state->IsSelected()) {
        state->Deselect(kTrue, kTrue);
        picture = pictures->GetUnselectedPicture();
        NotifyPictureToggled(1);
    } else {
        state->Select(kTrue, kTrue);
        picture = pictures->GetSelectedPicture();
        NotifyPictureToggled(0);
    }
    // Zero means no picture for the new state, so the view keeps the one it shows.
    if (picture != 0) view->SetRsrcID(picture);
}
