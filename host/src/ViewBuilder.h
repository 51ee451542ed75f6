// Host-internal: builds widget trees from checked view records. The one
// builder for dialogs, palette panels and tree rows.
#pragma once

#include "Resources.h"
#include "Widgets.h"

namespace ViewBuilder {
// A new widget tree for the record, with one reference on its root, in its
// initial state (nothing notified, no observer attached); nil when an object
// cannot be made (recorded as a failure naming where).
IControlView* Build(const WidgetRecord& record, PluginID plugin, const std::string& where);
}  // namespace ViewBuilder

namespace WidgetFactory {
// A new widget of the class, wired as the builder wires one (its event
// handler knows its view), giving the queried interface with one reference;
// nil when the class is unknown or makes no widget.
IPMUnknown* CreateWidget(ClassID cls, PMIID iid);
}  // namespace WidgetFactory
