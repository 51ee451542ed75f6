// The calendar plug-in's global data: the data folder and the paths of its
// files, the tables loaded from them, the font style sets and the choices
// remembered in "calendar.pref". One static instance, gGlobalCalendar.
#pragma once

#include <map>

#include "CalendarTableRecords.h"
#include "IDFile.h"
#include "IDTime.h"
#include "PMString.h"

class CalendarFontObject;
class DovaroCalendarConfigSet;

// The seven selected indexes kept in "calendar.pref"; all 0 at first.
class CalendarPref {
public:
    CalendarPref();
    virtual ~CalendarPref();

    int32 GetMainSetIndex() const { return fMainSetIndex; }
    void SetMainSetIndex(int32 index) { fMainSetIndex = index; }
    int32 GetMiniSetIndex() const { return fMiniSetIndex; }
    void SetMiniSetIndex(int32 index) { fMiniSetIndex = index; }
    int32 GetBigMiniSetIndex() const { return fBigMiniSetIndex; }
    void SetBigMiniSetIndex(int32 index) { fBigMiniSetIndex = index; }
    int32 GetLineSetIndex() const { return fLineSetIndex; }
    void SetLineSetIndex(int32 index) { fLineSetIndex = index; }
    int32 GetLineLayoutPositionIndex() const { return fLineLayoutPositionIndex; }
    void SetLineLayoutPositionIndex(int32 index) { fLineLayoutPositionIndex = index; }
    int32 GetPaperSizeIndex() const { return fPaperSizeIndex; }
    void SetPaperSizeIndex(int32 index) { fPaperSizeIndex = index; }
    int32 GetFormTypeIndex() const { return fFormTypeIndex; }
    void SetFormTypeIndex(int32 index) { fFormTypeIndex = index; }

private:
    int32 fMainSetIndex;
    int32 fMiniSetIndex;
    int32 fBigMiniSetIndex;
    int32 fLineSetIndex;
    int32 fLineLayoutPositionIndex;
    int32 fPaperSizeIndex;
    int32 fFormTypeIndex;
};

// Set name -> set file name (inside "FontStyles\"), in name order.
typedef std::map<PMString, PMString> CalendarFontStyleSetTable;

class GlobalCalendar {
public:
    GlobalCalendar();
    virtual ~GlobalCalendar();
    GlobalCalendar(const GlobalCalendar&) = delete;
    GlobalCalendar& operator=(const GlobalCalendar&) = delete;

    // Setup and preferences. The data folder text ends with a separator.
    void SetDataFolder(const PMString& folder);
    // Builds every path, reads "calendar.pref" (or writes the default one),
    // creates "FontStyles\" when missing and loads the font style sets and
    // the custom paper sizes.
    void InitDataFiles();
    // Fills the preferences from "calendar.pref"; an unreadable file changes
    // nothing, a member it cannot give reads as 0.
    void ReadPrefFile();
    // Rewrites "calendar.pref" from the preferences. On failure the old file
    // stays as it was and kFailure comes back.
    ErrorCode WritePrefFile();
    // Writes "calendar.pref" with seven zeros and sets the preferences to 0;
    // when no file can be made, kFailure comes back and nothing changes.
    ErrorCode WriteDefaultPrefFile();

    // Each loader reloads its table from its file (keys 0, 1, 2 ... in file
    // order); a missing or unreadable file leaves the table as it was.
    void LoadFontStyleSets();
    void LoadCustomPaperSizes();
    void LoadHolidays();
    void LoadLunarTable();
    void LoadSolarTerms();
    void ClearCustomPaperSizes();
    void ClearPaperSizeEditList();
    void ClearHolidays();
    void ClearLunarTable();
    void ClearSolarTerms();

    // Makes the index-th set (0-based, in name order) the main set; an index
    // outside the table changes nothing. "calendar.pref" is not written.
    void SelectFontStyleSet(int32 index);
    // The file of the font style set at a position of the set table; false
    // when there is none.
    bool FontStyleSetFile(int32 position, IDFile& file) const;
    // Read a font style set file into a configuration record or a font
    // object: 0, or the CSV read error with the record unchanged.
    ErrorCode ReadConfigFile(const IDFile& file, DovaroCalendarConfigSet& set);
    ErrorCode ReadFontStyleFile(const IDFile& file, CalendarFontObject& fonts);

    PMString GetDataFolder() const { return fDataFolder; }
    PMString GetFontStyleFolder() const { return fFontStyleFolder; }
    IDFile GetHolidayFile() const { return fHolidayFile; }
    IDFile GetLunarFile() const { return fLunarFile; }
    IDFile GetSolarTermFile() const { return fSolarTermFile; }
    IDFile GetCustomPaperSizeFile() const { return fPaperSizeFile; }
    IDFile GetFontStyleIndexFile() const { return fFontStyleIndexFile; }
    IDFile GetSelectedFontStyleFile() const { return fSelectedSetFile; }
    IDFile GetSelectedMiniFontStyleFile() const { return fSelectedMiniSetFile; }
    IDFile GetSelectedBigMiniFontStyleFile() const { return fSelectedBigMiniSetFile; }
    IDFile GetSelectedLineFontStyleFile() const { return fSelectedLineSetFile; }
    void SetSelectedFontStyleFile(const IDFile& file) { fSelectedSetFile = file; }
    void SetSelectedMiniFontStyleFile(const IDFile& file) { fSelectedMiniSetFile = file; }
    void SetSelectedBigMiniFontStyleFile(const IDFile& file) { fSelectedBigMiniSetFile = file; }
    void SetSelectedLineFontStyleFile(const IDFile& file) { fSelectedLineSetFile = file; }

    // The tables, read and changed in place by the editors, the panel and the
    // wizard.
    CalendarPref& GetPref() { return fPref; }
    CalendarFontStyleSetTable& GetFontStyleSetTable() { return fFontStyleSets; }
    CalendarPaperSizeTable& GetPaperSizeTable() { return fPaperSizes; }
    CalendarPaperSizeTable& GetPaperSizeEditList() { return fPaperSizeEditList; }
    CalendarHolidayTable& GetHolidayTable() { return fHolidays; }
    CalendarLunarTable& GetLunarTable() { return fLunarDates; }
    CalendarSolarTermTable& GetSolarTermTable() { return fSolarTerms; }

private:
    CalendarPref fPref;
    CalendarFontStyleSetTable fFontStyleSets;
    CalendarPaperSizeTable fPaperSizes;
    CalendarPaperSizeTable fPaperSizeEditList;
    CalendarHolidayTable fHolidays;
    CalendarLunarTable fLunarDates;
    CalendarSolarTermTable fSolarTerms;
    PMString fDataFolder;
    PMString fFontStyleFolder;
    IDFile fHolidayFile;
    IDFile fLunarFile;
    IDFile fSolarTermFile;
    IDFile fPaperSizeFile;
    IDFile fPrefFile;
    IDFile fFontStyleIndexFile;
    IDFile fSelectedSetFile;
    IDFile fSelectedMiniSetFile;
    IDFile fSelectedBigMiniSetFile;
    IDFile fSelectedLineSetFile;
};

extern GlobalCalendar gGlobalCalendar;

// Today's local date and time, from the system clock.
IDTime GetLocalDateTime();
// The year of GetLocalDateTime (1974 should the clock give none).
int32 GetCurrentYear();
int32 GetNextYear();
