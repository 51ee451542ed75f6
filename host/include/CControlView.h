// The host's control view as a base class, for views whose object needs more
// than the plain widget view (palette panels, tree views, views that draw
// themselves). In an open dialog or a shown panel, showing runs the
// AutoAttach of the widget's observer and its visible descendants', hiding
// their AutoDetach.
#pragma once

#include "CPMUnknown.h"
#include "Widgets.h"

class CControlView : public CPMUnknown<IControlView> {
public:
    explicit CControlView(IPMUnknown* boss) : CPMUnknown<IControlView>(boss) {}
    WidgetID GetWidgetID() const override { return fID; }
    void Show(bool16 doShow = kTrue) override;
    void Hide() override;
    void SetRsrcID(RsrcID id) override {
        fRsrc = id;
        ++fInvalidates;
    }
    RsrcID GetRsrcID() const override { return fRsrc; }
    bool16 IsVisible() const override { return fVisible; }
    void Enable(bool16 enable = kTrue, bool16 invalidate = kTrue) override {
        fEnabled = enable;
        if (invalidate) ++fInvalidates;
    }
    void Disable(bool16 invalidate = kTrue) override { Enable(kFalse, invalidate); }
    bool16 IsEnabled() const override { return fEnabled; }
    PMRect GetFrame() const override { return fFrame; }
    void SetFrame(const PMRect& frame, bool16 invalidate = kTrue) override {
        fFrame = frame;
        if (invalidate) ++fInvalidates;
    }
    void Invalidate() override { ++fInvalidates; }
    int32 InvalidateCount() const override { return fInvalidates; }
    void SetRsrcPluginID(PluginID id) override { fPlugin = id; }
    PluginID GetRsrcPluginID() const override { return fPlugin; }
    void SetWidgetID(const WidgetID& id) override { fID = id; }
    PMRect GetBBox() const override { return HostDrawing::WindowBBox(this); }
    bool16 HasLocalChildFrames() const override { return kFalse; }
    void Init(const WidgetID& id, const PMRect& frame, RsrcID rsrcID) override {
        fID = id;
        fFrame = frame;
        fRsrc = rsrcID;
    }
    // A plain control view shows nothing of its own.
    void Draw(IViewPort*, SysRgn) override {}
    void InvalidateRect(const PMRect& rect) override {
        ++fInvalidates;
        fRects.push_back(rect);
    }
    std::vector<PMRect> InvalidatedRects() const override { return fRects; }

    // Whether the mouse is over the view; the host (or a test) sets it.
    bool16 IsRolledOver() const { return fRolledOver; }
    void SetRolledOver(bool16 over) { fRolledOver = over; }

protected:
    bool16 fVisible = kTrue;

private:
    WidgetID fID;
    RsrcID fRsrc = 0;
    PluginID fPlugin;
    bool16 fEnabled = kTrue;
    bool16 fRolledOver = kFalse;
    PMRect fFrame;
    int32 fInvalidates = 0;
    std::vector<PMRect> fRects;
};
