// The creator's tab titles: the click handler and the view of one title,
// and the plain parts of the tab row that tests reach directly.
#pragma once

#include <functional>

#include "CControlView.h"
#include "EventHandler.h"
#include "GraphicsPort.h"
#include "PMRect.h"
#include "Widgets.h"

// A click on a title that is not selected selects it, deselects the others
// and sends the tab message from it; the tabs of a product being modified
// do not switch.
class TabTitleStaticEvent : public CEventHandler {
public:
    using CEventHandler::CEventHandler;
    bool16 LButtonUp(IEvent* e) override;
};

// A tab title draws itself: the current tab filled with an outline open at
// the bottom, its text and underline in the highlight colour; a plain tab
// in the plain colours, its underline not showing.
class TabTitleStaticView : public CControlView {
public:
    explicit TabTitleStaticView(IPMUnknown* boss) : CControlView(boss) {}
    void Draw(IViewPort* viewPort, SysRgn updateRgn) override;
    virtual void DrawBackground(GraphicsPort* port, const PMRect& rect, bool16 selected, int32 colour);
    virtual void DrawTitle(AGMGraphicsContext& context, const PMRect& rect, int32 colour);
    virtual void DrawUnderline(GraphicsPort* port, const PMRect& rect, int32 colour);
};

// Walks the tab titles from GlobalOrder's first title ID, as many steps as
// it has titles; a title that is not there is looked for again at the next
// step.
void ForEachTabTitle(IPanelControlData* panel, const std::function<void(IControlView*)>& each);

// The left edge of the first of count (2 or 4) titles 120 wide with gaps of
// 5, centred in the room the header picture and the maker logo leave of the
// 1000-wide row.
PMReal FirstTabTitleLeft(const PMRect* headerPicture, const PMRect* makerLogo, int32 count);
