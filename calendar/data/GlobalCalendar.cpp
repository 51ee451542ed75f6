/*
 * Keeps the calendar's shared data in one global object and moves it between memory and the files
 * of a data folder. SetDataFolder must come first, then InitDataFiles, which builds the paths,
 * reads or creates the preferences, and loads the font style sets and paper sizes. Holidays, lunar
 * dates and solar terms have separate loaders that need those paths. A loader reads its whole CSV
 * file before it touches its table, so a failed read leaves the old records in place. Font style
 * set files are read on request into an object of the caller.
 */
#include "GlobalCalendar.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "CalendarWizardDataInfo.h"
#include "DovaroCSVFileHelper.h"
#include "DovaroCalendarConfigSet.h"
#include "DovaroCalendarID.h"
#include "FileUtils.h"
#include "JsonQueryReader.h"
#include "PathUtils.h"
#include "ProgressBar.h"
#include "StringUtils.h"
#include "TextFileHelpers.h"
#include "WindowsShim.h"

// A global with static lifetime: its tables are freed by its destructor when the module is
// unloaded or the program ends.
GlobalCalendar gGlobalCalendar;

namespace {

const char* const kHolidayFileName = "Holiday.csv";
const char* const kLunarFileName = "Lunar.csv";
const char* const kSolarTermFileName = "SolarTerm.csv";
const char* const kPaperSizeFileName = "CustomPaperSize.csv";
const char* const kPrefFileName = "calendar.pref";
// Ends in a backslash because FileIn adds no separator of its own between folder and name.
const char* const kFontStyleFolderName = "FontStyles\\";
const char* const kFontStyleIndexFileName = "fontstyles.csv";

// The "calendar.pref" keys, in the order of the CalendarPref members.
const char* const kPrefKeys[7] = {
    "kSelectedCalendarMainFontStyleIndex",
    "kSelectedCalendarMiniFontStyleIndex",
    "kSelectedCalendarBigMiniFontStyleIndex",
    "kSelectedCalendarLineFontStyleIndex",
    "kSelectedCalendarLineLayoutPositionIndex",
    "kSelectedPaperSizeIndex",
    "kSelectedFormTypeIndex",
};

// The folder text has to end in a separator already; this holds for the data folder given to
// SetDataFolder too.
IDFile FileIn(const PMString& folder, const char* name) {
    return FileUtils::PMStringToSysFile(ConcatPMStrings(folder, PMString(name)));
}

// Reads a CSV data file: false when it is missing or cannot be read, in
// which case the caller keeps its table as it is.
bool ReadTableFile(const IDFile& file, DovaroCSVFileHelper& csv) {
    // ReadFile may have filled cells before it reports an error, so callers have to test this
    // result before they use anything in csv.
    return FileUtils::DoesFileExist(file) && csv.ReadFile(file) == kSuccess;
}

// The same, handing each data row to onRow instead of keeping its cells.
bool ReadTableRows(const IDFile& file, DovaroCSVFileHelper& csv, const DovaroCSVFileHelper::RowSink& onRow) {
    // Rows can reach onRow before the result is known. A sink should therefore set them aside and
    // change nothing lasting until this returns true, as LoadLunarTable does.
    return FileUtils::DoesFileExist(file) && csv.ReadFileRows(file, onRow) == kSuccess;
}

// The number of complete rows of a read file (0 without columns).
size_t RowCount(const DovaroCSVFileHelper& csv) {
    const size_t columns = csv.fHeader.size();
    if (columns == 0) return 0;
    size_t rows = csv.fFirstColumn.size();
    // Callers index fCells as row * columns + column, so the count is capped by the cells present:
    // with 3 columns and 8 cells, at most 8 / 3 = 2 rows are reported, and the highest index used
    // is 5.
    if (rows > csv.fCells.size() / columns) rows = csv.fCells.size() / columns;
    return rows;
}

PMString CellString(const WideString& cell) {
    PMString text(cell);
    // Cell text is data and not a string table key, so the host must not try to translate it.
    text.SetTranslatable(kFalse);
    return text;
}

// PMString::GetAsNumber of the cell. A cell of up to nine plain digits, the
// form every writer of the data folder uses, is converted on the spot;
// anything else (signs, blanks, fillers, long runs) goes through PMString.
int32 CellNumber(const WideString& cell) {
    const std::u16string& text = cell.Utf16();
    // Nine digits give at most 999,999,999, which fits an int32; ten digits could overflow it.
    if (!text.empty() && text.size() <= 9) {
        int32 value = 0;
        size_t i = 0;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
            value = value * 10 + int32(text[i] - u'0');
        // Only a cell made up of digits throughout returns here. "2024" builds 2, 20, 202, 2024;
        // "12a" stops at index 2 of 3 and goes on to PMString.
        if (i == text.size()) return value;
    }
    return PMString(cell).GetAsNumber();
}

// The same for a cell's bytes: CellNumber of their text.
int32 CellNumber(const char* bytes, size_t length) {
    if (length > 0 && length <= 9) {
        int32 value = 0;
        size_t i = 0;
        for (; i < length; ++i) {
            // The unsigned subtraction wraps for bytes below '0', so the single test against 9
            // rejects bytes on both sides of the digits: '/' gives a huge value, ':' gives 10.
            const unsigned digit = unsigned(uchar(bytes[i])) - unsigned('0');
            if (digit > 9) break;
            value = value * 10 + int32(digit);
        }
        if (i == length) return value;
    }
    return CellNumber(DovaroCSVFileHelper::CellText(bytes, length));
}

// Short cells (up to seven bytes) by their bytes and length, each with the
// index of its converted text: open addressing over a power of two of slots,
// at most half of them taken.
class ShortCellIndex {
public:
    // Seven bytes is the limit because the eighth byte of the packed key holds the length. Find
    // and Add must not be called for a longer cell.
    static bool Fits(size_t length) { return length <= 7; }
    // The index kept for the cell, else kNone.
    uint32_t Find(const char* bytes, size_t length) const {
        const uint64_t key = Key(bytes, length);
        // Linear probing from the key's home slot, wrapping at the end of the table. The loop ends
        // because at least half of the slots are free, so it meets either the key or a free slot.
        for (size_t at = Slot(key);; at = (at + 1) & (fSlots.size() - 1)) {
            if (fSlots[at].key == key) return fSlots[at].index;
            if (fSlots[at].key == 0) return kNone;
        }
    }
    // Does not check whether the cell is there already; the caller adds one only after Find
    // returned kNone.
    void Add(const char* bytes, size_t length, uint32_t index) {
        // Growth happens before the insert, so that the table is never more than half full. With
        // 128 slots the 64th entry still fits (2 * 64 = 128), and the 65th doubles the table to
        // 256.
        if (2 * (fCount + 1) > fSlots.size()) Grow();
        Put(Key(bytes, length), index);
        ++fCount;
    }
    enum : uint32_t { kNone = 0xFFFFFFFFu };

private:
    struct Entry {
        uint64_t key;  // 0: free (no key is 0: its last byte is the length + 1)
        uint32_t index;
    };
    static uint64_t Key(const char* bytes, size_t length) {
        // "ab" packs to 'a', 'b', five zero bytes and 3. The length keeps a cell apart from one
        // that differs only by trailing zero bytes, and makes the empty cell's key nonzero (last
        // byte 1).
        char packed[8] = {0, 0, 0, 0, 0, 0, 0, char(length + 1)};
        std::memcpy(packed, bytes, length);
        uint64_t key;
        // Copying the bytes avoids an unaligned or aliased read. The machine's byte order changes
        // which slot a key lands in, but not whether two keys are equal.
        std::memcpy(&key, packed, 8);
        return key;
    }
    // Takes the top 24 bits of the product and masks them down to the table size. The mask works
    // as a remainder only because the size is a power of two.
    size_t Slot(uint64_t key) const { return size_t((key * 0x9E3779B97F4A7C15ull) >> 40) & (fSlots.size() - 1); }
    // Expects a new key and a free slot. It leaves fCount alone, so Grow can use it to move
    // entries without counting them twice.
    void Put(uint64_t key, uint32_t index) {
        size_t at = Slot(key);
        while (fSlots[at].key != 0)
            at = (at + 1) & (fSlots.size() - 1);
        fSlots[at] = Entry{key, index};
    }
    void Grow() {
        // A key's slot depends on the table size, so every entry is placed afresh in the doubled
        // table instead of being copied across.
        std::vector<Entry> old(fSlots.size() * 2, Entry{0, 0});
        old.swap(fSlots);
        for (const Entry& e : old)
            if (e.key != 0) Put(e.key, e.index);
    }
    std::vector<Entry> fSlots = std::vector<Entry>(128, Entry{0, 0});
    size_t fCount = 0;
};

// A set file name from "fontstyles.csv" that could name something outside the
// font style folder: it holds a path separator or is the parent folder. Dots
// elsewhere in a name ("v1..csv") are ordinary characters.
bool IsOutsideFontStyleFolder(const PMString& fileName) {
    return fileName.IndexOf(u'\\') >= 0 || fileName.IndexOf(u'/') >= 0 || fileName == PMString("..");
}

// The values must stand in the order of kPrefKeys, since the two are matched by index alone. Each
// number is written as a quoted string, for example "kSelectedPaperSizeIndex":"2", and the last
// pair has no comma after it.
void WritePrefText(IPMStream* stream, const int32 (&values)[7]) {
    PMString text("{\r\n");
    for (int i = 0; i < 7; ++i) {
        text.Append("\t\"");
        text.Append(kPrefKeys[i]);
        text.Append("\":\"");
        text.AppendNumber(values[i]);
        text.Append(i < 6 ? "\",\r\n" : "\"\r\n");
    }
    text.Append("}\r\n");
    std::string utf8;
    StringUtils::ConvertWideStringToUTF8(WideString(text), utf8);
    WriteTextLine(stream, utf8.c_str());
}

// One key of a font style set file and the field it fills. A number must
// lie within lowest..highest: the ranges of what a saved document keeps
// (text sizes up to 10,000 points, scales up to 100,000, lengths in
// millimetres up to 3,500,000), so that a calendar made with the set can be
// saved.
struct SetFileField {
    WideString key;
    // Exactly one of text, number and uid is set, and it decides how the value is converted. They
    // point into the caller's object and own nothing, so that object must outlive the field list.
    WideString* text;
    int32* number;
    UID* uid;
    // Checked for number fields only; text and uid values are stored without a range test.
    int32 lowest = 0, highest = 0;
};

constexpr int32 kLargestFontSize = 10000;
constexpr int32 kLargestScale = 100000;
constexpr int32 kLongestLength = 3500000;

void AddText(std::vector<SetFileField>& fields, const std::string& key, WideString& field) {
    fields.push_back({WideString(key.c_str()), &field, nil, nil});
}

void AddNumber(std::vector<SetFileField>& fields, const std::string& key, int32& field, int32 lowest, int32 highest) {
    fields.push_back({WideString(key.c_str()), nil, &field, nil, lowest, highest});
}

// Serves both CalendarFontElement and DovaroCalendarConfigElement, which share these eight member
// names. The prefix brings its own underscore: "DAY_DATE_" gives the key "DAY_DATE_FONTSIZE". The
// mini font size exists in only one of the two types, so ReadConfigFile adds it separately.
template <class Element>
void AddElement(std::vector<SetFileField>& fields, const std::string& prefix, Element& e) {
    AddText(fields, prefix + "FONTNAME", e.fontName);
    AddText(fields, prefix + "FONTFACE", e.fontFace);
    fields.push_back({WideString((prefix + "FONTCOLORUID").c_str()), nil, nil, &e.colorUID});
    AddNumber(fields, prefix + "FONTSIZE", e.fontSize, 0, kLargestFontSize);
    AddNumber(fields, prefix + "FONTXSCALE", e.xScale, 0, kLargestScale);
    AddNumber(fields, prefix + "FONTYSCALE", e.yScale, 0, kLargestScale);
    // Indents may be negative, unlike sizes and scales.
    AddNumber(fields, prefix + "LEFTINDENT", e.leftIndent, -kLongestLength, kLongestLength);
    AddNumber(fields, prefix + "TOPINDENT", e.topIndent, -kLongestLength, kLongestLength);
}

// Reads a key/value set file into the fields: every row's key is its first
// cell and its value the last cell; keys compare exactly, unknown keys are
// skipped, a later row wins. Nothing is stored unless the file was read and
// every number it gives lies in its field's range.
ErrorCode ReadSetFile(const IDFile& file, const std::vector<SetFileField>& fields) {
    DovaroCSVFileHelper csv;
    ErrorCode result = csv.ReadFile(file);
    if (result != kSuccess) return result;
    const size_t columns = csv.fHeader.size();
    const size_t rows = RowCount(csv);
    // With a single column the key cell would also be the value cell, so nothing is stored, yet
    // the read counts as a success.
    if (columns < 2) return kSuccess;
    // The first pass only checks and collects, and the second stores. The pointers stay valid
    // because neither fields nor csv.fCells changes in between.
    std::vector<std::pair<const SetFileField*, const WideString*>> values;
    for (size_t r = 0; r < rows; ++r) {
        const WideString& key = csv.fCells[r * columns];
        const WideString& value = csv.fCells[r * columns + columns - 1];
        for (const SetFileField& field : fields) {
            if (field.key != key) continue;
            if (field.number) {
                const int32 number = CellNumber(value);
                // One bad number refuses the whole file before any field has changed: a font size
                // of 12000 exceeds 10000. This applies even if a later row gives the same key an
                // acceptable value.
                if (number < field.lowest || number > field.highest) return kDovaroCalendarCSVReadError;
            }
            values.emplace_back(&field, &value);
            break;
        }
    }
    // Values are applied in file order, which is what lets a later row override an earlier one
    // with the same key.
    for (const auto& v : values) {
        const SetFileField& field = *v.first;
        if (field.text)
            *field.text = *v.second;
        else if (field.number)
            *field.number = CellNumber(*v.second);
        else if (field.uid)
            *field.uid = UID(CellNumber(*v.second));
    }
    return kSuccess;
}

}  // namespace

