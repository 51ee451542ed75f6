// The graphics port, graphics contexts, the interface colours and fonts, the
// string functions, panel views and the host's drawing utilities.
#include <algorithm>
#include <cmath>
#include <map>

#include "CPMUnknown.h"
#include "Dialogs.h"
#include "DocIDs.h"
#include "HostImplIDs.h"
#include "HostQuery.h"
#include "HostRecorder.h"
#include "HostUtilities.h"
#include "ISubject.h"
#include "PanelView.h"
#include "PortPainter.h"
#include "StringUtils.h"

namespace {

// The ports of the graphics contexts now alive, innermost last. Text drawing takes its port from
// the end of this list.
std::vector<GraphicsPort*>& ContextPorts() {
    static std::vector<GraphicsPort*> ports;
    return ports;
}

// The counts, calls and drag answer that tests can read or set. They stand in one struct so that
// Reset clears them together by assigning a fresh one.
struct DrawingLog {
    std::map<const HostObject*, int32> preDirty;
    int32 preDirtyAll = 0;
    std::vector<std::string> utilityCalls;
    bool16 userStartsDrag = kFalse;
};
DrawingLog& Log() {
    static DrawingLog log;
    return log;
}

// Steps to the parent object's view. The result is nil at the top, or when the parent has no
// control view, as with a dialog's window. It carries no reference.
IControlView* ParentView(const IControlView* view) {
    auto parent = HostQuery<IWidgetParent>(view);
    IPMUnknown* up = parent ? parent->GetParent() : nil;
    HostObject* obj = HostObjectOf(up);
    return obj ? static_cast<IControlView*>(obj->Find(IID_ICONTROLVIEW)) : nil;
}

}  // namespace

// --- regions, ports, contexts --------------------------------------------------

bool HostRegion::Meets(const PMRect& r) const {
    // The comparisons are strict, so rectangles that only share an edge do not meet: 0 to 10 and
    // 10 to 20 give false. An empty region meets nothing.
    for (const PMRect& a : fRects)
        if (a.Left() < r.Right() && r.Left() < a.Right() && a.Top() < r.Bottom() && r.Top() < a.Bottom()) return true;
    return false;
}

GraphicsPort::GraphicsPort() = default;
GraphicsPort::~GraphicsPort() = default;

// A snapshot of the port's state, so a recorded operation can be read later without replaying
// those before it. The matrix field is replaced by concat, bitmap and image operations with their
// own, while portMatrix keeps the port's.
PortOp GraphicsPort::Op(PortOp::Kind kind) const {
    PortOp op;
    op.kind = kind;
    op.colour = fColour;
    op.width = fWidth;
    op.matrix = fMatrix;
    op.portMatrix = fMatrix;
    op.origin = fOrigin;
    op.clip = fClip;
    op.clipped = fClipped;
    return op;
}

// Records first, then paints if a painter is set, so the record is the same with or without one.
void GraphicsPort::Emit(const PortOp& op) {
    fOps.push_back(op);
    if (fPainter) fPainter->Paint(op);
}

void GraphicsPort::gsave() {
    // Only colour, line width and matrix are saved. Path, origin and clip are not, so grestore
    // leaves them as they are.
    fStates.push_back({fColour, fWidth, fMatrix});
    Emit(Op(PortOp::kSave));
}

void GraphicsPort::grestore() {
    // An unmatched grestore changes nothing and records nothing.
    if (fStates.empty()) return;
    fColour = fStates.back().colour;
    fWidth = fStates.back().width;
    fMatrix = fStates.back().matrix;
    fStates.pop_back();
    // Emitted after the state is back, so the operation carries the restored colour, width and
    // matrix.
    Emit(Op(PortOp::kRestore));
}

void GraphicsPort::setrgbcolor(PMReal r, PMReal g, PMReal b) {
    fColour = PMRGBColor(r, g, b);
    Emit(Op(PortOp::kSetColor));
}

void GraphicsPort::setlinewidth(PMReal w) {
    fWidth = w;
    Emit(Op(PortOp::kLineWidth));
}

void GraphicsPort::newpath() {
    fPath.clear();
    fPathRects.clear();
    fClosed = false;
    Emit(Op(PortOp::kNewPath));
}

