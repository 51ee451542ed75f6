// The host widgets' own look, plain and flat: a dialog's ground, buttons,
// boxes, check marks, lists and scroll bars, with their texts in the
// window's interface font.
#include "WidgetDrawing.h"

#include <algorithm>
#include <vector>

#include "Dialogs.h"
#include "EventHandler.h"
#include "HostQuery.h"
#include "Registry.h"
#include "PNGArt.h"
#include "StringUtils.h"
#include "SysFileData.h"

namespace HostDrawing {
int32 DrawChildren(IControlView* panelView, IViewPort* viewPort, SysRgn updateRgn);
}

namespace {

const PMRGBColor kWhite(1, 1, 1);
const PMRGBColor kEdge(0.62, 0.62, 0.64);
const PMRGBColor kFace(0.97, 0.97, 0.97);
const PMRGBColor kMark(0.20, 0.40, 0.75);

void FillRect(GraphicsPort& port, const PMRect& r, const PMRGBColor& c) {
    port.setrgbcolor(c);
    port.newpath();
    port.rectpath(r);
    port.fill();
}

void FrameRect(GraphicsPort& port, const PMRect& r, const PMRGBColor& c) {
    port.setrgbcolor(c);
    port.setlinewidth(1);
    port.newpath();
    // The outline is moved in by half a unit because a stroke lies half on each side of its path.
    // A left edge at 0 is stroked along 0.5 and so fills 0 to 1, a full pixel column inside the
    // rectangle.
    port.rectpath(PMRect(r.Left() + 0.5, r.Top() + 0.5, r.Right() - 0.5, r.Bottom() - 0.5));
    port.stroke();
}

// Looks for the window from the view's parent upwards. The font returned belongs to the window, or
// is the shared fallback, so it must not be deleted or kept beyond the window's life.
const InterfaceFont* FontOf(const IControlView* view) {
    auto parent = HostQuery<IWidgetParent>(view);
    InterfacePtr<IWindow> window(parent ? static_cast<IWindow*>(parent->QueryParentFor(IID_IWINDOW)) : nil);
    static const InterfaceFont fallback;
    return window && window->GetInterfaceFont() ? window->GetInterfaceFont() : &fallback;
}

void Text(const IControlView* view, const PMString& s, const PMRect& r, int32 alignment, const PMRGBColor& c) {
    if (s.IsEmpty() || r.Width() <= 0) return;
    const InterfaceFont* font = FontOf(view);
    // A text of several lines in a box with room for them is drawn line by
    // line from the top; otherwise it is one line, cut to the box.
    const WideString all(s.Displayed());
    std::vector<PMString> lines(1);
    for (int32 i = 0; i < all.Length(); ++i) {
        const char16_t ch = all[i];
        // A carriage return directly before a line feed is skipped and the line feed makes the
        // break, so "a\r\nb" gives two lines, while "a\r\rb" gives three.
        if (ch == u'\r' && i + 1 < all.Length() && all[i + 1] == u'\n') continue;
        if (ch == u'\r' || ch == u'\n')
            lines.emplace_back();
        else
            lines.back().Append(ch);
    }
    // With a font size of 12 a line is 15 high, so a box needs a height of 30 before several lines
    // are drawn. Three lines in a box 40 high show two, as the third would end at 45.
    const PMReal lineHeight = font->GetSize() * 1.25;
    if (lines.size() < 2 || r.Height() < 2 * lineHeight) {
        StringUtils::PMDrawStringRGB(StringUtils::PMEllipsizeString(s, r.Width(), font), r, alignment, font, c);
        return;
    }
    for (size_t i = 0; i < lines.size() && r.Top() + lineHeight * PMReal(i + 1) <= r.Bottom(); ++i) {
        PMString line = lines[i];
        // The pieces come from text already in its displayed form, so they must not be looked up
        // again as translation keys.
        line.SetTranslatable(kFalse);
        const PMRect box(r.Left(), r.Top() + lineHeight * PMReal(i), r.Right(), r.Top() + lineHeight * PMReal(i + 1));
        StringUtils::PMDrawStringRGB(StringUtils::PMEllipsizeString(line, r.Width(), font), box, alignment, font, c);
    }
}

// A picture widget shows the PNG resource it names (a toggle the one of its
// state) or else the file it holds, fitted into its box and centred, in
// proportion; false when it has neither.
bool DrawPicture(IControlView* view, GraphicsPort& port, const PMRect& r) {
    PNGArt art;
    // The named resource is tried first. The file is the fallback both when there is no resource
    // ID and when the resource does not load.
    if (view->GetRsrcID() == 0 || !art.Load(view->GetRsrcPluginID(), view->GetRsrcID())) {
        auto file = HostQuery<ISysFileData>(view);
        if (!file || !art.Load(file->GetSysFile())) return false;
    }
    const PMReal sx = r.Width() / art.GetWidth(), sy = r.Height() / art.GetHeight();
    // The smaller factor keeps the whole picture inside the box. Art of 32 by 16 in a box of 64 by
    // 64 has factors 2 and 4, is drawn at 2 as 64 by 32, and moves down by 16.
    const PMReal scale = std::min(sx, sy);
    PMMatrix matrix(scale, 0, 0, scale);
    matrix.Translate((r.Width() - art.GetWidth() * scale) / 2, (r.Height() - art.GetHeight() * scale) / 2);
    port.DrawBitmap(art, matrix);
    return true;
}

// A view is at the top when its parent is missing or is not itself a view, as when a window holds
// it.
bool IsTop(const IControlView* view) {
    auto parent = HostQuery<IWidgetParent>(view);
    return !parent || !HostQuery<IControlView>(parent->GetParent());
}

// Tells the kind of widget by the interfaces it answers to, not by its class, so derived classes
// look like their base. The order of the tests matters because kinds share interfaces: a drop-down
// and a button have text too, and would be taken for static text if that were asked first.
void DrawOwn(IControlView* view, GraphicsPort& port) {
    const PMRect f = view->GetBBox();
    const PMRect r(0, 0, f.Width(), f.Height());
    if (r.Width() <= 0 || r.Height() <= 0) return;
    const PMRGBColor ink = view->IsEnabled() ? HostDrawing::InterfaceColor(12) : PMRGBColor(0.6, 0.6, 0.6);
    auto text = HostQuery<ITextControlData>(view);
    const PMString label = text ? HostWidgetDrawing::ShownText(view) : PMString();

    if (IsTop(view)) {
        FillRect(port, r, HostDrawing::InterfaceColor(3));
        return;
    }
    if (auto counter = HostQuery<ICounterControlData>(view)) {
        FillRect(port, r, PMRGBColor(0.92, 0.92, 0.92));
        FrameRect(port, r, kEdge);
        const bool vertical = r.Height() >= r.Width();
        const PMReal length = vertical ? r.Height() : r.Width();
        const PMReal range = PMReal(counter->GetMaximum()) - counter->GetMinimum();
        const PMReal page = std::max<PMReal>(1, counter->GetPageStep() + 1);
        // For a length of 200, limits 0 to 90 and a page step of 9, page is 10 and the thumb is
        // 200 * 10 / 100 = 20; at the value 45 it starts at 180 * 45 / 90 = 90. With no range, or
        // one of a million or more such as a counter's default limits, the thumb fills the track.
        const PMReal thumb = range > 0 && range < 1e6 ? std::max<PMReal>(16, length * page / (range + page)) : length;
        const PMReal at =
            range > 0 && range < 1e6 ? (length - thumb) * (counter->GetValue() - counter->GetMinimum()) / range : 0;
        const PMRect t = vertical ? PMRect(2, at + 2, r.Right() - 2, at + thumb - 2)
                                  : PMRect(at + 2, 2, at + thumb - 2, r.Bottom() - 2);
        FillRect(port, t, view->IsEnabled() && range > 0 ? PMRGBColor(0.70, 0.70, 0.72) : PMRGBColor(0.85, 0.85, 0.85));
        return;
    }
    if (auto rows = HostQuery<IListBoxController>(view)) {
        FillRect(port, r, kWhite);
        FrameRect(port, r, kEdge);
        if (auto list = HostQuery<IStringListControlData>(view))
            for (int32 i = 0; i < list->Length() && 2 + 16 * (i + 1) <= r.Height(); ++i) {
                const PMRect line(2, 2 + 16 * i, r.Right() - 2, 2 + 16 * (i + 1));
                const bool on = rows->GetSelected() == i;
                if (on) FillRect(port, line, kMark);
                Text(view, list->GetString(i), PMRect(line.Left() + 3, line.Top(), line.Right(), line.Bottom()), 5,
                     on ? kWhite : ink);
            }
        return;
    }
    if (HostQuery<IDropDownListController>(view)) {
        FillRect(port, r, kWhite);
        FrameRect(port, r, kEdge);
        Text(view, label, PMRect(4, 0, r.Right() - 16, r.Bottom()), 5, ink);
        port.setrgbcolor(ink);
        port.newpath();
        const PMReal cx = r.Right() - 9, cy = r.Height() / 2;
        port.moveto(cx - 4, cy - 2);
        port.lineto(cx + 4, cy - 2);
        port.lineto(cx, cy + 3);
        port.closepath();
        port.fill();
        return;
    }
    auto tri = HostQuery<ITriStateControlData>(view);
    auto boolean = HostQuery<IBooleanControlData>(view);
    // A button has both the tri-state and the boolean interface, so the missing boolean is what
    // marks a check box or radio button.
    if (tri && !boolean) {  // check box or radio button
        const PMReal side = std::min<PMReal>(12, r.Height());
        const PMRect box(1, (r.Height() - side) / 2, 1 + side, (r.Height() + side) / 2);
        FillRect(port, box, kWhite);
        FrameRect(port, box, kEdge);
        if (tri->IsSelected())
            FillRect(port, PMRect(box.Left() + 3, box.Top() + 3, box.Right() - 3, box.Bottom() - 3), kMark);
        Text(view, label, PMRect(box.Right() + 4, 0, r.Right(), r.Bottom()), 5, ink);
        return;
    }
    // A picture toggle also has the boolean interface but no text, so it falls through to the
    // picture case.
    if (boolean && text) {  // button
        FillRect(port, r, boolean->IsSelected() ? PMRGBColor(0.85, 0.88, 0.95) : kFace);
        FrameRect(port, r, kEdge);
        Text(view, label, r, 6, ink);
        return;
    }
    // When no picture can be loaded, a framed grey box keeps the widget's place visible.
    if (HostQuery<IPictureControlData>(view) || boolean || HostQuery<ISysFileData>(view)) {
        if (DrawPicture(view, port, r)) return;
        FillRect(port, r, PMRGBColor(0.90, 0.90, 0.90));
        FrameRect(port, r, kEdge);
        return;
    }
    // Edit boxes and static texts both hold text; the event handler is what tells them apart. A
    // plain panel inside a dialog matches none of the cases and draws nothing of its own.
    if (text && HostQuery<IEventHandler>(view)) {  // edit box
        FillRect(port, r, kWhite);
        FrameRect(port, r, kEdge);
        Text(view, label, PMRect(4, 0, r.Right() - 4, r.Bottom()), 5, ink);
        return;
    }
    if (text) Text(view, label, r, 5, ink);  // static text
}

}  // namespace

