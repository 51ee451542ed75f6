// A menu-board label as the catalogue handler proposes it and the menu-board
// label dialog edits it: the visible label's name, position, size and
// colours, the label's content, its kind and the frame of its parent (the
// group menu of a menu, the menu of a price, introduction or image). The
// base plug-in and the catalogue handler read the members in this order;
// the reserved members are carried unchanged. Copies copy every member.
#pragma once

#include <map>

#include "HostTypes.h"
#include "PMString.h"
#include "UIDRef.h"

class DovaroMenuPanLabelInfo {
public:
    DovaroMenuPanLabelInfo() = default;
    DovaroMenuPanLabelInfo(const DovaroMenuPanLabelInfo&) = default;
    DovaroMenuPanLabelInfo& operator=(const DovaroMenuPanLabelInfo&) = default;
    virtual ~DovaroMenuPanLabelInfo() = default;

    PMString labelText;  // the label prefix followed by the name
    PMString menuType;   // the kind proposed: "groupmenu", "menu", "price", "intro", "image" or other
    PMString reservedText2;
    int16 userDefined = 0;  // 1: the user may edit the name
    int32 position = 0;     // 0 to 3
    UID colorUID1 = kInvalidUID;
    UID colorUID2 = kInvalidUID;
    int32 labelSize = 6;  // 3 to 15
    int16 reservedFlag = 1;
    int32 multiline = 0;
    int32 csvUsage = 1;
    PMString menuContent;
    PMString menuProperty;  // the kind chosen, "no" when none
    std::map<UIDRef, PMString> reservedMap;
    UIDRef parentRef = UIDRef::gNull;
    UIDRef reservedRef1 = UIDRef::gNull;
    UIDRef reservedRef2 = UIDRef::gNull;
};
