// The walk of the abstract calendar suite over the concrete suites of the
// current selection.
#pragma once

#include <boost/function.hpp>

#include "IDovaroCalendarSuite.h"

// One call of the suite's interface on a concrete suite, narrowed to 16 bits.
typedef boost::function<int16(IDovaroCalendarSuite*)> CalendarSuiteCall;

// Calls each concrete suite of the selection that the object's integrator
// lists, from the last to the first, until one gives a result whose 16 bits
// are not 0; gives that result sign-extended, or 0 when none does.
int32 ProcessOnCSBs(const IPMUnknown* abstractSuite, const CalendarSuiteCall& call);
