/*
 * Swaps and finally releases the one panel reference the component owns.
 */
#include "DovaroActionComponent.h"

DovaroActionComponent::~DovaroActionComponent() {
    if (fPanel) fPanel->Release();
}

void DovaroActionComponent::SetPanel(IPMUnknown* panel) {
    if (fPanel) fPanel->Release();
    fPanel = panel;
}
