// Scenario steps that other parts of the tree add to the command-line
// driver: a file linked into the driver registers a step by its first word
// with a static DriverSteps::Step, and the driver's command table
// (host/driver/ScenarioCommands.cpp) has a row for it that runs it with the
// line's words (the first included); a false result is a failed line. The
// row holds the step's arguments and description, which --help prints.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class DialogScript;

namespace DriverSteps {

typedef std::function<bool(const std::vector<std::string>& words, std::ostream& out)> Handler;

struct Step {
    Step(const char* name, const char* usage, Handler handler);
};

// The handler of a step, or nil.
const Handler* Find(const std::string& name);

// The dialog whose script is running its lines ("dialog" ... "end"), or nil.
// A registered step may also stand in a dialog's script; it then runs with
// that dialog here.
DialogScript* CurrentDialog();
void SetCurrentDialog(DialogScript* dialog);

// The folder that the scenario's ${OUT} stands for (the driver's --out).
const std::string& OutputFolder();
void SetOutputFolder(const std::string& folder);

}  // namespace DriverSteps
