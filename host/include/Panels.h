// Palette panels: the panel view, the panel manager utility (IID 0x682) and
// the application's panel manager (IID 0x158). A palette panel is a view
// resource whose top widget is of the kind "palette"; the host makes one
// panel object per such resource, hidden at first. Showing a panel runs
// its observer's AutoAttach (and its visible widgets'), hiding it their
// AutoDetach.
#pragma once

#include "CControlView.h"
#include "HostIDs.h"
#include "PMRect.h"

constexpr PMIID IID_IPANELUTILS{0x682};

// The panel's own view (IID 0x601 on a panel object). Plug-ins derive from
// it to keep the panel's size within limits.
class PalettePanelView : public CControlView {
public:
    explicit PalettePanelView(IPMUnknown* boss);
    // A shown panel is a live tree of widgets: showing attaches the
    // observers of the panel and of its visible widgets, hiding detaches.
    void Show(bool16 doShow = kTrue) override;
    void Hide() override;
    // Gives the panel the size (width, height), keeping its top-left corner.
    virtual void Resize(const PMPoint& dimensions, bool16 invalidate);
    // The size the panel takes when it is resized to proposed; the host's
    // panel takes any size.
    virtual PMPoint ConstrainDimensions(const PMPoint& proposed) const;
};

// Utility 0x682 on the utilities object.
class IPanelUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPANELUTILS;
    // Operations 3 to 7 are not used headless; they do nothing.
    virtual void PanelOp3() = 0;
    virtual void PanelOp4() = 0;
    virtual void PanelOp5() = 0;
    virtual void PanelOp6() = 0;
    virtual void PanelOp7() = 0;
    // Operation 8: the control data of the panel whose panel widget has the
    // ID (one reference), or nil when there is no such panel.
    virtual IPanelControlData* QueryPanelByWidgetID(const WidgetID& panelWidgetID) const = 0;
};

// The panel manager on the application (IID 0x158 = 344). One object
// answers both routes.
class IPanelMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPANELMGR;
    virtual bool16 IsPanelWithWidgetIDShown(const WidgetID& panelWidgetID) const = 0;
    virtual void ShowPanelByWidgetID(const WidgetID& panelWidgetID) = 0;
    virtual void HidePanelByWidgetID(const WidgetID& panelWidgetID) = 0;
};

// The host's panel object: its view, subject, panel control data and widget
// parent. A plug-in's panel class derives from it and adds its view and
// observer.
constexpr ClassID kPalettePanelBoss{0x100600};
// Panels of the host itself (empty placeholders that record being shown).
constexpr WidgetID kHostPanel4001WidgetID{0x4001};
constexpr WidgetID kHostPanel4801WidgetID{0x4801};
