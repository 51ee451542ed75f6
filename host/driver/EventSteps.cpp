// The driver's document-event steps: a document signal about the front
// document (or about none), a bare command of any class run on the front
// document, and a page of the selectable dialog.
#include <cstdlib>
#include <iostream>

#include "Commands.h"
#include "DocHarness.h"
#include "DocumentEvents.h"
#include "DriverSteps.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "PanelCreator.h"
#include "ScenarioCommands.h"

namespace {

uint32 Number(const std::string& s) { return uint32(std::strtoul(s.c_str(), nullptr, 0)); }

}  // namespace

namespace ScenarioCommands {

bool Signal(const std::vector<std::string>& w, std::ostream& out) {
    if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && w[2] != "none")) return false;
    IDocument* front = w.size() == 2 ? DocHarness::FrontDocument() : nil;
    const UIDRef document = front ? ::GetUIDRef(front) : UIDRef::gNull;
    const int32 called = DocumentEvents::Signal(ServiceID(Number(w[1])), document);
    out << "signal " << w[1] << " reached " << called << " responder(s)\n";
    return true;
}

bool BareCommand(const std::vector<std::string>& w, std::ostream& out) {
    if (w.size() != 2) return false;
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(ClassID(Number(w[1]))));
    if (!command) return false;
    out << "command " << w[1] << ": " << CmdUtils::ProcessCommand(command.get()) << '\n';
    return true;
}

bool Page(const std::vector<std::string>& w, std::ostream&) {
    return w.size() == 3 && SelectableDialog::OpenPage(PluginID(Number(w[1])), ClassID(Number(w[2]))) == kSuccess;
}

}  // namespace ScenarioCommands
