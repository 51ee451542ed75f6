// The creator's tab row and panes: the tab titles (their click and their
// look), the row's titles and layout, the grid pane with or without its
// search row, and the printing widgets against the NCR ones.
#include "CControlView.h"
#include "CreatorTabs.h"
#include "CreatorWidgets.h"
#include "DovaroOrderID.h"
#include "DovaroXCreatorDialogObserver.h"
#include "EventHandler.h"
#include "IDovaroCreatorData.h"
#include "ISubject.h"
#include "PlugIn.h"
#include "StringUtils.h"

namespace {

// The order counts: InitTabTitles gives entry i to the title whose ID is
// kCreatorFirstTabTitleWidgetID plus i. UpdateTabsForCategory takes entries 0 and 1 again for
// products that do not need the book titles.
const char* const kStandardTitleKeys[] = {
    "0xeC400kTabStandardPrintStaticTextKey", "0xeC400kTabStandardTemplateStaticTextKey",
    "0xeC400kTabBookCoverPrintStaticTextKey", "0xeC400kTabBookCoverStandardTemplateStaticTextKey"};
const char* const kBookBodyPrintKey = "0xeC400kTabBookBodyPrintStaticTextKey";
const char* const kBookBodyTemplateKey = "0xeC400kTabBookBodyStandardTemplateStaticTextKey";

// Changes the picture alone and leaves the selected state as it is, so callers set that state
// separately. A title without picture data keeps the picture it has.
void ShowNormalPicture(IControlView* title) {
    InterfacePtr<IPictureControlData> pictures(title, IID_IPICTURECONTROLDATA);
    if (pictures) title->SetRsrcID(pictures->GetUnselectedPicture());
}

void SetTitleText(IPanelControlData* panel, const WidgetID& id, const char* key) {
    InterfacePtr<ITextControlData> text(CreatorWidget(panel, id), IID_ITEXTCONTROLDATA);
    if (text) text->SetString(PMString(key), kTrue, kTrue);
}

}  // namespace

// TabTitleCount limits the look-ups, not the titles found, so each runs at most that many times. A
// null panel gives no title at any step, and each is then not called.
void ForEachTabTitle(IPanelControlData* panel, const std::function<void(IControlView*)>& each) {
    const GlobalOrder& global = TheGlobalOrder();
    int32 id = global.FirstTabTitleWidgetID;
    // A missing title does not advance the walk: the next step looks for the
    // same ID again.
    for (int32 step = 0; step < global.TabTitleCount; ++step) {
        IControlView* title = CreatorWidget(panel, WidgetID(uint32(id)));
        if (!title) continue;
        ++id;
        each(title);
    }
}

// Example: a picture from 0 to 200 and a logo 100 wide leave 700 of room, so two titles start at
// (700 - 245) * 0.5 + 200 = 427.5. With neither, two titles start at 377.5 and four at 252.5.
PMReal FirstTabTitleLeft(const PMRect* headerPicture, const PMRect* makerLogo, int32 count) {
    PMReal left = 0, room = 1000.0;
    if (headerPicture) {
        left = headerPicture->Right();
        room = 1000.0 - headerPicture->Width();
    }
    if (makerLogo) room = room - makerLogo->Width();
    // Four titles take 4 * 120 + 3 * 5 = 495 and two take 2 * 120 + 5 = 245. A count other than 4
    // gets the two-title width, and LayoutTabTitles repeats the 120 and the 5, so the numbers must
    // change together.
    const PMReal total = count == 4 ? 495.0 : 245.0;
    return (room - total) * 0.5 + left;
}

// ---------------------------------------------------------------------------
// The tab title's click