// ---------------------------------------------------------------------------

CalendarPref::CalendarPref()
    : fMainSetIndex(0),
      fMiniSetIndex(0),
      fBigMiniSetIndex(0),
      fLineSetIndex(0),
      fLineLayoutPositionIndex(0),
      fPaperSizeIndex(0),
      fFormTypeIndex(0) {}

CalendarPref::~CalendarPref() = default;

// ---------------------------------------------------------------------------

GlobalCalendar::GlobalCalendar() = default;

// The tables hold plain pointers, so the maps' own destructors would not delete the records.
GlobalCalendar::~GlobalCalendar() {
    ClearOwnedTable(fPaperSizes);
    ClearOwnedTable(fPaperSizeEditList);
    ClearOwnedTable(fHolidays);
    ClearOwnedTable(fLunarDates);
    ClearOwnedTable(fSolarTerms);
}

// Changes only the folder text. The file paths still point to the previous folder until
// InitDataFiles runs.
void GlobalCalendar::SetDataFolder(const PMString& folder) {
    fDataFolder = folder;
    fDataFolder.SetTranslatable(kFalse);
}

// Holidays, lunar dates and solar terms get only their paths here; their loaders have to be called
// afterwards.
void GlobalCalendar::InitDataFiles() {
    fHolidayFile = FileIn(fDataFolder, kHolidayFileName);
    fLunarFile = FileIn(fDataFolder, kLunarFileName);
    fSolarTermFile = FileIn(fDataFolder, kSolarTermFileName);
    fPaperSizeFile = FileIn(fDataFolder, kPaperSizeFileName);
    fPrefFile = FileIn(fDataFolder, kPrefFileName);

    if (FileUtils::DoesFileExist(fPrefFile))
        ReadPrefFile();
    else
        WriteDefaultPrefFile();

    fFontStyleFolder = ConcatPMStrings(fDataFolder, PMString(kFontStyleFolderName));
    fFontStyleFolder.SetTranslatable(kFalse);
    IDFile folder = FileUtils::PMStringToSysFile(fFontStyleFolder);
    // The folder is created if absent, but no index file is written into it; LoadFontStyleSets
    // then finds none and leaves the list as it is.
    if (!FileUtils::IsDirectory(folder)) FileUtils::CreateFolderIfNeeded(folder, kFalse);

    fFontStyleIndexFile = FileIn(fFontStyleFolder, kFontStyleIndexFileName);

    LoadFontStyleSets();
    LoadCustomPaperSizes();
}

