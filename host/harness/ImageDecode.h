// Decoding of PNG and JPEG bytes into a caller's 24-bit RGB
// raster (the image reader's work, reachable without a session for the tests
// and the fuzz target).
#pragma once

#include <cstddef>

#include "HostTypes.h"

namespace ImageDecode {

enum class Format { kUnknown, kPNG, kJPEG };

// The format the first bytes announce.
Format Sniff(const uchar* data, size_t size);

// Images larger than this on a side, or of more pixels, are refused as
// damaged or hostile rather than decoded.
constexpr int32 kMaxSide = 16384;
constexpr int64 kMaxPixels = int64(16) * 1024 * 1024;
// Files larger than this are not read.
constexpr size_t kMaxFileBytes = size_t(64) * 1024 * 1024;

// Decodes the image in data and lays it, scaled to fit in proportion and
// centred, over the raster of width x height pixels (rows of 3 x width
// bytes). Writes only inside those 3 x width x height bytes, and only once
// the whole image is decoded. False (raster untouched) for a size <= 0, an
// unknown format, undecodable data or absurd dimensions.
bool DecodeInto(const uchar* data, size_t size, uchar* raster, int32 width, int32 height);

}  // namespace ImageDecode
