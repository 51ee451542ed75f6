// Host-internal: widget trees on screen. A tree is live while the window or
// panel at its top is shown (a dialog from Open to Close). Showing a widget
// of a live tree runs the AutoAttach of its observer and of the observers of
// its visible descendants (parents first); hiding it runs their AutoDetach
// (children first). Outside live trees Show and Hide only change the state,
// as while a dialog's fields are initialised.
#pragma once

#include "IPMUnknown.h"

namespace WidgetTree {
// top: any interface of the object at the top of the tree.
void SetLive(const IPMUnknown* top, bool live);
// The widget and every widget above it are visible, up to a live top.
bool IsShown(const IPMUnknown* widget);
void AttachObservers(const IPMUnknown* widget);
void DetachObservers(const IPMUnknown* widget);
}  // namespace WidgetTree
