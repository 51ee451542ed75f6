// The base plug-in's saved order settings (on the utilities object): five
// texts the maker list dialog writes and the order plug-in reads back.
// 0 the selected maker's logo file path, 1 "Skip" or "NoSkip", 2 the
// maker's code, 3 its server address, 4 its id. One declaration for the
// plug-ins and for the base plug-in; operations keep their slot order
// (slot 3 is the first after the reference counting).
#pragma once

#include "IPMUnknown.h"
#include "K2Vector.h"
#include "PMString.h"

constexpr PMIID IID_IDOVAROORDERSETTINGSUTILS{0x1BF40F};

class IDovaroOrderSettingsUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROORDERSETTINGSUTILS;

    // slot 3: no caller uses it
    virtual int32 Reserved3() = 0;
    // slot 4: 1 when the five texts are saved (callers pass 0)
    virtual bool16 HasValues(int32 which) = 0;
    // slot 5: non-zero when text 1 is "Skip" (callers pass 1)
    virtual bool16 IsSkipSet(int32 which) = 0;
    // slot 6: text index (0 to 4); "" when there is none
    virtual PMString GetValue(int32 index) = 0;
    // slot 7: saves exactly five texts; 0 = saved
    virtual int32 SetValues(const K2Vector<WideString>& values) = 0;
};
