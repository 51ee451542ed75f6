// PNG through libpng's simplified reader, JPEG through libjpeg, each into a
// picture of its own first; only a picture decoded whole is scaled onto the
// caller's raster, so damaged data never leaves half a picture behind.
#include "ImageDecode.h"

#include <png.h>
#include <stdio.h>  // jpeglib.h needs FILE
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>
#include <memory>
#include <new>

namespace ImageDecode {
namespace {

// A decoded picture: width x height pixels of channels bytes (3: RGB, 4: RGBA
// with straight alpha).
struct Picture {
    std::unique_ptr<uchar[]> pixels;
    int32 width = 0, height = 0, channels = 0;
};

bool Reasonable(int64 width, int64 height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

bool DecodePNG(const uchar* data, size_t size, Picture& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    if (!Reasonable(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    const size_t bytes = PNG_IMAGE_SIZE(image);
    std::unique_ptr<uchar[]> pixels(new (std::nothrow) uchar[bytes]);
    if (!pixels) {
        png_image_free(&image);
        return false;
    }
    // Frees the image's own memory on success and failure alike.
    if (!png_image_finish_read(&image, nullptr, pixels.get(), 0, nullptr)) return false;
    out.pixels = std::move(pixels);
    out.width = int32(image.width);
    out.height = int32(image.height);
    out.channels = 4;
    return true;
}

struct JPEGError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void OnJPEGError(j_common_ptr info) { std::longjmp(reinterpret_cast<JPEGError*>(info->err)->jump, 1); }
void OnJPEGMessage(j_common_ptr) {}

// What the decoding below fills, kept outside its frame so that nothing the
// error jump returns to was changed since setjmp.
struct JPEGJob {
    const uchar* data;
    size_t size;
    int32 fitWidth, fitHeight;
    Picture picture;
};

bool DecodeJPEGJob(JPEGJob* job) {
    jpeg_decompress_struct info;
    JPEGError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = OnJPEGError;
    error.manager.output_message = OnJPEGMessage;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        job->picture.pixels.reset();
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, job->data, static_cast<unsigned long>(job->size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !Reasonable(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    // The smallest of libjpeg's own reductions that still covers the fitted
    // size: a large photo for a small cell is never decoded at full size.
    const double sx = double(job->fitWidth) / info.image_width, sy = double(job->fitHeight) / info.image_height;
    const double scale = sx < sy ? sx : sy;
    unsigned denom = 1;
    while (denom < 8 && scale * denom * 2 <= 1.0)
        denom *= 2;
    info.scale_num = 1;
    info.scale_denom = denom;
    jpeg_start_decompress(&info);
    if (info.output_components != 3 || !Reasonable(info.output_width, info.output_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const size_t row = size_t(info.output_width) * 3;
    job->picture.pixels.reset(new (std::nothrow) uchar[row * info.output_height]);
    if (!job->picture.pixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW line = job->picture.pixels.get() + row * info.output_scanline;
        if (jpeg_read_scanlines(&info, &line, 1) != 1) break;
    }
    const bool whole = info.output_scanline == info.output_height;
    if (whole) jpeg_finish_decompress(&info);
    // Damaged or truncated data only warns (libjpeg fills in grey): refuse it.
    const bool clean = whole && error.manager.num_warnings == 0;
    job->picture.width = int32(info.output_width);
    job->picture.height = int32(info.output_height);
    job->picture.channels = 3;
    jpeg_destroy_decompress(&info);
    if (!clean) job->picture.pixels.reset();
    return clean;
}

// Scales the picture to fit the raster in proportion, centred, averaging the
// source pixels each raster pixel covers, and lays it over what the raster
// holds (alpha blended).
void Fit(const Picture& p, uchar* raster, int32 width, int32 height) {
    const double sx = double(width) / p.width, sy = double(height) / p.height;
    const double scale = sx < sy ? sx : sy;
    int64 ow = int64(p.width * scale + 0.5), oh = int64(p.height * scale + 0.5);
    ow = ow < 1 ? 1 : (ow > width ? width : ow);
    oh = oh < 1 ? 1 : (oh > height ? height : oh);
    const int64 left = (width - ow) / 2, top = (height - oh) / 2;
    const int64 c = p.channels;
    for (int64 y = 0; y < oh; ++y) {
        const int64 y0 = y * p.height / oh;
        int64 y1 = (y + 1) * p.height / oh;
        if (y1 <= y0) y1 = y0 + 1;
        uchar* out = raster + ((top + y) * width + left) * 3;
        for (int64 x = 0; x < ow; ++x, out += 3) {
            const int64 x0 = x * p.width / ow;
            int64 x1 = (x + 1) * p.width / ow;
            if (x1 <= x0) x1 = x0 + 1;
            uint64 sum[3] = {0, 0, 0}, alpha = 0;
            for (int64 sy0 = y0; sy0 < y1; ++sy0) {
                const uchar* in = p.pixels.get() + (sy0 * p.width + x0) * c;
                for (int64 sx0 = x0; sx0 < x1; ++sx0, in += c) {
                    const uint64 a = c == 4 ? in[3] : 255;
                    sum[0] += in[0] * a;
                    sum[1] += in[1] * a;
                    sum[2] += in[2] * a;
                    alpha += a;
                }
            }
            if (alpha == 0) continue;
            const uint64 n = uint64((y1 - y0) * (x1 - x0));
            const uint64 a = (alpha + n / 2) / n;  // the covered pixels' mean alpha
            for (int k = 0; k < 3; ++k) {
                const uint64 colour = (sum[k] + alpha / 2) / alpha;
                out[k] = uchar((colour * a + out[k] * (255 - a) + 127) / 255);
            }
        }
    }
}

}  // namespace

Format Sniff(const uchar* data, size_t size) {
    static const uchar kPNG[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data && size >= 8 && std::memcmp(data, kPNG, 8) == 0) return Format::kPNG;
    if (data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::kJPEG;
    return Format::kUnknown;
}

bool DecodeInto(const uchar* data, size_t size, uchar* raster, int32 width, int32 height) {
    if (!raster || !Reasonable(width, height) || size > kMaxFileBytes) return false;
    Picture picture;
    switch (Sniff(data, size)) {
        case Format::kPNG:
            if (!DecodePNG(data, size, picture)) return false;
            break;
        case Format::kJPEG: {
            JPEGJob job{data, size, width, height, Picture()};
            if (!DecodeJPEGJob(&job)) return false;
            picture = std::move(job.picture);
            break;
        }
        case Format::kUnknown:
            return false;
    }
    Fit(picture, raster, width, height);
    return true;
}

}  // namespace ImageDecode