void GlobalCalendar::ReadPrefFile() {
    PMString text;
    // An unreadable or empty file leaves the current preferences as they are.
    if (!ReadUtf8TextFile(fPrefFile, text)) return;
    const std::string json = text.GetPlatformString();
    if (json.empty()) return;
    int32 values[7];
    for (int i = 0; i < 7; ++i) {
        const std::string query = std::string("{'") + kPrefKeys[i] + "'";
        // Declared inside the loop so that it starts zeroed for every key and no answer carries
        // over from the key before.
        char answer[100] = {0};
        JsonQueryRead(json.c_str(), query.c_str(), answer, int32(sizeof answer), nil);
        PMString number;
        number.SetCString(answer);
        values[i] = number.GetAsNumber();
    }
    // The indices are taken over as read, without a range test. Code that uses one must check it,
    // as FontStyleSetFile does.
    fPref.SetMainSetIndex(values[0]);
    fPref.SetMiniSetIndex(values[1]);
    fPref.SetBigMiniSetIndex(values[2]);
    fPref.SetLineSetIndex(values[3]);
    fPref.SetLineLayoutPositionIndex(values[4]);
    fPref.SetPaperSizeIndex(values[5]);
    fPref.SetFormTypeIndex(values[6]);
}

ErrorCode GlobalCalendar::WritePrefFile() {
    // Must follow the order of kPrefKeys, the same order in which ReadPrefFile hands the values
    // back.
    const int32 values[7] = {fPref.GetMainSetIndex(),
                             fPref.GetMiniSetIndex(),
                             fPref.GetBigMiniSetIndex(),
                             fPref.GetLineSetIndex(),
                             fPref.GetLineLayoutPositionIndex(),
                             fPref.GetPaperSizeIndex(),
                             fPref.GetFormTypeIndex()};
    return WriteFileReplacing(fPrefFile, [&](IPMStream* stream) {
        WritePrefText(stream, values);
        return kTrue;
    });
}

