// The template grid's view, its event handler and its observer: the view
// keeps the scroll bar in step with the grid and places the cells for the
// scroll position at every draw; a click chooses a cell and tells the
// dialog; the wheel and the scroll bar scroll.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Commands.h"
#include "Dialogs.h"
#include "DocIDs.h"
#include "DovaroOrderID.h"
#include "EventHandler.h"
#include "GraphicsPort.h"
#include "HostUtilities.h"
#include "IGridCellData.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "PanelView.h"
#include "Selection.h"
#include "StringUtils.h"

namespace {

// The panel of the view's parent (with a reference), or nil.
IPanelControlData* QueryParentPanel(const IPMUnknown* view) {
    InterfacePtr<IWidgetParent> parent(view, IID_IWIDGETPARENT);
    IPMUnknown* up = parent ? parent->GetParent() : nil;
    return up ? static_cast<IPanelControlData*>(up->QueryInterface(IID_IPANELCONTROLDATA)) : nil;
}

IControlView* FindInParent(const IPMUnknown* view, WidgetID id) {
    InterfacePtr<IPanelControlData> panel(QueryParentPanel(view));
    return panel ? panel->FindWidget(id, 9999) : nil;
}

IGridCellData* QueryGridData(const IPMUnknown* view) {
    InterfacePtr<IWidgetParent> parent(view, IID_IWIDGETPARENT);
    return parent ? static_cast<IGridCellData*>(parent->QueryParentFor(IID_IGRIDCELLDATA)) : nil;
}

// The scroll range of the grid: the last first row, and a page of the
// visible rows less one.
struct ScrollRange {
    int32 maxFirst = 0;
    int32 pageStep = 0;
};
ScrollRange RangeOf(const IGridCellData* data) {
    ScrollRange r;
    r.maxFirst = std::max(0, data->GetRowCount() - data->GetVisibleRowCount());
    r.pageStep = std::max(0, data->GetVisibleRowCount() - 1);
    return r;
}

// Sets the scroll bar's value with its subject's notification on, then puts
// the switch back as it was.
void SetScrollValue(ICounterControlData* counter, int32 value) {
    InterfacePtr<ISubject> subject(counter, IID_ISUBJECT);
    const bool16 was = subject ? subject->IsNotificationEnabled() : bool16(kTrue);
    if (subject) subject->SetNotificationEnabled(kTrue);
    counter->SetValue(value, kTrue, kTrue);
    if (subject) subject->SetNotificationEnabled(was);
}

PMRect Inset(PMReal x, PMReal y, PMReal w, PMReal h) { return PMRect(x + 10, y + 10, x + w - 10, y + h - 10); }

}  // namespace

class GridView : public PanelView {
public:
    explicit GridView(IPMUnknown* boss) : PanelView(boss) {}
    ~GridView() override {
        if (ScrollBar) ScrollBar->Release();
    }

    void Draw(IViewPort* viewPort, SysRgn updateRgn) override {
        AGMGraphicsContext context(viewPort, this, updateRgn);
        GraphicsPort* port = context.GetGraphicsPort();
        if (!port) return;
        InterfacePtr<IGridCellData> data(QueryGridData(this));
        if (!data) return;
        if (!ScrollBar) {
            IControlView* bar = FindInParent(this, ScrollBarID);
            if (bar) ScrollBar = static_cast<ICounterControlData*>(bar->QueryInterface(IID_ICOUNTERCONTROLDATA));
        }
        const PMRect rect(0, 0, GetFrame().Width(), GetFrame().Height());
        port->gsave();
        SyncScrollBar(data);
        FillGridBackground(*port, rect);
        CellWidth = data->GetCellWidth();
        CellHeight = data->GetCellHeight();
        GridColumns = data->GetGridColumns();
        GridRows = data->GetGridRows();
        if (data->GetItemCount() <= 0) DrawEmptyMessage(context, rect);
        PositionCells(data, rect);
        PanelView::Draw(viewPort, updateRgn);
        port->grestore();
    }

private:
    void GetScrollRange(const IGridCellData* data, int32& maxFirst, int32& current, int32& pageStep) const {
        const ScrollRange r = RangeOf(data);
        maxFirst = r.maxFirst;
        pageStep = r.pageStep;
        current = ScrollBar ? std::min(ScrollBar->GetValue(), maxFirst) : 0;
    }

