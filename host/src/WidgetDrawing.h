// Host-internal: how the host's own widgets look when they are drawn (a
// picture of a dialog): grounds, frames, texts, check marks, scroll bars.
#pragma once

#include "Widgets.h"

namespace HostWidgetDrawing {
// Draws the widget by its kind, then its visible children that meet the region.
void Draw(IControlView* view, IViewPort* viewPort, SysRgn updateRgn);
}  // namespace HostWidgetDrawing
