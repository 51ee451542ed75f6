/*
 * Lets the user choose a print service maker from the list in TheGlobalOrder() and keeps the
 * choice in the settings and as the selected maker. While the dialog is attached, its observer
 * holds an index of the list's rows, and the tree's adapter and widget manager read the makers
 * through it by row number. The select button copies the highlighted maker into the dialog's
 * widgets, the settings and SelectedMaker, while OK saves only the skip box. The settings are five
 * texts known by position alone, so each place that reads or writes them must keep the same order.
 * The logo views draw the file last set on them.
 */
#include "DovaroMakerListDialog.h"
#include "DovaroPanelHelpers.h"

#include <cmath>

#include "CControlView.h"
#include "FileUtils.h"
#include "GlobalOrder.h"
#include "IDovaroOrderSettingsUtils.h"
#include "ISubject.h"
#include "PlugIn.h"
#include "SysFileData.h"
#include "TreeViews.h"

namespace {
// Set by the newest MakerRowIndex and put back by its destructor, so indexes must be destroyed in
// the reverse order of their creation.
MakerRowIndex* gRowIndex = nil;  // the index of the list being shown, if any
}  // namespace

// The earlier index is remembered before this one takes its place. The rows are bare pointers into
// the list, so the list must not change or go while the index lives.
MakerRowIndex::MakerRowIndex(const DovaroMakerList* list) : fList(list), fBefore(gRowIndex) {
    if (list)
        for (const auto& entry : list->Makers)
            if (entry.second) fRows.push_back(entry.second.get());
    gRowIndex = this;
}

MakerRowIndex::~MakerRowIndex() { gRowIndex = fBefore; }

// Entries without a maker are not counted. The index, this walk and MakerOfRow must all skip them
// alike, or the row numbers would no longer match the makers.
int32 CountMakerRows(const DovaroMakerList* list) {
    // The index answers only for the very list it was made from; for another list the entries are
    // walked.
    if (list && gRowIndex && gRowIndex->List() == list) return int32(gRowIndex->Rows().size());
    int32 rows = 0;
    if (list)
        for (const auto& entry : list->Makers)
            if (entry.second) ++rows;
    return rows;
}

const DovaroMaker* MakerOfRow(const DovaroMakerList* list, int32 row) {
    if (!list || row < 0) return nil;
    // A row past the end gives nil, as it does in the walk below.
    if (gRowIndex && gRowIndex->List() == list)
        return size_t(row) < gRowIndex->Rows().size() ? gRowIndex->Rows()[size_t(row)] : nil;
    // The row number counts down only on entries that hold a maker. With A, an empty entry and B,
    // row 1 drops to 0 at A, skips the empty entry and returns B.
    for (const auto& entry : list->Makers)
        if (entry.second && row-- == 0) return entry.second.get();
    return nil;
}

// Fits the image into the area at its own proportions and centres it. A 200 by 50 image in a 100
// by 50 area at 0, 0 has ratios 0.5 and 1, so it is drawn at 0.5 as 100 by 25; its top is 12.5,
// rounded to 13, and its bottom 38.
LogoPlacement PlaceLogo(const PMRect& area, PMReal imageWidth, PMReal imageHeight) {
    LogoPlacement placed;
    // An image without a size keeps the default placement, and the divisions below never see a
    // zero.
    if (imageWidth <= 0 || imageHeight <= 0) return placed;
    const PMReal sx = area.Width() / imageWidth, sy = area.Height() / imageHeight;
    // The smaller ratio wins, so that neither side overflows. The small margin makes ratios that
    // differ only by rounding count as equal, and then the width decides.
    placed.scale = sx - 0.00000001 > sy ? sy : sx;
    const PMReal width = imageWidth * placed.scale, height = imageHeight * placed.scale;
    const PMReal left = std::round(area.Left() + (area.Width() - width) / 2);
    const PMReal top = std::round(area.Top() + (area.Height() - height) / 2);
    placed.rect = PMRect(left, top, std::round(left + width), std::round(top + height));
    return placed;
}

