// The base plug-in's page-item label utility (on the utilities object). One
// declaration for the plug-ins and for the base plug-in; operations keep
// their slot order (slot 3 is the first after the reference counting).
#pragma once

#include "IPMUnknown.h"
#include "PageItemLabelRecord.h"
#include "UIDRef.h"

constexpr PMIID IID_IDOVAROPAGEITEMLABELUTILS{0x1BF402};

class IDovaroPageItemLabelUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROPAGEITEMLABELUTILS;

    // slots 3 to 5: no caller uses them
    virtual int32 Reserved3() = 0;
    virtual int32 Reserved4() = 0;
    virtual int32 Reserved5() = 0;
    // slot 6: stores (and may draw) the item's visible label; 1 = failure
    virtual int32 SetPageItemLabel(const UIDRef& item, const PageItemLabelRecord& record) = 0;
};
