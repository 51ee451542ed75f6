// The ANSI code page through iconv. Each thread keeps its own pair of open
// conversion handles and reopens them when the code page setting changes.
// Every supported code page is taken to be ASCII-compatible, so ASCII is
// copied without calling iconv. What iconv answers for other characters is
// kept in tables (per lead byte when decoding, per UTF-16 unit when
// encoding), so a text of a double-byte code page such as CP949 is converted
// by table look-ups after the first use of each character. Sequences longer
// than two bytes go to iconv each time.

#include "CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>

namespace {

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
const char* const kUtf16Name = "UTF-16BE";
#else
const char* const kUtf16Name = "UTF-16LE";
#endif

const iconv_t kNoHandle = iconv_t(-1);

std::mutex gSettingMutex;
std::string gCodePageName = "CP949";
std::atomic<uint32> gGeneration{1};

// What a byte of 0x80..0xFF is in the code page.
enum ByteKind : uchar { kUnknownByte, kSingleByte, kLeadByte, kInvalidByte, kComplexByte };

// Encoding table entries besides the codes themselves.
constexpr uint16 kCodeUnknown = 0xFFFF;
constexpr uint16 kCodeComplex = 0xFFFE;  // more than two bytes: ask iconv

struct Converters {
    uint32 generation = 0;
    iconv_t toAnsi = kNoHandle;    // UTF-16 -> code page
    iconv_t fromAnsi = kNoHandle;  // code page -> UTF-16

    ByteKind kind[128] = {};
    char16_t single[128] = {};
    std::unique_ptr<char16_t[]> pairs[128];  // per lead byte, by trail byte; 0: no character
    std::unique_ptr<uint16[]> codes;         // per UTF-16 unit

    ~Converters() { CloseAll(); }

    void CloseAll() {
        if (toAnsi != kNoHandle) iconv_close(toAnsi);
        if (fromAnsi != kNoHandle) iconv_close(fromAnsi);
        toAnsi = fromAnsi = kNoHandle;
        for (int i = 0; i < 128; ++i) {
            kind[i] = kUnknownByte;
            pairs[i].reset();
        }
        codes.reset();
    }

    ByteKind Kind(uchar b) {
        ByteKind& k = kind[b - 0x80];
        if (k == kUnknownByte) k = Probe(b);
        return k;
    }

    ByteKind Probe(uchar b);
    uint16 Code(char16_t c);