void GraphicsPort::moveto(PMReal x, PMReal y) {
    // A new path starts at a move after a painted one.
    if (fPath.empty() || fClosed) fPathRects.clear();
    fPath.push_back(PMPoint(x, y));
    PortOp op = Op(PortOp::kMoveTo);
    op.points.push_back(PMPoint(x, y));
    Emit(op);
}

void GraphicsPort::lineto(PMReal x, PMReal y) {
    fPath.push_back(PMPoint(x, y));
    PortOp op = Op(PortOp::kLineTo);
    op.points.push_back(PMPoint(x, y));
    Emit(op);
}

void GraphicsPort::rectpath(PMReal x, PMReal y, PMReal w, PMReal h) {
    const PMRect r(x, y, x + w, y + h);
    // Rectangles are kept apart from the points and stored by corners: x 10, y 20, w 30, h 40
    // gives left 10, top 20, right 40, bottom 60.
    fPathRects.push_back(r);
    PortOp op = Op(PortOp::kRectPath);
    op.rect = r;
    Emit(op);
}

void GraphicsPort::closepath() {
    // Only sets a flag, which EndPath hands on; no closing point is added to the path.
    fClosed = true;
    Emit(Op(PortOp::kClosePath));
}

// Shared end of fill and stroke: sends the whole gathered path as one operation, then empties it,
// so a second stroke without new points has nothing to draw.
void GraphicsPort::EndPath(PortOp::Kind kind, int32 interfaceColour) {
    PortOp op = Op(kind);
    op.points = fPath;
    op.rects = fPathRects;
    op.closed = fClosed;
    op.interfaceColour = interfaceColour;
    // A code of 0 or more colours this operation only; the port's current colour stays. Fill and
    // plain stroke pass -1 and use the current colour.
    if (interfaceColour >= 0) op.colour = HostDrawing::InterfaceColor(interfaceColour);
    Emit(op);
    // Strokes are also kept with their points and colour code, since the operation's colour alone
    // would not tell which code was asked for. This must come before the path is cleared.
    if (kind == PortOp::kStroke) fStrokes.push_back({fPath, interfaceColour});
    fPath.clear();
    fPathRects.clear();
    fClosed = false;
}

void GraphicsPort::fill() { EndPath(PortOp::kFill, -1); }
void GraphicsPort::stroke() { EndPath(PortOp::kStroke, -1); }
void GraphicsPort::stroke(int32 interfaceColour) { EndPath(PortOp::kStroke, interfaceColour); }

void GraphicsPort::concat(const PMMatrix& m) {
    // The port's matrix followed by m (points go through m first).
    PMMatrix r;
    // With the port moved by (10, 20) and m scaling by 2, the result has a = d = 2, tx = 10 and ty
    // = 20. The point (3, 4) becomes (6, 8) under m and then (16, 28).
    r.a = m.a * fMatrix.a + m.b * fMatrix.c;
    r.b = m.a * fMatrix.b + m.b * fMatrix.d;
    r.c = m.c * fMatrix.a + m.d * fMatrix.c;
    r.d = m.c * fMatrix.b + m.d * fMatrix.d;
    r.tx = m.tx * fMatrix.a + m.ty * fMatrix.c + fMatrix.tx;
    r.ty = m.tx * fMatrix.b + m.ty * fMatrix.d + fMatrix.ty;
    fMatrix = r;
    PortOp op = Op(PortOp::kConcat);
    // The operation's matrix is m alone; its portMatrix already holds the combined result, because
    // Op runs after fMatrix is set.
    op.matrix = m;
    Emit(op);
}

void GraphicsPort::DrawBitmap(const PNGArt& art, const PMMatrix& matrix) {
    fBitmaps.push_back({art.GetFile(), matrix});
    PortOp op = Op(PortOp::kBitmap);
    op.file = art.GetFile();
    op.matrix = matrix;
    // The rectangle is the art's own bounds, not yet moved by the matrix, unlike the one in
    // DrawImage.
    op.rect = art.GetBounds();
    Emit(op);
}