    void SyncScrollBar(const IGridCellData* data) {
        if (!ScrollBar) return;
        int32 maxFirst = 0, current = 0, pageStep = 0;
        GetScrollRange(data, maxFirst, current, pageStep);
        if (maxFirst != ScrollBar->GetMaximum()) {
            ScrollBar->SetMaximum(maxFirst, kTrue, kFalse);
            InterfacePtr<IControlView> bar(ScrollBar, IID_ICONTROLVIEW);
            if (bar) {
                if (maxFirst != 0)
                    bar->Enable(kTrue, kTrue);
                else
                    bar->Disable(kTrue);
            }
        }
        if (current != ScrollBar->GetValue() || pageStep != ScrollBar->GetPageStep()) {
            InterfacePtr<ISubject> subject(ScrollBar, IID_ISUBJECT);
            const bool16 was = subject ? subject->IsNotificationEnabled() : bool16(kTrue);
            if (subject) subject->SetNotificationEnabled(kTrue);
            if (current != ScrollBar->GetValue()) ScrollBar->SetValue(current, kTrue, kTrue);
            if (pageStep != ScrollBar->GetPageStep()) ScrollBar->SetPageStep(pageStep);
            if (subject) subject->SetNotificationEnabled(was);
        }
    }

    void FillGridBackground(GraphicsPort& port, const PMRect& rect) {
        const PMRGBColor c = HostDrawing::InterfaceColor(3);
        port.setrgbcolor(c.red * 0.8, c.green * 0.8, c.blue * 0.8);
        port.newpath();
        port.rectpath(rect);
        port.fill();
    }

    void DrawEmptyMessage(AGMGraphicsContext&, const PMRect& rect) {
        PMString text("0xeC400kThereIsNoItemMsgKey");
        InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
        InterfacePtr<IWindow> window(parent ? static_cast<IWindow*>(parent->QueryParentFor(IID_IWINDOW)) : nil);
        const InterfaceFont* font = window ? window->GetInterfaceFont() : nil;
        text = StringUtils::PMEllipsizeString(text, rect.Width(), font);
        StringUtils::PMDrawStringRGB(text, rect, 6, font, HostDrawing::InterfaceColor(17), 0, 1, 0);
    }

    // Where the scroll row puts each cell: the rows above the view above it,
    // the rest from its top down. A complete placing (the first after a
    // layout) walks every cell; later ones place only the cells of the rows
    // in the view and those the placing before put inside it, which move out
    // (and give back their thumbnails). Every other cell is already outside
    // the view, where moving it would change nothing anyone sees.
    void PositionCells(IGridCellData* data, const PMRect& rect) {
        if (data->GetItemCount() <= 0) {
            ShownCells.clear();
            Placed = false;
            return;
        }
        if (ScrollBar) {
            FirstRow = ScrollBar->GetValue();
            data->SetFirstRow(FirstRow);
        }
        const bool complete = !Placed || PlacedLayout != data->GetLayoutSerial() || CellHeight <= 0 ||
                              GridColumns <= 0 || !(PlacedArea == rect);
        std::vector<int32> previous;
        previous.swap(ShownCells);
        if (complete) {
            int32 i = 0;
            for (int32 r = 0; r < FirstRow; ++r)
                for (int32 c = FirstColumn; c < FirstColumn + GridColumns; ++c, ++i)
                    PlaceCell(data, i, r, c, rect, false);
            i = GridColumns * FirstRow;
            for (int32 r = FirstRow; r < FirstRow + GridRows; ++r)
                for (int32 c = FirstColumn; c < FirstColumn + GridColumns; ++c) {
                    if (i > data->GetItemCount() - 1) continue;
                    PlaceCell(data, i, r, c, rect, true);
                    ++i;
                }
        } else {
            // The rows that can reach into the view, then the cells shown
            // before, in item order as a complete placing visits them.
            const int32 rowsInView = int32(std::ceil(double(rect.Height()) / CellHeight));
            const int32 endRow = std::min(FirstRow + GridRows, FirstRow + std::max(0, rowsInView));
            const int32 first = GridColumns * FirstRow;
            const int32 end = std::min(GridColumns * std::max(endRow, FirstRow), data->GetItemCount());
            std::vector<int32> cells;
            for (int32 i : previous)
                if (i < first || i >= end) cells.push_back(i);
            for (int32 i = first; i < end; ++i)
                cells.push_back(i);
            std::sort(cells.begin(), cells.end());
            for (int32 i : cells) {
                const int32 r = i / GridColumns, c = FirstColumn + i % GridColumns;
                PlaceCell(data, i, r, c, rect, r >= FirstRow);
            }
        }
        Placed = true;
        PlacedLayout = data->GetLayoutSerial();
        PlacedArea = rect;
    }

