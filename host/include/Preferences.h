// Document preferences: the page setup (IID 0x515) and its flag
// preference (IID 0x53A), both on the document's workspace.
#pragma once

#include "DocIDs.h"
#include "InterfacePtr.h"
#include "PMRect.h"

class PMPageSize {
public:
    PMPageSize() = default;
    PMPageSize(PMReal width, PMReal height) : fWidth(width), fHeight(height) {}
    PMReal OutputWidth() const { return fWidth; }
    PMReal OutputHeight() const { return fHeight; }
    PMPoint OutputDimensions() const { return PMPoint(fWidth, fHeight); }

private:
    PMReal fWidth = 0, fHeight = 0;
};

class IPageSetupPrefs : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPAGESETUPPREFS;
    virtual void Unused3() const {}
    // Operation 4: the page size, in points.
    virtual PMPageSize GetPageSizePref() const = 0;
    // clang-format off
    virtual void Unused5() const {} virtual void Unused6() const {} virtual void Unused7() const {}
    virtual void Unused8() const {}
    // clang-format on
    // Operation 9: a 16-bit value of the page setup (0 unless a test sets
    // it).
    virtual int16 GetSetupNumber() const = 0;
    // clang-format off
    virtual void Unused10() const {} virtual void Unused11() const {} virtual void Unused12() const {}
    virtual void Unused13() const {} virtual void Unused14() const {} virtual void Unused15() const {}
    virtual void Unused16() const {} virtual void Unused17() const {} virtual void Unused18() const {}
    virtual void Unused19() const {} virtual void Unused20() const {} virtual void Unused21() const {}
    virtual void Unused22() const {} virtual void Unused23() const {} virtual void Unused24() const {}
    // clang-format on
    // Operation 25: the bleed (left = inside, top, right = outside, bottom),
    // in points.
    virtual PMRect GetBleedPref() const = 0;
};

class IPageSetupFlagPrefs : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPAGESETUPFLAGPREFS;
    // Operation 3.
    virtual int16 GetFlag() const = 0;
};

// The preference interface iid of the document's workspace (one reference),
// or nil. document: any interface of the document object.
IPMUnknown* QueryPreferences(PMIID iid, const IPMUnknown* document);
template <class T>
T* QueryPreferences(const IPMUnknown* document) {
    return static_cast<T*>(QueryPreferences(T::kDefaultIID, document));
}