ErrorCode GlobalCalendar::WriteDefaultPrefFile() {
    return WriteFileReplacing(fPrefFile, [&](IPMStream* stream) {
        // The reset is part of the writer callback, so fPref keeps its values if the callback is
        // never run.
        fPref = CalendarPref();
        const int32 zeros[7] = {0, 0, 0, 0, 0, 0, 0};
        WritePrefText(stream, zeros);
        return kTrue;
    });
}

// ---------------------------------------------------------------------------

void GlobalCalendar::LoadFontStyleSets() {
    DovaroCSVFileHelper csv;
    if (!ReadTableFile(fFontStyleIndexFile, csv)) return;
    fFontStyleSets.clear();
    const size_t columns = csv.fHeader.size();
    const size_t rows = RowCount(csv);
    for (size_t r = 0; r < rows; ++r) {
        const WideString* row = &csv.fCells[r * columns];
        PMString name = CellString(row[0]);
        PMString fileName = columns > 1 ? CellString(row[1]) : PMString();
        fileName.SetTranslatable(kFalse);
        // A skipped row leaves no gap, so positions in the list can differ from row numbers in the
        // file.
        if (IsOutsideFontStyleFolder(fileName)) continue;
        fFontStyleSets.emplace(name, fileName);  // a name already present keeps its first file
    }
}