bool16 TabTitleStaticEvent::LButtonUp(IEvent* e) {
    InterfacePtr<IBooleanControlData> state(this, IID_IBOOLEANCONTROLDATA);
    if (!state) return CEventHandler::LButtonUp(e);
    InterfacePtr<IPictureControlData> pictures(this, IID_IPICTURECONTROLDATA);
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
    InterfacePtr<IPanelControlData> panel(
        parent ? static_cast<IPanelControlData*>(parent->QueryParentFor(IID_IPANELCONTROLDATA)) : nil);
    InterfacePtr<IDovaroCreatorData> data(
        parent ? static_cast<IDovaroCreatorData*>(parent->QueryParentFor(IID_IDOVAROCREATORDATA)) : nil);
    // Everything the switch needs is fetched before the first change, so a title that cannot reach
    // its panel or the creator's record leaves the row's selection untouched.
    if (!pictures || !view || !panel || !data) return CEventHandler::LButtonUp(e);
    const DovaroMetaData record(data->GetData());
    // The tabs of a product being modified stay as the dialog opened them.
    if (record.IsModifyMode == 1) return CEventHandler::LButtonUp(e);
    // A click on the current tab ends here, so it sends no tab message and the pane is not set up
    // again.
    if (state->IsSelected()) return CEventHandler::LButtonUp(e);
    state->Select(kTrue, kTrue);
    const RsrcID selectedPicture = pictures->GetSelectedPicture();
    // The clicked title is already selected, and the walk skips it by comparing view pointers. The
    // others lose both their state and their selected picture, which keeps one tab current.
    ForEachTabTitle(panel, [&](IControlView* title) {
        if (title == view.get()) return;
        InterfacePtr<IBooleanControlData> other(title, IID_IBOOLEANCONTROLDATA);
        if (other) other->Deselect(kFalse, kTrue);
        ShowNormalPicture(title);
    });
    // A picture ID of 0 means there is none for the selected state: the title stays selected, but
    // its picture is left alone and no tab message goes out.
    if (selectedPicture != 0) {
        view->SetRsrcID(selectedPicture);
        InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
        // The message goes last, when the other titles are already deselected, so its receiver
        // finds the row in its final state.
        if (subject) subject->Change(kCreatorTabChangedMessage, IID_ICREATORTABPROTOCOL, view.get());
    }
    return kTrue;
}

// ---------------------------------------------------------------------------
// The observer's tab row and panes

void DovaroXCreatorDialogObserver::ResetTabs() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    GlobalOrder& global = TheGlobalOrder();
    IControlView* first = CreatorWidget(panel, WidgetID(uint32(global.FirstTabTitleWidgetID)));
    // Without the first title nothing is reset, the grid settings in GlobalOrder included.
    if (!first) return;
    // SearchTemplates and DeleteChosenTemplate act only while GridSource is 1, so 0 turns both off
    // until something sets it again.
    global.GridSource = 0;
    global.GridCellLayout = 1;
    ShowAndEnableWidget(first->GetWidgetID());
    InterfacePtr<IBooleanControlData> state(first, IID_IBOOLEANCONTROLDATA);
    if (state) {
        // This method sends no kCreatorTabChangedMessage itself, unlike UpdateTabsForCategory,
        // which selects the same kind of title and then notifies.
        state->Select(kFalse, kTrue);
        ShowNormalPicture(first);
    }
    // Titles the walk reaches are all shown, the third and fourth too if TabTitleCount covers
    // them. InitTabTitles and the two-tab branch of UpdateTabsForCategory are what hide those two.
    ForEachTabTitle(panel, [&](IControlView* title) {
        title->Show();
        title->Enable(kTrue, kTrue);
        if (title == first) return;
        InterfacePtr<IBooleanControlData> other(title, IID_IBOOLEANCONTROLDATA);
        if (other) other->Deselect(kFalse, kTrue);
        ShowNormalPicture(title);
    });
}

void DovaroXCreatorDialogObserver::InitTabTitles() {
    if (!fChoices.Product) return;
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!controller || !panel) return;
    // All four texts are set although only two titles stay visible. UpdateTabsForCategory later
    // shows the third and fourth without giving them a text, so it relies on this loop having run.
    for (int32 i = 0; i < 4; ++i)
        SetTitleText(panel, WidgetID(kCreatorFirstTabTitleWidgetID.Get() + uint32(i)), kStandardTitleKeys[i]);
    SetWidgetShown(kCreatorThirdTabTitleWidgetID, kFalse);
    SetWidgetShown(kCreatorFourthTabTitleWidgetID, kFalse);
    LayoutTabTitles(2);
}

