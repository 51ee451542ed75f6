/*
 * Works out which pages a calendar fills and which month a page shows, and supplies paper sizes,
 * titles and frame order. CountDescriptionMonths gives the month count on which CountMonthPages
 * and GetPageMonth both rest; these two apply the same page orders in opposite directions and must
 * be changed together. GetPaperSize reads the stored size without checking it, which is the task
 * of HasUsablePaperSize. The functions keep no state and work on the description or map passed in.
 */
#include "CalendarPageUtils.h"

#include <algorithm>
#include <vector>

#include "CalendarGeometry.h"
#include "CalendarTextFormat.h"
#include "CalendarTexts.h"
#include "CalendarWizardDataInfo.h"

namespace {

// One frame of SortFramesByPosition with its offsets, truncated toward zero.
struct FramePosition {
    int32 left;
    int32 top;
    UIDRef frame;
};

// An offset truncated toward zero, kept within int32.
int32 TruncateOffset(PMReal value) {
    // The comparisons are negated so that a NaN, for which they fail, lands here and becomes 0.
    // Values beyond int32 are clamped because converting them would be undefined; -2.7 becomes -2.
    if (!(value > -2147483648.0)) return value != value ? 0 : INT32_MIN;
    if (!(value < 2147483647.0)) return INT32_MAX;
    return int32(value);
}

// Steps (year, month) forward by count months.
void AdvanceMonths(int32& year, int32& month, int32 count) {
    for (int32 i = 0; i < count; ++i) {
        // Three steps from November 2024 pass December and January and end at February 2025.
        if (month >= 12) {
            month = 1;
            ++year;
        } else {
            ++month;
        }
    }
}

}  // namespace

int32 CountDescriptionMonths(const CalendarWizardDataInfo& info) {
    // Months are numbered as year * 12 + month, in 64 bits so that a large year can't overflow.
    // November 2024 to February 2025 is 24302 - 24299 + 1 = 4.
    const int64 months =
        (int64(info.endYear) * 12 + info.endMonth) - (int64(info.startYear) * 12 + info.startMonth) + 1;
    if (months < 0) return 0;
    return months > INT32_MAX ? INT32_MAX : int32(months);
}

// For 12 months, order 0 takes 12 pages, or 13 with the shift; order 1 takes 23 or 25; order 2
// takes 24. An unknown order gives one page.
void CountMonthPages(const CalendarWizardDataInfo& info, int32* pages) {
    if (pages == nil) return;
    const int32 n = CountDescriptionMonths(info);
    const bool shift = info.pageShift == 1;
    switch (info.pageOrderIndex) {
        case 0:
            *pages = shift ? n + 1 : n;
            break;
        case 1:  // the n-th odd page from page 1, or from page 2 with the shift
            *pages = n == 0 ? 0 : (shift ? 2 * n + 1 : 2 * n - 1);
            break;
        case 2:  // the n-th even page, with or without the shift
            *pages = 2 * n;
            break;
        default:
            *pages = 1;
            break;
    }
}

void GetPageMonth(const CalendarWizardDataInfo& info, int32 page, int32* year, int32* month, int16* noMonth) {
    if (year == nil || month == nil || noMonth == nil) return;
    const int32 n = CountDescriptionMonths(info);
    const bool shift = info.pageShift == 1;
    *year = info.startYear;
    *month = info.startMonth;
    // Both outputs already hold the start month at this point, so a page without a month has to
    // set them back to 0.
    auto none = [&](int16 flag) {
        *year = 0;
        *month = 0;
        *noMonth = flag;
    };
    // k is the 1-based number of the month on this page: k = 1 is the start month.
    int32 k = 0;
    switch (info.pageOrderIndex) {
        case 0:
            if (shift && page == 1) return none(1);
            k = shift ? page - 1 : page;
            break;
        case 1:
            if (shift && page == 1) return none(1);
            if (page % 2 == 0) return none(0);
            // Page 5 is the third odd page and shows month 3; with the shift page 1 is empty, so
            // page 5 shows month 2.
            k = page / 2 + 1 - (shift ? 1 : 0);
            break;
        case 2:
            // Page 1 shows no month in this order anyway; the test comes first so that with the
            // shift it is reported as 1, the shift's empty page, and not as 0, a skipped one.
            if (shift && page == 1) return none(1);
            if (page % 2 != 0) return none(0);
            k = page / 2;
            break;
        default:
            // An unknown order shows the start month on whatever page is asked for and leaves
            // noMonth as the caller set it.
            return;
    }
    // A page before the first calendar page shows the start month; one past
    // the last shows the month after the end month.
    AdvanceMonths(*year, *month, std::min(std::max(k - 1, 0), n));
}

void GetPaperSize(const CalendarWizardDataInfo& info, double* first, double* second) {
    if (first == nil || second == nil) return;
    int32 counter = 0;
    for (const auto& entry : info.paperSizes) {
        // paperSizeIndex counts positions in the table and is not its key, hence the counter.
        // HasUsablePaperSize must count the same way, or it would check a different entry.
        if (counter == info.paperSizeIndex && entry.second != nil) {
            *first = entry.second->GetWidth().GetAsDouble();
            *second = entry.second->GetHeight().GetAsDouble();
            break;
        }
        ++counter;
    }
    // The exchange also applies to the caller's default size when no stored size was found.
    if (info.orientationIndex == 0 || info.orientationIndex == 2) std::swap(*first, *second);
}

