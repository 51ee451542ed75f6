/*
 * Holds the table of scenario commands, whose usage forms serve for checking lines, for error
 * messages and for the help text. A form is cut into tokens and matched against a line's words,
 * with backtracking over optional and repeated ones. Handlers rely on that check and index their
 * words without testing the count again, so a handler and its forms must change together. Scenario
 * handlers queue answers or act on the session; dialog handlers act on the dialog that DriverSteps
 * holds as current. What a handler has to tell the run beyond true or false goes through the
 * shared context.
 */
#include "ScenarioCommands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "Actions.h"
#include "DialogScript.h"
#include "DriverSteps.h"
#include "HostSession.h"
#include "ScriptedUser.h"
#include "StringUtils.h"
#include "WindowsShim.h"

namespace ScenarioCommands {
namespace {

using StringUtils::Hex;

// Base 0 reads "0x1F" as hexadecimal, "31" as decimal and a leading 0 as octal.
uint32 Number(const std::string& s) { return uint32(std::strtoul(s.c_str(), nullptr, 0)); }

// --- checking words against forms ----------------------------------------------

// Value names that stand for a number (decimal, or hexadecimal with 0x).
const char* const kNumberNames[] = {"N",   "NUMBER", "WIDGET",  "PLUGIN", "RESOURCE", "ACTION", "CODE", "DELTA",
                                    "DPI", "W",      "H",       "X",      "Y",        "PAGES",  "SIZE", "START",
                                    "END", "ROW",    "SERVICE", "CLASS",  "CREATOR",  "PANEL",  "TREE", "BUTTON"};

// The whole word must be taken by one of the two parsers: as a floating-point number such as
// "-2.5", or as an integer with a prefix such as "0x1F". "10mm" fails both because characters are
// left over.
bool IsNumber(const std::string& w) {
    if (w.empty()) return false;
    char* end = nullptr;
    std::strtod(w.c_str(), &end);
    if (end && *end == '\0') return true;
    std::strtoul(w.c_str(), &end, 0);
    return end && *end == '\0';
}

// Reads exactly n digits starting at position at. The standard number parsers would let signs and
// blanks through, so that " 7" or "+7" could pass as a month. When it fails, value may hold the
// digits read so far.
bool Digits(const std::string& s, size_t at, size_t n, int& value) {
    if (at + n > s.size()) return false;
    value = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        value = value * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

// A date of the calendar as YYYY-MM-DD (2027-02-30 is none).
bool ReadDate(const std::string& s, int& y, int& m, int& d) {
    // Length and dashes come first, which fixes where the three groups of digits lie: 0 to 3, 5 to
    // 6 and 8 to 9.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    if (!Digits(s, 0, 4, y) || !Digits(s, 5, 2, m) || !Digits(s, 8, 2, d)) return false;
    if (y < 1900 || m < 1 || m > 12 || d < 1) return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Every fourth year is a leap year except full centuries not divisible by 400: 2000 and 2028
    // are, 1900 is not.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month was checked above, so the index stays within the table. For 2028-02-29 the limit
    // is 28 + 1 and the day passes; in 2027 it would be 28.
    return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

// A time of day as HH:MM[:SS].
bool ReadTime(const std::string& s, int& h, int& m, int& sec) {
    // Set before anything else so that a time without seconds, such as "10:30", means 10:30:00.
    sec = 0;
    if ((s.size() != 5 && s.size() != 8) || s[2] != ':') return false;
    if (!Digits(s, 0, 2, h) || !Digits(s, 3, 2, m)) return false;
    if (s.size() == 8 && (s[5] != ':' || !Digits(s, 6, 2, sec))) return false;
    // The digits cannot give a negative number, so the upper limits are enough. "24:00" is
    // refused.
    return h < 24 && m < 60 && sec < 60;
}

namespace {

// The spelling of a name in a form decides what it takes. A name in lower case is a keyword that
// must match exactly, one with '=' wants a pair, DATE, TIME and the listed number names are
// parsed, and the remaining names take what comes. A new numeric name must be added to
// kNumberNames, or its value goes unchecked.
bool FitsValue(const std::string& name, const std::string& word) {
    if (!name.empty() && std::islower(uint8(name[0]))) return name == word;  // a word standing for itself
    // Just the '=' is required here, not the parts around it. The Menu handler depends on it when
    // it cuts its words at that sign.
    if (name.find('=') != std::string::npos) return word.find('=') != std::string::npos;
    if (name == "DATE") {
        int y, m, d;
        return ReadDate(word, y, m, d);
    }
    if (name == "TIME") {
        int h, m, s;
        return ReadTime(word, h, m, s);
    }
    for (const char* n : kNumberNames)
        if (name == n) return IsNumber(word);
    return true;  // a text, a file, a path
}

// One of the token's alternatives ("show|hide", "PATH|none") takes the word.
bool FitsToken(const std::string& token, const std::string& word) {
    // Walks from bar to bar; the piece after the last bar ends the search. For "on|off" and the
    // word "off", "on" is tried first, then the search moves to position 3 and "off" fits.
    for (size_t from = 0;;) {
        const size_t bar = token.find('|', from);
        if (FitsValue(token.substr(from, bar == std::string::npos ? std::string::npos : bar - from), word)) return true;
        if (bar == std::string::npos) return false;
        from = bar + 1;
    }
}

// One place of a usage form: the name or alternatives it takes, whether it may be missing, and
// whether it may take several words in a row.
struct Token {
    std::string word;
    bool optional = false;
    bool repeats = false;
};

// Turns a form into tokens. "ACTION [OTHER=STATE ...]" gives a required ACTION and an optional,
// repeating OTHER=STATE; "N..." without brackets repeats too, but needs at least one word.
// Brackets hold a single token, as blanks inside them do not split it. An empty form gives no
// tokens.
std::vector<Token> Tokens(const char* form) {
    std::vector<Token> tokens;
    std::string f(form);
    size_t i = 0;
    while (i < f.size()) {
        if (f[i] == ' ') {
            ++i;
            continue;
        }
        Token t;
        size_t end;
        if (f[i] == '[') {
            end = f.find(']', i);
            if (end == std::string::npos) end = f.size();
            std::string inner = f.substr(i + 1, end - i - 1);
            t.optional = true;
            // The " ..." is cut off here so that the word compared later is the bare name. The
            // length test leaves a bracket holding nothing else untouched.
            if (inner.size() > 4 && inner.compare(inner.size() - 4, 4, " ...") == 0) {
                t.repeats = true;
                inner.erase(inner.size() - 4);
            }
            t.word = inner;
            // Steps over the closing bracket. With no bracket found this goes one past the end,
            // which the loop condition allows for.
            ++end;
        } else {
            end = f.find(' ', i);
            if (end == std::string::npos) end = f.size();
            t.word = f.substr(i, end - i);
            if (t.word.size() > 3 && t.word.compare(t.word.size() - 3, 3, "...") == 0) {
                t.repeats = true;
                t.word.erase(t.word.size() - 3);
            }
        }
        // Quotes in a form merely tell the reader of the help to quote the text. The scenario
        // reader has already removed them from the words, so they go here as well.
        if (t.word.size() >= 2 && t.word.front() == '"' && t.word.back() == '"')
            t.word = t.word.substr(1, t.word.size() - 2);
        tokens.push_back(t);
        i = end;
    }
    return tokens;
}

// Matches the tokens from t on with the words from w on, and succeeds when both run out together.
// An optional token is first skipped and then tried with a word; a repeating one first stays for
// the next word and then gives way. With "[master] text|graphic X Y W H", the word "master" fails
// when the first token is skipped, so the second attempt lets that token take it. Each repetition
// uses up a word, which ends the recursion.
bool FitsFrom(const std::vector<Token>& tokens, size_t t, const Words& words, size_t w) {
    if (t == tokens.size()) return w == words.size();
    const Token& token = tokens[t];
    if (token.optional && FitsFrom(tokens, t + 1, words, w)) return true;
    if (w == words.size() || !FitsToken(token.word, words[w])) return false;
    if (token.repeats && FitsFrom(tokens, t, words, w + 1)) return true;
    return FitsFrom(tokens, t + 1, words, w + 1);
}

// --- the commands the scenario reader itself knows ----------------------------

bool Clock(const Words& w, std::ostream& out) {
    int y, m, d, hh = 0, mm = 0, ss = 0;
    // The result can be ignored, because the form "DATE [TIME]" has already put these words
    // through the same readers.
    ReadDate(w[1], y, m, d);
    if (w.size() == 3) ReadTime(w[2], hh, mm, ss);
    HostClock::Set(y, m, d, hh, mm, ss);
    char iso[32];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, hh, mm, ss);
    // The time is also kept in the context as text, in the form 2026-12-27T10:30:00.
    Current().clock = iso;
    out << "today is " << w[1] << '\n';
    return true;
}

bool Plugins(const Words&, std::ostream& out) {
    for (const LoadedPlugin& p : Current().session->Plugins()) {
        out << "plug-in " << p.name << " (" << Hex(p.id.Get()) << "): " << p.implementations.size()
            << " implementations, " << p.classes.size() << " classes, " << p.addInTo.size() << " add-in sets, "
            << p.views.size() << " views, " << p.actions.size() << " menu actions, " << p.strings << " strings\n";
        out << "  implementations:";
        for (ImplementationID id : p.implementations)
            out << ' ' << Hex(id.Get());
        out << '\n';
    }
    return true;
}

bool Errors(const Words&, std::ostream& out) {
    const std::vector<std::string>& errors = Current().session->LoadErrors();
    // Printing load errors is no failure of this step; the run's result takes them into account by
    // itself.
    if (errors.empty()) out << "no load errors\n";
    for (const std::string& e : errors)
        out << "load error: " << e << '\n';
    return true;
}

bool Menu(const Words& w, std::ostream& out) {
    std::vector<ActionState> seeded;
    // Pairs begin at the third word. In "0x1234=0" the part before the sign becomes the action and
    // the part after it its state, 0. The form guarantees the sign, so eq is valid here.
    for (size_t i = 2; i < w.size(); ++i) {
        const size_t eq = w[i].find('=');
        seeded.push_back({ActionID(Number(w[i].substr(0, eq))), int16(std::atoi(w[i].c_str() + eq + 1))});
    }
    const int16 state = Menus::Invoke(ActionID(Number(w[1])), seeded);
    // A negative state means that no such action exists. Setting reported keeps the run from
    // adding a second, vaguer line.
    if (state < 0) {
        out << "line " << Current().line << ": no menu action " << w[1] << '\n';
        Current().reported = true;
        return false;
    }
    // A disabled action is told but does not fail the step, so a scenario can show that an action
    // is unavailable.
    if (!(state & kEnabledAction)) out << "menu action " << w[1] << " is disabled\n";
    return true;
}

bool Alert(const Words& w, std::ostream&) {
    ScriptedUser::QueueAlert(int16(std::atoi(w[1].c_str())));
    return true;
}

// The second word is the keyword "alert" and the third the key. Keys outside the failure list are
// refused, because the run compares alerts with that list alone: such a key would be reported at
// the end as not shown, even if it had been.
bool Expect(const Words& w, std::ostream& out) {
    const std::vector<std::string>& keys = FailureAlertKeys();
    if (std::find(keys.begin(), keys.end(), w[2]) == keys.end()) {
        out << "line " << Current().line << ": " << w[2] << " is not the key of a failure alert\n";
        Current().reported = true;
        return false;
    }
    Current().expectedAlerts.push_back(w[2]);
    return true;
}

// "none" is queued as an empty string. Another path is completed from the process's working
// directory, whereas the two file choosers below get theirs as written.
bool Folder(const Words& w, std::ostream&) {
    // A folder chooser answers with a whole path.
    ScriptedUser::QueueFolder(w[1] == "none" ? std::string() : std::filesystem::absolute(w[1]).string());
    return true;
}

bool OpenFile(const Words& w, std::ostream&) {
    ScriptedUser::QueueOpenFile(w[1] == "none" ? std::string() : w[1]);
    return true;
}

bool SaveFile(const Words& w, std::ostream&) {
    ScriptedUser::QueueSaveFile(w[1] == "none" ? std::string() : w[1]);
    return true;
}

// The step is looked up by name when the line runs, so this file needs no link to the calendar's
// code and a driver without it fails on this line alone.
bool CalendarStep(const Words& w, std::ostream& out) {
    // Made by the calendar's own code, which registers the step.
    const DriverSteps::Handler* step = DriverSteps::Find("calendar");
    if (!step) {
        out << "calendar: the driver was built without the calendar's step\n";
        return false;
    }
    return (*step)(w, out);
}

// --- the steps of a dialog's script -------------------------------------------

DialogScript& Dialog() { return *DriverSteps::CurrentDialog(); }
// Takes the word after the step's name, where the forms of these dialog steps put the widget.
WidgetID Widget(const Words& w) { return WidgetID(Number(w[1])); }

// Like the dialog handlers after it, this returns true without knowing whether the dialog took the
// action. A refusal shows as a recorded failure, which the loop running the steps looks for.
// Dialog() does not test its pointer, so these handlers must stay limited to kInDialog, where that
// loop has set it.
bool Type(const Words& w, std::ostream&) {
    Dialog().Type(Widget(w), PMString(w[2]));
    return true;
}
bool Pick(const Words& w, std::ostream&) {
    Dialog().Pick(Widget(w), int32(std::atoi(w[2].c_str())));
    return true;
}
bool Press(const Words& w, std::ostream&) {
    Dialog().Press(Widget(w));
    return true;
}
bool Check(const Words& w, std::ostream&) {
    Dialog().Check(Widget(w), w[2] == "on");
    return true;
}
// With no numbers after the widget the list stays empty, which clears the selection.
bool Rows(const Words& w, std::ostream&) {
    std::vector<int32> rows;
    for (size_t i = 2; i < w.size(); ++i)
        rows.push_back(int32(std::atoi(w[i].c_str())));
    Dialog().SelectRows(Widget(w), rows);
    return true;
}
bool Value(const Words& w, std::ostream&) {
    Dialog().SetValue(Widget(w), std::atof(w[2].c_str()));
    return true;
}
bool Click(const Words& w, std::ostream&) {
    Dialog().Click(Widget(w));
    return true;
}
bool DoubleClick(const Words& w, std::ostream&) {
    Dialog().DoubleClick(Widget(w));
    return true;
}
// The code is a number, decimal or hexadecimal, not a character: 0x41 stands for "A". The cast
// keeps its lower 16 bits.
bool Key(const Words& w, std::ostream&) {
    Dialog().Key(Widget(w), char16_t(Number(w[2])));
    return true;
}
bool Wheel(const Words& w, std::ostream&) {
    // The form lets nothing but "mod" stand as a fourth word, so the count alone tells whether the
    // modifier key is held.
    Dialog().Wheel(Widget(w), int32(std::atoi(w[2].c_str())), w.size() == 4);
    return true;
}
bool Show(const Words& w, std::ostream& out) {
    out << "  " << w[1] << " = \"" << Dialog().Shown(Widget(w)).GetUTF8String() << "\"\n";
    return true;
}
bool Title(const Words&, std::ostream& out) {
    out << "  title = \"" << Dialog().Title().GetUTF8String() << "\"\n";
    return true;
}
bool OK(const Words&, std::ostream&) {
    Dialog().OK();
    return true;
}
bool Cancel(const Words&, std::ostream&) {
    Dialog().Cancel();
    return true;
}
bool Close(const Words&, std::ostream&) {
    Dialog().Close();
    return true;
}

}  // namespace

// clang-format off
const std::vector<Command>& Table() {
    // A row gives the name, the forms, the help text, where the command may stand and its handler.
    // "dialog" and "modeless" have no handler because the scenario loop treats them itself, so
    // their rows must not be opened to dialog blocks, where handlers are called untested. The
    // order of the rows is the order of the help, and rows for dialog steps belong between
    // "dialog" and "picture".
    static const std::vector<Command> table = {
        {"clock", {"DATE [TIME]"}, "fixes today's date and time (2026-12-27 10:30:00); a rendered PDF then carries it as its date", kScenario, Clock},
        {"plugins", {""}, "prints what each plug-in registered", kScenario, Plugins},
        {"errors", {""}, "prints the load errors (none: \"no load errors\")", kScenario, Errors},
        {"alert", {"BUTTON"}, "the next alert gets button BUTTON", kScenario, Alert},
        {"expect", {"alert KEY"}, "the scenario expects the failure alert of that string key: it does not fail the run", kScenario, Expect},
        {"folder", {"PATH|none"}, "the next folder chooser's answer", kScenario, Folder},
        {"openfile", {"PATH|none"}, "the next file-open chooser's answer", kScenario, OpenFile},
        {"savefile", {"PATH|none"}, "the next file-save chooser's answer", kScenario, SaveFile},
        {"menu", {"ACTION [OTHER=STATE ...]"}, "invokes a menu action (its state updated, performed when enabled); the plug-in's actions are enabled (1) unless given a STATE", kScenario, Menu},
        {"dialog", {"PLUGIN RESOURCE"}, "the next such modal dialog runs the lines up to \"end\", each a dialog step:", kScenario, nullptr},
        {"type", {"WIDGET \"TEXT\""}, "types the text into an edit box", kInDialog, Type},
        {"pick", {"WIDGET N"}, "picks entry N of a drop-down list", kInDialog, Pick},
        {"press", {"WIDGET"}, "presses a button", kInDialog, Press},
        {"check", {"WIDGET on|off"}, "ticks or clears a check box", kInDialog, Check},
        {"rows", {"WIDGET [N ...]"}, "selects rows of a list (none: clears the selection)", kInDialog, Rows},
        {"value", {"WIDGET NUMBER"}, "sets a number box, slider or spinner", kInDialog, Value},
        {"click", {"WIDGET"}, "clicks a widget", kInDialog, Click},
        {"doubleclick", {"WIDGET"}, "double-clicks a widget", kInDialog, DoubleClick},
        {"key", {"WIDGET CODE"}, "a key press in a widget", kInDialog, Key},
        {"wheel", {"WIDGET DELTA [mod]"}, "turns the mouse wheel over a widget (mod: with the modifier key)", kInDialog, Wheel},
        {"show", {"WIDGET"}, "prints the widget's text as shown (a password box's as bullets)", kInDialog, Show},
        {"title", {""}, "prints the dialog's title", kInDialog, Title},
        {"ok", {""}, "presses OK", kInDialog, OK},
        {"cancel", {""}, "presses Cancel", kInDialog, Cancel},
        {"close", {""}, "closes the dialog with its close box", kInDialog, Close},
        {"picture", {"WIDGET FILE"}, "saves a PNG picture of a widget of the dialog (0: the whole dialog), 1 pixel a point", kInDialog, Picture},
        {"modeless", {"PLUGIN RESOURCE"}, "runs the lines up to \"end\" (dialog steps) now, in that open dialog opened without waiting (a modeless dialog, a page of the selectable dialog); ok, cancel or close closes it", kScenario, nullptr},
        {"panel", {"show|hide PANEL", "resize PANEL W H", "press|show PANEL WIDGET", "type PANEL WIDGET \"TEXT\"", "pick PANEL WIDGET N"}, "shows, hides or resizes a palette panel (its size rule: prints the size taken), the user's actions in a shown panel", kAnywhere, Panel},
        {"tree", {"select PANEL TREE ROW...", "click|double-click|open|close PANEL TREE ROW", "show PANEL TREE ROW WIDGET"}, "selects, clicks, opens or closes rows of a panel's tree view (rows in display order), prints a widget of a row", kAnywhere, Tree},
        {"save", {"FILE"}, "saves the front document (JSON, docs/document-format.md)", kAnywhere, Save},
        {"load", {"FILE"}, "opens a saved document as the front document", kAnywhere, Load},
        {"render", {"pdf FILE", "png PREFIX [DPI]", "svg PREFIX"}, "renders the front document's pages into one PDF, or one PNG (PREFIX01.png ..., 150 dpi) or SVG a page", kAnywhere, Render},
        {"document", {""}, "prints the front document's pages, layers and frames", kAnywhere, DocumentSummary},
        {"new", {"W H [PAGES] [\"NAME\"]"}, "makes a document with pages of W x H mm (the front document)", kAnywhere, New},
        {"frame", {"[master] text|graphic X Y W H [\"TEXT\"] [SIZE]"}, "places a frame on the first page, or on its master page (mm from the top-left corner; the text's size in points)", kAnywhere, Frame},
        {"frames", {""}, "lists the front document's frames, numbered, with their labels", kAnywhere, FrameList},
        {"select", {"N...", "none", "direct N", "text N START END"}, "selects frames by number, nothing, one frame with the direct-selection tool, or text of a frame", kAnywhere, Select},
        {"calendar", {"[FIELD=VALUE ...]"}, "makes a calendar through the calendar plug-in's builder (fields of CalendarWizardDataInfo; paperSize=NAME)", kAnywhere, CalendarStep},
        {"signal", {"SERVICE [none]"}, "a document signal (0xE0B ... 0xE1A) about the front document, or about none", kAnywhere, Signal},
        {"command", {"CLASS"}, "runs a bare command of the class on the front document", kAnywhere, BareCommand},
        {"page", {"PLUGIN CREATOR"}, "opens the selectable dialog on the page a plug-in's creator class names", kAnywhere, Page},
    };
    return table;
}

const std::vector<std::string>& FailureAlertKeys() {
    // Compared with an alert's key character by character. An alert missing here neither fails a
    // run nor can be named by "expect", so a new failure alert has to be added.
    static const std::vector<std::string> keys = {
        "0x1bf500kCalendarDataFileReadFailedKey",
        "0x1bf500kCalendarFileReadFailedKey",
        "0x1bf500kCalendarFileWriteFailedKey",
        "0x1bf500kDovaroCalendarTemplateUploadFailedKey",
        "0x1bf500kDovaroFrameCalendarUserLabelFailedKey",
        "0x1bfb00kDovaroCSVReadFailedKey",
        "0x1bfb00kDovaroDataMergeFailedKey",
        "0x1bfb00kDovaroFrameLabelGroupingFailedKey",
        "0x1bfb00kDovaroFrameUserLabelFailedKey",
        "0x1bfb00kDovaroLabelConfigWriteFailedKey",
        "0x1bfb00kDovaroMenuPanStoreSaveFailedKey",
        "0x1bfb00kDovaroRegisterMenuPanListFailedKey",
        "0x1bfb00kDovaroRegisterMenuPanStoreFailedKey",
        "0x1bfb00kDovaroTemplateUploadFailedKey",
        "0xeC400kAuthenticateFailedKey",
        "0xeC400kDovaroOrderCartFailedStringKey",
        "0xeC400kDovaroOrderCheckPriceFailedStringKey",
        "0xeC400kDovaroOrderLoginFailedStringKey",
        "0xeC400kDovaroRegisterPDFFailedStringKey",
        "0xeC400kTemplateDownloadFailedMsgKey",
        "0xeC400kTemplateUploadFailedKey",
    };
    return keys;
}
// clang-format on

const Command* Find(const std::string& name, Where where) {
    // The places are bit flags, so a command fits when it shares a bit with the place asked for. A
    // name known elsewhere gives null here, which lets the caller tell a misplaced command from an
    // unknown one.
    for (const Command& c : Table())
        if (name == c.name && (c.where & where)) return &c;
    return nullptr;
}

// Matching starts at word 1, behind the command's name. An empty form therefore fits just a line
// that consists of the name.
bool Fits(const Command& command, const Words& words) {
    for (const char* form : command.forms)
        if (FitsFrom(Tokens(form), 0, words, 1)) return true;
    return false;
}

// Builds the message for a line that does not fit, for example "check expects WIDGET on|off", or
// "title expects nothing more" for an empty form.
std::string Expects(const Command& command) {
    std::string forms;
    for (const char* form : command.forms) {
        if (!forms.empty()) forms += " | ";
        forms += *form ? form : "nothing more";
    }
    return std::string(command.name) + " expects " + forms;
}

// Collects the rows first, because the column of the descriptions depends on the widest usage.
// Commands that may stand anywhere are gathered on the way for the closing sentence.
void PrintHelp(std::ostream& out) {
    std::vector<std::pair<std::string, std::string>> rows;
    std::string alsoInDialogs;
    for (const Command& c : Table()) {
        const std::string indent = c.where == kInDialog ? "    " : "  ";
        for (size_t i = 0; i < c.forms.size(); ++i) {
            std::string usage = indent + c.name + (*c.forms[i] ? std::string(" ") + c.forms[i] : "");
            // The description goes with the first form; further forms of the same command get a
            // row with the usage alone.
            rows.push_back({usage, i == 0 ? c.what : ""});
        }
        // "end" is no command of the table, as the loop that reads a block handles it. Its row is
        // put in after "picture", the last of the dialog steps.
        if (std::string(c.name) == "picture") rows.push_back({"  end", "ends the lines of \"dialog\" or \"modeless\""});
        if (c.where == kAnywhere) alsoInDialogs += (alsoInDialogs.empty() ? "" : ", ") + std::string(c.name);
    }
    size_t width = 0;
    for (const auto& r : rows)
        width = std::max(width, r.first.size());
    out << "Scenario lines, one step each ('#' starts a comment; ${OUT} stands for the output folder, ${HERE}\n"
           "for the scenario's folder; docs/scenarios.md tells more):\n";
    // The descriptions in a column of their own, wrapped at 120 characters.
    const size_t column = width + 2, room = column < 80 ? 120 - column : 40;
    // With a widest usage of 60 the descriptions start at column 62 and have 58 characters a line.
    // From column 80 on they get 40, so a very long usage cannot squeeze them to nothing.
    for (const auto& r : rows) {
        out << r.first;
        std::string text = r.second;
        // Tells how much of the output line is filled: the usage on the first line, nothing on
        // those after it. It cannot exceed the widest usage, so the padding below stays positive.
        size_t at = r.first.size();
        while (!text.empty()) {
            // Breaks at the last blank that still leaves the piece within the room.
            size_t cut = text.size() <= room ? text.size() : text.rfind(' ', room);
            // Without a usable blank the word itself is cut. A cut of 0 would remove nothing and
            // the loop would not end.
            if (cut == std::string::npos || cut == 0) cut = std::min(room, text.size());
            out << std::string(column - at, ' ') << text.substr(0, cut) << '\n';
            text.erase(0, cut);
            if (!text.empty() && text[0] == ' ') text.erase(0, 1);
            at = 0;
        }
        // The loop above writes the line break along with the text, so a row without a description
        // needs its own.
        if (r.second.empty()) out << '\n';
    }
    out << "These stand between \"dialog\" (or \"modeless\") and \"end\" too: " << alsoInDialogs << ".\n";
}

// The one context that the handlers and the scenario loop share. A run replaces its contents at
// the start, so references to it stay valid but expected alerts and the clock do not carry over.
Context& Current() {
    static Context context;
    return context;
}

}  // namespace ScenarioCommands
