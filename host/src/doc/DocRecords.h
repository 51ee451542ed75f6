// Host-internal: what the document area records for tests and the switches
// tests set (read and set through DocHarness.h).
#pragma once

#include <map>
#include <vector>

#include "DocHarness.h"

class IDataBase;

namespace docrecords {

struct State {
    std::vector<DocHarness::CommandRecord> commands;
    int32 openSequences = 0;
    int32 sequencesBegun = 0;
    std::vector<IDataBase*> refreshed;
    std::vector<IDataBase*> invalidated;
    std::vector<std::vector<UID>> conversions;
    std::vector<DocHarness::ScriptCallRecord> scriptCalls;
    std::vector<DocHarness::TagRecord> tags;
    ErrorCode globalError = kSuccess;
    // switches
    std::map<ClassID, ErrorCode> failingCommands;
    bool failBeginSequence = false;
    ErrorCode conversionResult = kSuccess;
    int32 canSave = -1;  // the file handler's answer: -1 from the document, else 0 or 1
};
State& Get();
// Forgets every record and switch (a session starts or ends).
void Reset();

}  // namespace docrecords
