// The rendering entry points: surfaces, streams and files around DrawPage.
// Every output is made in memory first and written with WriteFileAtomically,
// so a failed rendering never leaves a partial file behind.
#include <algorithm>
#include <memory>

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cmath>
#include <cstdio>

#include "../docio/Utf16.h"
#include "DocIO.h"
#include "PageDrawer.h"

namespace hostdoc {
namespace {

// Pixel images beyond this are refused rather than attempted.
constexpr double kMaxPixelsPerSide = 32768;
constexpr double kMaxPixels = 1 << 28;

ErrorCode Report(const std::string& message, std::string* error) {
    if (error) *error = message;
    return kFailure;
}

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

void PageSize(const Document& doc, UID page, double& w, double& h) {
    const PMRect& b = doc.pages.at(page).bounds;
    w = std::isfinite(b.Width()) && b.Width() > 0 ? b.Width() : 1;
    h = std::isfinite(b.Height()) && b.Height() > 0 ? b.Height() : 1;
}

std::string FileName(const std::string& prefix, size_t position, const char* extension) {
    char number[16];
    std::snprintf(number, sizeof number, "%02zu", position);
    return prefix + number + extension;
}

ErrorCode CheckDPI(const RenderOptions& options, std::string* error) {
    if (!std::isfinite(options.dpi) || options.dpi <= 0 || options.dpi > 2400)
        return Report("a resolution of " + std::to_string(options.dpi) + " dpi cannot be rendered", error);
    return kSuccess;
}

// A drawing that left its context in error.
ErrorCode DrawingFailed(cairo_t* cr, std::string* error) {
    return Report(std::string("drawing failed: ") + cairo_status_to_string(cairo_status(cr)), error);
}

// The page as an image surface at the options' resolution.
ErrorCode DrawImage(const Document& doc, UID page, const RenderOptions& options, SurfacePtr& out, std::string* error) {
    if (CheckDPI(options, error) != kSuccess) return kFailure;
    double w, h;
    PageSize(doc, page, w, h);
    const double scale = options.dpi / 72;
    const double pw = std::ceil(w * scale), ph = std::ceil(h * scale);
    if (pw > kMaxPixelsPerSide || ph > kMaxPixelsPerSide || pw * ph > kMaxPixels)
        return Report(
            "page " + std::to_string(page) + " is too large to render at " + std::to_string(options.dpi) + " dpi",
            error);
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(pw), int(ph)));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return Report("cannot make an image of page " + std::to_string(page), error);
    ContextPtr cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), scale, scale);
    if (!DrawPage(cr.get(), doc, page, options)) return DrawingFailed(cr.get(), error);
    cairo_surface_flush(surface.get());
    out = std::move(surface);
    return kSuccess;
}

}  // namespace

struct PDFWriter::State {
    AtomicFileWriter file;
    SurfacePtr surface;
    ContextPtr cr;
    int32 pages = 0;
    bool failed = false;
};

