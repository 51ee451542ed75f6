// dovaro: starts the host, loads every plug-in of the plug-in folder and runs
// a scenario of user actions, printing a transcript.
//
//   dovaro [--plugins DIR] [--resources DIR] [--locale en|ko] [--out DIR] [SCENARIO]
//
// Scenario lines (one action each; '#' starts a comment):
//   clock 2026-12-27 [10:30:00]      fixes today's date and time
//   plugins                          prints what each plug-in registered
//   alert N                          the next alert gets button N
//   folder PATH | folder none        the next folder chooser's answer
//   dialog PLUGIN RESOURCE           the next such modal dialog runs the lines up to "end":
//     type WIDGET "text" | pick WIDGET N | press WIDGET | check WIDGET on|off
//     rows WIDGET [N ...] (select list rows; none: clear) | value WIDGET NUMBER
//     click WIDGET | doubleclick WIDGET | key WIDGET CODE | wheel WIDGET DELTA [mod]
//     show WIDGET (prints its text as shown: a password box's as bullets) | title | ok | cancel | close
//   end
//   modeless PLUGIN RESOURCE         runs the lines up to "end" (the actions of "dialog") now, in the
//                                    open dialog of that plug-in and resource that was opened without
//                                    waiting (a modeless dialog, a page of the selectable dialog); "ok",
//                                    "cancel" or "close" closes it, else it stays open (the session's
//                                    end closes it); fails when no such dialog is open
//   menu ACTION [OTHER=STATE ...]    invokes a menu action (updates its state, performs it when enabled);
//                                    the host sets the plug-in's actions enabled (1) unless given a STATE
//   panel show|hide PANEL            shows or hides a palette panel (its observers attach or detach)
//   panel resize PANEL W H           resizes a panel through its size rule, prints the size taken
//   panel press PANEL WIDGET | type PANEL WIDGET "text" | pick PANEL WIDGET N | show PANEL WIDGET
//                                    the user's actions in a shown panel; show prints a widget's text
//   tree select PANEL TREE ROW...    selects rows of a tree view in a panel (rows in display order)
//   tree click|double-click|open|close PANEL TREE ROW    clicks a row, or opens or closes its node
//   tree show PANEL TREE ROW WIDGET  prints the text of a widget in a row
//   errors                           prints load errors (none: "no load errors")
//   save FILE                        saves the front document (JSON, docs/document-format.md)
//   load FILE                        opens a saved document as the front document
//   render pdf FILE                  renders the front document's pages into one PDF
//   render png PREFIX [DPI]          ... into one PNG per page, PREFIX01.png, PREFIX02.png ... (150 dpi)
//   render svg PREFIX                ... into one SVG per page
//   document                         prints the front document's pages, layers and frames
//   new W H [PAGES] ["NAME"]          makes a document with pages of W x H mm (the front document)
//   frame [master] text|graphic X Y W H ["TEXT"] [SIZE]
//                                    places a frame on the first page, or with master on its master
//                                    page (mm from its top-left corner; the text's size in points)
//   frames                           lists the front document's frames, numbered, with their labels
//   select N... | none | direct N | text N START END
//                                    selects frames by their number, nothing, one frame picked with
//                                    the direct-selection tool (labelled as an item), or text of a frame
//   calendar [FIELD=VALUE ...]       makes a calendar through the calendar plug-in's builder, with a
//                                    description prepared as the calendar panel prepares it and the
//                                    given fields of the description set (names as in
//                                    CalendarWizardDataInfo; paperSize=NAME picks a paper size by name);
//                                    kind=1 (big/mini) and targetIndex=2 build into the selected frame
//   openfile PATH | openfile none    the next file-open chooser's answer
//   savefile PATH | savefile none    the next file-save chooser's answer
//   signal SERVICE [none]            a document signal (0xE0B ... 0xE1A) about the front document or none
//   command CLASS                    runs a bare command of the class on the front document
//   page PLUGIN CREATOR              opens the selectable dialog on the page a plug-in's creator class names
//   picture WIDGET FILE              saves a PNG picture of a widget of the dialog whose script runs
//                                    (a line of a "dialog" answer; WIDGET 0: the whole dialog): the
//                                    widget and what it holds as the host and the plug-ins' views
//                                    draw them, 1 pixel a point
//
// ${OUT} in a line stands for the output folder (--out, default "out" in the
// current folder; made when a scenario starts); files are written there,
// folders made as needed. ${HERE}
// stands for the scenario file's own folder, so a scenario finds the files
// shipped beside it wherever it is run from.
//
// The exit code is 0 only when every line was understood, nothing failed
// (load errors, failures of the scripted user, objects alive at the end) and
// every queued answer (dialog scripts, alert, folder, open-file and save-file answers) was used.
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Actions.h"
#include "DialogScript.h"
#include "DriverSteps.h"
#include "HostRecorder.h"
#include "HostSession.h"
#include "ScriptedUser.h"
#include "WindowsShim.h"

