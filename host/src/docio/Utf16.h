// UTF-16 <-> UTF-8 for the document's texts (saving, loading, rendering).
// A lone surrogate, which UTF-8 cannot carry, becomes U+FFFD: one UTF-16 unit
// for one, so every index into the text stays where it was.
#pragma once

#include <string>

namespace hostdoc {

inline void AppendUTF8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

inline std::string UTF16ToUTF8(const char16_t* text, size_t length) {
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUTF8(out, c);
    }
    return out;
}

inline std::string UTF16ToUTF8(const std::u16string& text) { return UTF16ToUTF8(text.data(), text.size()); }

// Decodes one UTF-8 sequence at in[i]; false when it is not well-formed
// (overlong forms, surrogates and values above U+10FFFF included).
inline bool DecodeUTF8(const std::string& in, size_t& i, char32_t& out) {
    const size_t n = in.size();
    const unsigned char b = static_cast<unsigned char>(in[i]);
    char32_t c;
    int extra;
    if (b < 0x80) {
        c = b;
        extra = 0;
    } else if (b >= 0xC2 && b <= 0xDF) {
        c = b & 0x1F;
        extra = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        c = b & 0x0F;
        extra = 2;
    } else if (b >= 0xF0 && b <= 0xF4) {
        c = b & 0x07;
        extra = 3;
    } else {
        return false;
    }
    if (i + size_t(extra) >= n && extra > 0) return false;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char t = static_cast<unsigned char>(in[i + size_t(k)]);
        if ((t & 0xC0) != 0x80) return false;
        c = (c << 6) | (t & 0x3F);
    }
    if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    i += size_t(extra) + 1;
    out = c;
    return true;
}

// Decodes UTF-8; false when it is not well-formed.
inline bool UTF8ToUTF16(const std::string& in, std::u16string& out) {
    out.clear();
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        char32_t c;
        if (!DecodeUTF8(in, i, c)) return false;
        if (c >= 0x10000) {
            c -= 0x10000;
            out += char16_t(0xD800 + (c >> 10));
            out += char16_t(0xDC00 + (c & 0x3FF));
        } else {
            out += char16_t(c);
        }
    }
    return true;
}

// The text with every byte that is not part of well-formed UTF-8 replaced
// by U+FFFD (for libraries that insist on UTF-8).
inline std::string SanitizeUTF8(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        const size_t at = i;
        char32_t c;
        if (DecodeUTF8(in, i, c)) {
            out.append(in, at, i - at);
        } else {
            AppendUTF8(out, 0xFFFD);
            i = at + 1;
        }
    }
    return out;
}

inline bool IsValidUTF8(const std::string& s) {
    std::u16string ignored;
    return UTF8ToUTF16(s, ignored);
}

}  // namespace hostdoc
