#include "DriverSteps.h"

#include <map>

namespace DriverSteps {
namespace {
struct Entry {
    std::string usage;
    Handler handler;
};
std::map<std::string, Entry>& Table() {
    static std::map<std::string, Entry> table;
    return table;
}
std::string& Out() {
    static std::string out = "out";
    return out;
}
}  // namespace

Step::Step(const char* name, const char* usage, Handler handler) { Table()[name] = {usage, std::move(handler)}; }

const Handler* Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second.handler;
}

std::vector<std::string> Usages() {
    std::vector<std::string> all;
    for (const auto& e : Table())
        all.push_back(e.second.usage);
    return all;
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
