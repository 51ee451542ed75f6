#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "IDTime.h"
#include "PMString.h"
#include "WindowsShim.h"

namespace {

TEST(IDTimeTest, RoundTripsDatesWithDayOfWeek) {
    struct Case {
        // Here dow runs from 1 for Sunday to 7 for Saturday, one more than the wDayOfWeek that
        // GetLocalTime fills.
        int32 y, m, d, h, mi, s, dow;
    };
    const Case cases[] = {
        {1601, 1, 1, 0, 0, 0, 2},       // Monday, tick 0
        {2014, 6, 15, 0, 0, 1, 1},      // Sunday
        {2000, 2, 29, 23, 59, 59, 3},   // Tuesday, a leap day
        {2013, 12, 28, 12, 30, 0, 7},   // Saturday
        {9999, 12, 31, 23, 59, 59, 6},  // Friday, the last day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        IDTime t;
        ASSERT_EQ(t.SetTime(c.y, c.m, c.d, c.h, c.mi, c.s), kSuccess);
        int32 y = 0, m = 0, d = 0, h = 0, mi = 0, s = 0, dow = 0;
        EXPECT_EQ(t.GetTime(&y, &m, &d, &h, &mi, &s, &dow), kSuccess);
        EXPECT_EQ(std::vector<int32>({y, m, d, h, mi, s, dow}),
                  std::vector<int32>({c.y, c.m, c.d, c.h, c.mi, c.s, c.dow}));
    }
    IDTime epoch;
    epoch.SetTime(1970, 1, 1, 0, 0, 0);
    EXPECT_EQ(epoch.GetTime(), 116444736000000000ull);  // the Windows file time of 1970-01-01
}

TEST(IDTimeTest, AddingADayOfTicksGivesTheNextCalendarDay) {
    // A tick is 100 ns, so a day is 86,400 s times 10,000,000 ticks.
    const uint64 kDay = 864000000000ull;
    struct Case {
        int32 y, m, d, ny, nm, nd;
    };
    // 2012 is a leap year, so 28 February is followed by the 29th; 1900 divides by 100 but not by
    // 400, so it goes straight to 1 March.
    const Case cases[] = {
        {2013, 12, 31, 2014, 1, 1}, {2012, 2, 28, 2012, 2, 29}, {2013, 2, 28, 2013, 3, 1}, {1900, 2, 28, 1900, 3, 1}};
    for (const Case& c : cases) {
        IDTime t, next;
        t.SetTime(c.y, c.m, c.d, 0, 0, 1);
        next.SetTime(t.GetTime() + kDay);
        int32 y = 0, m = 0, d = 0;
        // The time of day is not wanted, so this call also relies on GetTime accepting nil for
        // those outputs.
        next.GetTime(&y, &m, &d, nil, nil, nil);
        EXPECT_EQ(std::vector<int32>({y, m, d}), std::vector<int32>({c.ny, c.nm, c.nd})) << c.y << "-" << c.m;
    }
}

TEST(IDTimeTest, ImpossibleDatesFailAndLeaveTheObjectAsItWas) {
    struct Case {
        int32 y, m, d, h, mi, s;
    };
    // Each row breaks one limit. 1600-12-31 is the day before tick 0, and year 10000 is the day
    // after the last date that round-trips above.
    const Case cases[] = {{2014, 13, 1, 0, 0, 1}, {2014, 0, 1, 0, 0, 1},  {2014, 2, 30, 0, 0, 1},
                          {2013, 2, 29, 0, 0, 1}, {1900, 2, 29, 0, 0, 1}, {2014, 4, 31, 0, 0, 1},
                          {2014, 1, 0, 0, 0, 1},  {2014, 1, 1, 24, 0, 0}, {2014, 1, 1, 0, 60, 0},
                          {2014, 1, 1, 0, 0, 60}, {2014, 1, 1, -1, 0, 0}, {1600, 12, 31, 0, 0, 0},
                          {10000, 1, 1, 0, 0, 0}};
    IDTime set;
    set.SetTime(2014, 6, 15, 0, 0, 1);
    const uint64 before = set.GetTime();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s);
        // A fresh object for each row, so that IsSet can only reflect this one failed call.
        IDTime unset;
        EXPECT_EQ(unset.SetTime(c.y, c.m, c.d, c.h, c.mi, c.s), kFailure);
        EXPECT_FALSE(unset.IsSet());
        EXPECT_EQ(set.SetTime(c.y, c.m, c.d, c.h, c.mi, c.s), kFailure);
        EXPECT_EQ(set.GetTime(), before);
    }
}

TEST(IDTimeTest, UnsetTimeLeavesPrimedOutputsAlone) {
    IDTime t;
    // The primed dow of 0 lies outside 1 to 7, so even a stray weekday written on failure would
    // show.
    int32 y = 1974, m = 1, d = 1, h = 0, mi = 0, s = 1, dow = 0;
    EXPECT_EQ(t.GetTime(&y, &m, &d, &h, &mi, &s, &dow), kFailure);
    EXPECT_EQ(std::vector<int32>({y, m, d, h, mi, s, dow}), std::vector<int32>({1974, 1, 1, 0, 0, 1, 0}));
}

TEST(HostClockTest, FixedClockAndRealClock) {
    HostClock::Set(2014, 6, 15, 10, 20, 30);
    SYSTEMTIME st;
    GetLocalTime(&st);
    EXPECT_EQ(std::vector<int>({st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wDayOfWeek}),
              std::vector<int>({2014, 6, 15, 10, 20, 30, 0}));  // 0 = Sunday
    HostClock::Set(2014, 2, 30);                                // impossible: ignored
    GetLocalTime(&st);
    EXPECT_EQ(st.wMonth, 6);

    // Without this, later tests in the same process would still read the pinned 2014 time.
    HostClock::Reset();
    GetLocalTime(&st);
    EXPECT_GE(st.wYear, 2024);
    EXPECT_LE(st.wDayOfWeek, 6);
}

TEST(ModuleFileNameTest, ProgramAndLibraryPaths) {
    char exe[4096];
    // readlink writes no terminating NUL, so the path below is built from the returned length n.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe);
    ASSERT_GT(n, 0);
    WCHAR buffer[4096];
    DWORD length = GetModuleFileNameW(nil, buffer, 4096);
    EXPECT_EQ(PMString(std::u16string(buffer, length)).GetUTF8String(), std::string(exe, size_t(n)));

    // An address inside the host library names that library.
    length = GetModuleFileNameW(reinterpret_cast<HMODULE>(&GetLocalTime), buffer, 4096);
    std::string library = PMString(std::u16string(buffer, length)).GetUTF8String();
    EXPECT_NE(library.find("libDovaroHost"), std::string::npos) << library;

    // Too small a buffer: cut and NUL-terminated, the result is its size.
    WCHAR small[4];
    // Three characters and the NUL fill the four places; the result is 4, not the 3 characters
    // copied.
    EXPECT_EQ(GetModuleFileNameW(nil, small, 4), 4u);
    EXPECT_EQ(small[3], 0);
}

}  // namespace
