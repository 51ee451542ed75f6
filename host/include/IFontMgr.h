// The host's font manager (IID 0x3E01, on the session) and the fonts it
// gives. Only the operations the plug-ins call are described; the others
// keep their places in the operation order as placeholders.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"
#include "WorkspaceFonts.h"

constexpr PMIID IID_IPMFONT{0xF63};  // stand-in's own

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
    virtual void Reserved6() = 0;  // placeholder, operation 6
    virtual void Reserved7() = 0;  // placeholder, operation 7
    virtual void Reserved8() = 0;  // placeholder, operation 8
    virtual void Reserved9() = 0;  // placeholder, operation 9
    // Operation 10: the face at faceIndex of the family, with one reference,
    // or nil; the calendar passes (family, index, 0, 0.7, 0).
    virtual IPMFont* QueryFace(const IFontFamily* family, int32 faceIndex, int32 a, double b, int32 c) const = 0;
    // Operation 11: the font at index, with one reference, or nil.
    virtual IPMFont* QueryFont(int32 index) const = 0;
    virtual void Reserved12() = 0;  // placeholder, operation 12
    virtual void Reserved13() = 0;  // placeholder, operation 13
    virtual void Reserved14() = 0;  // placeholder, operation 14
    virtual void Reserved15() = 0;  // placeholder, operation 15
    virtual void Reserved16() = 0;  // placeholder, operation 16
    // Operation 17: the family of that name (exactly), with one reference, or
    // nil.
    virtual IFontFamily* QueryFontFamily(const PMString& familyName) const = 0;
    virtual void Reserved18() = 0;  // placeholder, operation 18
    virtual void Reserved19() = 0;  // placeholder, operation 19
    virtual void Reserved20() = 0;  // placeholder, operation 20
    virtual void Reserved21() = 0;  // placeholder, operation 21
    virtual void Reserved22() = 0;  // placeholder, operation 22
    // Operation 23: the font a name stands for, with one reference, or nil.
    // The name is a family name or a full name (family and style), compared
    // ignoring case, spaces, '-' and '_' ("nanum gothic", "NanumGothic-Bold");
    // a family name gives its first face.
    virtual IPMFont* QueryFontByName(const PMString& name) const = 0;
};
