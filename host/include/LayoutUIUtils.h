// Utility 0x832: what the host's layout windows offer the plug-ins. Counted
// for tests.
#pragma once

#include "Documents.h"

constexpr PMIID IID_ILAYOUTUIUTILS{0x832};

class ILayoutUIUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYOUTUIUTILS;
    // clang-format off
    virtual void Unused3() {} virtual void Unused4() {} virtual void Unused5() {} virtual void Unused6() {}
    virtual void Unused7() {} virtual void Unused8() {} virtual void Unused9() {} virtual void Unused10() {}
    virtual void Unused11() {} virtual void Unused12() {} virtual void Unused13() {} virtual void Unused14() {}
    virtual void Unused15() {} virtual void Unused16() {} virtual void Unused17() {} virtual void Unused18() {}
    virtual void Unused19() {} virtual void Unused20() {} virtual void Unused21() {} virtual void Unused22() {}
    virtual void Unused23() {} virtual void Unused24() {} virtual void Unused25() {}
    // clang-format on
    // Operation 26: redraws every view of the document.
    virtual void InvalidateViews(const IDocument* document) = 0;
};
