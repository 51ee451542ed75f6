/*
 * Works out the shape of a calendar grid and keeps the day records that fill it. SetupGrid takes
 * the month range and layout from the wizard data, lists each day of the range, copies the
 * holiday, lunar and solar-term tables, and then colours the holidays. Later calls gather one
 * month's days into a caller's map, and the Attach methods also write table data onto those days
 * as they go. The model owns the records and the collections only borrow them, so a change made
 * through one collection shows in the others that hold the same day. Lookups by month and by lunar
 * date use indexes that are built on first need.
 */
#include "CalendarVeliModel.h"

#include "CalendarWizardDataInfo.h"

namespace {

// Century years are leap years only when 400 divides them: 1900 is not one, while 2000 and 2024
// are.
bool IsLeapYear(int32 year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32 DaysInMonth(int32 year, int32 month) {
    static const int32 kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    // The month must be 1..12, since it indexes the table without a check.
    return kDays[month - 1];
}

// Besides ruling out months that do not exist, the limits keep the year * 12 + month sums in
// BuildDays small, at most 120000.
bool IsListableMonth(int32 year, int32 month) { return year >= 1 && year <= 9999 && month >= 1 && month <= 12; }

// Reads a date back with its weekday; outputs the host leaves alone keep
// their primed values. Returns false when the date cannot be read.
bool ReadDate(const IDTime& date, int32& year, int32& month, int32& day, int32& weekday) {
    year = 1974;
    month = 1;
    day = 1;
    int32 hour = 0, minute = 0, second = 1;
    weekday = 0;
    return date.GetTime(&year, &month, &day, &hour, &minute, &second, &weekday) == kSuccess;
}

// Returns a new record that the caller must own or hand to InsertOwned.
CalendarObject* MakeDayRecord(int32 year, int32 month, int32 day, int32 weekday) {
    CalendarObject* record = new CalendarObject;
    record->year = year;
    record->month = month;
    record->day = day;
    record->weekday = weekday;
    // Weekdays count from 1 here, so 1 and 7 are the two ends of the week and get colour kinds 1
    // and 2, with 0 for the days between. This is only the starting colour; holidays and the
    // Attach methods may replace it.
    record->colorKind = weekday == 1 ? 1 : (weekday == 7 ? 2 : 0);
    // Zero-based, the form in which WeekdayName expects its index.
    record->weekdayIndex = weekday - 1;
    record->dayText = "";
    return record;
}

// Puts the days of one month into a caller's collection, keyed 0, 1, 2 ... in
// date order, and hands each collected day to mark.
template <class Mark>
void CollectDays(const CalendarObjectMap& days, int32 year, int32 month, CalendarObjectMap& collection, Mark mark) {
    // Keys start at 0 on every call and emplace does not replace an entry, so the collection
    // should come in empty. Under a key already in use the old entry stays, although mark still
    // runs on the new day.
    int32 key = 0;
    for (const auto& entry : days) {
        CalendarObject* day = entry.second;
        if (day->year != year || day->month != month) continue;
        // Only the pointer is stored. The record still belongs to the model, so the holder of the
        // collection must not delete it.
        collection.emplace(key++, day);
        mark(day);
    }
}

// The same over the days of one month, already picked out.
template <class Mark>
void CollectDays(const std::vector<CalendarObject*>& days, CalendarObjectMap& collection, Mark mark) {
    // Needs no date test because RunDaysOf has already grouped the days, which avoids walking the
    // whole range again for each month.
    int32 key = 0;
    for (CalendarObject* day : days) {
        collection.emplace(key++, day);
        mark(day);
    }
}

}  // namespace

// A row of -1 means that the grid has no such row, and SetupGrid uses the same value when it hides
// one.
CalendarVeliModel::CalendarVeliModel()
    : fStartYear(0),
      fStartMonth(0),
      fEndYear(0),
      fEndMonth(0),
      fRowCount(0),
      fColumnCount(0),
      fTitleRow(-1),
      fHeaderRow(-1),
      fWeekHeaderType(-1),
      fMonthTitleType(-1),
      fMiniPlacement(0),
      fMiniMonthTitleType(0),
      fMiniWeekHeaderStyle(0),
      fBigMiniMonthTitleType(0),
      fBigMiniWeekHeaderType(0),
      fLineWeekHeaderType(0) {}

// Frees the records in all seven maps. Collections filled by the Collect and Attach methods point
// at some of these records, so they must not be used after the model is gone.
CalendarVeliModel::~CalendarVeliModel() {
    ClearOwned(fRunDays);
    ClearOwned(fMonthDays);
    ClearOwned(fMiniDays);
    ClearOwned(fHolidays);
    ClearOwned(fLunarDates);
    ClearOwned(fSolarTerms);
    ClearOwned(fDayTexts);
}

IDTime CalendarVeliModel::MakeDate(int32 year, int32 month, int32 day) {
    IDTime date;
    // One second past midnight is the time used for dates made here and in NextDay, so dates in a
    // walk differ by day alone.
    date.SetTime(year, month, day, 0, 0, 1);
    return date;
}

IDTime CalendarVeliModel::NextDay(const IDTime& date) {
    IDTime next;
    int32 year, month, day, weekday;
    // A date that cannot be read gives back a default-constructed IDTime instead of a guessed day.
    if (!ReadDate(date, year, month, day, weekday)) return next;
    // Steps by calendar fields and not by adding 24 hours. 28 February goes to the 29th in 2024
    // but to 1 March in 2023, and 31 December goes to 1 January of the next year.
    if (day < DaysInMonth(year, month)) {
        ++day;
    } else {
        day = 1;
        if (month < 12) {
            ++month;
        } else {
            month = 1;
            ++year;
        }
    }
    next.SetTime(year, month, day, 0, 0, 1);
    return next;
}

// Stores the range only. No day is listed until BuildMonthDays runs.
void CalendarVeliModel::SetMonthRange(int32 startYear, int32 startMonth, int32 endYear, int32 endMonth) {
    fStartYear = startYear;
    fStartMonth = startMonth;
    fEndYear = endYear;
    fEndMonth = endMonth;
}

void CalendarVeliModel::SetupGrid(const CalendarWizardDataInfo& info) {
    fStartYear = info.startYear;
    fStartMonth = info.startMonth;
    fEndYear = info.endYear;
    fEndMonth = info.endMonth;

    // The month grid of the main, big/mini and template calendars.
    auto setMonthGrid = [this, &info]() {
        fColumnCount = 7;
        // Two rows are added for the title and the weekday header: six week rows give eight rows,
        // with the title in row 0 and the header in row 1.
        fRowCount = info.weekRows + 2;
        fTitleRow = 0;
        fHeaderRow = 1;
        // Without a title the header moves up to row 0, so six week rows then give seven rows. The
        // -1 in fTitleRow is what the cases below test before they take over a title type.
        if (info.hideMonthTitle == 1) {
            fRowCount -= 1;
            fTitleRow = -1;
            fHeaderRow = 0;
        }
        if (info.hideWeekHeader == 1) {
            fRowCount -= 1;
            fHeaderRow -= 1;
        }
    };
    auto setMiniChoices = [this, &info]() {
        fMiniPlacement = info.miniPlacementIndex;
        fMiniMonthTitleType = info.miniMonthTitleIndex;
        fMiniWeekHeaderStyle = info.miniWeekdayIndex;
    };
    auto clearMiniChoices = [this]() {
        fMiniPlacement = 0;
        fMiniMonthTitleType = 0;
        fMiniWeekHeaderStyle = 0;
    };

    // Besides the grid size, each kind decides which set of title and header fields receives the
    // wizard's choices. The sets not in use are mostly zeroed, so choices from an earlier setup do
    // not linger there.
    switch (info.kind) {
        case 0:
            setMonthGrid();
            // Type 0 stands in when the grid has no title row, whatever the wizard had selected.
            fMonthTitleType = fTitleRow >= 0 ? info.monthTitleIndex : 0;
            fWeekHeaderType = fHeaderRow >= 0 ? info.weekHeaderTypeIndex : 0;
            fBigMiniMonthTitleType = 0;
            fBigMiniWeekHeaderType = 0;
            fLineWeekHeaderType = 0;
            setMiniChoices();
            break;
        case 1:
            setMonthGrid();
            fMonthTitleType = 0;
            fWeekHeaderType = 0;
            // The same wizard choices as in kind 0, but stored in the fields of their own that
            // this kind has, while the general ones are set to 0.
            fBigMiniMonthTitleType = fTitleRow >= 0 ? info.monthTitleIndex : 0;
            fBigMiniWeekHeaderType = fHeaderRow >= 0 ? info.weekHeaderTypeIndex : 0;
            fLineWeekHeaderType = 0;
            setMiniChoices();
            break;
        case 2:
            switch (info.linePosition) {
                case 3:  // left
                case 5:  // right
                    // A vertical line calendar has one row per possible day, 31 in all, whatever
                    // the length of the month. Hiding the weekday header takes away a column here,
                    // not a row.
                    fRowCount = 31;
                    fColumnCount = info.hideWeekHeader == 1 ? 2 : 3;
                    break;
                case 4:  // centre
                    fRowCount = 31;
                    fColumnCount = 4;
                    break;
                default:  // bottom, middle, top
                    // A horizontal line turns this round: 31 day columns, and a header row above
                    // the day row unless it is hidden.
                    fColumnCount = 31;
                    fTitleRow = -1;
                    fHeaderRow = 0;
                    fRowCount = 2;
                    if (info.hideWeekHeader == 1) {
                        fRowCount = 1;
                        fHeaderRow = -1;
                    }
                    break;
            }
            fMonthTitleType = 0;
            fWeekHeaderType = 0;
            fBigMiniMonthTitleType = 0;
            fBigMiniWeekHeaderType = 0;
            fLineWeekHeaderType = info.weekHeaderTypeIndex;
            break;
        case 3:
            setMonthGrid();
            fMonthTitleType = fTitleRow >= 0 ? info.monthTitleIndex : 0;
            fWeekHeaderType = fHeaderRow >= 0 ? info.weekHeaderTypeIndex : 0;
            fBigMiniMonthTitleType = 0;
            fBigMiniWeekHeaderType = 0;
            fLineWeekHeaderType = 0;
            clearMiniChoices();
            break;
        default:
            fColumnCount = 7;
            fRowCount = info.weekRows + 2;
            fMonthTitleType = 0;
            fWeekHeaderType = 0;
            fBigMiniWeekHeaderType = 0;
            fLineWeekHeaderType = 0;
            clearMiniChoices();
            break;
    }

    // The days and the holiday table must both be in place before ApplyHolidayColours, which
    // matches one against the other. The range fields set at the top must also be final by now,
    // because BuildMonthDays reads them.
    BuildMonthDays();
    CopyHolidayTable(info);
    CopyLunarTable(info);
    CopySolarTermTable(info);
    ApplyHolidayColours();
}

void CalendarVeliModel::InsertOwned(CalendarObjectMap& map, int32 key, CalendarObject* record) {
    // Takes over the record in every case. If the key is in use the older record stays and the new
    // one is deleted, so the caller must not touch its pointer after this call.
    if (!map.emplace(key, record).second) delete record;
}

void CalendarVeliModel::ClearOwned(CalendarObjectMap& map) {
    for (auto& entry : map)
        delete entry.second;
    // Emptying the map right after the deletes leaves no dangling pointers in it, so clearing
    // again, as the destructor may do, frees nothing twice.
    map.clear();
}

// Lists every day from the first of the start month to the last of the end
// month. A month that cannot be listed, or a start after the end, lists
// nothing; a date the host cannot make ends the list, so the walk is bounded.
void CalendarVeliModel::BuildDays(CalendarObjectMap& days, int32 startYear, int32 startMonth, int32 endYear,
                                  int32 endMonth) {
    if (!IsListableMonth(startYear, startMonth) || !IsListableMonth(endYear, endMonth)) return;
    // Turns each month into a running number so that ranges across a year end compare correctly:
    // November 2024 is 24299 and February 2025 is 24302.
    if (startYear * 12 + startMonth > endYear * 12 + endMonth) return;

    // The walk stops at the first month after the range, so the last day of the end month is still
    // listed. A range ending in December 2024 stops at January 2025.
    const int32 stopYear = endMonth == 12 ? endYear + 1 : endYear;
    const int32 stopMonth = endMonth == 12 ? 1 : endMonth + 1;

    IDTime running = MakeDate(startYear, startMonth, 1);
    for (int32 counter = 0;; ++counter) {
        int32 year, month, day, weekday;
        if (!ReadDate(running, year, month, day, weekday)) break;
        if (year == stopYear && month == stopMonth) break;
        // Keys run 0, 1, 2 ... in date order, and the collectors rely on this to give days in
        // order. The map is not emptied first, and a key already in use keeps its old record.
        InsertOwned(days, counter, MakeDayRecord(year, month, day, weekday));
        running = NextDay(running);
    }
}

// Reads the stored range, so SetMonthRange or SetupGrid has to come first.
void CalendarVeliModel::BuildMonthDays() { BuildDays(fRunDays, fStartYear, fStartMonth, fEndYear, fEndMonth); }

void CalendarVeliModel::BuildOneMonthDays(int32 year, int32 month) { BuildDays(fMonthDays, year, month, year, month); }

void CalendarVeliModel::BuildMiniRangeDays(int32 startYear, int32 startMonth, int32 endYear, int32 endMonth) {
    // Emptied first because BuildDays would otherwise keep the earlier days under the same keys.
    // Collections taken from the previous mini days point at deleted records from here on.
    ClearMiniDays();
    BuildDays(fMiniDays, startYear, startMonth, endYear, endMonth);
}

void CalendarVeliModel::BuildMiniMonthDays(int32 year, int32 month) {
    ClearMiniDays();
    BuildDays(fMiniDays, year, month, year, month);
}

void CalendarVeliModel::ClearMiniDays() { ClearOwned(fMiniDays); }

void CalendarVeliModel::CopyHolidayTable(const CalendarWizardDataInfo& info) {
    int32 key = 0;
    for (const auto& entry : info.holidays) {
        const CalendarObject* from = entry.second;
        // Null entries are skipped without using up a key, so the copies are numbered without
        // gaps: three entries with a null in the middle become keys 0 and 1.
        if (from == nil) continue;
        // The model gets records of its own, so it does not depend on how long the wizard's table
        // lives.
        CalendarObject* record = new CalendarObject;
        record->year = from->year;
        record->month = from->month;
        record->day = from->day;
        record->colorKind = from->colorKind;
        record->holidayName = from->holidayName;
        InsertOwned(fHolidays, key++, record);
    }
}

void CalendarVeliModel::CopyLunarTable(const CalendarWizardDataInfo& info) {
    int32 key = 0;
    for (const auto& entry : info.lunarDates) {
        const CalendarObject* from = entry.second;
        if (from == nil) continue;
        CalendarObject* record = new CalendarObject;
        record->year = from->year;
        record->month = from->month;
        record->day = from->day;
        // The lunar fields are copied here and reach the day records only when AttachLunarDates
        // finds the same solar date.
        record->lunarYear = from->lunarYear;
        record->lunarMonth = from->lunarMonth;
        record->lunarDay = from->lunarDay;
        record->leapFlag = from->leapFlag;
        record->lunarText = from->lunarText;
        InsertOwned(fLunarDates, key++, record);
    }
}

void CalendarVeliModel::CopySolarTermTable(const CalendarWizardDataInfo& info) {
    int32 key = 0;
    for (const auto& entry : info.solarTerms) {
        const CalendarObject* from = entry.second;
        if (from == nil) continue;
        CalendarObject* record = new CalendarObject;
        record->year = from->year;
        record->month = from->month;
        record->day = from->day;
        record->lunarYear = from->lunarYear;
        record->lunarMonth = from->lunarMonth;
        record->lunarDay = from->lunarDay;
        record->solarTermName = from->solarTermName;
        record->secondSolarTermName = from->secondSolarTermName;
        InsertOwned(fSolarTerms, key++, record);
    }
}

// The year plays no part in the match, so an entry for 1 January applies to that day in each year
// of the range. When two entries share a month and day, the one with the lower key wins.
CalendarObject* CalendarVeliModel::FindHoliday(int32 /*year*/, int32 month, int32 day) const {
    for (const auto& entry : fHolidays)
        if (entry.second->month == month && entry.second->day == day) return entry.second;
    return nil;
}

CalendarObject* CalendarVeliModel::FindLunarDate(int32 year, int32 month, int32 day) const {
    // The index is rebuilt only when the number of lunar records differs from the number at the
    // last build. Code that swaps or edits records without changing that number must also reset
    // fLunarIndexed, or lookups will use old entries.
    if (fLunarIndexed != fLunarDates.size()) {
        fLunarByDate.clear();
        // emplace keeps the first record for a date, so a duplicate later in the table is ignored.
        for (const auto& entry : fLunarDates)
            fLunarByDate.emplace(std::make_tuple(entry.second->year, entry.second->month, entry.second->day),
                                 entry.second);
        fLunarIndexed = fLunarDates.size();
    }
    auto it = fLunarByDate.find(std::make_tuple(year, month, day));
    return it == fLunarByDate.end() ? nil : it->second;
}

const std::vector<CalendarObject*>& CalendarVeliModel::RunDaysOf(int32 year, int32 month) const {
    // Works like the lunar index: a change in the number of run days triggers the rebuild. The
    // rebuild clears the lists, so a reference returned earlier must not be kept across it.
    if (fRunDaysIndexed != fRunDays.size()) {
        fRunDaysByMonth.clear();
        for (const auto& entry : fRunDays)
            fRunDaysByMonth[{entry.second->year, entry.second->month}].push_back(entry.second);
        fRunDaysIndexed = fRunDays.size();
    }
    // Shared empty list for a month outside the run, so the returned reference always has
    // something to refer to.
    static const std::vector<CalendarObject*> none;
    auto it = fRunDaysByMonth.find({year, month});
    return it == fRunDaysByMonth.end() ? none : it->second;
}

CalendarObject* CalendarVeliModel::FindSolarTerm(int32 /*year*/, int32 month, int32 day) const {
    for (const auto& entry : fSolarTerms)
        if (entry.second->month == month && entry.second->day == day) return entry.second;
    return nil;
}

void CalendarVeliModel::FindDayText(int32 year, int32 month, int32 day, PMString& text) const {
    // Without a match the text is left untouched, so the caller can put a default in it
    // beforehand. The year counts here, unlike in FindHoliday.
    for (const auto& entry : fDayTexts) {
        if (entry.second->year == year && entry.second->month == month && entry.second->day == day) {
            text = entry.second->dayText;
            return;
        }
    }
}

void CalendarVeliModel::ApplyHolidayColours() {
    for (auto& entry : fRunDays) {
        CalendarObject* day = entry.second;
        // The holiday's colour replaces the one MakeDayRecord took from the weekday, so a holiday
        // on a weekend shows the holiday colour.
        if (const CalendarObject* holiday = FindHoliday(day->year, day->month, day->day))
            day->colorKind = holiday->colorKind;
    }
}

void CalendarVeliModel::CollectMonthDays(int32 year, int32 month, CalendarObjectMap& collection) const {
    // Adds nothing to the days, but they carry whatever earlier Attach calls wrote on them, since
    // the records are shared.
    CollectDays(RunDaysOf(year, month), collection, [](CalendarObject*) {});
}

void CalendarVeliModel::CollectOneMonthDays(int32 year, int32 month, CalendarObjectMap& collection) const {
    // Draws on the days listed by BuildOneMonthDays, not on the run, so the collection stays empty
    // for a month that was not built there.
    CollectDays(fMonthDays, year, month, collection, [](CalendarObject*) {});
}

void CalendarVeliModel::CollectMiniMonthDays(int32 year, int32 month, CalendarObjectMap& collection) const {
    // Holiday colours are set while collecting because ApplyHolidayColours goes through the run
    // days only. The method is const, yet it does change the records that the map points to.
    CollectDays(fMiniDays, year, month, collection, [this](CalendarObject* day) {
        if (const CalendarObject* holiday = FindHoliday(day->year, day->month, day->day))
            day->colorKind = holiday->colorKind;
    });
}

void CalendarVeliModel::AttachHolidays(int32 year, int32 month, CalendarObjectMap& collection) {
    // Writes the name and colour into the run's own records, so they remain after the collection
    // is gone. Days without a holiday are still collected, unchanged.
    CollectDays(RunDaysOf(year, month), collection, [this](CalendarObject* day) {
        if (const CalendarObject* holiday = FindHoliday(day->year, day->month, day->day)) {
            day->colorKind = holiday->colorKind;
            day->holidayName = holiday->holidayName;
        }
    });
}

void CalendarVeliModel::AttachLunarDates(int32 year, int32 month, CalendarObjectMap& collection) {
    CollectDays(RunDaysOf(year, month), collection, [this](CalendarObject* day) {
        if (const CalendarObject* lunar = FindLunarDate(day->year, day->month, day->day)) {
            day->lunarYear = lunar->lunarYear;
            day->lunarMonth = lunar->lunarMonth;
            day->lunarDay = lunar->lunarDay;
            day->leapFlag = lunar->leapFlag;
            day->lunarText = lunar->lunarText;
            // Sets the colour of each matched day back to 0, including weekend and holiday
            // colours. As the record is shared, a later CollectMonthDays sees the 0 as well;
            // AttachHolidays brings back holiday colours but not weekend ones.
            day->colorKind = 0;
        }
    });
}

void CalendarVeliModel::AttachSolarTerms(int32 year, int32 month, CalendarObjectMap& collection) {
    CollectDays(RunDaysOf(year, month), collection, [this](CalendarObject* day) {
        if (const CalendarObject* term = FindSolarTerm(day->year, day->month, day->day)) {
            day->colorKind = term->colorKind;
            // These two names are what SolarTermLayerText reads, so this has to run before that
            // text is made. Days without a term keep the names they had.
            day->solarTermName = term->solarTermName;
            day->secondSolarTermName = term->secondSolarTermName;
        }
    });
}