    // Sets the frame of cell i of row r and column c for the scroll row; a
    // cell from the first visible row on records the selection when it is
    // the chosen one. Notes the cell when its frame lies in the view.
    void PlaceCell(IGridCellData* data, int32 i, int32 r, int32 c, const PMRect& rect, bool recordSelection) {
        IControlView* cell = data->GetCell(i);
        if (!cell) return;
        const PMReal x = (c - FirstColumn) * CellWidth, y = (r - FirstRow) * CellHeight;
        const PMRect frame = Inset(x, y, CellWidth, CellHeight);
        cell->SetFrame(frame, kTrue);
        if (frame.Left() < rect.Right() && frame.Right() > rect.Left() && frame.Top() < rect.Bottom() &&
            frame.Bottom() > rect.Top())
            ShownCells.push_back(i);
        if (!recordSelection) return;
        InterfacePtr<IBooleanControlData> state(cell, IID_IBOOLEANCONTROLDATA);
        if (state && state->IsSelected()) {
            data->SetSelectedRow(r - FirstRow);
            data->SetSelectedColumn(c - FirstColumn);
            data->SetSelectedItemIndex(i);
        }
    }

    // After a placing, only the cells it put inside the view can be seen (the
    // view's panel holds the grid's cells and nothing else).
    bool16 GetChildrenToDraw(std::vector<IControlView*>& children) const override {
        if (!Placed) return kFalse;
        InterfacePtr<IGridCellData> data(QueryGridData(this));
        if (!data || data->GetLayoutSerial() != PlacedLayout) return kFalse;
        children.clear();
        for (int32 i : ShownCells)
            if (IControlView* cell = data->GetCell(i)) children.push_back(cell);
        return kTrue;
    }

    double CellWidth = 0;
    double CellHeight = 0;
    int32 GridColumns = 0;
    int32 GridRows = 0;
    int32 FirstColumn = 0;
    int32 FirstRow = 0;
    WidgetID ScrollBarID = kCreatorGridScrollBarWidgetID;
    ICounterControlData* ScrollBar = nil;
    // The last placing: its layout, the view's area, and the item indices
    // of the cells it put inside the view, in item order.
    bool Placed = false;
    uint32 PlacedLayout = 0;
    PMRect PlacedArea;
    std::vector<int32> ShownCells;
};

