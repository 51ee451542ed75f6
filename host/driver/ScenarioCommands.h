// The driver's scenario commands, in one table (ScenarioCommands.cpp): each
// command's name, the forms of its arguments, what it does and its handler.
// The scenario reader checks every line against its command's forms, the
// error messages say what a command expects from the same forms, and --help
// prints the table.
//
// A form is a list of words: a lower-case word stands for itself, words
// joined by '|' for one of them; an upper-case name for a value (numbers for
// the names in kNumberNames, a date for DATE, a time for TIME, NAME=VALUE for
// a word with '='); a word in brackets may be left out, a word followed by
// "..." stands for one or more of it, "[WORD ...]" for none or more.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class HostSession;

namespace ScenarioCommands {

typedef std::vector<std::string> Words;
typedef bool (*Handler)(const Words& words, std::ostream& out);

// Where a command stands: on a line of its own, inside "dialog ... end"
// (or "modeless ... end"), or in both.
enum Where { kScenario = 1, kInDialog = 2, kAnywhere = 3 };

struct Command {
    const char* name;
    std::vector<const char*> forms;  // the arguments, without the name
    const char* what;
    Where where;
    Handler handler;  // nil: the scenario reader runs it itself (dialog, modeless)
};

const std::vector<Command>& Table();
// The command of that name allowed where the line stands, or nil.
const Command* Find(const std::string& name, Where where);
// The words (the name first) fit one of the command's forms.
bool Fits(const Command& command, const Words& words);
// "pick expects WIDGET N", or "... expects A | B" for several forms.
std::string Expects(const Command& command);
// Every command in aligned columns, the dialog's steps under "dialog".
void PrintHelp(std::ostream& out);

// The keys of the alerts by which a plug-in tells of a failure. A scenario in
// which one of them was shown fails, unless it said it expects that alert
// ("expect alert KEY").
const std::vector<std::string>& FailureAlertKeys();

// What the running scenario has to hand to its steps.
struct Context {
    HostSession* session = nullptr;
    int line = 0;
    // Set by a handler that printed why it failed itself.
    bool reported = false;
    // The scenario fixed the clock: the ISO date and time it set.
    std::string clock;
    std::vector<std::string> expectedAlerts;
};
Context& Current();

// Handlers of the steps that live in the step files.
bool Save(const Words& w, std::ostream& out);
bool Load(const Words& w, std::ostream& out);
bool Render(const Words& w, std::ostream& out);
bool DocumentSummary(const Words& w, std::ostream& out);
bool Signal(const Words& w, std::ostream& out);
bool BareCommand(const Words& w, std::ostream& out);
bool Page(const Words& w, std::ostream& out);
bool New(const Words& w, std::ostream& out);
bool Frame(const Words& w, std::ostream& out);
bool Select(const Words& w, std::ostream& out);
bool FrameList(const Words& w, std::ostream& out);
bool Panel(const Words& w, std::ostream& out);
bool Tree(const Words& w, std::ostream& out);
bool Picture(const Words& w, std::ostream& out);

}  // namespace ScenarioCommands
