// The driver's "calendar" step.
#include <ostream>

#include "CalendarScenario.h"
#include "DriverSteps.h"

namespace {
DriverSteps::Step gCalendar("calendar",
                            "calendar [FIELD=VALUE ...]       makes a calendar through the calendar plug-in's builder",
                            [](const std::vector<std::string>& w, std::ostream& out) {
                                // The first word is skipped and the rest are the assignments, so w
                                // must hold at least one word.
                                std::vector<std::string> fields(w.begin() + 1, w.end());
                                std::string error;
                                ErrorCode rc = CalendarScenario::MakeCalendar(fields, error);
                                // The text can be empty on failure: when the facade itself fails,
                                // its code comes back without a message and the step just gives
                                // false.
                                if (!error.empty()) out << "calendar: " << error << '\n';
                                if (rc != kSuccess) return false;
                                out << "made the calendar\n";
                                return true;
                            });
}  // namespace