void GlobalCalendar::LoadCustomPaperSizes() {
    DovaroCSVFileHelper csv;
    if (!ReadTableFile(fPaperSizeFile, csv)) return;
    // Comes after the successful read, so a missing or damaged file does not empty the table.
    // Pointers to the old records are invalid from here on.
    ClearCustomPaperSizes();
    const size_t columns = csv.fHeader.size();
    const size_t rows = RowCount(csv);
    for (size_t r = 0; r < rows; ++r) {
        const WideString* row = &csv.fCells[r * columns];
        CalendarCustomPaperSize* size = new CalendarCustomPaperSize;
        for (size_t c = 0; c < columns && c < 3; ++c) {
            switch (c) {
                case 0:
                    size->SetName(CellString(row[c]));
                    break;
                case 1:
                    size->SetWidth(CellString(row[c]));
                    break;
                case 2:
                    size->SetHeight(CellString(row[c]));
                    break;
            }
        }
        size->SetFlag(1);
        // The map takes over the new record. The key is the row number from 0, matching the key
        // order described for the paper sizes in CalendarWizardDataInfo.
        fPaperSizes[int32(r)] = size;
    }
}

void GlobalCalendar::LoadHolidays() {
    DovaroCSVFileHelper csv;
    if (!ReadTableFile(fHolidayFile, csv)) return;
    ClearHolidays();
    const size_t columns = csv.fHeader.size();
    const size_t rows = RowCount(csv);
    // Read once before the loop, so that all rows get the same year even if the load runs across
    // New Year.
    const int32 nextYear = GetNextYear();
    for (size_t r = 0; r < rows; ++r) {
        const WideString* row = &csv.fCells[r * columns];
        CalendarHolidaySet* holiday = new CalendarHolidaySet;
        for (size_t c = 0; c < columns && c < 5; ++c) {
            switch (c) {
                case 0: {
                    int32 year = CellNumber(row[c]);
                    // A year below 1 stands for next year: a row with year 0 loaded during 2025
                    // becomes 2026.
                    holiday->SetYear(year < 1 ? nextYear : year);
                    break;
                }
                case 1:
                    holiday->SetMonth(CellNumber(row[c]));
                    break;
                case 2:
                    holiday->SetDay(CellNumber(row[c]));
                    break;
                case 3:
                    holiday->SetColor(CellNumber(row[c]));
                    break;
                case 4:
                    holiday->SetDescription(CellString(row[c]));
                    break;
            }
        }
        fHolidays[int32(r)] = holiday;
    }
}