void DrawMakerLogo(GraphicsPort& port, const IDFile& file, const PMRect& frame, PMReal inset) {
    // The inset is taken off all four sides, so the area is narrower and lower than the frame by
    // twice the inset.
    const PMRect area(frame.Left() + inset, frame.Top() + inset, frame.Right() - inset, frame.Bottom() - inset);
    const PNGArt art(file);
    if (!art.HasBitmap()) return;
    const PMRect bounds = art.GetBounds();
    const LogoPlacement placed = PlaceLogo(area, bounds.Width(), bounds.Height());
    // The scale is the exact one, and only the corner is rounded, so the drawn edges can differ
    // from placed.rect by a fraction.
    PMMatrix matrix(placed.scale, 0, 0, placed.scale);
    matrix.Translate(placed.rect.Left() + 1, placed.rect.Top() + 1);
    port.DrawBitmap(art, matrix);
}

// Three open paths make the bevel. In a 100 by 60 frame the inner one runs up, across and down
// between 3, 3 and 97, 57; the second lies 2 outside it along the left and top, the third 2
// outside along the right and bottom. The outermost lines thus stay 1 inside the frame.
void DrawLogoFrame(GraphicsPort& port, const PMRect& frame) {
    const PMReal l = frame.Left() + 3, t = frame.Top() + 3, r = frame.Right() - 3, b = frame.Bottom() - 3;
    port.moveto(l, b);
    port.lineto(l, t);
    port.lineto(r, t);
    port.lineto(r, b);
    port.stroke(0);
    port.moveto(l - 2, b);
    port.lineto(l - 2, t - 2);
    port.lineto(r, t - 2);
    port.stroke(2);
    port.moveto(r + 2, t);
    port.lineto(r + 2, b + 2);
    port.lineto(l, b + 2);
    port.stroke(6);
}

namespace {

// Taken by value, so the flag changes on a copy and the maker's own text keeps its state. Codes
// and addresses are shown literally, not looked up as keys.
PMString Shown(PMString text) {
    text.SetTranslatable(kFalse);
    return text;
}

InterfacePtr<IDovaroOrderSettingsUtils> Settings() {
    return InterfacePtr<IDovaroOrderSettingsUtils>(UtilsBoss::QueryUtils<IDovaroOrderSettingsUtils>());
}

// False means that the panel has no such text widget; the maker functions below take that as a
// reason to stop.
bool SetText(IPanelControlData* panel, const WidgetID& id, const PMString& text) {
    InterfacePtr<ITextControlData> data(panel ? panel->FindWidget(id, 9999) : nil, IID_ITEXTCONTROLDATA);
    if (!data) return false;
    data->SetString(Shown(text));
    return true;
}

// Only the path is stored here. The view reads it when it draws, so without the Invalidate the old
// logo would stay on screen.
bool SetLogo(IPanelControlData* panel, const WidgetID& id, const IDFile& file) {
    IControlView* view = panel ? panel->FindWidget(id, 9999) : nil;
    InterfacePtr<ISysFileData> data(view, IID_ISYSFILEDATA);
    if (!data) return false;
    data->Set(file);
    view->Invalidate();
    return true;
}

WideString Wide(const PMString& text) { return WideString(text.Utf16()); }

}  // namespace

class DovaroMakerListDialogUtils
    : public RunDialogUtils<IDovaroMakerListDialogUtils, IDovaroMakerListDialogData, DovaroMakerListInfo,
                            kDovaroOrderPluginID.Get(), kDovaroMakerListDialogRsrcID> {
public:
    using RunDialogUtils::RunDialogUtils;
};

typedef RunDialogData<IDovaroMakerListDialogData, DovaroMakerListInfo> DovaroMakerListDialogData;

class DovaroMakerListDialogController : public RunDialogController<IDovaroMakerListDialogData> {
public:
    using RunDialogController::RunDialogController;
    // The box is ticked on every opening, whatever was saved.
    void InitializeDialogFields(IActiveContext*) override {
        SetTriStateControlData(kDovaroMakerSkipCheckBoxWidgetID, kTrue, nil, kTrue, kTrue);
    }
};

