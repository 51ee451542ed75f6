// The driver's panel steps: showing, hiding and resizing palette panels, the
// user's actions in a shown panel, and picking rows of a panel's tree views.
#include <cstdlib>
#include <iostream>

#include "DriverSteps.h"
#include "InterfacePtr.h"
#include "PanelHarness.h"
#include "ScenarioCommands.h"
#include "TreeScript.h"

namespace {

// Base 0 lets the prefix choose the notation: "0x1F" is 31, "31" is 31, and a leading 0 means
// octal. A word that is no number gives 0.
uint32 Number(const std::string& s) { return uint32(std::strtoul(s.c_str(), nullptr, 0)); }

IControlView* FindPanel(const std::string& id, std::ostream& out) {
    IControlView* panel = PanelHarness::Panel(WidgetID(Number(id)));
    if (!panel) out << "no panel " << id << '\n';
    return panel;
}

}  // namespace

namespace ScenarioCommands {

// The panel is looked up before the action is read, so an unknown panel is reported for each form.
// The word count tells the two meanings of "show" apart: "show PANEL" opens the panel, while "show
// PANEL WIDGET" prints a widget's text. The test with three words must therefore stay bound to its
// count.
bool Panel(const std::vector<std::string>& w, std::ostream& out) {
    if (w.size() < 3 || !FindPanel(w[2], out)) return false;
    const std::string& cmd = w[1];
    WidgetID panel(Number(w[2]));
    if ((cmd == "show" || cmd == "hide") && w.size() == 3) {
        if (cmd == "show")
            PanelHarness::Show(panel);
        else
            PanelHarness::Hide(panel);
        out << (cmd == "show" ? "shown" : "hidden") << " panel " << w[2] << '\n';
        return true;
    }
    if (cmd == "resize" && w.size() == 5) {
        // Prints the size that Resize returns, not the one asked for, since the panel's size rule
        // may settle on another.
        PMPoint size = PanelHarness::Resize(panel, std::atof(w[3].c_str()), std::atof(w[4].c_str()));
        out << "panel " << w[2] << " is " << size.X() << " x " << size.Y() << '\n';
        return true;
    }
    PanelScript user(panel);
    if (cmd == "press" && w.size() == 4) {
        user.Press(WidgetID(Number(w[3])));
    } else if (cmd == "show" && w.size() == 4) {
        out << "  " << w[3] << " = \"" << user.Shown(WidgetID(Number(w[3]))).GetUTF8String() << "\"\n";
    } else if (cmd == "type" && w.size() == 5) {
        user.Type(WidgetID(Number(w[3])), PMString(w[4]));
    } else if (cmd == "pick" && w.size() == 5) {
        user.Pick(WidgetID(Number(w[3])), int32(std::atoi(w[4].c_str())));
    } else {
        return false;
    }
    return true;
}

bool Tree(const std::vector<std::string>& w, std::ostream& out) {
    if (w.size() < 5) return false;
    IControlView* panel = FindPanel(w[2], out);
    InterfacePtr<IPanelControlData> data(panel, IID_IPANELCONTROLDATA);
    IControlView* view = data ? data->FindWidget(WidgetID(Number(w[3])), 9999) : nil;
    if (!view) {
        // FindPanel has already reported a missing panel, so this message is kept for a panel that
        // exists but has no such view.
        if (panel) out << "no tree view " << w[3] << " in panel " << w[2] << '\n';
        return false;
    }
    TreeScript tree(view);
    const std::string& cmd = w[1];
    // Used by the actions on a single row. "select" reads its rows again from the fifth word on,
    // so "select PANEL TREE 0 2 5" passes 0, 2 and 5 together.
    int32 row = int32(std::atoi(w[4].c_str()));
    if (cmd == "select") {
        std::vector<int32> rows;
        for (size_t i = 4; i < w.size(); ++i)
            rows.push_back(int32(std::atoi(w[i].c_str())));
        tree.SelectRows(rows);
    } else if (cmd == "click" && w.size() == 5) {
        tree.Click(row);
    } else if (cmd == "double-click" && w.size() == 5) {
        tree.DoubleClick(row);
    } else if ((cmd == "open" || cmd == "close") && w.size() == 5) {
        tree.Expand(row, cmd == "open");
    } else if (cmd == "show" && w.size() == 6) {
        out << "  row " << row << " " << w[5] << " = \"" << tree.Text(row, WidgetID(Number(w[5]))).GetUTF8String()
            << "\"\n";
    } else {
        return false;
    }
    return true;
}

}  // namespace ScenarioCommands