void GraphicsPort::DrawImage(const AGMImageRecord& image, const PMMatrix& matrix) {
    PortOp op = Op(PortOp::kImage);
    op.matrix = matrix;
    // Only the matrix's translation is applied: bounds from 0 to 16 with tx 100 give 100 to 116.
    // Scale stays in the matrix and does not change this rectangle.
    op.rect = PMRect(image.bounds.xMin + matrix.tx, image.bounds.yMin + matrix.ty, image.bounds.xMax + matrix.tx,
                     image.bounds.yMax + matrix.ty);
    // Does not go through Emit, because the painter needs the image record itself as well as the
    // operation.
    fOps.push_back(op);
    if (fPainter) fPainter->PaintImage(op, image);
}

// The colour passed in goes into this operation only, so drawing text leaves the port's colour
// alone.
void GraphicsPort::DrawText(const PMString& shown, const PMRect& rect, int32 alignment, PMReal fontSize,
                            const PMRGBColor& colour) {
    PortOp op = Op(PortOp::kText);
    op.text = shown;
    op.rect = rect;
    op.alignment = alignment;
    op.fontSize = fontSize;
    op.colour = colour;
    Emit(op);
}

// Gives copies in the order they were emitted, so the result stays valid after ClearOps.
std::vector<PortOp> GraphicsPort::Ops(PortOp::Kind kind) const {
    std::vector<PortOp> out;
    for (const PortOp& op : fOps)
        if (op.kind == kind) out.push_back(op);
    return out;
}

// Forgets what was drawn but keeps the drawing state: colour, matrix, saved states and any path
// begun.
void GraphicsPort::ClearOps() {
    fOps.clear();
    fBitmaps.clear();
    fStrokes.clear();
}

// Returns the old clip so that the caller can put it back, as the graphics context does. SetOrigin
// works the same way.
std::pair<bool, PMRect> GraphicsPort::SetClip(bool clipped, const PMRect& clip) {
    const std::pair<bool, PMRect> old(fClipped, fClip);
    fClipped = clipped;
    fClip = clip;
    return old;
}

PMPoint GraphicsPort::SetOrigin(const PMPoint& origin) {
    const PMPoint old = fOrigin;
    fOrigin = origin;
    return old;
}

// Sets up the port for one view and remembers what it replaced; the destructor puts it back.
// Without a port both do nothing, so the stack of ports stays balanced.
AGMGraphicsContext::AGMGraphicsContext(IViewPort* viewPort, IControlView* view, SysRgn updateRgn)
    : fViewPort(viewPort), fView(view), fRegion(updateRgn), fPort(viewPort ? viewPort->GetGraphicsPort() : nil) {
    if (!fPort) return;
    const PMRect box = view ? view->GetBBox() : PMRect();
    fSavedOrigin = fPort->SetOrigin(PMPoint(box.Left(), box.Top()));
    // A view draws within itself and within the views it lies in.
    PMRect clip = box;
    // Clearing the clip here is only a way to read the outer one; the final clip is set below.
    if (const std::pair<bool, PMRect> outer = fPort->SetClip(false, PMRect()); outer.first) {
        fSavedClip = outer;
        const PMRect& o = outer.second;
        // The intersection of both: an outer clip from 0 to 100 and a view from 80 to 150 leave 80
        // to 100.
        clip = PMRect(std::max(o.Left(), box.Left()), std::max(o.Top(), box.Top()), std::min(o.Right(), box.Right()),
                      std::min(o.Bottom(), box.Bottom()));
        // Views that do not overlap would give a negative size: outer 0 to 50 and view 80 to 120
        // give left 80, right 50. Right is then raised to 80, which leaves an empty clip.
        if (clip.Right() < clip.Left()) clip.Right(clip.Left());
        if (clip.Bottom() < clip.Top()) clip.Bottom(clip.Top());
    }
    fPort->SetClip(view != nil, clip);
    ContextPorts().push_back(fPort);
}

AGMGraphicsContext::~AGMGraphicsContext() {
    if (!fPort) return;
    fPort->SetOrigin(fSavedOrigin);
    fPort->SetClip(fSavedClip.first, fSavedClip.second);
    // Removes the last entry, so contexts on one stack must end in the reverse of the order they
    // began, as local variables do.
    ContextPorts().pop_back();
}