class DovaroMakerListDialogObserver : public CDialogObserver {
public:
    explicit DovaroMakerListDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

    // Attaching and detaching walk this one list, so the two cannot drift apart. The OK button is
    // not in it although Update answers it, so the base class's own attaching must run as well.
    static const AttachedWidgetList& AttachedWidgets() {
        static const AttachedWidgetList widgets = {{kDovaroMakerSelectButtonWidgetID, IID_IBOOLEANCONTROLDATA},
                                                   {kDovaroMakerSkipCheckBoxWidgetID, IID_ITRISTATECONTROLDATA}};
        return widgets;
    }

    void AutoAttach() override {
        CDialogObserver::AutoAttach();
        // The list stays as it is while the dialog is open.
        fRows = std::make_unique<MakerRowIndex>(TheGlobalOrder().MakerList.get());
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        for (const auto& widget : AttachedWidgets())
            AttachToWidget(widget.first, widget.second, panel);
        // Fills the chosen maker's widgets from the settings, before the user has selected
        // anything in the list.
        ShowSavedMaker(panel);
    }
    void AutoDetach() override {
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        for (const auto& widget : AttachedWidgets())
            DetachFromWidget(widget.first, widget.second, panel);
        // The index goes with the dialog, because its pointers would dangle once the list is
        // replaced. Dropping it also gives gRowIndex its earlier value back.
        fRows.reset();
        CDialogObserver::AutoDetach();
    }

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override {
        CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
        InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
        // Ticking the box does nothing of its own; a press comes once more on this protocol.
        if (!view || theChange != kTrueStateMessage || protocol == IID_ITRISTATECONTROLDATA) return;
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        const WidgetID id = view->GetWidgetID();
        // OK does not apply a highlighted row; only the select button does.
        if (id == kOKButtonWidgetID)
            SaveSkipChoice(panel);
        else if (id == kDovaroMakerSelectButtonWidgetID)
            ApplyMakerChoice(panel);
    }

private:
    // Exists between AutoAttach and AutoDetach only. Rows asked for outside that time are still
    // found, by walking the list.
    std::unique_ptr<MakerRowIndex> fRows;
    // A box that cannot be found counts as not ticked, so "NoSkip" is saved.
    static bool SkipChecked(IPanelControlData* panel) {
        InterfacePtr<ITriStateControlData> box(panel ? panel->FindWidget(kDovaroMakerSkipCheckBoxWidgetID, 9999) : nil,
                                               IID_ITRISTATECONTROLDATA);
        return box && box->IsSelected();
    }

    static void ShowSavedMaker(IPanelControlData* panel) {
        InterfacePtr<IDovaroOrderSettingsUtils> settings = Settings();
        if (!settings || !settings->HasValues(0)) return;
        // The positions are 0 logo path, 1 "Skip" or "NoSkip", 2 code, 3 server address, 4 id.
        // Position 1 is not shown, since the box starts ticked anyway, and the id has no widget
        // here.
        PMString values[5];
        for (int32 i = 0; i < 5; ++i)
            values[i] = settings->GetValue(i);
        if (!SetLogo(panel, kDovaroMakerLogoWidgetID, FileUtils::PMStringToSysFile(values[0]))) return;
        if (!SetText(panel, kDovaroMakerCodeWidgetID, values[2])) return;
        SetText(panel, kDovaroMakerServerWidgetID, values[3]);
    }

