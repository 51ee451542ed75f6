// Host-internal: what a selection holds, for the implementations on the
// selection objects (the layout target here, the table target of the text
// area).
#pragma once

#include "DocHarness.h"

class IPMUnknown;

// The selection state of the document that the object (a selection object,
// or any object of the document's database) belongs to, or nil.
const DocHarness::SelectionSpec* SelectionStateOf(const IPMUnknown* obj);
