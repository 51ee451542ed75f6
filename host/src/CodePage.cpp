// The ANSI code page through iconv. Each thread keeps its own pair of open
// conversion handles and reopens them when the code page setting changes.
// Every supported code page is taken to be ASCII-compatible, so pure-ASCII
// text is copied without calling iconv at all.

#include "CodePage.h"

#include <iconv.h>

#include <atomic>
#include <cerrno>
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

struct Converters {
    uint32 generation = 0;
    iconv_t toAnsi = kNoHandle;    // UTF-16 -> code page
    iconv_t fromAnsi = kNoHandle;  // code page -> UTF-16

    ~Converters() { CloseAll(); }

    void CloseAll() {
        if (toAnsi != kNoHandle) iconv_close(toAnsi);
        if (fromAnsi != kNoHandle) iconv_close(fromAnsi);
        toAnsi = fromAnsi = kNoHandle;
    }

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
            if (in[i] < 0x80) out += char(in[i]);
            else if (!(IsLowSurrogate(in[i]) && i > 0 && IsHighSurrogate(in[i - 1]))) out += '?';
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

// Decodes from the first non-ASCII byte on (a double-byte character may have
// an ASCII trail byte, so the rest goes to iconv as one run). Bytes that form
// no character become '?'.
void DecodeWithIconv(iconv_t cd, const char* in, size_t count, std::u16string& out) {
    if (cd == kNoHandle) {
        for (size_t i = 0; i < count; ++i) out += uchar(in[i]) < 0x80 ? char16_t(uchar(in[i])) : u'?';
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
    while (i < n && text[i] < 0x80) ++i;
    out.reserve(n);
    out.assign(text.begin(), text.begin() + std::ptrdiff_t(i));  // each unit is one ASCII byte
    if (i < n) EncodeWithIconv(ThreadConverters().toAnsi, text.data() + i, n - i, out);
    return out;
}

std::u16string ToUnicode(const char* bytes, size_t length) {
    std::u16string out;
    if (!bytes || length == 0) return out;
    size_t i = 0;
    while (i < length && uchar(bytes[i]) < 0x80) ++i;
    out.reserve(length);
    out.resize(i);
    for (size_t k = 0; k < i; ++k) out[k] = char16_t(uchar(bytes[k]));
    if (i < length) DecodeWithIconv(ThreadConverters().fromAnsi, bytes + i, length - i, out);
    return out;
}

uint16 CharCode(char16_t c) {
    if (c < 0x80) return uint16(c);
    if (c >= 0xD800 && c <= 0xDFFF) return uint16('?');
    std::string bytes;
    EncodeWithIconv(ThreadConverters().toAnsi, &c, 1, bytes);
    if (bytes.size() == 1) return uchar(bytes[0]);
    if (bytes.size() == 2) return uint16((uchar(bytes[0]) << 8) | uchar(bytes[1]));
    return uint16('?');  // longer sequences do not fit a PlatformChar
}

}  // namespace CodePage
