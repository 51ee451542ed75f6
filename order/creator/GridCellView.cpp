/*
 * Paints one grid cell and composes its tool tip, both looked up in the global order by the cell's
 * integer key. Draw lays down background and frame, then hands the inner rectangle to DrawCell,
 * which chooses the layout by GridSource. For a template, DrawCell calls LoadThumbnail only when
 * the cell's file differs from ThumbnailFile, so a raster survives from draw to draw. Thumbnail,
 * Pixels and ThumbnailFile therefore act as one cache: the image record points into the pixels,
 * and the file tells what they show. SetFrame empties that cache when the cell leaves its parent's
 * area.
 */
#include "GridCellView.h"

#include <cmath>

#include "Commands.h"
#include "Dialogs.h"
#include "DovaroOrderID.h"
#include "GlobalOrder.h"
#include "ImageImport.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "PNGArt.h"
#include "PlugIn.h"
#include "StreamUtil.h"
#include "StringUtils.h"
#include "SysFileData.h"
#include "Widgets.h"

namespace {

// Colour components run from 0 to 1, so 160 of 255 becomes about 0.63. The divisor must stay a
// floating-point number: in integers 160 / 255 would be 0, which is black.
const PMRGBColor kFrameGrey(160 / 255.0, 160 / 255.0, 160 / 255.0);
const PMRGBColor kFrameLight(1, 1, 1);
const PMRGBColor kChosenOutline(0, 120 / 255.0, 215 / 255.0);
const PMRGBColor kMissingMark(1, 0, 0);

// A negative amount grows the rectangle, which the outline and the text lines below rely on: (3,
// 3, 157, 157) by -2 gives (1, 1, 159, 159).
PMRect Inset(const PMRect& r, PMReal by) {
    return PMRect(r.Left() + by, r.Top() + by, r.Right() - by, r.Bottom() - by);
}

PMRGBColor InterfaceColor(int32 code) {
    InterfacePtr<IInterfaceColors> colours(GetExecutionContextSession(), IID_IINTERFACECOLORS);
    return colours ? colours->GetRGBColor(code) : PMRGBColor();
}

// Climbs the widget parents to the window that holds the view; nil when there is none.
const InterfaceFont* WindowFont(const IPMUnknown* view) {
    InterfacePtr<IWidgetParent> parent(view, IID_IWIDGETPARENT);
    InterfacePtr<IWindow> window(parent ? static_cast<IWindow*>(parent->QueryParentFor(IID_IWINDOW)) : nil);
    return window ? window->GetInterfaceFont() : nil;
}

// Works on its own copy, so the item in the order keeps its flag. Item names are data, and the
// cleared flag keeps them from being looked up as string keys.
PMString AsShown(PMString text) {
    text.SetTranslatable(kFalse);
    return text;
}

// The item text cut to the width and drawn as it stands.
void DrawItemText(const PMString& text, PMReal width, const PMRect& rect, int32 alignment, const InterfaceFont* font,
                  const PMRGBColor& colour) {
    // The flag is cleared before measuring, so the width is that of the text really drawn, and
    // again on the shortened string, so nothing depends on the flag surviving the cut.
    const PMString shown = StringUtils::PMEllipsizeString(AsShown(text), width, font);
    StringUtils::PMDrawStringRGB(AsShown(shown), rect, alignment, font, colour, 0, 1, 0);
}

PMString Translated(const char* key) {
    PMString s(key);
    s.Translate();
    return s;
}

}  // namespace

GridCellView::GridCellView(IPMUnknown* boss) : CControlView(boss) {}

GridCellView::~GridCellView() { FreeThumbnail(); }

void GridCellView::Init(const WidgetID& id, const PMRect& frame, RsrcID rsrcID) {
    CControlView::Init(id, frame, rsrcID);
}

void GridCellView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    AGMGraphicsContext context(viewPort, this, updateRgn);
    GraphicsPort* port = context.GetGraphicsPort();
    if (!port) return;
    const PMRect frame = GetFrame();
    PMRect r(0, 0, frame.Width(), frame.Height());
    // Saves the port's state, so that the colours and the line width of 2 set further down do not
    // carry over to what is drawn next. Each path out of DrawCell comes back here to the matching
    // grestore.
    port->gsave();
    r = Inset(r, 2);
    FillCellBackground(port, r, IsRolledOver());
    DrawSunkenFrame(port, r);
    r = Inset(r, 1);
    // The rectangle is now 3 in from each edge of the view: a frame of 160 x 160 leaves (3, 3,
    // 157, 157), or 154 x 154, for the content.
    DrawCell(context, port, r);
    port->grestore();
}

void GridCellView::SetFrame(const PMRect& frame, bool16 invalidate) {
    // The base class must take the new frame first, because MeetsParentView may read it back
    // through GetBBox. A cell without a raster skips the parent search.
    CControlView::SetFrame(frame, invalidate);
    if (Thumbnail && !MeetsParentView(frame)) ReleaseThumbnail();
}