class GridEventHandler : public CEventHandler {
public:
    explicit GridEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}
    ~GridEventHandler() override {
        if (ScrollBar) ScrollBar->Release();
    }

    bool16 LButtonDn(IEvent* e) override {
        CaptureGridMetrics();
        SelectCellAt(e, kTrue);
        InterfacePtr<IDragDropSource> source(this, IID_IDRAGDROPSOURCE);
        if (source && e && source->WillDrag(e) && IsUserStartingDrag(e->GetSystemEvent())) {
            ISession* session = GetExecutionContextSession();
            InterfacePtr<IDragDropController> controller(
                session ? static_cast<IDragDropController*>(session->QueryInterface(IID_IDRAGDROPCONTROLLER)) : nil);
            if (controller) {
                controller->StartDrag(source, e, nil);
                e->SetHandled(kTrue);
            }
        }
        return kTrue;
    }

    // The host's presentation refresh of the front document; nothing of the
    // grid changes.
    bool16 LButtonUp(IEvent*) override {
        InterfacePtr<IContextUtils> utils(UtilsBoss::QueryUtils<IContextUtils>());
        InterfacePtr<IPMUnknown> owner(utils ? utils->QueryActiveContext() : nil);
        InterfacePtr<IActiveContext> context(
            owner ? static_cast<IActiveContext*>(owner->QueryInterface(IID_IACTIVECONTEXT)) : nil);
        InterfacePtr<IPMUnknown> document(context ? context->QueryContextInterface(IID_IDOCUMENT) : nil);
        if (document && GetDataBase(document)) {
            InterfacePtr<IDocumentPresentationState> state(
                static_cast<IDocumentPresentationState*>(document->QueryInterface(IID_IDOCUMENTPRESENTATIONSTATE)));
            InterfacePtr<IDocumentPresentationUtils> refresh(UtilsBoss::QueryUtils<IDocumentPresentationUtils>());
            if (refresh) refresh->Refresh(state, kTrue);
        }
        return kTrue;
    }

    bool16 MouseWheel(IEvent* e) override {
        InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
        InterfacePtr<IWidgetUtils> utils(UtilsBoss::QueryUtils<IWidgetUtils>());
        InterfacePtr<IControlView> bar(utils && view ? utils->QueryRelatedWidget(view, kCreatorGridScrollBarWidgetID)
                                                     : nil);
        if (!bar || !bar->IsEnabled() || !e) return kTrue;
        const int32 step = e->ModifierKeyDown() ? -15 : -3;
        const int32 steps = int32(e->GetWheelDelta().Y() / step);
        if (ScrollBar) ScrollBar->Release();
        ScrollBar = static_cast<ICounterControlData*>(bar->QueryInterface(IID_ICOUNTERCONTROLDATA));
        if (!ScrollBar) return kTrue;
        int32 value = ScrollBar->GetValue() + steps;
        // Held to the rows the grid can scroll through.
        InterfacePtr<IGridCellData> data(QueryGridData(this));
        const int32 maxFirst = data ? RangeOf(data).maxFirst : ScrollBar->GetMaximum();
        value = std::max(0, std::min(value, maxFirst));
        SetScrollValue(ScrollBar, value);
        InterfacePtr<ISubject> subject(ScrollBar, IID_ISUBJECT);
        if (subject) subject->Change(kCounterChangedMessage, IID_ICOUNTERCONTROLDATA, nil);
        return kTrue;
    }

