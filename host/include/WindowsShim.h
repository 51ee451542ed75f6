// The few Windows calls the plug-ins make, as portable functions.
#pragma once

#include "HostTypes.h"

typedef char16_t WCHAR;
typedef uint32 UINT;
typedef uint32 DWORD;
typedef uint16 WORD;
typedef void* HMODULE;
enum : UINT { CP_ACP = 0, CP_UTF8 = 65001 };
enum : UINT { SW_SHOWNORMAL = 1 };

struct SYSTEMTIME {
    WORD wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};

// The local time of the stand-in's clock (settable, see HostClock).
void GetLocalTime(SYSTEMTIME* time);
// ANSI (CP_ACP: the stand-in's code page) or UTF-8 to UTF-16. srcLength -1
// means NUL-terminated (the NUL is converted too). With dstLength 0 it returns
// the number of units needed; else the number written, 0 when it does not fit.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* src, int srcLength, WCHAR* dst, int dstLength);
// The path of the module (nil: the running program), NUL-terminated; returns
// its length in units.
DWORD GetModuleFileNameW(HMODULE module, WCHAR* buffer, DWORD size);

namespace HostClock {
// Fixes "now": GetLocalTime then gives exactly this moment (milliseconds 0)
// until the next Set or Reset; the clock does not run on. An impossible date
// is ignored. Reset returns to the machine's local time.
void Set(int32 year, int32 month, int32 day, int32 hour = 0, int32 minute = 0, int32 second = 0);
void Reset();
}  // namespace HostClock
