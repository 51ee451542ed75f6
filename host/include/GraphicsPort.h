// Drawing of control views. A view draws into a viewport (the window's
// drawing target) through a graphics context, which gives the graphics port
// with its origin at the view's top-left corner. Headless, the port keeps
// every operation with its arguments so that a test can read them back; when
// a picture is being made (a driver step, a test) the operations are also
// drawn into it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "PMMatrix.h"
#include "PMRect.h"
#include "PMString.h"
#include "PNGArt.h"

class IControlView;

constexpr PMIID IID_IGRAPHICSPORT{0x1605};
constexpr PMIID IID_IINTERFACECOLORS{0x2203};

// Red, green and blue from 0 to 1.
struct PMRGBColor {
    PMReal red = 0, green = 0, blue = 0;
    PMRGBColor() = default;
    PMRGBColor(PMReal r, PMReal g, PMReal b) : red(r), green(g), blue(b) {}
    bool operator==(const PMRGBColor& o) const { return red == o.red && green == o.green && blue == o.blue; }
};

// The host's image record of a 24-bit RGB raster, in the host's member order.
struct AGMImageRecord {
    struct Bounds {
        int16 xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // left, top, right, bottom
    } bounds;
    void* baseAddr = nil;
    int32 byteWidth = 0;   // bytes per row: 3 x width
    int16 colorSpace = 1;  // 1: RGB
    int16 bitsPerPixel = 24;
    void* decodeArray = nil;
    void* colorTab = nil;
    int32 reserved = 0;
};

// An update region: the parts of a window to draw, in window coordinates.
class HostRegion {
public:
    HostRegion() = default;
    explicit HostRegion(const PMRect& r) { Add(r); }
    void Add(const PMRect& r) { fRects.push_back(r); }
    // True when the rectangle (window coordinates) overlaps the region.
    bool Meets(const PMRect& r) const;
    const std::vector<PMRect>& Rects() const { return fRects; }

private:
    std::vector<PMRect> fRects;
};
// nil: the whole window.
typedef const HostRegion* SysRgn;

// One recorded port operation. Coordinates are those the view passed (its
// own, origin at its top-left); origin says where that lies in the window.
struct PortOp {
    enum Kind {
        kSave,
        kRestore,
        kSetColor,   // colour
        kLineWidth,  // width
        kNewPath,
        kMoveTo,    // points[0]
        kLineTo,    // points[0]
        kRectPath,  // rect
        kClosePath,
        kFill,    // colour, path (points, rects), closed
        kStroke,  // colour, width, path, closed; interfaceColour for a stroke by code
        kConcat,  // matrix
        kBitmap,  // file, matrix
        kImage,   // rect (the image's bounds placed), matrix
        kText     // text (as shown), rect, alignment, colour, font size
    };
    Kind kind = kSave;
    PMRGBColor colour;
    PMReal width = 1;
    std::vector<PMPoint> points;
    std::vector<PMRect> rects;  // rectangle parts of a filled or stroked path
    PMRect rect;
    bool closed = false;
    PMMatrix matrix;      // the port's matrix; for kConcat, kBitmap and kImage the op's own
    PMMatrix portMatrix;  // the port's matrix when the op was made
    IDFile file;
    PMString text;
    int32 alignment = 0;
    PMReal fontSize = 0;
    int32 interfaceColour = -1;
    PMPoint origin;
    PMRect clip;  // window coordinates: what the drawing may reach (the views it lies in)
    bool clipped = false;
};

class PortPainter;  // host-internal: draws the operations into a picture

class GraphicsPort {
public:
    struct Bitmap {
        IDFile file;
        PMMatrix matrix;
    };
    struct Stroke {
        std::vector<PMPoint> points;
        int32 colour;  // the interface colour's code; -1 for a stroke in the current colour
    };

    GraphicsPort();
    ~GraphicsPort();
    GraphicsPort(const GraphicsPort&) = delete;
    GraphicsPort& operator=(const GraphicsPort&) = delete;

    void gsave();
    void grestore();
    int32 Depth() const { return int32(fStates.size()); }
    void setrgbcolor(PMReal r, PMReal g, PMReal b);
    void setrgbcolor(const PMRGBColor& c) { setrgbcolor(c.red, c.green, c.blue); }
    void setlinewidth(PMReal w);
    void newpath();
    void moveto(PMReal x, PMReal y);
    void lineto(PMReal x, PMReal y);
    void rectpath(PMReal x, PMReal y, PMReal w, PMReal h);
    void rectpath(const PMRect& r) { rectpath(r.Left(), r.Top(), r.Width(), r.Height()); }
    void closepath();
    void fill();
    void stroke();
    // Strokes the path in the host's interface colour of that code.
    void stroke(int32 interfaceColour);
    void concat(const PMMatrix& m);
    void DrawBitmap(const PNGArt& art, const PMMatrix& matrix);
    // Draws the raster of the record with the matrix (its bounds' top-left
    // goes to the matrix's translation).
    void DrawImage(const AGMImageRecord& image, const PMMatrix& matrix);
    // The text in the rectangle: alignment 5 left, 6 centred, 7 right.
    void DrawText(const PMString& shown, const PMRect& rect, int32 alignment, PMReal fontSize,
                  const PMRGBColor& colour);