private:
    void CaptureGridMetrics() {
        InterfacePtr<IGridCellData> data(QueryGridData(this));
        if (!data) return;
        GridColumns = data->GetGridColumns();
        GridRows = data->GetGridRows();
        CellWidth = data->GetCellWidth();
        CellHeight = data->GetCellHeight();
    }

    bool16 SelectCellAt(IEvent* e, bool16 select) {
        InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
        if (!view || !e) return kFalse;
        // Headless the event's position is already in window coordinates.
        const PMPoint where = e->GlobalWhere();
        const PMRect box = view->GetBBox();
        const PMReal x = where.X() - box.Left(), y = where.Y() - box.Top();
        // Cells of no size are no layout: nothing to hit.
        if (CellWidth <= 0 || CellHeight <= 0) return kFalse;
        const int32 column = int32(x / CellWidth), row = int32(y / CellHeight);
        if (row < 0 || column < 0 || row >= GridRows || column >= GridColumns) return kFalse;
        if (!select) return kFalse;
        InterfacePtr<IGridCellData> data(QueryGridData(this));
        if (!data || data->GetItemCount() <= 0 || data->IsLocked()) return kTrue;
        data->DeselectAllCells();
        InvalidateSelectedCell(data, view);
        data->SetSelectedRow(row);
        data->SetSelectedColumn(column);
        InvalidateSelectedCell(data, view);

        InterfacePtr<IPanelControlData> panel(QueryParentPanel(view));
        IControlView* hit = panel ? panel->FindWidgetAt(where, 9999) : nil;
        if (hit && hit->IsEnabled()) {
            IControlView* cell = panel->FindWidget(hit->GetWidgetID(), 9999);
            InterfacePtr<IBooleanControlData> state(cell, IID_IBOOLEANCONTROLDATA);
            if (state) state->Select(kTrue, kTrue);
            InterfacePtr<IIntData> key(cell, IID_IINTDATA);
            if (key) SendCellChosen(key);
        }
        return kTrue;
    }

    void InvalidateSelectedCell(const IGridCellData* data, IControlView* view) {
        if (!data || !view) return;
        const PMReal x = (data->GetSelectedColumn() - data->GetFirstColumn()) * PMReal(CellWidth);
        const PMReal y = (data->GetSelectedRow() - data->GetFirstRow()) * PMReal(CellHeight);
        view->InvalidateRect(PMRect(x, y, x + CellWidth, y + CellHeight));
    }

    void SendCellChosen(IIntData* key) {
        IControlView* grid = FindInParent(this, kCreatorGridWidgetID);
        InterfacePtr<ISubject> subject(grid, IID_ISUBJECT);
        if (subject) subject->Change(kCreatorGridCellChosenMessage, IID_ICREATORGRIDPROTOCOL, key);
    }

    int32 GridColumns = 0;
    int32 GridRows = 0;
    int32 CellWidth = 0;
    int32 CellHeight = 0;
    ICounterControlData* ScrollBar = nil;
};

class GridObserver : public CObserver {
public:
    explicit GridObserver(IPMUnknown* boss) : CObserver(boss, IID_IOBSERVER) {}
    ~GridObserver() override {}

    void AutoAttach() override {
        InterfacePtr<IPanelControlData> panel(QueryParentPanel(this));
        IControlView* bar = panel ? panel->FindWidget(kCreatorGridScrollBarWidgetID, 9999) : nil;
        InterfacePtr<ISubject> subject(bar, IID_ISUBJECT);
        if (!subject) return;
        subject->AttachObserver(this, IID_ICOUNTERCONTROLDATA, IID_IOBSERVER);
        InterfacePtr<IGridCellData> data(panel, IID_IGRIDCELLDATA);
        if (data) {
            data->SetSelectedColumn(0);
            data->SetSelectedRow(-data->GetFirstRow());
        }
    }

    void AutoDetach() override {
        InterfacePtr<ISubject> subject(FindInParent(this, kCreatorGridScrollBarWidgetID), IID_ISUBJECT);
        if (subject) subject->DetachObserver(this, IID_ICOUNTERCONTROLDATA, IID_IOBSERVER);
    }

    void Update(const ClassID& change, ISubject*, const PMIID&, void*) override {
        if (change != kCounterChangedMessage) return;
        InterfacePtr<ICounterControlData> bar(FindInParent(this, kCreatorGridScrollBarWidgetID),
                                              IID_ICOUNTERCONTROLDATA);
        if (!bar) return;
        const int32 value = bar->GetValue();
        if (value == LastScrollValue) return;
        InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
        if (view) view->Invalidate();
        LastScrollValue = value;
    }

private:
    int32 LastScrollValue = 0;
};

CREATE_PMINTERFACE(GridView, kGridViewImpl);
CREATE_PMINTERFACE(GridEventHandler, kGridEventHandlerImpl);
CREATE_PMINTERFACE(GridObserver, kGridObserverImpl);