namespace HostWidgetDrawing {

bool IsPasswordBox(const IControlView* view) {
    const HostObject* obj = HostObjectOf(view);
    ClassID cls = obj ? obj->GetClassID() : kInvalidClass;
    // Climbs from the object's class through its parents, so a class derived from the password box
    // is found too. The limit of 100 steps ends the walk if the parent links form a loop.
    for (int32 depth = 0; cls != kInvalidClass && depth < 100; ++depth) {
        if (cls == kPasswordEditBoxWidgetBoss) return true;
        const ClassDefinition* def = Registry::FindClass(cls);
        cls = def ? def->parent : kInvalidClass;
    }
    return false;
}

PMString ShownText(const IControlView* view) {
    auto text = HostQuery<ITextControlData>(view);
    if (!text) return PMString();
    const PMString value = text->GetString();
    if (!IsPasswordBox(view)) return value;
    PMString bullets;
    for (int32 i = 0; i < WideString(value).Length(); ++i)
        bullets.Append(char16_t(0x2022));
    bullets.SetTranslatable(kFalse);
    return bullets;
}

void Draw(IControlView* view, IViewPort* viewPort, SysRgn updateRgn) {
    {
        AGMGraphicsContext context(viewPort, view, updateRgn);
        if (GraphicsPort* port = context.GetGraphicsPort()) {
            port->gsave();
            DrawOwn(view, *port);
            port->grestore();
        }
    }
    HostDrawing::DrawChildren(view, viewPort, updateRgn);
}

}  // namespace HostWidgetDrawing
