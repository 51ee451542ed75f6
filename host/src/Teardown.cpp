// The end of a session as a fixed list of named phases (SessionInternal.h).
#include <vector>

#include "SessionInternal.h"

namespace {
// One function a phase, run in the order of the phases.
std::vector<void (*)()>& Phases() {
    static std::vector<void (*)()> phases(size_t(TeardownPhase::kCount), nullptr);
    return phases;
}
}  // namespace

namespace SessionTeardown {
const char* PhaseName(TeardownPhase phase) {
    switch (phase) {
        case TeardownPhase::kPanels: return "panels";
        case TeardownPhase::kClipboard: return "clipboard";
        case TeardownPhase::kDocuments: return "documents";
        case TeardownPhase::kMenus: return "menus";
        case TeardownPhase::kDialogs: return "dialogs";
        case TeardownPhase::kTextOverrides: return "text overrides";
        case TeardownPhase::kCount: break;
    }
    return "?";
}
void Set(TeardownPhase phase, void (*fn)()) { Phases()[size_t(phase)] = fn; }
void RunAll() {
    for (auto fn : Phases())
        if (fn) fn();
}
}  // namespace SessionTeardown
