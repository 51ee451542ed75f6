#include "DovaroCalendarConfigSet.h"

#include "IFontMgr.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"

namespace {

// The family and style names of the session's default font; both stay empty
// when the session, its font manager or the font is missing.
void GetDefaultFontNames(PMString& family, PMString& style) {
    ISession* session = GetExecutionContextSession();
    if (!session) return;
    InterfacePtr<IFontMgr> fontMgr(session, UseDefaultIID());
    if (!fontMgr) return;
    int32 index = fontMgr->GetDefaultFontIndex(0, 0x40000000, 0.7, 0);
    InterfacePtr<IPMFont> font(fontMgr->QueryFont(index));
    if (!font) return;
    font->AppendFamilyName(family);
    font->AppendStyleName(style);
}

}  // namespace

DovaroCalendarConfigSet::DovaroCalendarConfigSet() {
    monthTitle.fontSize = 20;
    PMString family, style;
    GetDefaultFontNames(family, style);
    const WideString fontName(family), fontFace(style);
    for (DovaroCalendarConfigElement* e :
         {&monthTitle, &weekHeader, &dayDate, &dayText, &dayLunar, &dayHoliday, &daySolarTerm}) {
        e->fontName = fontName;
        e->fontFace = fontFace;
    }
}

DovaroCalendarConfigSet::~DovaroCalendarConfigSet() = default;
