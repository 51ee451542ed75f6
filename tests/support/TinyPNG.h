// Small PNG files made in a test: 8-bit RGB or RGBA pixels, stored in
// uncompressed deflate blocks, so that no image library is needed to write
// one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TinyPNG {

inline uint32_t Crc(const std::string& bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

inline std::string BigEndian(uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

inline std::string Chunk(const std::string& type, const std::string& data) {
    return BigEndian(uint32_t(data.size())) + type + data + BigEndian(Crc(type + data));
}

// channels 3 (RGB) or 4 (RGBA); pixels row by row, width x height x channels.
inline std::string Make(uint32_t width, uint32_t height, int channels, const std::vector<unsigned char>& pixels) {
    std::string raw;
    for (uint32_t y = 0; y < height; ++y) {
        raw.push_back('\0');  // no filter
        raw.append(reinterpret_cast<const char*>(pixels.data()) + y * width * channels, width * channels);
    }
    std::string z = "\x78\x01";
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
        z.push_back(at + n >= raw.size() ? '\1' : '\0');
        z += std::string{char(n & 0xFF), char(n >> 8), char(~n & 0xFF), char((~n >> 8) & 0xFF)};
        z.append(raw, at, n);
        if (raw.empty()) break;
    }
    z += BigEndian((b << 16) | a);
    const std::string header =
        BigEndian(width) + BigEndian(height) + std::string{8, char(channels == 4 ? 6 : 2), 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", z) + Chunk("IEND", "");
}

// A picture of one colour.
inline std::string Plain(uint32_t width, uint32_t height, unsigned char r, unsigned char g, unsigned char b) {
    std::vector<unsigned char> pixels;
    for (uint32_t i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), {r, g, b});
    return Make(width, height, 3, pixels);
}

}  // namespace TinyPNG