void DovaroXCreatorDialogObserver::UpdateTabsForCategory() {
    if (!fChoices.Product) return;
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!controller || !panel) return;
    // The match is on any part of the code, so "AG4-1" gets four tabs just as "G4" does. The first
    // two titles then speak of the book body, and the last two keep their book cover texts.
    if (fChoices.Product->ProductCode.Contains(PMString("G4"))) {
        SetTitleText(panel, kCreatorFirstTabTitleWidgetID, kBookBodyPrintKey);
        SetTitleText(panel, kCreatorSecondTabTitleWidgetID, kBookBodyTemplateKey);
        SetWidgetShown(kCreatorThirdTabTitleWidgetID, kTrue);
        SetWidgetShown(kCreatorFourthTabTitleWidgetID, kTrue);
        LayoutTabTitles(4);
    } else {
        // The first two texts are put back because an earlier product with four tabs may have left
        // the book body keys in them.
        SetTitleText(panel, kCreatorFirstTabTitleWidgetID, kStandardTitleKeys[0]);
        SetTitleText(panel, kCreatorSecondTabTitleWidgetID, kStandardTitleKeys[1]);
        SetWidgetShown(kCreatorThirdTabTitleWidgetID, kFalse);
        SetWidgetShown(kCreatorFourthTabTitleWidgetID, kFalse);
        LayoutTabTitles(2);
    }
    IControlView* first = CreatorWidget(panel, kCreatorFirstTabTitleWidgetID);
    if (!first) return;
    InterfacePtr<IBooleanControlData> state(first, IID_IBOOLEANCONTROLDATA);
    if (state) {
        // Each call returns to the first tab and notifies even if that tab was already selected,
        // where a click would do nothing. The pane is thus set up afresh for the new category.
        state->Select(kTrue, kTrue);
        ShowNormalPicture(first);
        // The print tab's handler runs at once, before the other titles are
        // deselected.
        InterfacePtr<ISubject> subject(first, IID_ISUBJECT);
        if (subject) subject->Change(kCreatorTabChangedMessage, IID_ICREATORTABPROTOCOL, first);
    }
    ForEachTabTitle(panel, [&](IControlView* title) {
        if (title == first) return;
        InterfacePtr<IBooleanControlData> other(title, IID_IBOOLEANCONTROLDATA);
        if (other) other->Deselect(kFalse, kTrue);
        ShowNormalPicture(title);
    });
}

void DovaroXCreatorDialogObserver::LayoutTabTitles(int32 count) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel) return;
    IControlView* header = CreatorWidget(panel, kCreatorHeaderPictureWidgetID);
    IControlView* logo = CreatorWidget(panel, kCreatorMakerLogoWidgetID);
    const PMRect headerFrame = header ? header->GetFrame() : PMRect();
    const PMRect logoFrame = logo ? logo->GetFrame() : PMRect();
    // A missing widget is passed as nil rather than as an empty frame, since an empty frame would
    // still move the starting edge to its own right side.
    PMReal x = FirstTabTitleLeft(header ? &headerFrame : nil, logo ? &logoFrame : nil, count);
    // The titles are collected before any is moved, so one that is missing leaves the whole row
    // where it was instead of half laid out.
    std::vector<IControlView*> titles;
    for (int32 i = 0; i < count; ++i) {
        IControlView* title = CreatorWidget(panel, WidgetID(kCreatorFirstTabTitleWidgetID.Get() + uint32(i)));
        if (!title) return;
        titles.push_back(title);
    }
    for (IControlView* title : titles) {
        const PMRect frame = title->GetFrame();
        // Only the horizontal place changes; top and bottom are kept. Two titles with no picture
        // or logo go to 377.5 to 497.5 and 502.5 to 622.5, which leaves 377.5 free on both sides.
        title->SetFrame(PMRect(x, frame.Top(), x + 120, frame.Bottom()), kTrue);
        x = x + 120 + 5;
    }
}

void DovaroXCreatorDialogObserver::LayoutGridPane(bool16 shown) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    IControlView* pane = CreatorWidget(panel, kCreatorGridPaneWidgetID);
    if (!pane) return;
    auto setBottom = [](IControlView* view, PMReal bottom) {
        const PMRect frame = view->GetFrame();
        view->SetFrame(PMRect(frame.Left(), frame.Top(), frame.Right(), bottom), kTrue);
    };
    // With the search row shown, the pane, grid and scroll bar all end at 600. Without it the pane
    // reaches 700 and the other two stop at 695, 5 short of its edge.
    setBottom(pane, shown ? 600 : 700);
    for (WidgetID id : {kCreatorGridWidgetID, kCreatorGridScrollBarWidgetID}) {
        IControlView* view = CreatorWidget(panel, id);
        if (!view) return;
        setBottom(view, shown ? 600 : 695);
    }
    pane->Invalidate();
    if (CreatorWidget(panel, kCreatorSearchRowWidgetID)) SetWidgetShown(kCreatorSearchRowWidgetID, shown);
}

void DovaroXCreatorDialogObserver::ShowPrintingChoices(bool16 shown) {
    for (WidgetID id : {kCreatorPrintingColorsWidgetID, kCreatorPrintingSpotWidgetID, kCreatorPaperLabelWidgetID,
                        kCreatorPaperWidgetID, kCreatorPaperColorWidgetID, kCreatorPaperWeightWidgetID})
        SetWidgetShown(id, shown);
    for (WidgetID id :
         {kCreatorPrintingColorsCaptionWidgetID, kCreatorPrintingSpotCaptionWidgetID, kCreatorPaperCaptionWidgetID,
          kCreatorPaperColorCaptionWidgetID, kCreatorPaperWeightCaptionWidgetID})
        SetWidgetShown(id, shown);
    // These two take the opposite flag, so one call swaps the printing choices and the NCR
    // widgets.
    SetWidgetShown(kCreatorNCRButtonWidgetID, !shown);
    SetWidgetShown(kCreatorNCRSummaryWidgetID, !shown);
}

