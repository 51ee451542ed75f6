// The host's font manager (IID 0x3E01, on the session) and the fonts it
// gives. Only the operations the plug-ins call are described; the others
// keep their places in the operation order as placeholders.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"

constexpr PMIID IID_IPMFONT{0xF05};  // stand-in's own

// A font of the host's catalogue.
class IPMFont : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPMFONT;

    virtual void Reserved3() = 0;  // placeholder, operation 3
    virtual void Reserved4() = 0;  // placeholder, operation 4
    virtual void Reserved5() = 0;  // placeholder, operation 5
    virtual void Reserved6() = 0;  // placeholder, operation 6
    // Operation 7: appends the font's family name.
    virtual void AppendFamilyName(PMString& name) const = 0;
    virtual void Reserved8() = 0;  // placeholder, operation 8
    // Operation 9: appends the font's style (face) name.
    virtual void AppendStyleName(PMString& name) const = 0;
};

class IFontMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IFONTMGR;

    virtual void Reserved3() = 0;  // placeholder, operation 3
    virtual void Reserved4() = 0;  // placeholder, operation 4
    // Operation 5: the index of the default font; the calendar passes
    // (0, 0x40000000, 0.7, 0).
    virtual int32 GetDefaultFontIndex(int32 a, int32 b, double c, int32 d) const = 0;
    virtual void Reserved6() = 0;   // placeholder, operation 6
    virtual void Reserved7() = 0;   // placeholder, operation 7
    virtual void Reserved8() = 0;   // placeholder, operation 8
    virtual void Reserved9() = 0;   // placeholder, operation 9
    virtual void Reserved10() = 0;  // placeholder, operation 10
    // Operation 11: the font at index, with one reference, or nil.
    virtual IPMFont* QueryFont(int32 index) const = 0;
};
