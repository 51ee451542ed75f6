// Small operations the plug-ins' palette panels share: attaching a panel's
// observer to one of its widgets, and telling the base plug-in that the
// panel's picture toggle changed.
#pragma once

#include <utility>
#include <vector>

#include "Dialogs.h"
#include "HostTypes.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "TreeViews.h"
#include "Widgets.h"

class IBooleanControlData;
class IControlView;
class IObserver;
class IPictureControlData;

// Finds the widget in the observer's own panel (at any depth) and attaches
// the observer to the widget's subject for interest, or detaches it. Each
// happens only once: attaching an attached observer or detaching a detached
// one does nothing, as does a widget without a subject.
void AttachToWidget(IObserver* observer, const WidgetID& widget, const PMIID& interest, bool16 attach);

// The widgets an observer follows, each with the interest it follows it for,
// in the order it attaches them: the one table that attaching and detaching
// both walk, so that the two cannot drift apart.
using AttachedWidgetList = std::vector<std::pair<WidgetID, PMIID>>;

// AttachToWidget for every widget of the table, in its order.
void AttachToWidgets(IObserver* observer, const AttachedWidgetList& widgets, bool16 attach);

// A dialog observer (Base: CDialogObserver or one derived from it) that
// follows the widgets of its table while the dialog is open: they are
// attached after what Base attaches and detached before Base detaches its
// own. WidgetsAttached runs once they are attached.
template <class Base>
class WidgetTableDialogObserver : public Base {
public:
    using Base::Base;

    void AutoAttach() override {
        Base::AutoAttach();
        InterfacePtr<IPanelControlData> panel(this->QueryPanelControlData());
        if (!panel) return;
        for (const auto& widget : AttachedWidgets())
            this->AttachToWidget(widget.first, widget.second, panel);
        WidgetsAttached(panel);
    }

    void AutoDetach() override {
        InterfacePtr<IPanelControlData> panel(this->QueryPanelControlData());
        if (panel)
            for (const auto& widget : AttachedWidgets())
                this->DetachFromWidget(widget.first, widget.second, panel);
        Base::AutoDetach();
    }

protected:
    virtual const AttachedWidgetList& AttachedWidgets() const = 0;
    virtual void WidgetsAttached(IPanelControlData* panel) {}
};

// Tells the base plug-in the state of the panel's picture toggle.
void NotifyPictureToggled(int32 state);

// A click on the panel's picture toggle: flips it, shows the picture of its
// new state (when it has one) and tells the base plug-in the state it had
// before the click.
void FlipPictureToggle(IBooleanControlData* state, IPictureControlData* pictures, IControlView* view);

// A text shown as it stands: never looked up as a string key.
inline PMString Untranslated(PMString text) {
    text.SetTranslatable(kFalse);
    return text;
}

// An interface of the widget found in the panel at any depth; nil when the
// panel, the widget or the interface is missing.
template <class I>
InterfacePtr<I> QueryWidget(IPanelControlData* panel, const WidgetID& id) {
    IControlView* view = panel ? panel->FindWidget(id, 9999) : nil;
    return InterfacePtr<I>(view, I::kDefaultIID);
}

// An observer of its own tree view's row selection: it attaches to the tree
// view's subject for the tree-view controller's changes while the tree is
// shown. Derived classes act on the changes in Update.
class TreeSelectionObserver : public CObserver {
public:
    explicit TreeSelectionObserver(IPMUnknown* boss) : CObserver(boss, IID_IOBSERVER) {}
    void AutoAttach() override {
        InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
        if (subject) subject->AttachObserver(this, IID_ITREEVIEWCONTROLLER, IID_IOBSERVER);
    }
    void AutoDetach() override {
        InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
        if (subject) subject->DetachObserver(this, IID_ITREEVIEWCONTROLLER, IID_IOBSERVER);
    }
};