    // Takes the highlighted row as the maker to use. With several rows selected each is applied in
    // turn, so the last one that has a maker remains.
    static void ApplyMakerChoice(IPanelControlData* panel) {
        const bool skip = SkipChecked(panel);
        IControlView* list = panel ? panel->FindWidget(kDovaroMakerListWidgetID, 9999) : nil;
        InterfacePtr<ITreeViewController> controller(list, IID_ITREEVIEWCONTROLLER);
        if (!controller) return;
        NodeIDList selected;
        controller->GetSelectedItems(selected);
        GlobalOrder& global = TheGlobalOrder();
        for (const NodeID& node : selected) {
            TreeNodePtr<IntNodeID> row(node);
            const DovaroMaker* maker = row ? MakerOfRow(global.MakerList.get(), row->Get()) : nil;
            // A node of another kind or a row past the end is passed over, and the choice made
            // before stays.
            if (!maker) continue;
            // A copy: the list goes when the fetch ends, the selected maker stays.
            auto chosen = std::make_unique<DovaroMaker>();
            chosen->LogoFile = maker->LogoFile;
            chosen->ServerAddress = maker->ServerAddress;
            chosen->Code = maker->Code;
            chosen->Id = maker->Id;
            // The widgets come first: if one is missing, this row's maker reaches neither the
            // settings nor SelectedMaker.
            if (!SetLogo(panel, kDovaroMakerLogoWidgetID, chosen->LogoFile) ||
                !SetText(panel, kDovaroMakerCodeWidgetID, chosen->Code) ||
                !SetText(panel, kDovaroMakerServerWidgetID, chosen->ServerAddress))
                return;
            InterfacePtr<IDovaroOrderSettingsUtils> settings = Settings();
            if (settings) {
                // Pushed in the order that ShowSavedMaker and SaveSkipChoice read. A maker without
                // a logo still gets an empty text at position 0, or the other four would move up
                // by one.
                K2Vector<WideString> values;
                values.push_back(
                    Wide(chosen->LogoFile.IsEmpty() ? PMString() : FileUtils::SysFileToPMString(chosen->LogoFile)));
                values.push_back(Wide(PMString(skip ? "Skip" : "NoSkip")));
                values.push_back(Wide(chosen->Code));
                values.push_back(Wide(chosen->ServerAddress));
                values.push_back(Wide(chosen->Id));
                settings->SetValues(values);
            }
            // Done without the settings too, so the choice then still holds in memory. It must
            // stay the last step, because chosen is empty after the move.
            global.SelectedMaker = std::move(chosen);
        }
    }

    static void SaveSkipChoice(IPanelControlData* panel) {
        const bool skip = SkipChecked(panel);
        InterfacePtr<IDovaroOrderSettingsUtils> settings = Settings();
        // With nothing saved there is no record to change, so the state of the box is not kept
        // until a maker has been applied.
        if (!settings || !settings->HasValues(0)) return;
        K2Vector<WideString> values;
        // SetValues is given all five texts, so the other four are read back and written
        // unchanged; with the box ticked, only "NoSkip" at position 1 turns into "Skip".
        for (int32 i = 0; i < 5; ++i)
            values.push_back(Wide(i == 1 ? PMString(skip ? "Skip" : "NoSkip") : settings->GetValue(i)));
        settings->SetValues(values);
    }
};

class DovaroMakerListTreeViewAdpater : public ListTreeViewAdapter {
public:
    using ListTreeViewAdapter::ListTreeViewAdapter;
    // Row numbers from 0 to this count less one come back through MakerOfRow, which is why both
    // read the same list.
    int32 GetNumListItems() const override { return CountMakerRows(TheGlobalOrder().MakerList.get()); }
};

class DovaroMakerListTreeViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit DovaroMakerListTreeViewWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss) {}
    void RegisterStyles() override {
        RegisterStyleWidget(kDefaultStyle, kDovaroMakerListNodeRsrcID, kDovaroOrderPluginID);
    }
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* widgets, int32) const override {
        TreeNodePtr<IntNodeID> row(node);
        // A node that is not a row number is refused, while a row whose maker is gone is accepted
        // below with its widgets left as they were.
        if (!row) return kFalse;
        const DovaroMaker* maker = MakerOfRow(TheGlobalOrder().MakerList.get(), row->Get());
        if (!maker) return kTrue;
        SetLogo(widgets, kDovaroMakerRowLogoWidgetID, maker->LogoFile);
        SetText(widgets, kDovaroMakerRowIdWidgetID, maker->Id);
        SetText(widgets, kDovaroMakerRowCodeWidgetID, maker->Code);
        SetText(widgets, kDovaroMakerRowServerWidgetID, maker->ServerAddress);
        return kTrue;
    }
};

