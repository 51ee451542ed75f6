// The host widgets' own look.
#include "WidgetDrawing.h"

#include "HostQuery.h"
#include "StringUtils.h"

namespace HostDrawing {
int32 DrawChildren(IControlView* panelView, IViewPort* viewPort, SysRgn updateRgn);
}

namespace HostWidgetDrawing {

void Draw(IControlView* view, IViewPort* viewPort, SysRgn updateRgn) {
    HostDrawing::DrawChildren(view, viewPort, updateRgn);
}

}  // namespace HostWidgetDrawing
