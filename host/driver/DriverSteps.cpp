/*
 * Keeps the driver's named step handlers, the output folder and the dialog whose script is running
 * in function-local statics. Step objects built during static initialisation can therefore
 * register through Table() before main starts, whatever order the files are initialised in.
 */
#include "DriverSteps.h"

#include <map>

namespace DriverSteps {
namespace {
std::map<std::string, Handler>& Table() {
    static std::map<std::string, Handler> table;
    return table;
}
std::string& Out() {
    static std::string out = "out";
    return out;
}
}  // namespace

// A second step with the same name replaces the first one's handler.
Step::Step(const char* name, const char*, Handler handler) { Table()[name] = std::move(handler); }

const Handler* Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

DialogScript*& Current() {
    static DialogScript* current = nullptr;
    return current;
}
DialogScript* CurrentDialog() { return Current(); }
void SetCurrentDialog(DialogScript* dialog) { Current() = dialog; }

const std::string& OutputFolder() { return Out(); }
void SetOutputFolder(const std::string& folder) { Out() = folder; }

}  // namespace DriverSteps
