// Making calendars without the wizard, for the command-line driver and the
// benchmarks: a description prepared the way the calendar panel prepares it
// (option lists, paper sizes, font style sets and the data folder's tables),
// with its fields set by name, handed to the builder facade.
#pragma once

#include <string>
#include <vector>

#include "CalendarWizardDataInfo.h"

namespace CalendarScenario {

// Sets one field of the description from text ("startYear", "2027"). The
// field "paperSize" takes the name of a paper size ("A4") and sets
// paperSizeIndex to its position in the paper-size options, so it needs the
// option lists (set it after PrepareDescription's first step; MakeCalendar
// does that for you). False, with a message, for an unknown field or a value
// that is not a number.
bool SetField(CalendarWizardDataInfo& info, const std::string& name, const std::string& value, std::string& error);
// The names SetField knows, in the record's order.
std::vector<std::string> FieldNames();

// The panel's preparation: the data folder from the base plug-in, the global
// calendar data, the option lists, the main (and, with showMiniCalendars,
// the mini) font style set of fontStyleSetIndex / miniFontStyleSetIndex, and
// the description's tables. False, with a message, when the data folder or
// a font style set cannot be read.
bool PrepareDescription(CalendarWizardDataInfo& info, std::string& error);

// Prepares a description with the given "name=value" fields and builds it
// through the facade: kind 0 target 0 into a new document, target 1 into the
// front document; kind 2 the line calendar likewise; kind 0 or 2 with target
// 2 and kind 1 (big/mini) into the selected frame. Gives the facade's code,
// or 1 with a message when preparing failed, no frame is selected or the
// facade is missing.
ErrorCode MakeCalendar(const std::vector<std::string>& assignments, std::string& error);

}  // namespace CalendarScenario
