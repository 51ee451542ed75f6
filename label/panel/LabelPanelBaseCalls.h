// The label panel's buttons and updates that go straight to the base
// plug-in: the label layer and the text fitting (each asking for its choice
// through the typed prompt), the labels of the selection shown in the
// label-name field, their removal, and the three command buttons. Each gets
// the panel's widget container (no reference).
#pragma once

#include "HostTypes.h"

class IPMUnknown;

constexpr WidgetID kLabelCommandAButtonWidgetID{0x1BFB0C};
constexpr WidgetID kLabelCommandButtonWidgetID{0x1BFB0E};
constexpr WidgetID kLabelCommandBButtonWidgetID{0x1BFB11};

void AssignLabelLayer(IPMUnknown* panel);
void FitLabelTextAutomatically(IPMUnknown* panel);
void ShowSelectionLabels(IPMUnknown* panel);
void RemoveSelectionLabels(IPMUnknown* panel);
void RunLabelCommandButton(IPMUnknown* panel, WidgetID button);
