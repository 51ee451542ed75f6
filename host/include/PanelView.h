// The host's panel view as a base class: a control view with children whose
// frames are relative to its own top-left corner. Its Draw draws the visible
// children that meet the update region, in list order.
#pragma once

#include <vector>

#include "CControlView.h"

class PanelView : public CControlView {
public:
    explicit PanelView(IPMUnknown* boss) : CControlView(boss) {}
    bool16 HasLocalChildFrames() const override { return kTrue; }
    void Draw(IViewPort* viewPort, SysRgn updateRgn) override;
    // The children a draw of the view can show, in list order. A view with
    // many children, most of them outside it, names the few inside so that a
    // draw costs what it shows; the default (false) means any child can.
    virtual bool16 GetChildrenToDraw(std::vector<IControlView*>& children) const {
        (void)children;
        return kFalse;
    }
    // How many children the last Draw drew (those meeting the region).
    int32 LastDrawnChildren() const { return fDrawn; }

private:
    int32 fDrawn = 0;
};
