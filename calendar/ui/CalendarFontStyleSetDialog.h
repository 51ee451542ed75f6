// The font style set name dialog: the name of a new font style set (the copy
// of an existing one) and the set it is made from. It refuses an empty name,
// one that cannot stand in a file name or in "fontstyles.csv", and one that
// an existing set already has; it writes nothing itself.
#pragma once

#include <vector>

#include "DovaroCalendarID.h"
#include "RunDialogUtils.h"

class CalendarFontStyleSet {
public:
    CalendarFontStyleSet() = default;
    CalendarFontStyleSet(const PMString& setName, int32 setIndex) : name(setName), index(setIndex) {}
    virtual ~CalendarFontStyleSet() {}
    PMString GetName() const { return name; }

    PMString name;
    // The set's position in the font style set table (in name order).
    int32 index = 0;
};

class ICalendarFontStyleSetUtils : public IRunDialogUtilsT<CalendarFontStyleSet> {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARFONTSTYLESETUTILS;
};

class ICalendarFontStyleSetData : public IRunDialogDataT<CalendarFontStyleSet> {
public:
    static constexpr PMIID kDefaultIID = IID_ICALENDARFONTSTYLESETDATA;
};

constexpr WidgetID kFontStyleSetNameWidgetID{0x1BF5FC};
constexpr WidgetID kFontStyleSetListWidgetID{0x1BF5FE};

// The table positions of the sets the dialog lists, in list order: a set
// with an empty name is not listed.
std::vector<int32> ListedFontStyleSetPositions();
// False for a name holding a character that cannot stand in a file name, a
// CSV field separator or line break, or a character the platform code page
// cannot write.
bool IsValidFontStyleSetName(const PMString& name);
