// The rendering entry points: surfaces, streams and files around DrawPage.
// Every output is made in memory first and written with WriteFileAtomically,
// so a failed rendering never leaves a partial file behind.
#include <algorithm>
#include <condition_variable>
#include <csetjmp>
#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <png.h>
#include <zlib.h>
#include <cmath>
#include <cstdio>
#include <cstring>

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

// The page as an image surface at the options' resolution: ARGB32, clear
// where the page does not reach (its last column and row of pixels may be
// partly covered), or RGB24 painted white first. An RGB24 surface of the
// page's size in reuse is drawn on again instead of a new one.
ErrorCode DrawImage(const Document& doc, UID page, const RenderOptions& options, cairo_format_t format,
                    SurfacePtr& out, std::string* error, SurfacePtr reuse = nullptr) {
    if (CheckDPI(options, error) != kSuccess) return kFailure;
    double w, h;
    PageSize(doc, page, w, h);
    const double scale = options.dpi / 72;
    const double pw = std::ceil(w * scale), ph = std::ceil(h * scale);
    if (pw > kMaxPixelsPerSide || ph > kMaxPixelsPerSide || pw * ph > kMaxPixels)
        return Report(
            "page " + std::to_string(page) + " is too large to render at " + std::to_string(options.dpi) + " dpi",
            error);
    SurfacePtr surface;
    if (reuse && format == CAIRO_FORMAT_RGB24 && cairo_image_surface_get_format(reuse.get()) == format &&
        cairo_image_surface_get_width(reuse.get()) == int(pw) && cairo_image_surface_get_height(reuse.get()) == int(ph))
        surface = std::move(reuse);
    else
        surface.reset(cairo_image_surface_create(format, int(pw), int(ph)));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return Report("cannot make an image of page " + std::to_string(page), error);
    ContextPtr cr(cairo_create(surface.get()));
    if (format == CAIRO_FORMAT_RGB24) {
        // The page's drawing starts by painting the page white, which covers
        // every whole pixel inside it: only the last columns and rows, which
        // the page may cover in part, are painted white here (everything for
        // a page without a sound size, which that paint does not cover).
        const PMRect& b = doc.pages.at(page).bounds;
        const bool sound = std::isfinite(b.Width()) && b.Width() > 0 && std::isfinite(b.Height()) && b.Height() > 0;
        const double x0 = sound ? std::max(0.0, std::floor(w * scale) - 1) : 0;
        const double y0 = sound ? std::max(0.0, std::floor(h * scale) - 1) : 0;
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_rectangle(cr.get(), x0, 0, pw - x0, ph);
        cairo_rectangle(cr.get(), 0, y0, pw, ph - y0);
        cairo_fill(cr.get());
    }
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

void PDFWriter::SetCreationDate(const std::string& isoDate) {
    if (fState && !isoDate.empty())
        cairo_pdf_surface_set_metadata(fState->surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, isoDate.c_str());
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
    std::string title = doc.name;
    if (!doc.file.empty()) {
        title = std::filesystem::path(doc.file).filename().string();
        if (title.size() > 5 && title.compare(title.size() - 5, 5, ".json") == 0) title.erase(title.size() - 5);
    }
    PDFWriter writer;
    if (writer.Begin(path, title, error) != kSuccess) return kFailure;
    writer.SetCreationDate(options.creationDate);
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

namespace {

// PNG pages: 8-bit RGB rows, each with the "Up" filter (a page is mostly
// rows like the one above, so its filtered rows are mostly runs of zeros),
// compressed as runs: as fast as zlib's fastest levels on such rows, and
// about as small as trying every filter on every row at the default level.
constexpr int kPNGLevel = 3;
constexpr int kPNGStrategy = Z_RLE;
// A page's rows are compressed in this many bands at once, each band its own
// run of the compressor ended by a flush to a byte boundary, the runs joined
// into the one zlib stream of the image (what each band can refer back to
// starts at the band). The band count is fixed, so the bytes are the same on
// every machine; the bands run on at most as many threads as there are cores.
constexpr int kPNGBands = 4;
constexpr size_t kIDATChunk = 256 * 1024;
// Page files being written at once (each holds only its encoded bytes).
constexpr size_t kMaxPagesInFlight = 4;
constexpr uint8_t kFilterUp = 2;

// A row of an RGB24 surface as PNG filters it with "Up": the filter's byte,
// then each byte of the row's RGB less the byte above it (none above the
// first row). out holds one byte more than the filtered row.
void FilterRowUp(const uint32_t* row, const uint32_t* above, int w, uint8_t* out) {
    out[0] = kFilterUp;
    ++out;
    for (int x = 0; x < w; ++x, out += 3) {
        const uint32_t p = row[x], q = above ? above[x] : 0;
        // The four bytes' differences at once, each modulo 256.
        const uint32_t d = ((p | 0x80808080u) - (q & 0x7F7F7F7Fu)) ^ ((p ^ ~q) & 0x80808080u);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        // Red, green, blue in memory order, and a byte the next pixel covers.
        const uint32_t rgb = __builtin_bswap32(d) >> 8;
        std::memcpy(out, &rgb, 4);
#else
        out[0] = uint8_t(d >> 16);
        out[1] = uint8_t(d >> 8);
        out[2] = uint8_t(d);
#endif
    }
}

// The Adler-32 checksum after the filter's byte and n zero bytes.
uLong AdlerOfZeroRow(uLong adler, size_t n) {
    constexpr uLong kBase = 65521;
    uLong a = adler & 0xFFFF, b = adler >> 16;
    a = (a + kFilterUp) % kBase;
    b = (b + a) % kBase;
    b = (b + uLong(n % kBase) * a) % kBase;
    return (b << 16) | a;
}

// One band of rows [y0, y1) of an RGB24 surface, filtered and compressed
// (raw deflate); the last band ends the stream.
struct PNGBand {
    int y0 = 0, y1 = 0;
    bool last = false;
    std::string out;
    uLong adler = 0;
    uLong length = 0;
};

bool CompressBand(cairo_surface_t* surface, PNGBand& band) {
    const int w = cairo_image_surface_get_width(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    auto row = [&](int y) { return reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride)); };
    try {
        const size_t rowBytes = size_t(w) * 3;
        std::vector<uint8_t> filtered(rowBytes + 2), zeros(rowBytes + 1, 0);
        zeros[0] = kFilterUp;
        z_stream z{};
        if (deflateInit2(&z, kPNGLevel, Z_DEFLATED, -15, 8, kPNGStrategy) != Z_OK) return false;
        std::unique_ptr<z_stream, int (*)(z_stream*)> end(&z, deflateEnd);
        band.adler = adler32(0, nullptr, 0);
        band.length = 0;
        std::vector<uint8_t> buffer(64 * 1024);
        auto pump = [&](int flush) {
            do {
                z.next_out = buffer.data();
                z.avail_out = uInt(buffer.size());
                const int rc = deflate(&z, flush);
                if (rc == Z_STREAM_ERROR) return false;
                band.out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - z.avail_out);
            } while (z.avail_out == 0);
            return true;
        };
        for (int y = band.y0; y < band.y1; ++y) {
            // Most rows of a page are the row above again: all zeros.
            const uint8_t* in = zeros.data();
            if (y > 0 && std::memcmp(row(y), row(y - 1), size_t(w) * 4) == 0) {
                band.adler = AdlerOfZeroRow(band.adler, rowBytes);
            } else {
                FilterRowUp(row(y), y > 0 ? row(y - 1) : nullptr, w, filtered.data());
                band.adler = adler32(band.adler, filtered.data(), uInt(rowBytes + 1));
                in = filtered.data();
            }
            band.length += uLong(rowBytes + 1);
            z.next_in = const_cast<Bytef*>(in);
            z.avail_in = uInt(rowBytes + 1);
            if (!pump(Z_NO_FLUSH)) return false;
        }
        return pump(band.last ? Z_FINISH : Z_SYNC_FLUSH);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// The zlib stream of the image: its header, the bands in order and the
// checksum of all the filtered rows.
bool CompressImage(cairo_surface_t* surface, std::string& stream) {
    const int h = cairo_image_surface_get_height(surface);
    const int bands = std::max(1, std::min(kPNGBands, h));
    std::vector<PNGBand> parts(static_cast<size_t>(bands));
    for (int b = 0; b < bands; ++b) {
        parts[size_t(b)].y0 = int(int64(h) * b / bands);
        parts[size_t(b)].y1 = int(int64(h) * (b + 1) / bands);
        parts[size_t(b)].last = b == bands - 1;
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const int threads = int(std::min<unsigned>(cores, unsigned(bands)));
    // Thread t compresses bands t, t + threads, ...; this thread does the first.
    auto work = [&](int t) {
        bool ok = true;
        for (int b = t; b < bands; b += threads)
            ok = CompressBand(surface, parts[size_t(b)]) && ok;
        return ok;
    };
    std::vector<std::future<bool>> helpers;
    bool ok = true;
    for (int t = 1; t < threads; ++t) {
        try {
            helpers.push_back(std::async(std::launch::async, work, t));
        } catch (const std::system_error&) {
            // No thread to be had: this thread does those bands too.
            for (int b = t; b < bands; b += threads)
                ok = CompressBand(surface, parts[size_t(b)]) && ok;
        }
    }
    ok = work(0) && ok;
    for (auto& helper : helpers)
        ok = helper.get() && ok;
    if (!ok) return false;
    uLong adler = parts[0].adler;
    size_t size = 6;
    for (size_t b = 1; b < parts.size(); ++b)
        adler = adler32_combine(adler, parts[b].adler, z_off_t(parts[b].length));
    for (const PNGBand& part : parts)
        size += part.out.size();
    try {
        stream.clear();
        stream.reserve(size);
        // Deflate with a 32 KiB window, at a "fast" level; the header's
        // check bits make it a multiple of 31.
        stream += char(0x78);
        stream += char(0x5E);
        for (const PNGBand& part : parts)
            stream += part.out;
        for (int shift = 24; shift >= 0; shift -= 8)
            stream += char((adler >> shift) & 0xFF);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void PNGAppend(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::string*>(png_get_io_ptr(png));
    try {
        bytes->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}
void PNGFlush(png_structp) {}
void PNGWarning(png_structp, png_const_charp) {}

// The PNG file around the compressed rows, written by libpng: signature,
// header, the image data in chunks, end. Nothing the error jump returns to
// changes after setjmp.
bool FramePNG(int w, int h, const std::string* stream, std::string* bytes) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, PNGWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, bytes, PNGAppend, PNGFlush);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    static const png_byte kIDAT[5] = "IDAT", kIEND[5] = "IEND";
    for (size_t at = 0; at < stream->size(); at += kIDATChunk)
        png_write_chunk(png, kIDAT, reinterpret_cast<png_const_bytep>(stream->data()) + at,
                        std::min(kIDATChunk, stream->size() - at));
    png_write_chunk(png, kIEND, nullptr, 0);
    png_destroy_write_struct(&png, &info);
    return true;
}

// An opaque page raster (RGB24) as the bytes of a PNG file.
ErrorCode EncodePNG(cairo_surface_t* surface, UID page, std::string& bytes, std::string* error) {
    std::string stream;
    if (!CompressImage(surface, stream) ||
        !FramePNG(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), &stream, &bytes))
        return Report("cannot encode page " + std::to_string(page) + " as PNG", error);
    return kSuccess;
}

// The page rasters of a PNG rendering: one being drawn while another is
// encoded, each drawn on again once its page is encoded. Take waits while
// every raster is out; it gives an empty pointer where a new raster may be
// made, and Give takes back a raster (or the place of one never made).
class RasterPool {
public:
    SurfacePtr Take() {
        std::unique_lock<std::mutex> lock(fMutex);
        fReturned.wait(lock, [this] { return !fFree.empty() || fOut < kRasters; });
        ++fOut;
        if (fFree.empty()) return nullptr;
        SurfacePtr raster = std::move(fFree.back());
        fFree.pop_back();
        return raster;
    }
    void Give(SurfacePtr raster) {
        {
            std::lock_guard<std::mutex> lock(fMutex);
            --fOut;
            if (raster) fFree.push_back(std::move(raster));
        }
        fReturned.notify_one();
    }

private:
    static constexpr size_t kRasters = 2;
    std::mutex fMutex;
    std::condition_variable fReturned;
    std::vector<SurfacePtr> fFree;
    size_t fOut = 0;
};

}  // namespace

ErrorCode RenderPNG(const Document& doc, const std::string& prefix, const RenderOptions& options,
                    std::vector<std::string>* files, std::string* error) {
    std::vector<UID> pages;
    if (SelectPages(doc, options, pages, error) != kSuccess) return kFailure;
    if (files) files->clear();
    const std::vector<UID> order = doc.PagesInOrder();
    // Each page is drawn here (the fonts stay with this thread); it is
    // compressed in bands and its file written and made durable on a thread
    // of its own while the next page is drawn, a few pages at a time.
    const size_t limit = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), kMaxPagesInFlight);
    RasterPool rasters;
    struct Pending {
        std::string path;
        std::future<ErrorCode> written;
        std::string error;
    };
    std::deque<Pending> inFlight;
    std::string failure;
    auto finishOldest = [&]() {
        Pending& oldest = inFlight.front();
        if (oldest.written.get() != kSuccess) {
            if (failure.empty()) failure = oldest.error;
        } else if (files && failure.empty()) {
            files->push_back(oldest.path);
        }
        inFlight.pop_front();
    };
    for (UID page : pages) {
        while (!inFlight.empty() && (inFlight.size() >= limit || !failure.empty()))
            finishOldest();
        if (!failure.empty()) break;
        auto surface = std::make_shared<SurfacePtr>();
        if (DrawImage(doc, page, options, CAIRO_FORMAT_RGB24, *surface, &failure, rasters.Take()) != kSuccess) {
            rasters.Give(nullptr);
            break;
        }
        const size_t position = size_t(std::find(order.begin(), order.end(), page) - order.begin()) + 1;
        inFlight.push_back({FileName(prefix, position, ".png"), {}, {}});
        Pending& job = inFlight.back();
        // The raster goes back to the pool once encoded, before its file is
        // written.
        auto encodeAndWrite = [&job, &rasters, surface, page]() {
            std::string bytes;
            const ErrorCode encoded = EncodePNG(surface->get(), page, bytes, &job.error);
            rasters.Give(std::move(*surface));
            if (encoded != kSuccess) return encoded;
            return WriteFileAtomically(job.path, bytes, &job.error);
        };
        try {
            job.written = std::async(std::launch::async, encodeAndWrite);
        } catch (const std::system_error&) {
            // No thread to be had: the page is encoded and written here.
            std::promise<ErrorCode> result;
            result.set_value(encodeAndWrite());
            job.written = result.get_future();
        }
    }
    while (!inFlight.empty())
        finishOldest();
    if (!failure.empty()) return Report(failure, error);
    return kSuccess;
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
    if (DrawImage(doc, pages.front(), options, CAIRO_FORMAT_ARGB32, surface, error) != kSuccess) return kFailure;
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