// Highlighting a row changes nothing until the select button is pressed.
class DovaroMakerListTreeViewObserver : public TreeSelectionObserver {
public:
    explicit DovaroMakerListTreeViewObserver(IPMUnknown* boss) : TreeSelectionObserver(boss) {}
};

// The two logo views: a row's logo, and the applied maker's in a bevelled frame.
class DovaroMakerListNodeIconView : public CControlView {
public:
    explicit DovaroMakerListNodeIconView(IPMUnknown* boss) : CControlView(boss) {}
    void Draw(IViewPort* viewPort, SysRgn updateRgn) override {
        AGMGraphicsContext context(viewPort, this, updateRgn);
        GraphicsPort* port = context.GetGraphicsPort();
        if (!port) return;
        port->gsave();
        // Only the frame's size is used. Drawing happens in the view's own coordinates, so the
        // area starts at 0, 0 wherever the view sits in its panel.
        const PMRect frame = GetFrame();
        DrawLogo(*port, PMRect(0, 0, frame.Width(), frame.Height()));
        port->grestore();
    }
    // Virtual so that the framed view can keep this drawing and change the inset alone.
    virtual void DrawLogo(GraphicsPort& port, const PMRect& area) { DrawMakerLogo(port, File(), area, 1); }

protected:
    // Read afresh at each drawing, so a file given to SetLogo shows up at the next redraw.
    IDFile File() const {
        InterfacePtr<ISysFileData> data(this, IID_ISYSFILEDATA);
        return data ? data->GetSysFile() : IDFile();
    }
};

class DovaroMakerLogoIconView : public DovaroMakerListNodeIconView {
public:
    using DovaroMakerListNodeIconView::DovaroMakerListNodeIconView;
    // Draws nothing without the host's interface colours, which the frame
    // is stroked in.
    void Draw(IViewPort* viewPort, SysRgn updateRgn) override {
        ISession* session = GetExecutionContextSession();
        InterfacePtr<IInterfaceColors> colours(
            session ? static_cast<IInterfaceColors*>(session->QueryInterface(IID_IINTERFACECOLORS)) : nil);
        if (!colours) return;
        AGMGraphicsContext context(viewPort, this, updateRgn);
        GraphicsPort* port = context.GetGraphicsPort();
        if (!port) return;
        port->gsave();
        const PMRect frame = GetFrame();
        const PMRect area(0, 0, frame.Width(), frame.Height());
        // The frame goes first and the logo over it.
        DrawLogoFrame(*port, area);
        DrawLogo(*port, area);
        port->grestore();
    }
    // The inset of 5 keeps the logo's area clear of the bevel, whose lines run 1 to 3 inside the
    // edge.
    void DrawLogo(GraphicsPort& port, const PMRect& area) override { DrawMakerLogo(port, File(), area, 5); }
};

// Each line ties a class to the implementation ID by which the host creates it; a class without
// its line could not be created.
CREATE_PMINTERFACE(DovaroMakerListDialogUtils, kDovaroMakerListDialogUtilsImpl);
CREATE_PMINTERFACE(DovaroMakerListDialogData, kDovaroMakerListDialogDataImpl);
CREATE_PMINTERFACE(DovaroMakerListDialogController, kDovaroMakerListDialogControllerImpl);
CREATE_PMINTERFACE(DovaroMakerListDialogObserver, kDovaroMakerListDialogObserverImpl);
CREATE_PMINTERFACE(DovaroMakerListTreeViewAdpater, kDovaroMakerListTreeViewAdpaterImpl);
CREATE_PMINTERFACE(DovaroMakerListTreeViewWidgetMgr, kDovaroMakerListTreeViewWidgetMgrImpl);
CREATE_PMINTERFACE(DovaroMakerListTreeViewObserver, kDovaroMakerListTreeViewObserverImpl);
CREATE_PMINTERFACE(DovaroMakerListNodeIconView, kDovaroMakerListNodeIconViewImpl);
CREATE_PMINTERFACE(DovaroMakerLogoIconView, kDovaroMakerLogoIconViewImpl);
