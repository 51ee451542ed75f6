// A widget's tool tip: the host asks for the text when the mouse rests over
// the widget.
#pragma once

#include "IPMUnknown.h"
#include "PMRect.h"
#include "PMString.h"

constexpr PMIID IID_ITIP{0xF90};  // stand-in number

class ITip : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITIP;
    // The text for the mouse at that point (window coordinates); empty for no tip.
    virtual PMString GetTipText(const PMPoint& mouseLocation) = 0;
};