void DovaroXCreatorDialogObserver::ShowAndEnableWidget(const WidgetID& widget) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    IControlView* view = CreatorWidget(panel, widget);
    if (!view) return;
    view->Show();
    view->Enable(kTrue, kTrue);
}

// Visibility and enabling go together here: showing a widget also enables it, even if other code
// had disabled it for its own reason. A widget that is not on the panel is ignored.
void DovaroXCreatorDialogObserver::SetWidgetShown(const WidgetID& widget, bool16 shown) {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    IControlView* view = CreatorWidget(panel, widget);
    if (!view) return;
    if (shown) {
        view->Show();
        view->Enable(kTrue, kTrue);
    } else {
        view->Disable(kTrue);
        view->Hide();
    }
}

// ---------------------------------------------------------------------------
// The tab title's look

void TabTitleStaticView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    const PMRect frame = GetFrame();
    // Drawing uses the title's own coordinates, so a title framed from 377.5 to 497.5 is painted
    // from 0 to 120.
    const PMRect rect(0, 0, frame.Width(), frame.Height());
    InterfacePtr<IBooleanControlData> state(this, IID_IBOOLEANCONTROLDATA);
    if (!state) return;
    // The look follows the selected state, not the picture, so ResetTabs can give the selected
    // title its normal picture and it is still drawn as the current tab.
    const bool16 selected = state->IsSelected();
    const bool highlighted = selected;
    AGMGraphicsContext context(viewPort, this, updateRgn);
    GraphicsPort* port = context.GetGraphicsPort();
    if (!port) return;
    // The saved state undoes the colours and line width the three steps set. None of them can
    // leave Draw early, so the restore below is always reached on a normal return.
    port->gsave();
    // The background must come first because its fill covers the whole title. A plain tab passes 3
    // for both background and underline, so its underline is painted but cannot be seen.
    DrawBackground(port, rect, selected, highlighted ? 20 : 3);
    DrawTitle(context, rect, highlighted ? 17 : 12);
    DrawUnderline(port, rect, highlighted ? 17 : 3);
    port->grestore();
}

void TabTitleStaticView::DrawBackground(GraphicsPort* port, const PMRect& rect, bool16 selected, int32 colour) {
    port->setrgbcolor(HostDrawing::InterfaceColor(colour));
    port->rectpath(rect);
    port->fill();
    if (!selected) return;
    // Open at the bottom, so the tab joins the pane below it.
    port->newpath();
    port->moveto(rect.Left(), rect.Bottom());
    port->lineto(rect.Left(), rect.Top());
    port->lineto(rect.Right(), rect.Top());
    port->lineto(rect.Right(), rect.Bottom());
    port->stroke(2);
}

void TabTitleStaticView::DrawTitle(AGMGraphicsContext&, const PMRect& rect, int32 colour) {
    InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
    InterfacePtr<IWindow> window(parent ? static_cast<IWindow*>(parent->QueryParentFor(IID_IWINDOW)) : nil);
    InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
    // Without a window there is no font to measure or draw with, so the text is left out while the
    // background and underline still appear.
    if (!window || !text) return;
    const InterfaceFont* font = window->GetInterfaceFont();
    // The text is shortened with the same font that draws it below; a different one would make the
    // measured width wrong.
    const PMString shown = StringUtils::PMEllipsizeString(text->GetString(), rect.Width(), font);
    StringUtils::PMDrawStringRGB(shown, rect, 6, font, HostDrawing::InterfaceColor(colour), 0, 1, 0);
}

void TabTitleStaticView::DrawUnderline(GraphicsPort* port, const PMRect& rect, int32 colour) {
    const PMRect inset(rect.Left() + 1, rect.Top() + 1, rect.Right() - 1, rect.Bottom() - 1);
    port->setlinewidth(2);
    port->setrgbcolor(HostDrawing::InterfaceColor(colour));
    port->newpath();
    port->moveto(inset.Left(), inset.Bottom());
    port->lineto(inset.Right(), inset.Bottom());
    port->stroke();
}

CREATE_PMINTERFACE(TabTitleStaticEvent, kTabTitleStaticEventImpl);
CREATE_PMINTERFACE(TabTitleStaticView, kTabTitleStaticViewImpl);
