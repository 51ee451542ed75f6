// Painting a graphics port's operations with cairo and Pango, and pictures
// of views.
#include "ViewPicture.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "DocIO.h"
#include "PortPainter.h"
#include "StringUtils.h"

namespace {

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct LayoutFree {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};

std::string UTF8(const PMString& s) {
    std::string out;
    StringUtils::ConvertWideStringToUTF8(WideString(s), out);
    return out;
}

// Paints into a cairo context whose device space is the picture: a view's
// window point p lands at (p - topLeft) x scale.
class CairoPainter : public PortPainter {
public:
    CairoPainter(cairo_t* cr, const PMPoint& topLeft, double scale) : fCr(cr), fTopLeft(topLeft), fScale(scale) {}

    // The matrix is set anew for every operation. Cairo turns path points into device space as
    // they are added, so a path may be built under several port matrices and keeps the place of
    // each point.
    void Paint(const PortOp& op) override {
        SetMatrix(op);
        switch (op.kind) {
            case PortOp::kNewPath:
                cairo_new_path(fCr);
                break;
            case PortOp::kMoveTo:
                cairo_move_to(fCr, op.points[0].X(), op.points[0].Y());
                break;
            case PortOp::kLineTo:
                if (cairo_has_current_point(fCr))
                    cairo_line_to(fCr, op.points[0].X(), op.points[0].Y());
                else
                    cairo_move_to(fCr, op.points[0].X(), op.points[0].Y());
                break;
            case PortOp::kRectPath:
                cairo_rectangle(fCr, op.rect.Left(), op.rect.Top(), op.rect.Width(), op.rect.Height());
                break;
            case PortOp::kClosePath:
                cairo_close_path(fCr);
                break;
            case PortOp::kFill:
                Clip(op);
                SetColour(op.colour);
                cairo_fill(fCr);
                break;
            case PortOp::kStroke:
                // The clip has to be in force before the stroke, which also uses up the path. The
                // line width is in user space, so under an identity port matrix a width of 1 at
                // scale 2 is two pixels.
                Clip(op);
                SetColour(op.colour);
                cairo_set_line_width(fCr, op.width);
                cairo_stroke(fCr);
                break;
            case PortOp::kBitmap:
                PaintBitmap(op);
                break;
            case PortOp::kText:
                PaintText(op);
                break;
            default:
                break;
        }
    }