GraphicsPort* AGMGraphicsContext::CurrentPort() { return ContextPorts().empty() ? nil : ContextPorts().back(); }

// --- fonts and strings ------------------------------------------------------------

PMReal InterfaceFont::TextWidth(const PMString& shown) const { return Advance() * PMReal(WideString(shown).Length()); }

namespace StringUtils {

PMString PMEllipsizeString(const PMString& text, PMReal width, const InterfaceFont* font) {
    const InterfaceFont fallback;
    const InterfaceFont& f = font ? *font : fallback;
    PMString shown = text.Displayed();
    // Text that fits is returned as it came, not in its displayed form, so its translation state
    // is kept.
    if (f.TextWidth(shown) <= width) return text;
    const WideString all(shown);
    // With width 50 and advance 6, eight characters fit, so five are kept and the dots take 18,
    // which makes 48 in all. With width 12 the count is -1, which the loop treats as 0, and only
    // the dots remain.
    const int32 fits = int32(std::floor(width / f.Advance())) - 3;  // room for "..."
    PMString cut;
    for (int32 i = 0; i < std::max<int32>(0, std::min<int32>(fits, all.Length())); ++i)
        cut.Append(all[i]);
    cut.Append("...");
    // The shortened text is no key, so it must not be looked up for translation again.
    cut.SetTranslatable(kFalse);
    return cut;
}

void PMDrawStringRGB(const PMString& text, const PMRect& rect, int32 alignment, const InterfaceFont* font,
                     const PMRGBColor& rgb, int32, int32, int32) {
    GraphicsPort* port = AGMGraphicsContext::CurrentPort();
    // Text is drawn only while a graphics context is alive; outside one the call does nothing.
    if (!port) return;
    port->DrawText(text.Displayed(), rect, alignment, font ? font->GetSize() : InterfaceFont().GetSize(), rgb);
}

}  // namespace StringUtils

// --- views ----------------------------------------------------------------------------

namespace HostDrawing {

// Asks the session's colour table. Without a session or a table it gives a default PMRGBColor
// rather than failing.
PMRGBColor InterfaceColor(int32 code) {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IInterfaceColors> colours(
        session ? static_cast<IInterfaceColors*>(session->QueryInterface(IID_IINTERFACECOLORS)) : nil);
    return colours ? colours->GetRGBColor(code) : PMRGBColor();
}

// A frame counts from the nearest ancestor with local child frames, so only that ancestor's
// top-left is added. A frame at left 5 in a panel whose box starts at 130 gives 135. Without such
// an ancestor the frame is already the window box.
PMRect WindowBBox(const IControlView* view) {
    if (!view) return PMRect();
    PMRect r = view->GetFrame();
    for (IControlView* p = ParentView(view); p; p = ParentView(p))
        if (p->HasLocalChildFrames()) {
            const PMRect origin = p->GetBBox();
            return PMRect(r.Left() + origin.Left(), r.Top() + origin.Top(), r.Right() + origin.Left(),
                          r.Bottom() + origin.Top());
        }
    return r;
}

void DrawView(IControlView* view, IViewPort* viewPort, SysRgn updateRgn) {
    if (view && view->IsVisible()) view->Draw(viewPort, updateRgn);
}

// The visible children of a panel that meet the region, drawn in list order:
// all of them, or those of the list when one is given.
int32 DrawChildren(IControlView* panelView, IViewPort* viewPort, SysRgn updateRgn,
                   const std::vector<IControlView*>* only) {
    auto panel = HostQuery<IPanelControlData>(panelView);
    if (!panel) return 0;
    // A child's window box is its frame moved by the origin its frames count
    // from (see WindowBBox): the panel view's own top-left when its children's
    // frames are local, else the origin the panel's own frame counts from. It
    // is found once for the panel, not by a walk up the parents per child.
    const PMRect box = panelView->GetBBox(), frame = panelView->GetFrame();
    const bool local = panelView->HasLocalChildFrames();
    // Local: a box left of 130 gives dx 130. Not local: box left 130 and frame left 30 give dx
    // 100, so a child frame at 140 lies at 240 in the window.
    const PMReal dx = local ? box.Left() : box.Left() - frame.Left();
    const PMReal dy = local ? box.Top() : box.Top() - frame.Top();
    // A list that is given but empty draws nothing; only a null list means all children.
    const int32 count = only ? int32(only->size()) : panel->Length();
    int32 drawn = 0;
    for (int32 i = 0; i < count; ++i) {
        IControlView* child = only ? (*only)[size_t(i)] : panel->GetWidget(i);
        if (!child || !child->IsVisible()) continue;
        // Without a region no child is left out for its position.
        if (updateRgn) {
            const PMRect f = child->GetFrame();
            if (!updateRgn->Meets(PMRect(f.Left() + dx, f.Top() + dy, f.Right() + dx, f.Bottom() + dy))) continue;
        }
        child->Draw(viewPort, updateRgn);
        ++drawn;
    }
    return drawn;
}

int32 DrawChildren(IControlView* panelView, IViewPort* viewPort, SysRgn updateRgn) {
    return DrawChildren(panelView, viewPort, updateRgn, nullptr);
}

}  // namespace HostDrawing

