// Host-internal: the document list tells the observers of the active
// selection when the front document changed (opened, brought to the front,
// closed).
#pragma once

namespace ActiveSelection {
void FrontChanged();
}  // namespace ActiveSelection
