// IDTime: proleptic Gregorian dates as 100-ns ticks since 1601-01-01.

#include "IDTime.h"

namespace {

// A tick is 100 ns, so a second has ten million of them.
constexpr int64 kTicksPerSecond = 10000000;
constexpr int64 kTicksPerDay = 86400 * kTicksPerSecond;
constexpr int64 kDaysFrom1601To1970 = 134774;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64 DaysFromCivil(int64 y, int64 m, int64 d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at the end of the year.
    y -= m <= 2;
    int64 era = (y >= 0 ? y : y - 399) / 400;
    int64 yoe = y - era * 400;
    // Day of the March-based year, from 0. January 1 has month index 10: (153 * 10 + 2) / 5 = 306.
    int64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil. For z = 0 the era is 4, doe 135080, yoe 369 and doy 306, which
// gives month index 10 and so 1970-01-01.
void CivilFromDays(int64 z, int64& y, int64& m, int64& d) {
    z += 719468;
    int64 era = (z >= 0 ? z : z - 146096) / 146097;
    int64 doe = z - era * 146097;
    int64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64 mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = yoe + era * 400 + (m <= 2);
}

// Needs m from 1 to 12, as it indexes the table with m - 1; SetTime tests the month first and
// relies on || stopping there.
int32 DaysInMonth(int32 y, int32 m) {
    static const int32 kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

}  // namespace

// A refused date leaves the earlier value as it was. The lower limit of 1601 keeps the day count
// from going negative before it is cast to unsigned.
ErrorCode IDTime::SetTime(int32 year, int32 month, int32 day, int32 hour, int32 minute, int32 second) {
    if (year < 1601 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return kFailure;
    int64 days = DaysFromCivil(year, month, day) + kDaysFrom1601To1970;
    fTicks = uint64(days * kTicksPerDay + (int64(hour) * 3600 + minute * 60 + second) * kTicksPerSecond);
    fSet = true;
    return kSuccess;
}

// Each output pointer may be nil. Fractions of a second are dropped by the division.
ErrorCode IDTime::GetTime(int32* year, int32* month, int32* day, int32* hour, int32* minute, int32* second,
                          int32* dayOfWeek) const {
    if (!fSet) return kFailure;
    int64 days = int64(fTicks / uint64(kTicksPerDay));
    int64 secs = int64((fTicks % uint64(kTicksPerDay)) / uint64(kTicksPerSecond));
    int64 y, m, d;
    CivilFromDays(days - kDaysFrom1601To1970, y, m, d);
    if (year) *year = int32(y);
    if (month) *month = int32(m);
    if (day) *day = int32(d);
    if (hour) *hour = int32(secs / 3600);
    if (minute) *minute = int32(secs / 60 % 60);
    if (second) *second = int32(secs % 60);
    // Sunday is 1. Day 0 gives 2, a Monday, and 1970-01-01, day 134774, gives 134775 % 7 + 1 = 5,
    // a Thursday.
    if (dayOfWeek) *dayOfWeek = int32((days + 1) % 7 + 1);  // 1601-01-01 was a Monday
    return kSuccess;
}