void GlobalCalendar::LoadLunarTable() {
    // The rows are read into plain values first (the cells are never kept as
    // text); the table changes only when the whole file was read. Reloading
    // then overwrites the records the table already holds before it makes
    // new ones. Descriptions repeat (the sixty names of the sexagenary
    // cycle), so each distinct one is converted from the code page once.
    struct Row {
        // Only the first given entries are filled; the rest stay uninitialised and must not be
        // read.
        int32 numbers[7];
        uint8_t given;  // how many of the eight cells the row has
        uint32_t description;
    };
    std::vector<Row> rows;
    rows.reserve(fLunarDates.size());  // a reload: most often the same rows again
    std::vector<PMString> texts;
    ShortCellIndex known;
    const auto onRow = [&](const DovaroCSVFileHelper::CellBytes* cells, size_t columns) {
        if (columns == 0) return;
        Row row;
        row.given = uint8_t(columns < 8 ? columns : 8);
        row.description = 0;
        for (size_t c = 0; c < row.given && c < 7; ++c)
            row.numbers[c] = CellNumber(cells[c].data, cells[c].size);
        if (row.given == 8) {
            const DovaroCSVFileHelper::CellBytes& cell = cells[7];
            const bool isShort = ShortCellIndex::Fits(cell.size);
            // A cell of more than seven bytes skips the index and is converted afresh each time,
            // so equal long texts take separate entries in texts.
            const uint32_t found = isShort ? known.Find(cell.data, cell.size) : uint32_t(ShortCellIndex::kNone);
            if (found != ShortCellIndex::kNone) {
                row.description = found;
            } else {
                // Taken before push_back, so it is the index the new text is about to receive.
                row.description = uint32_t(texts.size());
                texts.push_back(CellString(DovaroCSVFileHelper::CellText(cell.data, cell.size)));
                if (isShort) known.Add(cell.data, cell.size, row.description);
            }
        }
        rows.push_back(row);
    };
    DovaroCSVFileHelper csv;
    if (!ReadTableRows(fLunarFile, csv, onRow)) return;

    // The records kept are those of keys 0 .. n - 1, as this loader makes them.
    const bool reusable = fLunarDates.empty() || (fLunarDates.begin()->first == 0 &&
                                                  fLunarDates.rbegin()->first == int32(fLunarDates.size()) - 1);
    // Keys in a map are distinct and sorted, so n records from key 0 to key n - 1 have no gaps.
    // Keys 0, 1, 2 pass; 0, 1, 3 fail, because the last key is not 2, and the table is rebuilt.
    if (!reusable) ClearLunarTable();
    // Surplus records are removed from the back so that the remaining keys still run from 0. The
    // record is deleted first because erase drops only the pointer.
    while (fLunarDates.size() > rows.size()) {
        auto last = std::prev(fLunarDates.end());
        delete last->second;
        fLunarDates.erase(last);
    }
    // A reused record is overwritten with this default one, so that fields the new file does not
    // give cannot keep old values.
    const CalendarLunarSet fresh;
    RangeProgressBar bar(PMString("0x1bf500kLoadCalendarLunarProgressBarTitleKey"), 0, int32(rows.size()), kTrue,
                         kFalse, nil, kFalse);
    bar.SetTaskText(PMString("0x1bf500kLoadCalendarLunarProgressBarTaskKey"), kTrue);
    // Advances in step with r, so row r meets the record with key r. Once it reaches the end it
    // stays there, as inserting into a map does not invalidate its iterators, and the remaining
    // rows get new records.
    auto kept = fLunarDates.begin();
    for (size_t r = 0; r < rows.size(); ++r) {
        CalendarLunarSet* day;
        if (kept != fLunarDates.end()) {
            day = kept->second;
            ++kept;
            *day = fresh;
        } else {
            day = new CalendarLunarSet;
            fLunarDates.emplace_hint(fLunarDates.end(), int32(r), day);  // rows come in key order
        }
        const Row& row = rows[r];
        const int32* n = row.numbers;
        if (row.given > 0) day->SetSolarYear(n[0]);
        if (row.given > 1) day->SetSolarMonth(n[1]);
        if (row.given > 2) day->SetSolarDay(n[2]);
        if (row.given > 3) day->SetLunarYear(n[3]);
        if (row.given > 4) day->SetLunarMonth(n[4]);
        if (row.given > 5) day->SetLunarDay(n[5]);
        if (row.given > 6) day->SetLeapMonth(n[6]);
        if (row.given > 7) day->SetDescription(texts[row.description]);
        bar.SetPosition(int32(r));
    }
}

