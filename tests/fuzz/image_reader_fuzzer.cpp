// Fuzz target of the image reader: PNG and JPEG bytes decoded into a raster
// of exactly 3 x width x height bytes (so that any write past it is an
// AddressSanitizer report). The input's last two bytes pick the raster's size
// (1 to 64 pixels a side). Besides what the sanitizers see, the target stops
// when a refused image changed the raster.
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "ImageDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int32 width = size >= 2 ? 1 + data[size - 2] % 64 : 8;
    const int32 height = size >= 1 ? 1 + data[size - 1] % 64 : 8;
    std::vector<uchar> raster(size_t(width) * height * 3, 0x80);
    if (!ImageDecode::DecodeInto(data, size, raster.data(), width, height))
        for (uchar b : raster)
            CHECK(b == 0x80);
    return 0;
}
