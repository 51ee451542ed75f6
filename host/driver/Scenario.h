// Runs a scenario: reads its lines, checks each against the command table
// (ScenarioCommands.h) and runs it, printing a transcript.
#pragma once

#include <iosfwd>
#include <string>

class HostSession;

namespace Scenario {
// here: the scenario file's folder (what ${HERE} stands for). Returns 0 when
// every line was understood and nothing failed.
int Run(HostSession& session, std::istream& in, const std::string& here);
}  // namespace Scenario
