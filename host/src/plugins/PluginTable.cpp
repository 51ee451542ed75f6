/*
 * Keeps one process-wide plug-in table that the functions here reach through T(). TakeErrors turns
 * matching messages into failed entries, and MarkResolved advances only entries still loaded, so a
 * failure sticks.
 */
#include "PluginTable.h"

namespace {
struct Table {
    bool open = false;
    std::vector<LoadedPlugin> entries;
};
Table& T() {
    static Table t;
    return t;
}
}  // namespace

std::string DescribeState(const LoadedPlugin& plugin) {
    switch (plugin.state) {
        case PluginState::kLoaded: return "loaded";
        case PluginState::kResolved: return "resolved";
        case PluginState::kFailed: break;
    }
    return "failed: " + (plugin.errors.empty() ? std::string("?") : plugin.errors.front());
}

namespace PluginTable {
void Open() {
    T().entries.clear();
    T().open = true;
}
void Close() {
    T().entries.clear();
    T().open = false;
}
bool IsOpen() { return T().open; }
std::vector<LoadedPlugin>& Entries() { return T().entries; }
// The pointer aims into the entries vector, so adding entries or calling Open or Close can leave
// it dangling.
const LoadedPlugin* Find(PluginID id) {
    for (const LoadedPlugin& p : T().entries)
        if (p.id == id) return &p;
    return nullptr;
}
void TakeErrors(const std::vector<std::string>& errors, size_t from) {
    // The colon and space are compared too: for a plug-in "Text", "Text: bad" matches but
    // "TextEdit: bad" does not.
    for (size_t i = from; i < errors.size(); ++i)
        for (LoadedPlugin& p : T().entries)
            if (errors[i].compare(0, p.name.size() + 2, p.name + ": ") == 0) {
                p.errors.push_back(errors[i]);
                p.state = PluginState::kFailed;
                break;
            }
}
void MarkResolved() {
    for (LoadedPlugin& p : T().entries)
        if (p.state == PluginState::kLoaded) p.state = PluginState::kResolved;
}
}  // namespace PluginTable
