#include "CalendarDescriptionFillers.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "CAlert.h"
#include "CalendarWizardDataInfo.h"
#include "FileUtils.h"
#include "DovaroCSVFileHelper.h"
#include "GlobalCalendar.h"

namespace {

// A text the wizard shows as it stands.
PMString Fixed(const char* utf8) {
    PMString text(utf8);
    text.SetTranslatable(kFalse);
    return text;
}

// A text the wizard shows in the user's language.
PMString Translated(const PMString& key) {
    PMString text(key);
    text.Translate();
    return text;
}

void AddFixed(K2Vector<PMString>& list, std::initializer_list<const char*> items) {
    for (const char* item : items)
        list.push_back(Fixed(item));
}

// number + suffix for first..last ("1월" ... "12월").
void AddNumbered(K2Vector<PMString>& list, int32 first, int32 last, const char* suffix) {
    for (int32 n = first; n <= last; ++n) {
        PMString item;
        item.SetTranslatable(kFalse);
        item.AppendNumber(n);
        item.Append(suffix);
        list.push_back(item);
    }
}

// The translated keys prefix + 0 .. last + "StaticTextKey".
void AddKeys(K2Vector<PMString>& list, const char* prefix, int32 last) {
    for (int32 n = 0; n <= last; ++n) {
        PMString key(prefix);
        key.AppendNumber(n);
        key.Append("StaticTextKey");
        list.push_back(Translated(key));
    }
}

PMString CellString(const WideString& cell) {
    PMString text(cell);
    text.SetTranslatable(kFalse);
    return text;
}

int32 CellNumber(const WideString& cell) { return PMString(cell).GetAsNumber(); }

// Reads a data file and hands each whole data row (its cells, as many as the
// header has) to take; nothing happens when the file cannot be opened. True
// when the file was opened and read to its end with every row whole (a
// header without rows included).
bool ForEachRow(const IDFile& file, const std::function<void(const WideString* row, size_t columns)>& take) {
    DovaroCSVFileHelper csv;
    const ErrorCode read = csv.ReadFile(file);
    if (read != kSuccess && csv.fHeader.empty()) return false;
    const size_t columns = csv.fHeader.size();
    if (columns == 0) return false;
    size_t rows = csv.fFirstColumn.size();
    if (rows > csv.fCells.size() / columns) rows = csv.fCells.size() / columns;
    // A row short of cells (the reader fills them with "####") is no date:
    // it is left out.
    const WideString filler("####");
    for (size_t r = 0; r < rows; ++r) {
        const WideString* row = &csv.fCells[r * columns];
        if (std::find(row, row + columns, filler) == row + columns) take(row, columns);
    }
    return read == kSuccess && csv.fIncompleteRows == 0;
}

// Tells the user that a data file a calendar is made from could not be read
// whole, naming the file; the calendar is made from what was read.
void ReportUnreadDataFile(const IDFile& file) {
    PMString message("0x1bf500kCalendarDataFileReadFailedKey");
    message.Translate();
    message.Append(FileUtils::GetFileName(file));
    message.SetTranslatable(kFalse);
    CAlert::ModalAlert(message, PMString("OK"), kNullString, kNullString, 1, 1);
}

// A row the reader filled up to the header's cells ("####"): it came short.
bool IsCutShort(const DovaroCSVFileHelper::CellBytes* row, size_t columns) {
    for (size_t c = 0; c < columns; ++c)
        if (row[c].size == 4 && std::equal(row[c].data, row[c].data + 4, "####")) return true;
    return false;
}

// The cell of a row, or an empty cell past the row's end.
const WideString& Cell(const WideString* row, size_t columns, size_t column) {
    static const WideString kEmpty;
    return column < columns ? row[column] : kEmpty;
}

// The next free key of an appended table.
template <class T>
int32 NextKey(const std::map<int32, T*>& table) {
    return table.empty() ? 0 : table.rbegin()->first + 1;
}

void CopyFontSettings(CalendarFontObject& to, const CalendarFontObject& from) {
    to.monthTitle = from.monthTitle;
    to.weekHeader = from.weekHeader;
    to.dayDate = from.dayDate;
    to.dayText = from.dayText;
    to.dayHoliday = from.dayHoliday;
    to.dayLunar = from.dayLunar;
    to.daySolarTerm = from.daySolarTerm;
}

}  // namespace

