/*
 * Lays out the widgets of a tree row from left to right, passes a row's events on to a second
 * handler on the same object, and ties a tree observer to selection changes. The second handler is
 * looked up by fShadowIID on each call and not held between calls.
 */
#include "TreeViewCore.h"

#include "Widgets.h"

namespace {

constexpr PMReal kRowGap = 2.0;

// Moves the view so that its left edge is at x, keeping its width.
void PlaceAt(IControlView* view, PMReal x) {
    PMRect frame = view->GetFrame();
    // The width is taken before the left edge moves, because it follows from both edges.
    const PMReal width = frame.Width();
    frame.Left(x);
    frame.Right(x + width);
    view->SetFrame(frame, kTrue);
}

}  // namespace

void LayoutTreeRow(const CTreeViewWidgetMgr& mgr, const NodeID& node, IControlView* expander,
                   IControlView* icon, IControlView* text, bool16 leaf) {
    if (!expander) return;
    PlaceAt(expander, mgr.GetIndent(node));
    // With an indent of 10, an expander 12 wide ends at 22, so the next widget starts at 24. On a
    // leaf, an icon 16 wide then ends at 40 and the text starts at 42; on a parent, the text
    // itself starts at 24.
    PMReal next = expander->GetFrame().Right() + kRowGap;
    if (icon) {
        if (leaf) {
            icon->Show(kTrue);
            PlaceAt(icon, next);
            next = icon->GetFrame().Right() + kRowGap;
        } else {
            icon->Hide();
        }
    }
    if (text) PlaceAt(text, next);
}

InterfacePtr<IEventHandler> TreeViewNodeEHCore::QueryShadow() const {
    return InterfacePtr<IEventHandler>(this, fShadowIID);
}

bool16 TreeViewNodeEHCore::Forward(bool16 (IEventHandler::*op)(IEvent*), IEvent* e) {
    InterfacePtr<IEventHandler> shadow(QueryShadow());
    return shadow ? (shadow.get()->*op)(e) : bool16(kFalse);
}

bool16 TreeViewNodeEHCore::Forward(bool16 (IEventHandler::*op)()) {
    InterfacePtr<IEventHandler> shadow(QueryShadow());
    return shadow ? (shadow.get()->*op)() : bool16(kFalse);
}

// The Forward overloads take pointers to non-const methods, so the const queries ask the second
// handler directly.
bool16 TreeViewNodeEHCore::CanHaveKeyFocus() const {
    InterfacePtr<IEventHandler> shadow(QueryShadow());
    return shadow ? shadow->CanHaveKeyFocus() : bool16(kFalse);
}

bool16 TreeViewNodeEHCore::WantsTabKeyFocus() const {
    InterfacePtr<IEventHandler> shadow(QueryShadow());
    return shadow ? shadow->WantsTabKeyFocus() : bool16(kFalse);
}

void TreeViewNodeEHCore::SetView(IControlView* view) {
    // Both handlers are given the view: this one through its base class, the other by the call
    // below.
    CEventHandler::SetView(view);
    InterfacePtr<IEventHandler> shadow(QueryShadow());
    if (shadow) shadow->SetView(view);
}

void AttachTreeObserver(IObserver* observer) {
    InterfacePtr<ISubject> subject(observer, IID_ISUBJECT);
    // The check keeps a repeated call from attaching twice. Detaching must name the same two IDs
    // to find this attachment.
    if (subject && !subject->IsAttached(observer, IID_ITREEVIEWCONTROLLER, IID_IOBSERVER))
        subject->AttachObserver(observer, IID_ITREEVIEWCONTROLLER, IID_IOBSERVER);
}

void DetachTreeObserver(IObserver* observer) {
    InterfacePtr<ISubject> subject(observer, IID_ISUBJECT);
    if (subject && subject->IsAttached(observer, IID_ITREEVIEWCONTROLLER, IID_IOBSERVER))
        subject->DetachObserver(observer, IID_ITREEVIEWCONTROLLER, IID_IOBSERVER);
}
