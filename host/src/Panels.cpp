// Palette panels: the host's panel view, the panels made from the plug-ins'
// palette resources, the panel manager utility (0x682) and the application's
// panel manager (0x158).
#include "Panels.h"

#include <algorithm>

#include "HostImplIDs.h"
#include "HostQuery.h"
#include "HostRecorder.h"
#include "PluginTable.h"
#include "PanelHarness.h"
#include "PanelImplIDs.h"
#include "Registry.h"
#include "Resources.h"
#include "SessionInternal.h"
#include "TreeViewInternal.h"
#include "ViewBuilder.h"
#include "WidgetTree.h"

namespace {

// The store outlives a session, but EndOfSession puts a fresh one in its place, which also clears
// the built flag so that the next request makes the panels again.
struct PanelStore {
    bool built = false;
    std::vector<IControlView*> panels;  // one reference each
    std::vector<WidgetID> shownLog;
};
PanelStore& P() {
    static PanelStore s;
    return s;
}

// NewObject hands over one reference and the query adds another. Releasing the first leaves the
// object alive through the view alone, or destroys it at once when there is no view. forget then
// passes the remaining reference to the caller.
IControlView* MakeHostPanel(const WidgetID& id) {
    HostObject* obj = Registry::NewObject(kPalettePanelBoss);
    if (!obj) return nil;
    InterfacePtr<IControlView> view = HostQuery<IControlView>(obj);
    obj->Release();
    if (!view) return nil;
    view->SetWidgetID(id);
    view->Hide();
    return view.forget();
}

// Takes over the caller's reference: it is either stored or, for a duplicate widget ID, released
// after a failure is recorded. A nil view is ignored, so the result of a failed build can be
// passed straight in.
void Add(IControlView* view, const std::string& where) {
    if (!view) return;
    for (IControlView* p : P().panels)
        if (p->GetWidgetID() == view->GetWidgetID()) {
            HostRecorder::AddFailure(where + ": a second panel with the widget ID of another");
            view->Release();
            return;
        }
    P().panels.push_back(view);
}

// The panels are made the first time anything asks for one, once every
// plug-in's resources are in.
void EnsureBuilt() {
    // While the plug-in table is not open the built flag stays false, so an early request finds
    // nothing and a later one still builds. The flag is set before the loop so that a lookup made
    // during building does not start a second build.
    if (P().built || !PluginTable::IsOpen()) return;
    P().built = true;
    for (const ViewRecord* v : Resources::AllViews()) {
        if (v->root.kind != WidgetKind::kPalette) continue;
        const std::string where = "panel view " + std::to_string(v->id);
        IControlView* view = ViewBuilder::Build(v->root, v->plugin, where);
        if (view) view->Hide();
        Add(view, where);
    }
    // The host's own panels come last. If a plug-in's panel already has one of these widget IDs,
    // the plug-in's panel stays and the host's is refused.
    for (WidgetID id : {kHostPanel4001WidgetID, kHostPanel4801WidgetID})
        Add(MakeHostPanel(id), "host panel");
}

// The pointer is borrowed: the store keeps the reference, so a caller that holds on to the panel
// must add its own.
IControlView* Find(const WidgetID& id) {
    EnsureBuilt();
    for (IControlView* p : P().panels)
        if (p->GetWidgetID() == id) return p;
    return nil;
}

// At the end of a session the shown panels are hidden (their observers
// detach) before the panels go.
void EndOfSession() {
    // The list is taken out first, so a lookup made while panels are hiding finds none of them,
    // and the built flag, still set, prevents a rebuild. All panels are hidden before the first is
    // released, because a detaching observer may still reach another panel.
    std::vector<IControlView*> panels;
    panels.swap(P().panels);
    for (IControlView* p : panels)
        p->Hide();
    for (IControlView* p : panels)
        p->Release();
    P() = PanelStore();
}
struct RegisterTeardown {
    RegisterTeardown() { SessionTeardown::Set(TeardownPhase::kPanels, &EndOfSession); }
} gRegisterTeardown;

class PanelUtilsImpl : public CPMUnknown<IPanelUtils> {
public:
    explicit PanelUtilsImpl(IPMUnknown* boss) : CPMUnknown<IPanelUtils>(boss) {}
    void PanelOp3() override {}
    void PanelOp4() override {}
    void PanelOp5() override {}
    void PanelOp6() override {}
    void PanelOp7() override {}
    // The result carries a reference that the caller must release. An unknown ID gives nil, and so
    // does a panel whose interface is hidden, since this goes through QueryInterface.
    IPanelControlData* QueryPanelByWidgetID(const WidgetID& id) const override {
        IControlView* panel = Find(id);
        return panel ? static_cast<IPanelControlData*>(panel->QueryInterface(IID_IPANELCONTROLDATA)) : nil;
    }
};
HOST_IMPLEMENTATION(PanelUtilsImpl, kPanelUtilsImpl);

class PanelMgrImpl : public CPMUnknown<IPanelMgr> {
public:
    explicit PanelMgrImpl(IPMUnknown* boss) : CPMUnknown<IPanelMgr>(boss) {}
    bool16 IsPanelWithWidgetIDShown(const WidgetID& id) const override { return PanelHarness::IsShown(id); }
    // The harness reports whether the panel exists, but that answer is dropped here: showing or
    // hiding an unknown ID does nothing.
    void ShowPanelByWidgetID(const WidgetID& id) override { PanelHarness::Show(id); }
    void HidePanelByWidgetID(const WidgetID& id) override { PanelHarness::Hide(id); }
};
HOST_IMPLEMENTATION(PanelMgrImpl, kPanelMgrImpl);

class HostPalettePanelView : public PalettePanelView {
public:
    using PalettePanelView::PalettePanelView;
};
HOST_IMPLEMENTATION(HostPalettePanelView, kPalettePanelViewImpl);

HostClassNode gPaletteClass(kPalettePanelBoss, "kPalettePanelBoss", kInvalidClass,
                            {{IID_ICONTROLVIEW, kPalettePanelViewImpl},
                             {IID_ISUBJECT, kSubjectImpl},
                             {IID_IWIDGETPARENT, kWidgetParentImpl},
                             {IID_IPANELCONTROLDATA, kPanelControlDataImpl}});
HostAddInNode gPanelUtils(kUtilsBoss, {{IID_IPANELUTILS, kPanelUtilsImpl}});
HostAddInNode gPanelMgr(kApplicationBoss, {{IID_IPANELMGR, kPanelMgrImpl}});

}  // namespace

