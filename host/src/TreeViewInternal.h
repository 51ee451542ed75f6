// Host-internal: what panels need of the tree views they hold.
#pragma once

#include "IPMUnknown.h"

namespace TreeViewControl {
// Makes the rows in view of every shown tree view below top.
void ShowTreesIn(const IPMUnknown* top);
}  // namespace TreeViewControl
