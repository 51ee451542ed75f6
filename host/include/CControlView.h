// The host's control view as a base class, for views whose object needs more
// than the plain widget view (palette panels, tree views). In an open dialog
// or a shown panel, showing runs the AutoAttach of the widget's observer and
// its visible descendants', hiding their AutoDetach.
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

protected:
    bool16 fVisible = kTrue;

private:
    WidgetID fID;
    RsrcID fRsrc = 0;
    PluginID fPlugin;
    bool16 fEnabled = kTrue;
    PMRect fFrame;
    int32 fInvalidates = 0;
};