// A panel view's children have frames relative to its top-left corner;
// other children are compared with it in window coordinates.
bool GridCellView::MeetsParentView(const PMRect& frame) const {
    InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
    InterfacePtr<IControlView> view(parent ? static_cast<IControlView*>(parent->QueryParentFor(IID_ICONTROLVIEW))
                                           : nil);
    // With no parent view there is nothing to be outside of, so the raster is kept.
    if (!view) return true;
    if (view->HasLocalChildFrames()) {
        const PMRect area = view->GetFrame();
        // The comparisons are strict, so a cell that only touches an edge counts as outside. A
        // cell of 180 in the row just above the view has top -170 and bottom -10; the bottom is
        // not above 0, so its raster goes.
        return frame.Left() < area.Width() && frame.Right() > 0 && frame.Top() < area.Height() && frame.Bottom() > 0;
    }
    const PMRect own = GetBBox(), box = view->GetBBox();
    return own.Left() < box.Right() && box.Left() < own.Right() && own.Top() < box.Bottom() && box.Top() < own.Bottom();
}

// At rest the cell takes colour 3 at 80 percent, the same shade GridView fills behind the cells,
// so a change to one needs the same change in the other.
void GridCellView::FillCellBackground(GraphicsPort* port, const PMRect& rect, bool16 rolledOver) {
    PMRGBColor c = InterfaceColor(rolledOver ? 2 : 3);
    if (!rolledOver) c = PMRGBColor(c.red * 0.8, c.green * 0.8, c.blue * 0.8);
    port->setrgbcolor(c);
    port->newpath();
    port->rectpath(rect);
    port->fill();
}

// Grey along the top and left and light along the right and bottom make the area look pressed in.
// Each colour change needs a path and stroke of its own.
void GridCellView::DrawSunkenFrame(GraphicsPort* port, const PMRect& r) {
    port->setrgbcolor(kFrameGrey);
    port->newpath();
    port->moveto(r.Left(), r.Top());
    port->lineto(r.Right(), r.Top());
    port->stroke();
    port->setrgbcolor(kFrameLight);
    port->newpath();
    port->moveto(r.Right(), r.Top());
    port->lineto(r.Right(), r.Bottom());
    port->lineto(r.Left(), r.Bottom());
    port->stroke();
    port->setrgbcolor(kFrameGrey);
    port->newpath();
    port->moveto(r.Left(), r.Bottom());
    port->lineto(r.Left(), r.Top());
    port->stroke();
}

void GridCellView::FillHighlight(GraphicsPort* port, const PMRect& rect) {
    port->setrgbcolor(InterfaceColor(16));
    port->newpath();
    port->rectpath(rect);
    port->closepath();
    port->fill();
}

