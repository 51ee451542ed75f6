// Implementation IDs of the host's panel and tree-view implementations
// (stand-in numbers).
#pragma once

#include "HostTypes.h"

constexpr ImplementationID kPalettePanelViewImpl{0x100600};
constexpr ImplementationID kPanelUtilsImpl{0x100601};
constexpr ImplementationID kPanelMgrImpl{0x100602};
constexpr ImplementationID kTreeViewControlViewImpl{0x100610};
constexpr ImplementationID kTreeViewMgrImpl{0x100611};
constexpr ImplementationID kTreeViewControllerImpl{0x100612};
constexpr ImplementationID kTreeNodeIDDataImpl{0x100613};
constexpr ImplementationID kTreeRowControlViewImpl{0x100614};
// kTreeNodeEventHandlerImpl (0x100615) is in TreeViews.h: plug-ins bind it.