void FillCalendarOptionLists(CalendarWizardDataInfo& info) {
    AddNumbered(info.startMonthOptions, 1, 12, "월");
    AddNumbered(info.startYearOptions, 2015, 2045, "년");
    AddNumbered(info.endMonthOptions, 1, 12, "월");
    AddNumbered(info.endYearOptions, 2015, 2045, "년");
    switch (info.kind) {
        case 0:
        case 2:
            AddFixed(info.targetOptions, {"새 문서", "열려진 문서", "선택된 프레임"});
            break;
        case 1:
            AddFixed(info.targetOptions, {"선택된 프레임"});
            break;
        default:
            break;
    }
    AddFixed(info.orientationOptions, {"자동", "세로", "가로"});
    AddFixed(info.pageOrderOptions, {"차례대로", "홀수 페이지", "짝수 페이지"});
    AddKeys(info.weekHeaderTypeOptions, "0x1bf500kCalendarWeekHeaderTypeOption", 7);
    AddFixed(info.weekStartOptions, {"일요일", "월요일", "토요일"});
    AddFixed(info.lunarIntervalOptions, {"5일 간격", "10일 간격", "15일 간격", "매일"});
    AddFixed(info.lunarDisplayOptions, {"음력만 표시", "음력,간지 표시", "음력(간지) 표시", "간지만 표시"});
    AddFixed(info.solarTermNameOptions, {"한글만 표시", "한글,한자 표시", "한글(한자) 표시", "한자만 표시"});
    AddKeys(info.monthTitleOptions, "0x1bf500kCalendarMonthTitleOption", 37);
    AddFixed(info.weekRowsOptions, {"5 행", "6 행"});
    AddFixed(info.miniPlacementOptions, {"년월 양쪽으로", "날짜 셀안으로"});
    AddFixed(info.miniMonthTitleOptions,
             {"표시 안함", "월(01)", "월(01 Jan)", "월(01 JAN)", "년월(2016 01)", "년월(2016 01 Jan)",
              "년월(2016 01 January)", "년월(2016 01 JAN)", "년월(2016 01 JANUARY)", "월년(01 2016)",
              "월년(01 Jan 2016)", "월년(01 January 2016)", "월년(01 JAN 2016)", "월년(01 JANUARY 2016)"});
    AddFixed(info.miniWeekdayOptions, {"표시 안함", "짧게: S"});
    AddFixed(info.miniWeekRowsOptions, {"5 행", "6 행"});
}

void AddCustomPaperSizeOptions(CalendarWizardDataInfo& info) {
    for (const auto& entry : gGlobalCalendar.GetPaperSizeTable()) {
        if (entry.second == nil) continue;
        PMString name = entry.second->GetName();
        name.SetTranslatable(kFalse);
        info.paperSizeOptions.push_back(name);
    }
    info.paperSizeOptions.push_back(Translated(PMString("0x1bf500kCalendarWizardCustomPaperSizeKey")));
}

void SetMainFontObject(CalendarWizardDataInfo& info, const CalendarFontObject& font) {
    CopyFontSettings(info.mainFont, font);
}

void SetMiniFontObject(CalendarWizardDataInfo& info, const CalendarFontObject& font) {
    CopyFontSettings(info.miniFont, font);
}

void SetBigMiniFontObject(CalendarWizardDataInfo& info, const CalendarFontObject& font) {
    CopyFontSettings(info.bigMiniFont, font);
}

void SetLineFontObject(CalendarWizardDataInfo& info, const CalendarFontObject& font) {
    CopyFontSettings(info.lineFont, font);
}