void GridCellView::DrawCell(AGMGraphicsContext&, GraphicsPort* port, const PMRect& rect) {
    InterfacePtr<IIntData> keyData(this, IID_IINTDATA);
    InterfacePtr<IBooleanControlData> state(this, IID_IBOOLEANCONTROLDATA);
    // Without a key or a selection state the cell keeps just its background and frame.
    if (!keyData || !state) return;
    const int32 key = keyData->Get();
    const bool16 chosen = state->IsSelected();
    const bool16 rolledOver = IsRolledOver();
    if (chosen) {
        port->setrgbcolor(kChosenOutline);
        port->newpath();
        // Grown by 2, the outline runs 1 inside the view's edge and so surrounds the sunken frame,
        // which lies 2 inside it.
        port->rectpath(Inset(rect, -2));
        port->closepath();
        port->stroke();
    }
    // The first line stands on the plain background and keeps colour 16 when chosen. The framed
    // line then lies on a highlight of that same colour 16, so it must switch to 17 to stay
    // readable.
    const PMRGBColor firstLine = InterfaceColor(chosen ? 16 : (rolledOver ? 17 : 16));
    const PMRGBColor framedLine = InterfaceColor(chosen || rolledOver ? 17 : 16);
    const GlobalOrder& order = TheGlobalOrder();
    const InterfaceFont* font = WindowFont(this);
    const PMReal l = rect.Left(), t = rect.Top(), r = rect.Right(), b = rect.Bottom();

    if (order.GridSource == 0) {
        const TemplateItem* item = order.FindTemplateItemById(key);
        if (!item) return;
        // Two text lines of 30 come off the bottom: content of 154 x 154 leaves a picture area of
        // 154 x 94, with the label at 97 to 127 and the name at 127 to 157.
        const PMRect picture(l, t, r, b - 60);
        const PMRect label(l, picture.Bottom(), r, picture.Bottom() + 30);
        const PMRect name(l, label.Bottom(), r, label.Bottom() + 30);
        const int32 w = int32(picture.Width()), h = int32(picture.Height());
        const PNGArt art(kDovaroOrderPluginID, kGridCellSizePictureRsrcID);
        art.Draw(*port, PMPoint(picture.Left() + (w - art.GetWidth()) / 2, picture.Top() + (h - art.GetHeight()) / 2));
        DrawItemText(item->Label, w, Inset(label, -1), 6, font, firstLine);
        const PMRect nameLine = Inset(name, -1);
        DrawSunkenFrame(port, nameLine);
        // Shrinking by 1 undoes the growth of nameLine, so the fill stays within the frame lines
        // just stroked. It must come before the text, which it would otherwise cover.
        if (chosen) FillHighlight(port, Inset(nameLine, 1));
        DrawItemText(item->Name, w, nameLine, 6, font, framedLine);
        return;
    }
    // On another tab the cell shows no item, just the background, the frame and, when chosen, the
    // outline.
    if (order.GridSource != 1) return;

    const ProductTemplateItem* item = order.FindProductTemplateByNumber(key);
    InterfacePtr<ISysFileData> fileData(this, IID_ISYSFILEDATA);
    if (!item || !fileData) return;
    const PMRect picture(l, t, r, b - 30);
    const PMRect text(l, picture.Bottom(), r, picture.Bottom() + 30);
    const int32 w = int32(text.Width()), h = int32(picture.Height());
    const PMRect textLine = Inset(text, -1);
    DrawSunkenFrame(port, textLine);
    if (chosen) FillHighlight(port, Inset(textLine, 1));
    // Name and detail share this one line with different alignments, 10 in from each side.
    const PMRect inner(textLine.Left() + 10, textLine.Top(), textLine.Right() - 10, textLine.Bottom());
    DrawItemText(item->Name, w, inner, 5, font, framedLine);
    DrawItemText(item->Detail2, w, inner, 7, font, framedLine);

    const IDFile file = fileData->GetSysFile();
    const PMRGBColor c0 = InterfaceColor(0);
    // The average of the three components becomes one byte: 0.8 for each gives 204. It is held to
    // 0 to 255 before the conversion, as a value out of range would not fit the byte.
    PMReal mean = (c0.red + c0.green + c0.blue) / 3 * 255;
    mean = mean < 0 ? 0 : (mean > 255 ? 255 : mean);
    const uchar grey = uchar(std::lround(double(mean)));
    // An unchanged file counts as success without touching the disk. A failed load resets
    // ThumbnailFile, so the comparison differs again at the next draw.
    const int32 result = file != ThumbnailFile ? LoadThumbnail(file, w, h, grey) : 0;
    // Both tests matter: Pixels is null when nothing was ever loaded, and a file that cannot be
    // opened gives 1 while an earlier file's raster may still be held.
    if (Pixels && result == 0) {
        const PMReal iw = Thumbnail->bounds.xMax, ih = Thumbnail->bounds.yMax;
        PMMatrix matrix;
        // Centres by the raster's own bounds: an image 100 wide in an area of 154 starts 27 from
        // its left edge.
        matrix.Translate(picture.Left() + (picture.Width() - iw) / 2, picture.Top() + (picture.Height() - ih) / 2);
        port->DrawImage(*Thumbnail, matrix);
        return;
    }
    port->setrgbcolor(InterfaceColor(3));
    port->newpath();
    port->rectpath(rect);
    port->fill();
    port->setlinewidth(2);
    port->setrgbcolor(kMissingMark);
    port->newpath();
    port->moveto(l + 2, b - 2);
    port->lineto(r - 2, t + 2);
    port->stroke();
}