void PanelView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    // Must live until the children are drawn, since its destructor takes back the clip and origin.
    // Their own contexts then clip within this one.
    AGMGraphicsContext context(viewPort, this, updateRgn);  // the children draw within the view
    std::vector<IControlView*> named;
    const bool16 some = GetChildrenToDraw(named);
    // The number of children drawn is kept. When GetChildrenToDraw returns false, its list is
    // ignored and all children are considered.
    fDrawn = HostDrawing::DrawChildren(this, viewPort, updateRgn, some ? &named : nullptr);
}

// --- persistence -------------------------------------------------------------------

void HostPreDirty(const IPMUnknown* boss, ImplementationID, bool16) {
    // Counted by host object, so calls through different interfaces of one boss add up. The
    // implementation ID plays no part.
    ++Log().preDirty[HostObjectOf(boss)];
    ++Log().preDirtyAll;
}

namespace HostPersistence {
int32 PreDirtyCount(const IPMUnknown* obj) {
    // Uses find, not the index operator, so asking about an unknown object adds no entry.
    auto it = Log().preDirty.find(HostObjectOf(obj));
    return it == Log().preDirty.end() ? 0 : it->second;
}
int32 PreDirtyCount() { return Log().preDirtyAll; }
}  // namespace HostPersistence

namespace HostUtilityLog {
std::vector<std::string>& Calls() { return Log().utilityCalls; }
}  // namespace HostUtilityLog

namespace HostDrawingInternal {
void Reset() { Log() = DrawingLog(); }
}  // namespace HostDrawingInternal

namespace {
// The comma expression serves to make the registration run during static initialisation; the
// constant's value is not used.
const bool gResetWithTheRecorder = (HostRecorder::AlsoReset(&HostDrawingInternal::Reset), true);
}

// The event is ignored: the answer is what SetUserStartsDrag last set, and kFalse again after
// Reset.
bool16 IsUserStartingDrag(void*) { return Log().userStartsDrag; }
namespace HostDrag {
void SetUserStartsDrag(bool16 starts) { Log().userStartsDrag = starts; }
}  // namespace HostDrag

// --- the implementations -------------------------------------------------------------

