// IDs of the order plug-in (range 0xEC400).
#pragma once

#include "HostTypes.h"

constexpr PluginID kDovaroOrderPluginID{0xEC400};

// Opening a product: the product creator's run utility and dialog data,
// and the creator dialog's resource.
constexpr ImplementationID kDovaroCreatorDataImpl{0xEC411};
constexpr ImplementationID kDovaroCreatorUtilImpl{0xEC412};
constexpr RsrcID kDovaroCreatorDialogRsrcID{5700};