// A read that fails counts as not loaded: the raster goes and the next
// provider is tried; when none reads the file, the next draw tries again.
// The stream goes with this call.
int32 GridCellView::LoadThumbnail(const IDFile& file, int32 width, int32 height, uchar grey) {
    InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamRead(file, kOpenIn, kAnyOSType, kAnyOSType));
    if (!stream) {
        ThumbnailFile = IDFile();
        return 1;
    }
    InterfacePtr<IServiceRegistry> registry(GetExecutionContextSession(), IID_ISERVICEREGISTRY);
    const int32 count = registry ? registry->GetServiceProviderCount(kImportProviderService) : 0;
    // The bounds below are 16-bit, so a side above 32767 would not fit. A size that fails this
    // test skips the providers and ends as not loaded.
    const bool sizeFits = width > 0 && height > 0 && width <= 0x7FFF && height <= 0x7FFF;
    for (int32 i = 0; i < count && sizeFits; ++i) {
        InterfacePtr<IPMUnknown> provider(registry->QueryNthServiceProvider(kImportProviderService, i));
        InterfacePtr<IImportProvider> import(provider, IID_IIMPORTPROVIDER);
        InterfacePtr<IImageReader> reader(provider, IID_IIMAGEREADER);
        if (import && reader && import->TestStream(stream) == IImportProvider::kCanImport) {
            FreeThumbnail();
            // Three bytes a pixel with no padding between rows, which byteWidth must match: 154 x
            // 124 takes 57288 bytes in rows of 462.
            const size_t bytes = size_t(width) * size_t(height) * 3;
            // The non-throwing form gives null when memory is short, and the loop then goes on to
            // the next provider.
            Pixels.reset(new (std::nothrow) uchar[bytes]);
            if (Pixels) {
                // One byte value fills all three channels, which makes a neutral grey wherever the
                // reader leaves pixels unwritten.
                std::fill(Pixels.get(), Pixels.get() + bytes, grey);
                Thumbnail.reset(new AGMImageRecord());
                Thumbnail->bounds.xMin = 0;
                Thumbnail->bounds.yMin = 0;
                Thumbnail->bounds.xMax = int16(width);
                Thumbnail->bounds.yMax = int16(height);
                // The record only points into the buffer that Pixels owns, so the two have to be
                // replaced and freed together.
                Thumbnail->baseAddr = Pixels.get();
                Thumbnail->byteWidth = width * 3;
                Thumbnail->colorSpace = 1;
                Thumbnail->bitsPerPixel = 24;
                if (reader->ReadImage(stream, Pixels.get(), width, height, 0) == kSuccess) {
                    ThumbnailFile = file;
                    return 0;
                }
                FreeThumbnail();
            }
        }
        // A provider that looked at the stream or failed to read it may have moved its position,
        // and the next one must start from the first byte.
        stream->Seek(0, IPMStream::kSeekFromStart);
    }
    ThumbnailFile = IDFile();
    return 1;
}

// Leaves ThumbnailFile alone: LoadThumbnail sets it itself once it knows the outcome.
void GridCellView::FreeThumbnail() {
    if (!Thumbnail && !Pixels) return;
    Pixels.reset();
    Thumbnail.reset();
}

// Forgetting the file is what brings the picture back: if ThumbnailFile still matched, DrawCell
// would skip the load, find no pixels and draw the missing mark.
void GridCellView::ReleaseThumbnail() {
    FreeThumbnail();
    ThumbnailFile = IDFile();
}

PMString GridCellTipText(const GlobalOrder& order, int32 key) {
    PMString tip;
    if (order.GridSource == 0) {
        if (const TemplateItem* item = order.FindTemplateItemById(key)) {
            tip.Append(Translated("0xeC400kCreateNewDocumentStaticKey"));
            tip.Append(" ");
            tip.Append(item->Name);
            tip.Append(" ");
            tip.Append(Translated("0xeC400kStartDocumentStaticKey"));
        }
    } else if (order.GridSource == 1) {
        // Here a single \r ends a line and a double one also leaves a blank line. Each entry of
        // Lines becomes a line of its own behind a dash.
        if (const ProductTemplateItem* t = order.FindProductTemplateByNumber(key)) {
            tip.Append(t->Name);
            tip.Append(" ");
            tip.Append(Translated("0xeC400kStartDocumentStaticKey"));
            tip.Append("\r");
            tip.Append(Translated("0xeC400kDocumentMakerStaticKey"));
            tip.Append(t->Maker);
            tip.Append("\r\r");
            tip.Append(t->Caption);
            tip.Append("\r");
            tip.Append(t->Detail1);
            tip.Append(" ");
            tip.Append(t->Detail2);
            tip.Append("\r\r");
            for (const PMString& line : t->Lines) {
                tip.Append("- ");
                tip.Append(line);
                tip.Append("\r");
            }
            tip.Append("\r");
            tip.Append(Translated("0xeC400kDocumentPriceStaticKey"));
            tip.Append("\r");
            tip.Append(Translated("0xeC400kDocumentFileSizeStaticKey"));
            tip.Append(t->FileSize);
            tip.Append("\r\r");
        }
    }
    // The pieces are already translated or are item data, so the joined text must not be looked up
    // as a key. This also covers the empty tip of an unknown key.
    tip.SetTranslatable(kFalse);
    return tip;
}

// The mouse position plays no part, as the whole cell has one tip. It uses the same key and order
// as DrawCell, so tip and drawing describe the same item.
PMString GridCellToolTips::GetTipText(const PMPoint&) {
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    InterfacePtr<IIntData> key(this, IID_IINTDATA);
    if (!view || !key) return AsShown(PMString());
    return GridCellTipText(TheGlobalOrder(), key->Get());
}

// Ties each class to the implementation ID by which the host's object model creates it.
CREATE_PMINTERFACE(GridCellView, kGridCellViewImpl);
CREATE_PMINTERFACE(GridCellToolTips, kGridCellToolTipsImpl);