    void PaintImage(const PortOp& op, const AGMImageRecord& image) override {
        const int32 w = image.bounds.xMax - image.bounds.xMin, h = image.bounds.yMax - image.bounds.yMin;
        // A row needs three bytes for each pixel, so a byteWidth below 3 * w would make the loop
        // read past the row's end: an image 10 wide needs at least 30. Larger values are padding
        // and are stepped over.
        if (w <= 0 || h <= 0 || w > 8192 || h > 8192 || !image.baseAddr || image.byteWidth < 3 * w) return;
        std::unique_ptr<cairo_surface_t, SurfaceFree> s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return;
        // Cairo asks for a flush before its pixels are touched directly and for a dirty mark
        // afterwards; without them it may paint from stale contents.
        cairo_surface_flush(s.get());
        unsigned char* data = cairo_image_surface_get_data(s.get());
        const int stride = cairo_image_surface_get_stride(s.get());
        const unsigned char* src = static_cast<const unsigned char*>(image.baseAddr);
        for (int32 y = 0; y < h; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
            const unsigned char* in = src + size_t(y) * size_t(image.byteWidth);
            // Source bytes are in the order red, green, blue and are packed into one 32-bit pixel:
            // 10, 20, 30 becomes 0xFF0A141E.
            for (int32 x = 0; x < w; ++x)
                row[x] = 0xFF000000u | uint32_t(in[3 * x]) << 16 | uint32_t(in[3 * x + 1]) << 8 | in[3 * x + 2];
        }
        cairo_surface_mark_dirty(s.get());
        SetMatrix(op);
        Clip(op);
        cairo_save(fCr);
        cairo_new_path(fCr);
        // The image's own matrix is put on top of the port's, inside the save and restore, so that
        // it does not leak into later painting. The image's corner then goes to its bounds'
        // minimum, not to 0, 0.
        Transform(op.matrix);
        cairo_translate(fCr, image.bounds.xMin, image.bounds.yMin);
        cairo_set_source_surface(fCr, s.get(), 0, 0);
        cairo_paint(fCr);
        cairo_restore(fCr);
    }

private:
    // The port's matrix after the view's origin (an image's own matrix comes
    // on top of it where it is painted).
    void SetMatrix(const PortOp& op) {
        cairo_matrix_t base;
        cairo_matrix_init_scale(&base, fScale, fScale);
        cairo_matrix_translate(&base, op.origin.X() - fTopLeft.X(), op.origin.Y() - fTopLeft.Y());
        cairo_matrix_t port;
        const PMMatrix& m = op.portMatrix;
        cairo_matrix_init(&port, m.a, m.b, m.c, m.d, m.tx, m.ty);
        cairo_matrix_t all;
        // The port's matrix is applied first and the base second; the other order would scale the
        // port's offsets wrongly. With topLeft (100, 50), scale 2, origin (110, 70) and an
        // identity port matrix, the point (5, 5) lands on pixel (30, 50).
        cairo_matrix_multiply(&all, &port, &base);
        cairo_set_matrix(fCr, &all);
    }
    // Limits the painting to the op's clip, keeping the path being built.
    void Clip(const PortOp& op) {
        // The path is copied out in user coordinates and put back in user coordinates, so the
        // matrix must be the same at both ends. That is why SetMatrix(op) must be in force on
        // entry, and why callers apply Transform only after Clip.
        cairo_path_t* path = cairo_copy_path(fCr);
        cairo_new_path(fCr);
        // Cairo can only narrow a clip, so the previous operation's clip is dropped before the new
        // one is set. An operation that is not clipped paints over the whole surface.
        cairo_reset_clip(fCr);
        if (op.clipped) {
            // The clip rectangle is in window coordinates, so neither the operation's origin nor
            // the port's matrix applies to it. With topLeft (100, 50) and scale 2, a clip whose
            // left is 110 begins at pixel column 20.
            cairo_matrix_t device;
            cairo_matrix_init_scale(&device, fScale, fScale);
            cairo_matrix_translate(&device, -fTopLeft.X(), -fTopLeft.Y());
            cairo_set_matrix(fCr, &device);
            cairo_rectangle(fCr, op.clip.Left(), op.clip.Top(), op.clip.Width(), op.clip.Height());
            cairo_clip(fCr);
            SetMatrix(op);
        }
        cairo_append_path(fCr, path);
        cairo_path_destroy(path);
    }
    void SetColour(const PMRGBColor& c) { cairo_set_source_rgb(fCr, c.red, c.green, c.blue); }

    void Transform(const PMMatrix& m) {
        cairo_matrix_t own;
        cairo_matrix_init(&own, m.a, m.b, m.c, m.d, m.tx, m.ty);
        cairo_transform(fCr, &own);
    }

    // A bitmap and a text keep to the op's clip like the paths do.
    void PaintBitmap(const PortOp& op) {
        std::unique_ptr<cairo_surface_t, SurfaceFree> s(cairo_image_surface_create_from_png(op.file.GetPath().c_str()));
        // Cairo returns an error surface, not null, for a file it can't read, so the status is
        // what must be asked. Such a bitmap paints nothing.
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return;
        Clip(op);
        cairo_save(fCr);
        cairo_new_path(fCr);
        Transform(op.matrix);
        cairo_set_source_surface(fCr, s.get(), 0, 0);
        cairo_paint(fCr);
        cairo_restore(fCr);
    }