namespace {

constexpr ImplementationID kInterfaceColorsImpl{0x100700};
constexpr ImplementationID kDragDropControllerImpl{0x100701};
constexpr ImplementationID kWidgetUtilsImpl{0x100702};
constexpr ImplementationID kDocumentPresentationStateImpl{0x100704};
constexpr ImplementationID kDocumentPresentationUtilsImpl{0x100705};

// Fixed colours, each code its own: light greys for grounds, a dark grey and
// a blue for texts and highlights, white on the highlight.
class InterfaceColorsImpl : public CPMUnknown<IInterfaceColors> {
public:
    explicit InterfaceColorsImpl(IPMUnknown* boss) : CPMUnknown<IInterfaceColors>(boss) {}
    PMRGBColor GetRGBColor(int32 code) const override {
        switch (code) {
            case 0:
                return PMRGBColor(0.94, 0.94, 0.94);
            case 2:
                return PMRGBColor(0.55, 0.62, 0.72);
            case 3:
                return PMRGBColor(0.86, 0.86, 0.86);
            case 6:
                return PMRGBColor(0.40, 0.40, 0.40);
            case 12:
                return PMRGBColor(0.20, 0.20, 0.20);
            case 16:
                return PMRGBColor(0.15, 0.33, 0.62);
            case 17:
                return PMRGBColor(0.98, 0.98, 0.98);
            case 20:
                return PMRGBColor(0.35, 0.55, 0.85);
            // A code without an entry gets a default colour, so an unknown code is not reported.
            default:
                return PMRGBColor();
        }
    }
};
HOST_IMPLEMENTATION(InterfaceColorsImpl, kInterfaceColorsImpl);

class DragDropControllerImpl : public CPMUnknown<IDragDropController> {
public:
    explicit DragDropControllerImpl(IPMUnknown* boss) : CPMUnknown<IDragDropController>(boss) {}
    bool16 StartDrag(IDragDropSource*, IEvent*, void*) override {
        // No drag takes place. The attempt is counted and the caller is told kFalse.
        ++fStarts;
        return kFalse;
    }
    int32 StartCount() const override { return fStarts; }

private:
    int32 fStarts = 0;
};
HOST_IMPLEMENTATION(DragDropControllerImpl, kDragDropControllerImpl);

class WidgetUtilsImpl : public CPMUnknown<IWidgetUtils> {
public:
    explicit WidgetUtilsImpl(IPMUnknown* boss) : CPMUnknown<IWidgetUtils>(boss) {}
    IControlView* QueryRelatedWidget(IControlView* view, const WidgetID& id) const override {
        // Tries the view, then what lies below it, then the same for each parent in turn, so the
        // match nearest to the starting view wins when an id occurs twice.
        for (IControlView* v = view; v; v = ParentView(v)) {
            if (v->GetWidgetID() == id) return Ref(v);
            auto panel = HostQuery<IPanelControlData>(v);
            if (IControlView* found = panel ? panel->FindWidget(id, 9999) : nil) return Ref(found);
        }
        return nil;
    }

private:
    // FindWidget and the parent climb give plain pointers, so a reference is added here for the
    // caller to release.
    static IControlView* Ref(IControlView* v) {
        v->AddRef();
        return v;
    }
};
HOST_IMPLEMENTATION(WidgetUtilsImpl, kWidgetUtilsImpl);

class DocumentPresentationStateImpl : public CPMUnknown<IDocumentPresentationState> {
public:
    explicit DocumentPresentationStateImpl(IPMUnknown* boss) : CPMUnknown<IDocumentPresentationState>(boss) {}
};
HOST_IMPLEMENTATION(DocumentPresentationStateImpl, kDocumentPresentationStateImpl);

class DocumentPresentationUtilsImpl : public CPMUnknown<IDocumentPresentationUtils> {
public:
    explicit DocumentPresentationUtilsImpl(IPMUnknown* boss) : CPMUnknown<IDocumentPresentationUtils>(boss) {}
    ErrorCode Refresh(IDocumentPresentationState* state, bool16 flag) override {
        // Leaves a line such as "Refresh document 1" for HostUtilityLog::Calls; nothing is
        // redrawn, and a nil state is noted rather than refused.
        Log().utilityCalls.push_back(std::string("Refresh ") + (state ? "document " : "nil ") + std::to_string(flag));
        return 0;
    }
};
HOST_IMPLEMENTATION(DocumentPresentationUtilsImpl, kDocumentPresentationUtilsImpl);

// Puts the colour table on the session, where InterfaceColor looks for it.
HostAddInNode gDrawingSessionAddIns(kSessionBoss, {{IID_IINTERFACECOLORS, kInterfaceColorsImpl},
                                                   {IID_IDRAGDROPCONTROLLER, kDragDropControllerImpl}});
HostAddInNode gDrawingUtilities(kUtilsBoss, {{IID_IWIDGETUTILS, kWidgetUtilsImpl},
                                             {IID_IDOCUMENTPRESENTATIONUTILS, kDocumentPresentationUtilsImpl}});
HostAddInNode gDrawingDocAddIns(kDocBoss, {{IID_IDOCUMENTPRESENTATIONSTATE, kDocumentPresentationStateImpl}});

}  // namespace
