// A date and time: 100-ns ticks since 1601-01-01 00:00:00 in the proleptic
// Gregorian calendar, no time zone. SetTime accepts 1601-01-01 to 9999-12-31;
// an impossible date or time fails and leaves the object as it was.
#pragma once

#include "HostTypes.h"

class IDTime {
public:
    IDTime() = default;
    ErrorCode SetTime(int32 year, int32 month, int32 day, int32 hour, int32 minute, int32 second);
    // Outputs are left as the caller primed them when the object is unset.
    // Day of week: 1 = Sunday ... 7 = Saturday.
    ErrorCode GetTime(int32* year, int32* month, int32* day, int32* hour, int32* minute, int32* second,
                      int32* dayOfWeek = nil) const;
    uint64 GetTime() const { return fTicks; }
    void SetTime(uint64 ticks) {
        fTicks = ticks;
        fSet = true;
    }
    bool IsSet() const { return fSet; }
    bool operator==(const IDTime& o) const { return fSet == o.fSet && fTicks == o.fTicks; }

private:
    uint64 fTicks = 0;
    bool fSet = false;
};