bool IsUsablePaperSize(const PMString& width, const PMString& height) {
    // Every page of a new document gets margins of 36 points on each side.
    const double pointsPerMillimetre = 72.0 / 25.4, margins = 2 * 36.0;
    for (const PMString* text : {&width, &height}) {
        int32 error = 0;
        const double millimetres = text->GetAsDouble(&error);
        // A side of 25 mm is 70.9 points, less than the two margins of 72, and is refused; 26 mm
        // is 73.7 points and passes. The negated test refuses NaN as well.
        if (error != 0 || !(millimetres * pointsPerMillimetre - margins > 0) || millimetres > kLargestPaperSide)
            return false;
    }
    return true;
}

bool HasUsablePaperSize(const CalendarWizardDataInfo& info) {
    int32 counter = 0;
    for (const auto& entry : info.paperSizes) {
        if (counter++ != info.paperSizeIndex) continue;
        return entry.second == nil || IsUsablePaperSize(entry.second->GetWidth(), entry.second->GetHeight());
    }
    return true;
}

PMString FormatMonthTitle(int32 year, int32 month, int32 style) {
    using CalendarTextFormat::Arg;
    using CalendarTextFormat::Format;
    using namespace CalendarTexts;
    PMString empty;
    empty.SetTranslatable(kFalse);
    if (style < 1 || style > 37) return empty;
    // Month 0 is let through to the formats. The style was tested first, so style 0 gives ""
    // whatever the month.
    if (month < 0 || month > 12) return BlankText();

    const Arg y(year), m(month);
    // The four spellings are looked up once for the styles below: F upper case, S short upper
    // case, T title case, t short.
    const Arg F(MonthName(kMonthUpper, month)), S(MonthName(kMonthUpperShort, month));
    const Arg T(MonthName(kMonthTitle, month)), t(MonthName(kMonthShort, month));
    // Within a layout the spellings come in the order t, T, S, F: styles 2-5, 7-10, 12-15, 16-19,
    // 21-24, 25-28, 29-32 and 34-37. Styles 1, 6, 11, 20 and 33 use numbers alone.
    switch (style) {
        case 1:
            return Format("%d", {m});
        case 2:
            return Format("%s", {t});
        case 3:
            return Format("%s", {T});
        case 4:
            return Format("%s", {S});
        case 5:
            return Format("%s", {F});
        case 6:
            return Format("%d", {y});
        case 7:
            return Format("%d %s", {y, t});
        case 8:
            return Format("%d %s", {y, T});
        case 9:
            return Format("%d %s", {y, S});
        case 10:
            return Format("%d %s", {y, F});
        case 11:
            return Format("%d %d", {y, m});
        case 12:
            return Format("%d %d %s", {y, m, t});
        case 13:
            return Format("%d %d %s", {y, m, T});
        case 14:
            return Format("%d %d %s", {y, m, S});
        case 15:
            return Format("%d %d %s", {y, m, F});
        case 16:
            return Format("%s %d", {t, y});
        case 17:
            return Format("%s %d", {T, y});
        case 18:
            return Format("%s %d", {S, y});
        case 19:
            return Format("%s %d", {F, y});
        case 20:
            return Format("%d %d", {m, y});
        case 21:
            return Format("%d %s %d", {m, t, y});
        case 22:
            return Format("%d %s %d", {m, T, y});
        case 23:
            return Format("%d %s %d", {m, S, y});
        case 24:
            return Format("%d %s %d", {m, F, y});
        case 25:
            return Format("%d/%s", {y, t});
        case 26:
            return Format("%d/%s", {y, T});
        case 27:
            return Format("%d/%s", {y, S});
        case 28:
            return Format("%d/%s", {y, F});
        case 29:
            return Format("%s/%d", {t, y});
        case 30:
            return Format("%s/%d", {T, y});
        case 31:
            return Format("%s/%d", {S, y});
        case 32:
            return Format("%s/%d", {F, y});
        case 33:
            return Format("%d. %d", {y, m});
        case 34:
            return Format("%d. %d %s", {y, m, t});
        case 35:
            return Format("%d. %d %s", {y, m, T});
        case 36:
            return Format("%d. %d %s", {y, m, S});
        default:
            return Format("%d. %d %s", {y, m, F});  // 37
    }
}

// WeekdayName takes the style first, the reverse of the order here.
PMString GetWeekdayName(int32 weekday, int32 style) { return CalendarTexts::WeekdayName(style, weekday); }

void SortFramesByPosition(int32 key, std::map<int32, UIDRef>& frames, const FramePositionFunction& position) {
    std::vector<FramePosition> records;
    for (const auto& entry : frames) {
        if (entry.second == UIDRef::gNull) continue;
        PMReal left = 0, top = 0;
        // Without a position function every offset stays 0, and the stable sort keeps the frames
        // in map order.
        if (position) position(entry.second, left, top);
        records.push_back({TruncateOffset(left), TruncateOffset(top), entry.second});
    }
    // Tops of 10.2 and 10.9 both count as 10 and keep their earlier order. Sorting by top and then
    // by left therefore leaves frames with equal left offsets ordered by top.
    std::stable_sort(records.begin(), records.end(), [key](const FramePosition& a, const FramePosition& b) {
        return key == 1 ? a.left < b.left : a.top < b.top;
    });
    // The frames were copied into the records, so the map can be emptied; keys 5 and 9 come back
    // as 0 and 1.
    frames.clear();
    int32 k = 0;
    for (const FramePosition& record : records)
        frames[k++] = record.frame;
}

void SortFramesByPosition(UIDRef page, int32 key, std::map<int32, UIDRef>& frames) {
    SortFramesByPosition(key, frames, [&page](const UIDRef& frame, PMReal& left, PMReal& top) {
        // The geometry call also returns width and height, which the sort doesn't need.
        PMReal width = 0, height = 0;
        GetRelativeGeometryInUnits(page, frame, left, top, width, height);
    });
}