void GlobalCalendar::LoadSolarTerms() {
    DovaroCSVFileHelper csv;
    if (!ReadTableFile(fSolarTermFile, csv)) return;
    ClearSolarTerms();
    const size_t columns = csv.fHeader.size();
    const size_t rows = RowCount(csv);
    const int32 nextYear = GetNextYear();
    for (size_t r = 0; r < rows; ++r) {
        const WideString* row = &csv.fCells[r * columns];
        CalendarSolarTermSet* term = new CalendarSolarTermSet;
        for (size_t c = 0; c < columns && c < 5; ++c) {
            switch (c) {
                case 0:
                    term->SetFirstName(CellString(row[c]));
                    break;
                case 1:
                    term->SetSecondName(CellString(row[c]));
                    break;
                case 2:
                    term->SetTerm(CellString(row[c]));
                    break;
                case 3:
                    term->SetMonth(CellNumber(row[c]));
                    break;
                case 4:
                    term->SetDay(CellNumber(row[c]));
                    break;
            }
        }
        // The file carries month and day but no year, so every term is dated to next year,
        // whatever the row holds.
        term->SetYear(nextYear);
        fSolarTerms[int32(r)] = term;
    }
}

// These functions delete the records as well as emptying the maps, so no pointer taken from a
// table may be used afterwards.
void GlobalCalendar::ClearCustomPaperSizes() { ClearOwnedTable(fPaperSizes); }
void GlobalCalendar::ClearPaperSizeEditList() { ClearOwnedTable(fPaperSizeEditList); }
void GlobalCalendar::ClearHolidays() { ClearOwnedTable(fHolidays); }
void GlobalCalendar::ClearLunarTable() { ClearOwnedTable(fLunarDates); }
void GlobalCalendar::ClearSolarTerms() { ClearOwnedTable(fSolarTerms); }