    const std::vector<PortOp>& Ops() const { return fOps; }
    std::vector<PortOp> Ops(PortOp::Kind kind) const;
    const std::vector<Bitmap>& Bitmaps() const { return fBitmaps; }
    const std::vector<Stroke>& Strokes() const { return fStrokes; }
    void ClearOps();

    // Host: the view origin (window coordinates) of the drawing that follows,
    // and the picture the operations are drawn into (nil: none).
    PMPoint SetOrigin(const PMPoint& origin);
    PMPoint GetOrigin() const { return fOrigin; }
    // The part of the window the drawing that follows may reach; returns the
    // old one. clipped false: the whole window.
    std::pair<bool, PMRect> SetClip(bool clipped, const PMRect& clip);
    void AttachPainter(PortPainter* painter) { fPainter = painter; }

private:
    struct State {
        PMRGBColor colour;
        PMReal width;
        PMMatrix matrix;
    };
    PortOp Op(PortOp::Kind kind) const;
    void Emit(const PortOp& op);
    void EndPath(PortOp::Kind kind, int32 interfaceColour);

    PMRGBColor fColour;
    PMReal fWidth = 1;
    PMMatrix fMatrix;
    PMPoint fOrigin;
    bool fClipped = false;
    PMRect fClip;
    std::vector<PMPoint> fPath;
    std::vector<PMRect> fPathRects;
    bool fClosed = false;
    std::vector<State> fStates;
    std::vector<PortOp> fOps;
    std::vector<Bitmap> fBitmaps;
    std::vector<Stroke> fStrokes;
    PortPainter* fPainter = nil;
};

// The window's drawing target that views draw into.
class IViewPort {
public:
    virtual GraphicsPort* GetGraphicsPort() = 0;

protected:
    virtual ~IViewPort() {}
};

// A graphics context of one view on a viewport: while it lives, the port's
// origin is the view's top-left corner (its window bounding box) and the
// string functions of StringUtils draw into its port. Contexts nest.
class AGMGraphicsContext {
public:
    AGMGraphicsContext(IViewPort* viewPort, IControlView* view, SysRgn updateRgn);
    ~AGMGraphicsContext();
    AGMGraphicsContext(const AGMGraphicsContext&) = delete;
    AGMGraphicsContext& operator=(const AGMGraphicsContext&) = delete;
    GraphicsPort* GetGraphicsPort() const { return fPort; }  // nil without a viewport
    IViewPort* GetViewPort() const { return fViewPort; }
    IControlView* GetView() const { return fView; }
    SysRgn GetUpdateRgn() const { return fRegion; }
    // The port of the innermost open context, or nil.
    static GraphicsPort* CurrentPort();

private:
    IViewPort* fViewPort;
    IControlView* fView;
    SysRgn fRegion;
    GraphicsPort* fPort;
    PMPoint fSavedOrigin;
    std::pair<bool, PMRect> fSavedClip;
};

// The host's interface colours (IID 0x2203, on the session), by code.
class IInterfaceColors : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IINTERFACECOLORS;
    // The colour of the code; black for a code the host does not know.
    virtual PMRGBColor GetRGBColor(int32 code) const = 0;  // op 3
};

// A window's interface font, passed to the string functions.
class InterfaceFont {
public:
    InterfaceFont() = default;
    InterfaceFont(const std::string& family, PMReal size) : fFamily(family), fSize(size) {}
    const std::string& GetFamily() const { return fFamily; }
    PMReal GetSize() const { return fSize; }
    // The width of a text: a fixed advance per character, so that texts are
    // cut alike on every machine.
    PMReal Advance() const { return fSize * 0.6; }
    PMReal TextWidth(const PMString& shown) const;

private:
    std::string fFamily = "NanumGothic";
    PMReal fSize = 11;
};

namespace HostDrawing {
// The interface colours of the session, or black when the session has none.
PMRGBColor InterfaceColor(int32 code);
// The window bounding box of a view: its frame in window coordinates.
PMRect WindowBBox(const IControlView* view);
// Draws the view and, through it, its visible children (a panel draws those
// meeting the region) into the viewport.
void DrawView(IControlView* view, IViewPort* viewPort, SysRgn updateRgn = nil);
}  // namespace HostDrawing
