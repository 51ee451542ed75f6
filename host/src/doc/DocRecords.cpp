/*
 * Keeps one State for the whole process, built on first use.
 */
#include "DocRecords.h"

namespace docrecords {
State& Get() {
    static State s;
    return s;
}
void Reset() { Get() = State(); }
}  // namespace docrecords