void LoadWizardHolidays(CalendarWizardDataInfo& info) {
    int32 key = NextKey(info.holidays);
    const IDFile file = gGlobalCalendar.GetHolidayFile();
    const bool whole = ForEachRow(file, [&](const WideString* row, size_t columns) {
        CalendarObject* holiday = new CalendarObject;
        holiday->year = CellNumber(Cell(row, columns, 0));
        holiday->month = CellNumber(Cell(row, columns, 1));
        holiday->day = CellNumber(Cell(row, columns, 2));
        holiday->colorKind = CellNumber(Cell(row, columns, 3));
        holiday->holidayName = CellString(Cell(row, columns, 4));
        info.holidays[key++] = holiday;
    });
    if (!whole) ReportUnreadDataFile(file);
}

void LoadWizardLunarDates(CalendarWizardDataInfo& info) {
    // Of the whole table only the rows of the description's years become
    // records: the others are passed over as bytes. A row short of cells is
    // no date and is left out; a file not read whole is named to the user,
    // and the calendar is made from the rows that were read.
    using Bytes = DovaroCSVFileHelper::CellBytes;
    const auto text = [](const Bytes* row, size_t columns, size_t column) {
        return column < columns ? DovaroCSVFileHelper::CellText(row[column].data, row[column].size) : WideString();
    };
    const auto number = [&](const Bytes* row, size_t columns, size_t column) {
        if (column < columns && row[column].size > 0 && row[column].size <= 9) {
            int32 value = 0;
            size_t i = 0;
            for (; i < row[column].size && row[column].data[i] >= '0' && row[column].data[i] <= '9'; ++i)
                value = value * 10 + int32(row[column].data[i] - '0');
            if (i == row[column].size) return value;
        }
        return CellNumber(text(row, columns, column));
    };
    std::vector<std::unique_ptr<CalendarObject>> taken;
    DovaroCSVFileHelper csv;
    const IDFile file = gGlobalCalendar.GetLunarFile();
    const ErrorCode read = csv.ReadFileRows(file, [&](const Bytes* row, size_t columns) {
        if (columns == 0 || IsCutShort(row, columns)) return;
        const int32 year = number(row, columns, 0);
        if (year < info.startYear || year > info.endYear) return;
        taken.emplace_back(new CalendarObject);
        CalendarObject* lunar = taken.back().get();
        lunar->year = year;
        lunar->month = number(row, columns, 1);
        lunar->day = number(row, columns, 2);
        lunar->lunarYear = number(row, columns, 3);
        lunar->lunarMonth = number(row, columns, 4);
        lunar->lunarDay = number(row, columns, 5);
        lunar->leapFlag = number(row, columns, 6);
        lunar->lunarText = CellString(text(row, columns, 7));
    });
    if (read != kSuccess || csv.fIncompleteRows != 0 || csv.fHeader.empty()) ReportUnreadDataFile(file);
    int32 key = NextKey(info.lunarDates);
    for (auto& lunar : taken)
        info.lunarDates[key++] = lunar.release();
}

void LoadWizardSolarTerms(CalendarWizardDataInfo& info) {
    int32 key = NextKey(info.solarTerms);
    const int32 year = GetNextYear();
    const IDFile file = gGlobalCalendar.GetSolarTermFile();
    const bool whole = ForEachRow(file, [&](const WideString* row, size_t columns) {
        CalendarObject* term = new CalendarObject;
        term->solarTermName = CellString(Cell(row, columns, 0));
        term->secondSolarTermName = CellString(Cell(row, columns, 1));
        term->year = year;
        term->month = CellNumber(Cell(row, columns, 3));
        term->day = CellNumber(Cell(row, columns, 4));
        info.solarTerms[key++] = term;
    });
    if (!whole) ReportUnreadDataFile(file);
}

void LoadWizardCustomPaperSizes(CalendarWizardDataInfo& info) {
    int32 key = NextKey(info.paperSizes);
    ForEachRow(gGlobalCalendar.GetCustomPaperSizeFile(), [&](const WideString* row, size_t columns) {
        CalendarCustomPaperSize* size = new CalendarCustomPaperSize;
        size->SetName(CellString(Cell(row, columns, 0)));
        size->SetWidth(CellString(Cell(row, columns, 1)));
        size->SetHeight(CellString(Cell(row, columns, 2)));
        size->SetFlag(1);
        info.paperSizes[key++] = size;
    });
}
