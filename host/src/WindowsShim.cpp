// Portable forms of the Windows calls: local time, multi-byte conversion and
// the module path.

#include "WindowsShim.h"

#include <dlfcn.h>
#include <limits.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "CodePage.h"
#include "IDTime.h"
#include "PMString.h"

namespace {
// While this is set, GetLocalTime answers from gFixedTime instead of the system clock.
bool gClockFixed = false;
IDTime gFixedTime;
}  // namespace

namespace HostClock {
void Set(int32 year, int32 month, int32 day, int32 hour, int32 minute, int32 second) {
    IDTime t;
    // A date that SetTime rejects changes neither variable, so an earlier fixed time stays in
    // force.
    if (t.SetTime(year, month, day, hour, minute, second) != kSuccess) return;
    gFixedTime = t;
    gClockFixed = true;
}

void Reset() { gClockFixed = false; }
}  // namespace HostClock

void GetLocalTime(SYSTEMTIME* time) {
    if (!time) return;
    if (gClockFixed) {
        int32 y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, dow = 1;
        // GetTime's weekday is taken as starting at 1, while SYSTEMTIME has Sunday as 0, hence the
        // dow - 1 below.
        gFixedTime.GetTime(&y, &mo, &d, &h, &mi, &s, &dow);
        *time = SYSTEMTIME{WORD(y), WORD(mo), WORD(dow - 1), WORD(d), WORD(h), WORD(mi), WORD(s), 0};
        return;
    }
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    struct tm local;
    // struct tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1; tm_wday
    // already has Sunday as 0.
    localtime_r(&now.tv_sec, &local);
    *time = SYSTEMTIME{WORD(local.tm_year + 1900), WORD(local.tm_mon + 1),     WORD(local.tm_wday),
                       WORD(local.tm_mday),        WORD(local.tm_hour),        WORD(local.tm_min),
                       WORD(local.tm_sec),         WORD(now.tv_nsec / 1000000)};
}

// The result counts UTF-16 units, and 0 means failure. A dstLength of 0 only asks for the size
// needed; a buffer that is too small gets nothing written.
int MultiByteToWideChar(UINT codePage, DWORD, const char* src, int srcLength, WCHAR* dst, int dstLength) {
    if (!src || srcLength == 0 || srcLength < -1 || dstLength < 0 || (dstLength > 0 && !dst)) return 0;
    // A length of -1 takes the terminating null along, so "abc" counts as 4. With an explicit
    // length no terminator is added.
    size_t n = srcLength < 0 ? std::strlen(src) + 1 : size_t(srcLength);
    size_t ascii = 0;
    while (ascii < n && uchar(src[ascii]) < 0x80)
        ++ascii;
    if (ascii == n) {  // every code page here is ASCII-compatible
        if (dstLength == 0) return int(n);
        if (n > size_t(dstLength)) return 0;
        for (size_t i = 0; i < n; ++i)
            dst[i] = WCHAR(uchar(src[i]));
        return int(n);
    }
    // Reached only when some byte is 0x80 or above, so the code page matters from here on.
    std::u16string text;
    if (codePage == CP_ACP)
        text = CodePage::ToUnicode(src, n);
    else if (codePage == CP_UTF8)
        text = PMString(std::string(src, n)).Utf16();
    else
        return 0;
    if (dstLength == 0) return int(text.size());
    if (text.size() > size_t(dstLength)) return 0;
    std::memcpy(dst, text.data(), text.size() * sizeof(WCHAR));
    return int(text.size());
}

// A path longer than the buffer is cut to size - 1 units and the result is size.
DWORD GetModuleFileNameW(HMODULE module, WCHAR* buffer, DWORD size) {
    std::string path;
    if (!module) {
        char exe[PATH_MAX];
        // readlink writes no terminating null, so the path is built from the returned count.
        ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe);
        if (n <= 0) return 0;
        path.assign(exe, size_t(n));
    } else {
        Dl_info info;
        if (!::dladdr(module, &info) || !info.dli_fname) return 0;
        char resolved[PATH_MAX];
        path = ::realpath(info.dli_fname, resolved) ? resolved : info.dli_fname;
    }
    if (!buffer || size == 0) return 0;
    std::u16string wide = PMString(path).Utf16();
    // Equality is already too long, because the null needs a unit: with size 10, a 9-unit path
    // fits whole and a 10-unit one is cut to 9.
    if (wide.size() >= size) {
        std::memcpy(buffer, wide.data(), (size - 1) * sizeof(WCHAR));
        buffer[size - 1] = 0;
        return size;
    }
    std::memcpy(buffer, wide.data(), wide.size() * sizeof(WCHAR));
    buffer[wide.size()] = 0;
    return DWORD(wide.size());
}