    void PaintText(const PortOp& op) {
        const std::string text = UTF8(op.text);
        // A negative width means "no limit" to Pango, so an empty or inverted box has to be turned
        // away before the layout is made.
        if (text.empty() || op.rect.Width() <= 0) return;
        std::unique_ptr<PangoLayout, LayoutFree> layout(pango_cairo_create_layout(fCr));
        PangoFontDescription* fd = pango_font_description_new();
        pango_font_description_set_family(fd, InterfaceFont().GetFamily().c_str());
        // An absolute size is in device units rather than points, counted in PANGO_SCALE steps.
        // Sizes under 1 are raised to 1.
        pango_font_description_set_absolute_size(fd, std::max(1.0, op.fontSize) * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), fd);
        pango_font_description_free(fd);
        pango_layout_set_text(layout.get(), text.c_str(), int(text.size()));
        // Ellipsizing needs a width to cut at, and single paragraph mode keeps line breaks in the
        // text from starting new lines. The layout is therefore always one line, cut at its end.
        pango_layout_set_width(layout.get(), int(op.rect.Width() * PANGO_SCALE));
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
        pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
        pango_layout_set_alignment(layout.get(), op.alignment == 6   ? PANGO_ALIGN_CENTER
                                                 : op.alignment == 7 ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_LEFT);
        int w = 0, h = 0;
        pango_layout_get_size(layout.get(), &w, &h);
        // Centres the line in the box's height: a text 14 high in a box 20 high starts 3 below the
        // top. A text taller than the box sticks out equally above and below.
        const double top = op.rect.Top() + (op.rect.Height() - double(h) / PANGO_SCALE) / 2;
        Clip(op);
        cairo_save(fCr);
        cairo_new_path(fCr);
        SetColour(op.colour);
        cairo_move_to(fCr, op.rect.Left(), top);
        // The layout was made before Clip and the save, so it is brought up to date with the
        // context's present matrix before it is shown.
        pango_cairo_update_layout(fCr, layout.get());
        pango_cairo_show_layout(fCr, layout.get());
        cairo_restore(fCr);
        cairo_new_path(fCr);
    }

    cairo_t* fCr;
    PMPoint fTopLeft;
    double fScale;
};

// Cairo calls this repeatedly with pieces of the PNG; closure is the string that gathers them.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Draws into a new surface of the view's size; nil with the reason.
cairo_surface_t* Render(IControlView* view, double scale, std::vector<PortOp>* ops, std::string* error) {
    // Fail only stores the reason; the comma operator drops its false, and the null pointer is
    // what is returned.
    if (!view) return Fail(error, "no view to draw"), nullptr;
    const PMRect box = view->GetBBox();
    // Sizes are rounded up so that a partly covered last column or row is kept: a box 33.5 wide at
    // scale 1 gives 34 pixels.
    const int32 w = int32(std::ceil(box.Width() * scale)), h = int32(std::ceil(box.Height() * scale));
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return Fail(error, "the view has no size to draw"), nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return Fail(error, "no picture of that size"), nullptr;
    }
    {
        std::unique_ptr<cairo_t, CairoFree> cr(cairo_create(surface));
        // A new ARGB32 surface is fully transparent, so white is laid down first as the ground
        // behind whatever the view paints.
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_paint(cr.get());
        CairoPainter painter(cr.get(), PMPoint(box.Left(), box.Top()), scale);
        ViewPicture::RecordingViewPort viewPort;
        // Drawing goes through a recording port that passes its operations to the painter, so ops
        // and the picture come from one and the same run. The painter is a local, so it is taken
        // off the port again once drawing is done.
        viewPort.Port().AttachPainter(&painter);
        HostDrawing::DrawView(view, &viewPort);
        viewPort.Port().AttachPainter(nil);
        if (ops) *ops = viewPort.Port().Ops();
    }
    cairo_surface_flush(surface);
    return surface;
}

}  // namespace

namespace ViewPicture {

bool Draw(IControlView* view, Picture& picture, double scale, std::vector<PortOp>* ops, std::string* error) {
    std::unique_ptr<cairo_surface_t, SurfaceFree> s(Render(view, scale, ops, error));
    if (!s) return false;
    picture.width = cairo_image_surface_get_width(s.get());
    picture.height = cairo_image_surface_get_height(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    picture.pixels.resize(size_t(picture.width) * size_t(picture.height));
    // Rows are copied one at a time because the surface's stride is in bytes and need not equal
    // the width, while picture.pixels has no gaps. At a width of 100, row 3 starts at pixel 300.
    for (int32 y = 0; y < picture.height; ++y)
        std::copy_n(reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride)), picture.width,
                    picture.pixels.begin() + long(y) * picture.width);
    return true;
}

bool SavePNG(IControlView* view, const std::string& path, double scale, std::string* error) {
    std::unique_ptr<cairo_surface_t, SurfaceFree> s(Render(view, scale, nullptr, error));
    if (!s) return false;
    std::string bytes;
    // The PNG is encoded completely in memory first, so a failed encoding leaves the file at path
    // untouched.
    if (cairo_surface_write_to_png_stream(s.get(), AppendToString, &bytes) != CAIRO_STATUS_SUCCESS)
        return Fail(error, "the picture could not be encoded");
    return hostdoc::WriteFileAtomically(path, bytes, error) == 0;
}

}  // namespace ViewPicture