namespace {
cairo_status_t AppendToFile(void* closure, const unsigned char* data, unsigned int length) {
    auto* file = static_cast<AtomicFileWriter*>(closure);
    return file->Write(reinterpret_cast<const char*>(data), length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}
}  // namespace

PDFWriter::PDFWriter() = default;
PDFWriter::~PDFWriter() {
    if (!fState) return;
    // The surface may still write what it holds; the file is abandoned anyway.
    fState->cr.reset();
    fState->surface.reset();
    fState->file.Abandon();
}

ErrorCode PDFWriter::Begin(const std::string& path, const std::string& title, std::string* error) {
    fState.reset();
    auto state = std::make_unique<State>();
    if (state->file.Open(path, error) != kSuccess) return kFailure;
    state->surface.reset(cairo_pdf_surface_create_for_stream(AppendToFile, &state->file, 1, 1));
    if (cairo_surface_status(state->surface.get()) != CAIRO_STATUS_SUCCESS) return Report("cannot make a PDF", error);
    cairo_pdf_surface_set_metadata(state->surface.get(), CAIRO_PDF_METADATA_TITLE, SanitizeUTF8(title).c_str());
    cairo_pdf_surface_set_metadata(state->surface.get(), CAIRO_PDF_METADATA_CREATOR, "Dovaro");
    state->cr.reset(cairo_create(state->surface.get()));
    fState = std::move(state);
    return kSuccess;
}

ErrorCode PDFWriter::AddPages(const Document& doc, const RenderOptions& options, std::string* error) {
    if (!fState || fState->failed) return Report("no PDF is being written", error);
    std::vector<UID> pages;
    if (SelectPages(doc, options, pages, error) != kSuccess) return kFailure;
    for (UID page : pages) {
        double w, h;
        PageSize(doc, page, w, h);
        cairo_pdf_surface_set_size(fState->surface.get(), w, h);
        if (!DrawPage(fState->cr.get(), doc, page, options)) {
            fState->failed = true;
            return DrawingFailed(fState->cr.get(), error);
        }
        cairo_show_page(fState->cr.get());
        ++fState->pages;
    }
    if (cairo_surface_status(fState->surface.get()) != CAIRO_STATUS_SUCCESS) {
        fState->failed = true;
        return Report(
            std::string("cannot make a PDF: ") + cairo_status_to_string(cairo_surface_status(fState->surface.get())),
            error);
    }
    return kSuccess;
}

ErrorCode PDFWriter::Finish(std::string* error) {
    if (!fState || fState->failed) {
        fState.reset();
        return Report("no PDF is being written", error);
    }
    std::unique_ptr<State> state = std::move(fState);
    if (state->pages == 0) return Report("a PDF without pages", error);
    state->cr.reset();
    cairo_surface_finish(state->surface.get());
    const cairo_status_t status = cairo_surface_status(state->surface.get());
    state->surface.reset();
    if (status != CAIRO_STATUS_SUCCESS) {
        state->file.Abandon();
        return Report(std::string("cannot make a PDF: ") + cairo_status_to_string(status), error);
    }
    return state->file.Commit(error);
}

int32 PDFWriter::PageCount() const { return fState ? fState->pages : 0; }

ErrorCode RenderPDF(const Document& doc, const std::string& path, const RenderOptions& options, std::string* error) {
    std::vector<UID> pages;
    if (SelectPages(doc, options, pages, error) != kSuccess) return kFailure;
    PDFWriter writer;
    if (writer.Begin(path, doc.name, error) != kSuccess) return kFailure;
    if (writer.AddPages(doc, options, error) != kSuccess) return kFailure;
    return writer.Finish(error);
}

namespace {

// One file a selected page, named by the page's position in the document:
// encode gives the bytes of a page.
template <class Encode>
ErrorCode RenderPageFiles(const Document& doc, const std::string& prefix, const char* extension,
                          const RenderOptions& options, std::vector<std::string>* files, std::string* error,
                          Encode encode) {
    std::vector<UID> pages;
    if (SelectPages(doc, options, pages, error) != kSuccess) return kFailure;
    if (files) files->clear();
    const std::vector<UID> order = doc.PagesInOrder();
    for (UID page : pages) {
        std::string bytes;
        if (encode(page, bytes) != kSuccess) return kFailure;
        const size_t position = size_t(std::find(order.begin(), order.end(), page) - order.begin()) + 1;
        const std::string path = FileName(prefix, position, extension);
        if (WriteFileAtomically(path, bytes, error) != kSuccess) return kFailure;
        if (files) files->push_back(path);
    }
    return kSuccess;
}

}  // namespace

ErrorCode RenderPNG(const Document& doc, const std::string& prefix, const RenderOptions& options,
                    std::vector<std::string>* files, std::string* error) {
    return RenderPageFiles(doc, prefix, ".png", options, files, error, [&](UID page, std::string& bytes) -> ErrorCode {
        SurfacePtr surface;
        if (DrawImage(doc, page, options, surface, error) != kSuccess) return kFailure;
        if (cairo_surface_write_to_png_stream(surface.get(), AppendToString, &bytes) != CAIRO_STATUS_SUCCESS)
            return Report("cannot encode page " + std::to_string(page) + " as PNG", error);
        return kSuccess;
    });
}

ErrorCode RenderSVG(const Document& doc, const std::string& prefix, const RenderOptions& options,
                    std::vector<std::string>* files, std::string* error) {
    return RenderPageFiles(doc, prefix, ".svg", options, files, error, [&](UID page, std::string& bytes) -> ErrorCode {
        double w, h;
        PageSize(doc, page, w, h);
        SurfacePtr surface(cairo_svg_surface_create_for_stream(AppendToString, &bytes, w, h));
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return Report("cannot make an SVG", error);
        cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PT);
        ContextPtr cr(cairo_create(surface.get()));
        if (!DrawPage(cr.get(), doc, page, options)) return DrawingFailed(cr.get(), error);
        cr.reset();
        cairo_surface_finish(surface.get());
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return Report("cannot make an SVG", error);
        return kSuccess;
    });
}

ErrorCode RenderPageImage(const Document& doc, int32 pageIndex, PageImage& image, const RenderOptions& options,
                          std::string* error) {
    RenderOptions one = options;
    one.pages = {pageIndex};
    std::vector<UID> pages;
    if (SelectPages(doc, one, pages, error) != kSuccess) return kFailure;
    SurfacePtr surface;
    if (DrawImage(doc, pages.front(), options, surface, error) != kSuccess) return kFailure;
    const int w = cairo_image_surface_get_width(surface.get());
    const int h = cairo_image_surface_get_height(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    image.width = w;
    image.height = h;
    image.pixels.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        std::copy(row, row + w, image.pixels.begin() + ptrdiff_t(size_t(y) * size_t(w)));
    }
    return kSuccess;
}

}  // namespace hostdoc
