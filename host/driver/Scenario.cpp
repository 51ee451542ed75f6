/*
 * Reads a scenario line by line, checks it against the command table and runs its handler at once.
 * The lines of a dialog block are checked while they are read, then run as one script when the
 * dialog opens, or straight away for a dialog that is already open. Progress passes through shared
 * state: the command context, the recorded transcript and failures, and the first refused dialog
 * step, which ends the scenario. After the last line the session is stopped, and unused answers,
 * failures and alerts are added to the count of problems that decides the result.
 */
#include "Scenario.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>

#include "DialogScript.h"
#include "DriverSteps.h"
#include "HostRecorder.h"
#include "HostSession.h"
#include "ScenarioCommands.h"
#include "ScriptedUser.h"

namespace Scenario {
namespace {

using ScenarioCommands::Words;

uint32 Number(const std::string& s) { return uint32(std::strtoul(s.c_str(), nullptr, 0)); }

// Splits at white space, but a word that begins with a quote runs to the next quote and loses
// both, so "Hello there" in quotes is one word. A quote in the middle of a word has no such
// effect. The end-of-input test after skipping blanks keeps trailing spaces from adding an empty
// word.
Words Split(const std::string& line) {
    Words words;
    std::istringstream in(line);
    std::string w;
    while (in >> std::ws && !in.eof()) {
        if (in.peek() == '"') {
            in.get();
            std::getline(in, w, '"');
        } else {
            in >> w;
        }
        words.push_back(w);
    }
    return words;
}

// The scenario's lines as words: comments left out, ${OUT} and ${HERE}
// replaced.
class Reader {
public:
    Reader(std::istream& in, const std::string& here) : fIn(in), fHere(here) {}
    int Line() const { return fLine; }
    bool Next(Words& words) {
        std::string line;
        while (std::getline(fIn, line)) {
            ++fLine;
            // A '#' may belong to a quoted text, so a line with a quote in it is left whole. Such
            // a line cannot carry a comment after its words.
            if (auto hash = line.find('#'); hash != std::string::npos && line.find('"') == std::string::npos)
                line.erase(hash);
            // Folders are put in before the line is split, so a path that may contain spaces needs
            // quotes around it in the scenario.
            Replace(line, "${OUT}", DriverSteps::OutputFolder());
            Replace(line, "${HERE}", fHere);
            words = Split(line);
            // A comment line may quote a text ("...") and keep its '#'.
            if (!words.empty() && words[0][0] != '#') return true;
        }
        return false;
    }

private:
    static void Replace(std::string& line, const std::string& name, const std::string& value) {
        // The search goes on behind the inserted value, so a value that contains the placeholder's
        // own name is not replaced again without end.
        for (size_t at = 0; (at = line.find(name, at)) != std::string::npos; at += value.size())
            line.replace(at, name.size(), value);
    }
    std::istream& fIn;
    std::string fHere;
    int fLine = 0;
};

// A checked line of a dialog block, kept until the dialog runs. It owns its words, because the
// reader has moved on by then; the command points into the static table and stays valid.
struct Step {
    Words words;
    int line;
    const ScenarioCommands::Command* command;
};

// The line of the step the open dialog refused (0: none), and what it was.
struct Refusal {
    int line = 0;
    std::string step;
};
Refusal& Refused() {
    static Refusal refused;
    return refused;
}

std::string Joined(const Words& words) {
    std::string s;
    for (const std::string& w : words)
        s += (s.empty() ? "" : " ") + w;
    return s;
}

// Runs the dialog's steps until one is refused: what the dialog did not take
// (a missing or disabled widget, an entry out of range) stops the script, and
// the scenario after it, there.
void RunDialogSteps(const std::vector<Step>& steps, DialogScript& d) {
    for (const Step& s : steps) {
        // Many step handlers return true whatever happened, and the trouble appears as a recorded
        // failure. Comparing the count before and after a step catches both kinds.
        const size_t failures = HostRecorder::Failures().size();
        // Set again for each step, since the script of another dialog run inside a step would
        // leave the pointer cleared.
        DriverSteps::SetCurrentDialog(&d);
        const bool ok = s.command->handler(s.words, std::cout);
        DriverSteps::SetCurrentDialog(nullptr);
        if (!ok) HostRecorder::AddFailure("line " + std::to_string(s.line) + ": " + s.words[0] + " failed");
        if (!ok || HostRecorder::Failures().size() > failures) {
            // Keeps the first refusal, so a later one cannot hide where the trouble began.
            if (!Refused().line) Refused() = {s.line, Joined(s.words)};
            return;
        }
    }
}

void PrintTranscript() {
    for (const std::string& note : HostRecorder::Transcript())
        std::cout << "  " << note << '\n';
    // Emptied after printing, so that the next call shows just the notes added since.
    HostRecorder::Transcript().clear();
}

}  // namespace

// The context and the refusal are statics that outlive a run, so both are reset before the first
// line is read.
int Run(HostSession& session, std::istream& in, const std::string& here) {
    ScenarioCommands::Context& context = ScenarioCommands::Current();
    context = ScenarioCommands::Context();
    context.session = &session;
    Refused() = Refusal();
    Reader reader(in, here);
    int problems = 0;
    auto problem = [&](int line, const std::string& what) {
        std::cout << "line " << line << ": " << what << '\n';
        ++problems;
    };
    Words w;
    while (reader.Next(w)) {
        const int lineNo = reader.Line();
        context.line = lineNo;
        context.reported = false;
        const std::string& cmd = w[0];
        const ScenarioCommands::Command* command = ScenarioCommands::Find(cmd, ScenarioCommands::kScenario);
        const bool fits = command && ScenarioCommands::Fits(*command, w);
        if (!command) {
            problem(lineNo, ScenarioCommands::Find(cmd, ScenarioCommands::kInDialog)
                                ? cmd + " stands only between \"dialog\" (or \"modeless\") and \"end\""
                                : "unknown action " + cmd);
        } else if (!fits) {
            problem(lineNo, ScenarioCommands::Expects(*command));
        }
        if (cmd == "dialog" || cmd == "modeless") {
            // The lines up to "end" belong to the dialog, even when its own
            // line is wrong.
            auto steps = std::make_shared<std::vector<Step>>();
            bool ended = false;
            Words sw;
            while (reader.Next(sw)) {
                if (sw[0] == "end") {
                    ended = true;
                    break;
                }
                // Steps are checked now, not when the dialog opens, so a mistake is reported even
                // if the dialog never appears. A faulty step is left out and the others are still
                // kept.
                const ScenarioCommands::Command* step = ScenarioCommands::Find(sw[0], ScenarioCommands::kInDialog);
                if (!step)
                    problem(reader.Line(), "unknown dialog action " + sw[0]);
                else if (!ScenarioCommands::Fits(*step, sw))
                    problem(reader.Line(), ScenarioCommands::Expects(*step));
                else
                    steps->push_back({sw, reader.Line(), step});
            }
            if (!ended) problem(lineNo, "dialog without end");
            if (fits) {
                // Holds the steps by shared pointer: a queued dialog may open during a later
                // scenario line, when this block's own variables are gone.
                auto run = [steps](DialogScript& d) { RunDialogSteps(*steps, d); };
                const PluginID plugin(Number(w[1]));
                const RsrcID resource(Number(w[2]));
                if (cmd == "dialog")
                    ScriptedUser::QueueDialog(plugin, resource, run);
                else if (!ScriptedUser::ActInOpenDialog(plugin, resource, run))
                    problem(lineNo, "no dialog " + w[1] + " " + w[2] + " is open");
            }
        } else if (fits && !command->handler(w, std::cout)) {
            // A handler that has printed its own message sets reported, which spares a second one;
            // the problem is counted either way.
            if (!context.reported) std::cout << "line " << lineNo << ": " << cmd << " failed\n";
            ++problems;
        }
        PrintTranscript();
        // The refused step may belong to a block queued many lines earlier, so its own line number
        // is reported, not the current one.
        if (Refused().line) {
            problem(Refused().line, "the dialog refused \"" + Refused().step + "\"; the scenario stops here");
            break;
        }
    }
    for (const std::string& u : ScriptedUser::Unused()) {
        std::cout << "never used: " << u << '\n';
        ++problems;
    }
    // Stopping comes before the failures and alerts are read, so those recorded during the stop
    // count too.
    session.Stop();
    PrintTranscript();
    for (const std::string& e : session.StopErrors()) {
        std::cout << "stop error: " << e << '\n';
        ++problems;
    }
    for (const std::string& f : HostRecorder::Failures()) {
        std::cout << "failure: " << f << '\n';
        ++problems;
    }
    // A plug-in tells of a failure by an alert: the run fails unless the
    // scenario said it expects that alert.
    const std::vector<std::string>& failureKeys = ScenarioCommands::FailureAlertKeys();
    const std::vector<std::string>& expected = context.expectedAlerts;
    std::vector<std::string> shown;
    // Alerts whose key is not in the failure list are passed over. An expected key excuses each
    // showing of that alert, but must be shown at least once.
    for (const AlertRecord& a : HostRecorder::Alerts()) {
        const std::string key = a.message.GetUTF8String();
        if (std::find(failureKeys.begin(), failureKeys.end(), key) == failureKeys.end()) continue;
        shown.push_back(key);
        if (std::find(expected.begin(), expected.end(), key) != expected.end()) continue;
        std::cout << "failure alert: " << key << " (\"" << a.shown.GetUTF8String() << "\")\n";
        ++problems;
    }
    for (const std::string& key : expected)
        if (std::find(shown.begin(), shown.end(), key) == shown.end()) {
            std::cout << "expected alert never shown: " << key << '\n';
            ++problems;
        }
    // Load errors make the result 1 even when the scenario itself met no problem.
    return problems == 0 && session.LoadErrors().empty() ? 0 : 1;
}

}  // namespace Scenario