// --- control view --------------------------------------------------------------

void CControlView::Show(bool16 doShow) {
    if (!doShow) return Hide();
    if (fVisible) return;
    fVisible = kTrue;
    if (WidgetTree::IsShown(this)) WidgetTree::AttachObservers(this);
}

void CControlView::Hide() {
    if (!fVisible) return;
    if (WidgetTree::IsShown(this)) WidgetTree::DetachObservers(this);
    fVisible = kFalse;
}

// --- panel view ----------------------------------------------------------------

PalettePanelView::PalettePanelView(IPMUnknown* boss) : CControlView(boss) {}

// The tree is marked live before observers attach, and tree views are shown last. The log gets one
// entry per change from hidden to shown: Show, Show, Hide, Show records the ID twice.
void PalettePanelView::Show(bool16 doShow) {
    if (!doShow) return Hide();
    if (fVisible) return;
    fVisible = kTrue;
    WidgetTree::SetLive(this, true);
    P().shownLog.push_back(GetWidgetID());
    WidgetTree::AttachObservers(this);
    TreeViewControl::ShowTreesIn(this);
}

// Undoes Show in reverse: observers detach while the panel is still live and visible, and only
// then are the two marks cleared.
void PalettePanelView::Hide() {
    if (!fVisible) return;
    if (WidgetTree::IsShown(this)) WidgetTree::DetachObservers(this);
    WidgetTree::SetLive(this, false);
    fVisible = kFalse;
}

// The top left corner stays put and only the right and bottom edges move: a frame of (10, 20, 110,
// 220) resized to 50 by 60 becomes (10, 20, 60, 80).
void PalettePanelView::Resize(const PMPoint& dimensions, bool16 invalidate) {
    PMRect frame = GetFrame();
    SetFrame(PMRect(frame.Left(), frame.Top(), frame.Left() + dimensions.X(), frame.Top() + dimensions.Y()),
             invalidate);
}

PMPoint PalettePanelView::ConstrainDimensions(const PMPoint& proposed) const { return proposed; }

// --- harness ---------------------------------------------------------------------

namespace PanelHarness {
IControlView* Panel(const WidgetID& id) { return Find(id); }
bool Show(const WidgetID& id) {
    IControlView* panel = Find(id);
    if (panel) panel->Show();
    return panel != nil;
}
// The result tells whether the panel exists, not whether its visibility changed.
bool Hide(const WidgetID& id) {
    IControlView* panel = Find(id);
    if (panel) panel->Hide();
    return panel != nil;
}
bool IsShown(const WidgetID& id) {
    IControlView* panel = Find(id);
    return panel && panel->IsVisible();
}
// The panel may adjust the size before it is applied, and the adjusted size is returned. An
// unknown ID, or a view that is not a PalettePanelView, gives a default point and resizes nothing.
PMPoint Resize(const WidgetID& id, PMReal width, PMReal height) {
    auto* view = dynamic_cast<PalettePanelView*>(Find(id));
    if (!view) return PMPoint();
    PMPoint size = view->ConstrainDimensions(PMPoint(width, height));
    view->Resize(size, kTrue);
    return size;
}
// Does not build the panels. The reference is to the store's own list, which EndOfSession empties.
const std::vector<WidgetID>& ShownLog() { return P().shownLog; }
}  // namespace PanelHarness
