// Host-internal: how the host's own widgets look when they are drawn (a
// picture of a dialog): grounds, frames, texts, check marks, scroll bars.
#pragma once

#include "Widgets.h"

namespace HostWidgetDrawing {
// True for a password edit box (of the host's class or of a class made from it).
bool IsPasswordBox(const IControlView* view);
// A widget's text as the screen shows it: translated where it is a key, and
// a password box's as one bullet per character, never the characters.
PMString ShownText(const IControlView* view);
// Draws the widget by its kind, then its visible children that meet the region.
void Draw(IControlView* view, IViewPort* viewPort, SysRgn updateRgn);
}  // namespace HostWidgetDrawing