    void Refresh() {
        uint32 current = gGeneration.load(std::memory_order_acquire);
        if (generation == current) return;
        CloseAll();
        std::string name;
        {
            std::lock_guard<std::mutex> lock(gSettingMutex);
            name = gCodePageName;
        }
        toAnsi = iconv_open(name.c_str(), kUtf16Name);
        fromAnsi = iconv_open(kUtf16Name, name.c_str());
        generation = current;
    }
};

Converters& ThreadConverters() {
    thread_local Converters converters;
    converters.Refresh();
    return converters;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Converts the non-ASCII remainder of a text; unencodable characters (and
// lone surrogates) become one '?' each.
void EncodeWithIconv(iconv_t cd, const char16_t* in, size_t count, std::string& out) {
    if (cd == kNoHandle) {
        for (size_t i = 0; i < count; ++i) {
            if (in[i] < 0x80)
                out += char(in[i]);
            else if (!(IsLowSurrogate(in[i]) && i > 0 && IsHighSurrogate(in[i - 1])))
                out += '?';
        }
        return;
    }
    iconv(cd, nil, nil, nil, nil);
    size_t base = out.size();
    out.resize(base + count * 2 + 16);
    char* src = reinterpret_cast<char*>(const_cast<char16_t*>(in));
    size_t srcLeft = count * 2;
    char* dst = &out[base];
    size_t dstLeft = out.size() - base;
    while (srcLeft > 0) {
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        if (r != size_t(-1)) break;
        if (errno == E2BIG) {
            size_t used = size_t(dst - out.data());
            out.resize(out.size() + srcLeft * 2 + 16);
            dst = &out[used];
            dstLeft = out.size() - used;
            continue;
        }
        // EILSEQ (not in the code page, lone surrogate) or EINVAL (a high
        // surrogate at the very end): one '?' for the character.
        if (dstLeft == 0) {
            size_t used = size_t(dst - out.data());
            out.resize(out.size() + 16);
            dst = &out[used];
            dstLeft = out.size() - used;
        }
        *dst++ = '?';
        --dstLeft;
        const char16_t* unit = reinterpret_cast<const char16_t*>(src);
        size_t skip = 1;
        if (IsHighSurrogate(unit[0]) && srcLeft >= 4 && IsLowSurrogate(unit[1])) skip = 2;
        src += skip * 2;
        srcLeft -= skip * 2;
        iconv(cd, nil, nil, nil, nil);
    }
    out.resize(size_t(dst - out.data()));
}

// Decodes the rest of a text with iconv, from a byte that the tables cannot
// handle on (a longer sequence may have ASCII bytes inside it, so the rest
// goes as one run). Bytes that form no character become '?'.
void DecodeWithIconv(iconv_t cd, const char* in, size_t count, std::u16string& out) {
    if (cd == kNoHandle) {
        for (size_t i = 0; i < count; ++i)
            out += uchar(in[i]) < 0x80 ? char16_t(uchar(in[i])) : u'?';
        return;
    }
    iconv(cd, nil, nil, nil, nil);
    size_t base = out.size();
    out.resize(base + count + 8);
    char* src = const_cast<char*>(in);
    size_t srcLeft = count;
    char* dst = reinterpret_cast<char*>(&out[base]);
    size_t dstLeft = (out.size() - base) * 2;
    auto used = [&]() { return size_t(reinterpret_cast<char16_t*>(dst) - out.data()); };
    auto grow = [&](size_t extra) {
        size_t u = used();
        out.resize(out.size() + extra);
        dst = reinterpret_cast<char*>(&out[u]);
        dstLeft = (out.size() - u) * 2;
    };
    while (srcLeft > 0) {
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        if (r != size_t(-1)) break;
        if (errno == E2BIG) {
            grow(srcLeft + 8);
            continue;
        }
        if (dstLeft < 2) grow(8);
        *reinterpret_cast<char16_t*>(dst) = u'?';
        dst += 2;
        dstLeft -= 2;
        ++src;
        --srcLeft;
        iconv(cd, nil, nil, nil, nil);
    }
    out.resize(used());
}

// Decodes one short byte sequence on its own: 0 when it forms characters
// (units filled), EINVAL when it is incomplete, EILSEQ when it is invalid.
int DecodeOnce(iconv_t cd, const uchar* bytes, size_t length, char16_t* units, size_t& count) {
    iconv(cd, nil, nil, nil, nil);
    char* src = reinterpret_cast<char*>(const_cast<uchar*>(bytes));
    size_t srcLeft = length;
    char* dst = reinterpret_cast<char*>(units);
    size_t dstLeft = 4 * sizeof(char16_t);
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    int result = r == size_t(-1) ? errno : (srcLeft ? EINVAL : 0);
    if (result == 0 && iconv(cd, nil, nil, &dst, &dstLeft) == size_t(-1)) result = EINVAL;
    count = (4 * sizeof(char16_t) - dstLeft) / sizeof(char16_t);
    return result;
}

ByteKind Converters::Probe(uchar b) {
    if (fromAnsi == kNoHandle) return kInvalidByte;
    char16_t units[4];
    size_t count;
    int r = DecodeOnce(fromAnsi, &b, 1, units, count);
    if (r == 0) {
        if (count != 1) return kComplexByte;
        single[b - 0x80] = units[0];
        return kSingleByte;
    }
    if (r != EINVAL) return kInvalidByte;
    std::unique_ptr<char16_t[]> table(new char16_t[256]());
    for (int t = 0; t < 256; ++t) {
        uchar pair[2] = {b, uchar(t)};
        r = DecodeOnce(fromAnsi, pair, 2, units, count);
        if (r == EINVAL || (r == 0 && (count != 1 || units[0] == 0))) return kComplexByte;
        if (r == 0) table[t] = units[0];
    }
    pairs[b - 0x80] = std::move(table);
    return kLeadByte;
}

uint16 Converters::Code(char16_t c) {
    if (!codes) {
        codes.reset(new uint16[0x10000]);
        std::fill(codes.get(), codes.get() + 0x10000, kCodeUnknown);
    }
    uint16& code = codes[c];
    if (code == kCodeUnknown) {
        std::string bytes;
        EncodeWithIconv(toAnsi, &c, 1, bytes);
        if (bytes.size() == 1)
            code = uchar(bytes[0]);
        else if (bytes.size() == 2)
            code = uint16((uchar(bytes[0]) << 8) | uchar(bytes[1]));
        else
            code = kCodeComplex;
        if (code == kCodeUnknown) code = kCodeComplex;
    }
    return code;
}

}  // namespace

namespace CodePage {

void SetAnsiCodePage(const char* iconvName) {
    std::lock_guard<std::mutex> lock(gSettingMutex);
    gCodePageName = (iconvName && *iconvName) ? iconvName : "CP949";
    gGeneration.fetch_add(1, std::memory_order_release);
}

const char* GetAnsiCodePage() {
    std::lock_guard<std::mutex> lock(gSettingMutex);
    return gCodePageName.c_str();
}

std::string FromUnicode(const std::u16string& text) {
    std::string out;
    size_t n = text.size();
    size_t i = 0;
    while (i < n && text[i] < 0x80)
        ++i;
    out.reserve(n + (n - i));
    out.assign(text.begin(), text.begin() + std::ptrdiff_t(i));  // each unit is one ASCII byte
    if (i == n) return out;
    Converters& cv = ThreadConverters();
    for (; i < n; ++i) {
        char16_t c = text[i];
        if (c < 0x80) {
            out += char(c);
        } else if (IsHighSurrogate(c) && i + 1 < n && IsLowSurrogate(text[i + 1])) {
            EncodeWithIconv(cv.toAnsi, &text[i], 2, out);
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            out += '?';
        } else {
            uint16 code = cv.Code(c);
            if (code == kCodeComplex) {
                EncodeWithIconv(cv.toAnsi, &c, 1, out);
            } else {
                if (code > 0xFF) out += char(code >> 8);
                out += char(code & 0xFF);
            }
        }
    }
    return out;
}

std::u16string ToUnicode(const char* bytes, size_t length) {
    std::u16string out;
    if (!bytes || length == 0) return out;
    const uchar* in = reinterpret_cast<const uchar*>(bytes);
    size_t i = 0;
    while (i < length && in[i] < 0x80)
        ++i;
    out.resize(length);
    for (size_t k = 0; k < i; ++k)
        out[k] = char16_t(in[k]);
    if (i == length) return out;
    Converters& cv = ThreadConverters();
    size_t o = i;
    while (i < length) {
        uchar b = in[i];
        if (b < 0x80) {
            out[o++] = char16_t(b);
            ++i;
            continue;
        }
        ByteKind k = cv.Kind(b);
        if (k == kSingleByte) {
            out[o++] = cv.single[b - 0x80];
            ++i;
        } else if (k == kLeadByte) {
            char16_t u = i + 1 < length ? cv.pairs[b - 0x80][in[i + 1]] : 0;
            // A lead byte with no valid trail is one '?'; the next byte
            // starts over.
            out[o++] = u ? u : u'?';
            i += u ? 2 : 1;
        } else if (k == kInvalidByte) {
            out[o++] = u'?';
            ++i;
        } else {
            out.resize(o);
            DecodeWithIconv(cv.fromAnsi, bytes + i, length - i, out);
            return out;
        }
    }
    out.resize(o);
    return out;
}

uint16 CharCode(char16_t c) {
    if (c < 0x80) return uint16(c);
    if (IsHighSurrogate(c) || IsLowSurrogate(c)) return uint16('?');
    uint16 code = ThreadConverters().Code(c);
    return code == kCodeComplex ? uint16('?') : code;  // longer sequences do not fit a PlatformChar
}

}  // namespace CodePage
