// What the generator's document-changing operations share: the check of a
// made or found object, the command sequence that ends on every way out, and
// the step to a neighbouring month. Internal to the generator.
#pragma once

#include "Commands.h"
#include "HostTypes.h"
#include "UIDRef.h"

namespace CalendarOperation {

// A frame that is taller than wide by more than this is an upright line.
constexpr PMReal kUprightTolerance = 0.00000001;

inline bool IsValidRef(const UIDRef& ref) { return ref.GetDataBase() != nil && ref.GetUID() != kInvalidUID; }

// Ends the command sequence it began when it goes out of scope, so that no
// way out of an operation leaves a sequence open.
class SequenceScope {
public:
    SequenceScope() : fSequence(CmdUtils::BeginCommandSequence()) {}
    ~SequenceScope() { CmdUtils::EndCommandSequence(fSequence); }
    SequenceScope(const SequenceScope&) = delete;
    SequenceScope& operator=(const SequenceScope&) = delete;
    bool Began() const { return fSequence != nil; }

private:
    ICommandSequence* fSequence;
};

// Previous and next month across the year's ends.
inline void PreviousMonth(int32 year, int32 month, int32& outYear, int32& outMonth) {
    outYear = month == 1 ? year - 1 : year;
    outMonth = month == 1 ? 12 : month - 1;
}
inline void NextMonth(int32 year, int32 month, int32& outYear, int32& outMonth) {
    outYear = month == 12 ? year + 1 : year;
    outMonth = month == 12 ? 1 : month + 1;
}

}  // namespace CalendarOperation