namespace {

std::string Hex(uint32 v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", v);
    return buf;
}

uint32 Number(const std::string& s) { return uint32(std::strtoul(s.c_str(), nullptr, 0)); }

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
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

void PrintPlugins(const HostSession& session) {
    for (const LoadedPlugin& p : session.Plugins()) {
        std::cout << "plug-in " << p.name << " (" << Hex(p.id.Get()) << "): " << p.implementations.size()
                  << " implementations, " << p.classes.size() << " classes, " << p.addInTo.size() << " add-in sets, "
                  << p.views.size() << " views, " << p.actions.size() << " menu actions, " << p.strings << " strings\n";
        std::cout << "  implementations:";
        for (ImplementationID id : p.implementations)
            std::cout << ' ' << Hex(id.Get());
        std::cout << '\n';
    }
}

struct Step {
    std::vector<std::string> words;
    int line;
};

// A dialog action with the right number of words ("check" with on or off);
// checked when the script is read, so a wrong line fails even when its dialog
// never opens.
bool IsDialogStep(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    if (cmd == "type" || cmd == "pick") return w.size() == 3;
    if (cmd == "check") return w.size() == 3 && (w[2] == "on" || w[2] == "off");
    if (cmd == "press" || cmd == "show" || cmd == "click" || cmd == "doubleclick") return w.size() == 2;
    if (cmd == "value" || cmd == "key") return w.size() == 3;
    if (cmd == "rows") return w.size() >= 2;
    if (cmd == "wheel") return w.size() == 3 || (w.size() == 4 && w[3] == "mod");
    if ((cmd == "ok" || cmd == "cancel" || cmd == "close" || cmd == "title") && w.size() == 1) return true;
    return DriverSteps::Find(cmd) != nullptr;  // a registered step run with the dialog
}

void RunDialogSteps(const std::vector<Step>& steps, DialogScript& d) {
    for (const Step& s : steps) {
        const std::string& cmd = s.words[0];
        auto widget = [&](size_t i) { return WidgetID(i < s.words.size() ? Number(s.words[i]) : 0); };
        if (cmd == "type")
            d.Type(widget(1), PMString(s.words[2]));
        else if (cmd == "pick")
            d.Pick(widget(1), int32(std::atoi(s.words[2].c_str())));
        else if (cmd == "press")
            d.Press(widget(1));
        else if (cmd == "check")
            d.Check(widget(1), s.words[2] == "on");
        else if (cmd == "rows") {
            std::vector<int32> rows;
            for (size_t i = 2; i < s.words.size(); ++i)
                rows.push_back(int32(std::atoi(s.words[i].c_str())));
            d.SelectRows(widget(1), rows);
        } else if (cmd == "value")
            d.SetValue(widget(1), std::atof(s.words[2].c_str()));
        else if (cmd == "click")
            d.Click(widget(1));
        else if (cmd == "doubleclick")
            d.DoubleClick(widget(1));
        else if (cmd == "key")
            d.Key(widget(1), char16_t(Number(s.words[2])));
        else if (cmd == "wheel")
            d.Wheel(widget(1), int32(std::atoi(s.words[2].c_str())), s.words.size() == 4);
        else if (cmd == "show")
            std::cout << "  " << s.words[1] << " = \"" << d.Shown(widget(1)).GetUTF8String() << "\"\n";
        else if (cmd == "title")
            std::cout << "  title = \"" << d.Title().GetUTF8String() << "\"\n";
        else if (cmd == "ok")
            d.OK();
        else if (cmd == "cancel")
            d.Cancel();
        else if (cmd == "close")
            d.Close();
        else if (const DriverSteps::Handler* step = DriverSteps::Find(cmd)) {
            DriverSteps::SetCurrentDialog(&d);
            if (!(*step)(s.words, std::cout))
                HostRecorder::AddFailure("line " + std::to_string(s.line) + ": " + cmd + " failed");
            DriverSteps::SetCurrentDialog(nullptr);
        }
    }
}

int Run(HostSession& session, std::istream& in, const std::string& here) {
    std::string line;
    int lineNo = 0;
    int problems = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos && line.find('"') == std::string::npos)
            line.erase(hash);
        for (size_t at; (at = line.find("${OUT}")) != std::string::npos;)
            line.replace(at, 6, DriverSteps::OutputFolder());
        for (size_t at; (at = line.find("${HERE}")) != std::string::npos;)
            line.replace(at, 7, here);
        std::vector<std::string> w = Words(line);
        // A comment line may quote a text ("...") and keep its '#'.
        if (w.empty() || w[0][0] == '#') continue;
        const std::string& cmd = w[0];
        if (cmd == "clock" && w.size() >= 2) {
            int y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0;
            std::sscanf(w[1].c_str(), "%d-%d-%d", &y, &m, &d);
            if (w.size() >= 3) std::sscanf(w[2].c_str(), "%d:%d:%d", &hh, &mm, &ss);
            HostClock::Set(y, m, d, hh, mm, ss);
            std::cout << "today is " << w[1] << '\n';
        } else if (cmd == "plugins") {
            PrintPlugins(session);
        } else if (cmd == "errors") {
            if (session.LoadErrors().empty()) std::cout << "no load errors\n";
            for (const std::string& e : session.LoadErrors())
                std::cout << "load error: " << e << '\n';
        } else if (cmd == "menu" && w.size() >= 2) {
            std::vector<ActionState> seeded;
            for (size_t i = 2; i < w.size(); ++i) {
                const size_t eq = w[i].find('=');
                if (eq == std::string::npos) continue;
                seeded.push_back({ActionID(Number(w[i].substr(0, eq))), int16(std::atoi(w[i].c_str() + eq + 1))});
            }
            int16 state = Menus::Invoke(ActionID(Number(w[1])), seeded);
            if (state < 0) {
                std::cout << "line " << lineNo << ": no menu action " << w[1] << '\n';
                ++problems;
            } else if (!(state & kEnabledAction)) {
                std::cout << "menu action " << w[1] << " is disabled\n";
            }
        } else if (cmd == "alert" && w.size() >= 2) {
            ScriptedUser::QueueAlert(int16(std::atoi(w[1].c_str())));
        } else if (cmd == "folder" && w.size() >= 2) {
            // A folder chooser answers with a whole path.
            ScriptedUser::QueueFolder(w[1] == "none" ? std::string() : std::filesystem::absolute(w[1]).string());
        } else if (cmd == "openfile" && w.size() >= 2) {
            ScriptedUser::QueueOpenFile(w[1] == "none" ? std::string() : w[1]);
        } else if (cmd == "savefile" && w.size() >= 2) {
            ScriptedUser::QueueSaveFile(w[1] == "none" ? std::string() : w[1]);
        } else if ((cmd == "dialog" || cmd == "modeless") && w.size() >= 3) {
            const int start = lineNo;
            auto steps = std::make_shared<std::vector<Step>>();
            bool ended = false;
            while (std::getline(in, line)) {
                ++lineNo;
                for (size_t at; (at = line.find("${OUT}")) != std::string::npos;)
                    line.replace(at, 6, DriverSteps::OutputFolder());
                for (size_t at; (at = line.find("${HERE}")) != std::string::npos;)
                    line.replace(at, 7, here);
                std::vector<std::string> sw = Words(line);
                if (sw.empty() || sw[0][0] == '#') continue;
                if (sw[0] == "end") {
                    ended = true;
                    break;
                }
                if (IsDialogStep(sw)) {
                    steps->push_back({sw, lineNo});
                } else {
                    std::cout << "line " << lineNo << ": unknown dialog action " << sw[0] << '\n';
                    ++problems;
                }
            }
            if (!ended) {
                std::cout << "line " << start << ": dialog without end\n";
                ++problems;
            }
            auto run = [steps](DialogScript& d) { RunDialogSteps(*steps, d); };
            if (cmd == "dialog") {
                ScriptedUser::QueueDialog(PluginID(Number(w[1])), RsrcID(Number(w[2])), run);
            } else if (!ScriptedUser::ActInOpenDialog(PluginID(Number(w[1])), RsrcID(Number(w[2])), run)) {
                std::cout << "line " << start << ": no dialog " << w[1] << " " << w[2] << " is open\n";
                ++problems;
            }
        } else if (const DriverSteps::Handler* step = DriverSteps::Find(cmd)) {
            if (!(*step)(w, std::cout)) {
                std::cout << "line " << lineNo << ": " << cmd << " failed\n";
                ++problems;
            }
        } else {
            std::cout << "line " << lineNo << ": unknown action " << cmd << '\n';
            ++problems;
        }
        for (const std::string& note : HostRecorder::Transcript())
            std::cout << "  " << note << '\n';
        HostRecorder::Transcript().clear();
    }
    for (const std::string& u : ScriptedUser::Unused()) {
        std::cout << "never used: " << u << '\n';
        ++problems;
    }
    session.Stop();
    for (const std::string& note : HostRecorder::Transcript())
        std::cout << "  " << note << '\n';
    for (const std::string& e : session.StopErrors()) {
        std::cout << "stop error: " << e << '\n';
        ++problems;
    }
    for (const std::string& f : HostRecorder::Failures()) {
        std::cout << "failure: " << f << '\n';
        ++problems;
    }
    return problems == 0 && session.LoadErrors().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions options;
    options.pluginFolder = DOVARO_DEFAULT_PLUGIN_DIR;
    std::string scenario;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--plugins" && i + 1 < argc)
            options.pluginFolder = argv[++i];
        else if (a == "--resources" && i + 1 < argc)
            options.resourceFolder = argv[++i];
        else if (a == "--out" && i + 1 < argc)
            DriverSteps::SetOutputFolder(argv[++i]);
        else if (a == "--locale" && i + 1 < argc)
            options.locale = std::string(argv[++i]) == "ko" ? PMLocaleId::kKorean : PMLocaleId::kEnglish;
        else if (a == "--help" || a == "-h") {
            std::cout << "usage: dovaro [--plugins DIR] [--resources DIR] [--locale en|ko] [--out DIR] [SCENARIO]\n";
            for (const std::string& u : DriverSteps::Usages())
                std::cout << "  " << u << '\n';
            return 0;
        } else
            scenario = a;
    }
    HostSession session(options);
    int rc;
    if (scenario.empty()) {
        std::istringstream defaults("plugins\nerrors\n");
        rc = Run(session, defaults, ".");
    } else {
        std::ifstream in(scenario);
        if (!in) {
            std::cerr << "dovaro: cannot read " << scenario << '\n';
            return 2;
        }
        // The output folder is there from the start, as a folder a user
        // would choose in a chooser.
        std::error_code ignored;
        std::filesystem::create_directories(DriverSteps::OutputFolder(), ignored);
        const size_t slash = scenario.find_last_of('/');
        rc = Run(session, in, slash == std::string::npos ? std::string(".") : scenario.substr(0, slash ? slash : 1));
    }
    return rc;
}
