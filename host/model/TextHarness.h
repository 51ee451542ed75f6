// What tests read of the host's text helper: every attribute list that
// SnpTextModelHelper::ApplyOverrides was given, with its classes in list
// order. Emptied when a session ends. Plug-ins never include this.
#pragma once

#include <vector>

#include "HostTypes.h"

namespace TextHarness {

struct OverrideRecord {
    UID story = kInvalidUID;
    int32 start = 0, length = 0;
    ClassID strand;
    std::vector<ClassID> classes;  // in the list's order, whether or not the strand took them
};
const std::vector<OverrideRecord>& OverrideLog();
void ClearOverrideLog();

}  // namespace TextHarness