// ---------------------------------------------------------------------------

bool GlobalCalendar::FontStyleSetFile(int32 position, IDFile& file) const {
    // The negative test has to come first, because the cast would turn -1 into a huge number. With
    // three sets, positions 0 to 2 are accepted; otherwise file is left untouched.
    if (position < 0 || size_t(position) >= fFontStyleSets.size()) return false;
    auto entry = fFontStyleSets.begin();
    // The position counts entries in the container's own order, which need not be the row order of
    // "fontstyles.csv".
    std::advance(entry, position);
    file = FileUtils::PMStringToSysFile(ConcatPMStrings(fFontStyleFolder, entry->second));
    return true;
}

void GlobalCalendar::SelectFontStyleSet(int32 index) {
    // An index out of range changes neither the selected file nor the preference. A valid one
    // changes the preference in memory only; WritePrefFile saves it.
    if (!FontStyleSetFile(index, fSelectedSetFile)) return;
    fPref.SetMainSetIndex(index);
}

ErrorCode GlobalCalendar::ReadConfigFile(const IDFile& file, DovaroCalendarConfigSet& set) {
    // The list points straight into set, so keys absent from the file leave the values that set
    // already has.
    std::vector<SetFileField> fields;
    AddText(fields, "WORK_PATH", set.workPath);
    AddNumber(fields, "MONTH_TITLE_HEIGHT", set.monthTitleHeight, 0, kLongestLength);
    AddNumber(fields, "WEEK_HEADER_HEIGHT", set.weekHeaderHeight, 0, kLongestLength);
    AddNumber(fields, "MONTH_TITLE_MINI_FONTSIZE", set.monthTitle.miniFontSize, 0, kLargestFontSize);
    AddNumber(fields, "WEEK_HEADER_MINI_FONTSIZE", set.weekHeader.miniFontSize, 0, kLargestFontSize);
    AddNumber(fields, "DAY_DATE_MINI_FONTSIZE", set.dayDate.miniFontSize, 0, kLargestFontSize);
    AddElement(fields, "MONTH_TITLE_", set.monthTitle);
    AddElement(fields, "WEEK_HEADER_", set.weekHeader);
    AddElement(fields, "DAY_DATE_", set.dayDate);
    AddElement(fields, "DAY_TEXT_", set.dayText);
    AddElement(fields, "DAY_LUNAR_", set.dayLunar);
    AddElement(fields, "DAY_HOLIDAY_", set.dayHoliday);
    AddElement(fields, "DAY_SOLARTERM_", set.daySolarTerm);
    return ReadSetFile(file, fields);
}

// Uses the same element keys as ReadConfigFile. Since unknown keys are skipped, a full
// configuration file can be read here too: its work path, heights and mini font sizes are passed
// over and not range-checked.
ErrorCode GlobalCalendar::ReadFontStyleFile(const IDFile& file, CalendarFontObject& fonts) {
    std::vector<SetFileField> fields;
    AddElement(fields, "MONTH_TITLE_", fonts.monthTitle);
    AddElement(fields, "WEEK_HEADER_", fonts.weekHeader);
    AddElement(fields, "DAY_DATE_", fonts.dayDate);
    AddElement(fields, "DAY_TEXT_", fonts.dayText);
    AddElement(fields, "DAY_LUNAR_", fonts.dayLunar);
    AddElement(fields, "DAY_HOLIDAY_", fonts.dayHoliday);
    AddElement(fields, "DAY_SOLARTERM_", fonts.daySolarTerm);
    return ReadSetFile(file, fields);
}

// ---------------------------------------------------------------------------

IDTime GetLocalDateTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    IDTime time;
    // The milliseconds of the system time are dropped.
    time.SetTime(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
    return time;
}

int32 GetCurrentYear() {
    int32 year = 1974, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    GetLocalDateTime().GetTime(&year, &month, &day, &hour, &minute, &second);
    return year;
}

// Reads the clock on every call, so a caller that needs one consistent year should keep the
// result, as the loaders do.
int32 GetNextYear() { return GetCurrentYear() + 1; }
